#include "game/popups/PopupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/popups/PopupPictures.h"
#include "game/popups/core/PopLoadingView.h"
#include "game/popups/core/PopupView.h"
#include "game/popups/dev/DevPanel_AdLoading.h"
#include "game/popups/dev/DevPanel_AdNative.h"
#include "game/popups/dev/DevPanel_AdShow.h"
#include "game/popups/exit/ExitSure.h"
#include "game/popups/gameover/GameOverPopUp.h"
#include "game/popups/loading/LoadingPictures.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/popups/review/StarReviewPopup.h"
#include "game/popups/review/StarRowClip.h"
#include "game/popups/settings/SettingPopUPView.h"
#include "game/popups/video/RewardPictures.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/popups/withdrawal/PremPopUPSuccess.h"
#include "game/ui/widgets/FollowUsView.h"

namespace lumora {

void RegisterPopupComponents() {
    PopupPictures::Register();
    RewardPictures::Register();
    LoadingPictures::Register();
    const auto noProperties = [](auto&, const nlohmann::json&, const TemplateContext&) {};
    ComponentRegistry::Register<PopupView>("PopupView", noProperties);
    ComponentRegistry::Register<GameOverPopUp>("GameOverPopUp", noProperties);
    ComponentRegistry::Register<SettingPopUPView>("SettingPopUPView", noProperties);
    ComponentRegistry::Register<FollowUsView>("FollowUsView", noProperties);
    ComponentRegistry::Register<StarReviewPopup>("StarReviewPopup", noProperties);
    ComponentRegistry::Register<StarRowClip>("StarRowClip", noProperties);
    ComponentRegistry::Register<ExitSure>("ExitSure", noProperties);
    ComponentRegistry::Register<DevPanel_AdLoading>("DevPanel_AdLoading", noProperties);
    ComponentRegistry::Register<DevPanel_AdShow>("DevPanel_AdShow", noProperties);
    ComponentRegistry::Register<DevPanel_AdNative>("DevPanel_AdNative", noProperties);
    ComponentRegistry::Register<VideoPopUP>("VideoPopUP", noProperties);
    ComponentRegistry::Register<PremPopUPSuccess>("PremPopUPSuccess", noProperties);
    ComponentRegistry::Register<LoadingPopUp>("LoadingPopUp", [](LoadingPopUp& popup, const nlohmann::json& p,
                                                                  const TemplateContext&) {
        if (const auto timeout = p.find("loadTimeout"); timeout != p.end() && timeout->is_number() &&
                                                         timeout->get<double>() > 0.0) {
            popup.loadTimeout = timeout->get<float>();
        }
    });
    ComponentRegistry::Register<PopLoadingView>("PopLoadingView", noProperties);
    GameOverPopUp::RegisterKind();
    LoadingPopUp::RegisterKind();
    PopLoadingView::RegisterKind();
    VideoPopUP::RegisterKind();
    PremPopUPSuccess::RegisterKind();
    ExitSure::RegisterKind();
    DevPanel_AdLoading::RegisterKind();
    DevPanel_AdShow::RegisterKind();
    DevPanel_AdNative::RegisterKind();
    StarReviewPopup::RegisterKind();
    SettingPopUPView::RegisterKind();
}

} // namespace lumora
