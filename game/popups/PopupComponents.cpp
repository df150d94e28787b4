#include "game/popups/PopupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/popups/PopupPictures.h"
#include "game/popups/core/PopupView.h"
#include "game/popups/gameover/GameOverPopUp.h"
#include "game/popups/loading/LoadingPictures.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/popups/loading/PopLoadingView.h"
#include "game/popups/review/StarReviewPopup.h"
#include "game/popups/review/StarRowClip.h"
#include "game/popups/settings/FollowUsView.h"
#include "game/popups/settings/SettingPopUPView.h"

namespace lumora {

void RegisterPopupComponents() {
    PopupPictures::Register();
    LoadingPictures::Register();
    const auto noProperties = [](auto&, const nlohmann::json&, const TemplateContext&) {};
    ComponentRegistry::Register<PopupView>("PopupView", noProperties);
    ComponentRegistry::Register<GameOverPopUp>("GameOverPopUp", noProperties);
    ComponentRegistry::Register<SettingPopUPView>("SettingPopUPView", noProperties);
    ComponentRegistry::Register<FollowUsView>("FollowUsView", noProperties);
    ComponentRegistry::Register<StarReviewPopup>("StarReviewPopup", noProperties);
    ComponentRegistry::Register<StarRowClip>("StarRowClip", noProperties);
    ComponentRegistry::Register<LoadingPopUp>("LoadingPopUp", noProperties);
    ComponentRegistry::Register<PopLoadingView>("PopLoadingView", noProperties);
    GameOverPopUp::RegisterKind();
    LoadingPopUp::RegisterKind();
    PopLoadingView::RegisterKind();
    StarReviewPopup::RegisterKind();
    SettingPopUPView::RegisterKind();
}

} // namespace lumora
