/*
 * Makes the popups usable in two steps: components by name, so that view templates can build them,
 * and popup kinds, so that PopManager can open them. The picture painters are registered first.
 * Most components share one callback that reads nothing, while a few copy checked JSON properties
 * into public fields of the new component. The two tables are separate, so a popup that is opened
 * by PopType needs an entry in both.
 */
#include "game/popups/PopupComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/popups/PopupPictures.h"
#include "game/popups/core/PopLoadingView.h"
#include "game/popups/core/PopupView.h"
#include "game/popups/dev/DevPanel_AdLoading.h"
#include "game/popups/dev/DevPanel_AdNative.h"
#include "game/popups/dev/DevPanel_AdShow.h"
#include "game/popups/exchange/ExChangeRule.h"
#include "game/popups/exchange/ExchangePopups.h"
#include "game/popups/exchange/ItemIcon.h"
#include "game/popups/exit/ExitSure.h"
#include "game/popups/gameover/GameOverPopUp.h"
#include "game/popups/loading/LoadingPictures.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/popups/review/StarReviewPopup.h"
#include "game/popups/review/StarRowClip.h"
#include "game/popups/settings/SettingPopUPView.h"
#include "game/popups/slot/LuckTimeItem.h"
#include "game/popups/slot/LuckTimePopUP.h"
#include "game/popups/slot/PushResult.h"
#include "game/popups/slot/SlotAdPopUp.h"
#include "game/popups/slot/SlotGuidePopUp.h"
#include "game/popups/slot/SlotPictures.h"
#include "game/popups/unlock/UnlockFruitPopUP.h"
#include "game/popups/video/RewardPictures.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/popups/human/HumanMachineFailed.h"
#include "game/popups/human/HumanMachineFailed_Tomorrow.h"
#include "game/popups/slot/LuckTimeResult.h"
#include "game/popups/withdrawal/PayTheod.h"
#include "game/popups/withdrawal/PremPopUPSuccess.h"
#include "game/popups/withdrawal/DropDownExpands.h"
#include "game/popups/withdrawal/InputFieldItem.h"
#include "game/popups/withdrawal/WithdrawTipPopUpView.h"
#include "game/popups/withdrawal/WithdrawalPIX.h"
#include "game/popups/withdrawal/WithdrawalPhone.h"
#include "game/popups/withdrawal/WithdrawalamazonPhone.h"
#include "game/popups/withdrawal/WithdrawalMain.h"
#include "game/popups/withdrawal/WithdrawalPictures.h"
#include "game/popups/withdrawal/WithdrawalProgressCard.h"
#include "game/popups/withdrawal/WithdrawalTag.h"
#include "game/popups/withdrawal/WithdrawalHistory.h"
#include "game/popups/withdrawal/WithdrawalSuccess.h"
#include "game/ui/widgets/FollowUsView.h"

namespace lumora {

void RegisterPopupComponents() {
    // Painters and component names both have to be in place before the first popup template is
    // built, so call this function ahead of any popup request.
    PopupPictures::Register();
    RewardPictures::Register();
    LoadingPictures::Register();
    SlotPictures::Register();
    WithdrawalPictures::Register();
    // The generic first parameter lets this one callback serve every component class. Properties
    // that a template gives to such a component are ignored here, without an error line.
    const auto noProperties = [](auto&, const nlohmann::json&, const TemplateContext&) {};
    // The string is the name that templates write as the component's type, and it is independent
    // of the C++ class name. Changing a string here means changing the templates that use it.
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
        // A missing, non-numeric, zero or negative value leaves the popup's own default in place:
        // 12 sets 12 seconds, while 0, -3 or the text "12" change nothing.
        if (const auto timeout = p.find("loadTimeout"); timeout != p.end() && timeout->is_number() &&
                                                         timeout->get<double>() > 0.0) {
            popup.loadTimeout = timeout->get<float>();
        }
    });
    ComponentRegistry::Register<PopLoadingView>("PopLoadingView", noProperties);
    ComponentRegistry::Register<UnlockFruitPopUP>(
        "UnlockFruitPopUP", [](UnlockFruitPopUP& popup, const nlohmann::json& p, const TemplateContext&) {
            // Cleared first, so the template's list replaces the earlier content instead of adding
            // to it. Without the key, or with a value that is not an array, the list stays empty.
            popup.fruitSprites.clear();
            if (const auto list = p.find("fruitSprites"); list != p.end() && list->is_array()) {
                for (const auto& name : *list) {
                    // An entry that is not a string is dropped and leaves no gap: ["a", 3, "b"]
                    // becomes two names, with "b" at index 1. Code that picks a sprite by index
                    // therefore depends on every entry being a string.
                    if (name.is_string()) popup.fruitSprites.push_back(name.get<std::string>());
                }
            }
        });
    ComponentRegistry::Register<LuckTimeResult>("LuckTimeResult", noProperties);
    ComponentRegistry::Register<LuckTimePopUP>("LuckTimePopUP", noProperties);
    ComponentRegistry::Register<ExChangeRule>("ExChangeRule", noProperties);
    ComponentRegistry::Register<ExChangeMain>("ExChangeMain", noProperties);
    ComponentRegistry::Register<ExChangeVideo>("ExChangeVideo", noProperties);
    ComponentRegistry::Register<ExChangeTag>("ExChangeTag", noProperties);
    ComponentRegistry::Register<ExChangeStar>("ExChangeStar", noProperties);
    ComponentRegistry::Register<ExChangevideoResult>("ExChangevideoResult", noProperties);
    ComponentRegistry::Register<ItemIcon>("ItemIcon", noProperties);
    ComponentRegistry::Register<SlotGuidePopUp>("SlotGuidePopUp", noProperties);
    ComponentRegistry::Register<SlotAdPopUp>("SlotAdPopUp", noProperties);
    ComponentRegistry::Register<PushResult>("PushResult", noProperties);
    // The two keys are read independently, so a template may set one and leave the other field as
    // the class made it.
    ComponentRegistry::Register<LuckTimeItem>("LuckTimeItem", [](LuckTimeItem& item, const nlohmann::json& p,
                                                                const TemplateContext&) {
        if (const auto v = p.find("path"); v != p.end() && v->is_string()) item.path = v->get<std::string>();
        if (const auto v = p.find("blurPath"); v != p.end() && v->is_string()) item.blurPath = v->get<std::string>();
    });
    ComponentRegistry::Register<PayTheod>("PayTheod", noProperties);
    ComponentRegistry::Register<WithdrawalMain>("WithdrawalMain", noProperties);
    ComponentRegistry::Register<WithdrawalTag>("WithdrawalTag", noProperties);
    ComponentRegistry::Register<WithdrawTipPopUpView>("WithdrawTipPopUpView", noProperties);
    ComponentRegistry::Register<WithdrawalProgressCard>("WithdrawalProgressCard", noProperties);
    ComponentRegistry::Register<WithdrawalPhone>("WithdrawalPhone", noProperties);
    ComponentRegistry::Register<WithdrawalPIX>("WithdrawalPIX", noProperties);
    ComponentRegistry::Register<WithdrawalamazonPhone>("WithdrawalamazonPhone", noProperties);
    ComponentRegistry::Register<DropDownExpands>("DropDownExpands", noProperties);
    ComponentRegistry::Register<WithdrawalSuccess>("WithdrawalSuccess", noProperties);
    ComponentRegistry::Register<HumanMachineFailed>("HumanMachineFailed", noProperties);
    ComponentRegistry::Register<HumanMachineFailed_Tomorrow>("HumanMachineFailed_Tomorrow", noProperties);
    ComponentRegistry::Register<WithdrawalHistory>("WithdrawalHistory", noProperties);
    ComponentRegistry::Register<HistoryItem>("HistoryItem", noProperties);
    ComponentRegistry::Register<InputFieldItem>("InputFieldItem", [](InputFieldItem& item, const nlohmann::json& p,
                                                                     const TemplateContext&) {
        // Only the exact text "select" picks the select type; a missing key or another text,
        // "Select" included, gives text. Unlike the checks above, value() does not fall back when
        // the key holds something other than a string: it throws, so templates must write a string
        // here.
        item.m_InputType = p.value("inputType", std::string("text")) == "select" ? InputType::select : InputType::text;
    });
    // From here on the kinds are entered. PopManager finds a popup through PopKinds::Find, and
    // without an entry it logs an error and opens nothing. Parts that sit inside a view, such as
    // StarRowClip, LuckTimeItem and InputFieldItem, get a component name above but no kind of
    // their own here.
    GameOverPopUp::RegisterKind();
    LoadingPopUp::RegisterKind();
    // This kind tests whether the overlay is active, not whether it exists, because the same
    // object is hidden and shown again.
    PopLoadingView::RegisterKind();
    VideoPopUP::RegisterKind();
    PremPopUPSuccess::RegisterKind();
    ExitSure::RegisterKind();
    DevPanel_AdLoading::RegisterKind();
    DevPanel_AdShow::RegisterKind();
    DevPanel_AdNative::RegisterKind();
    StarReviewPopup::RegisterKind();
    SettingPopUPView::RegisterKind();
    UnlockFruitPopUP::RegisterKind();
    // Popups opened through PopManager's ShowSpecial, such as this one, LuckTimePopUP,
    // WithdrawalTag and WithdrawalPIX, need their kind as well: that path skips some checks of
    // Show but uses the same table.
    LuckTimeResult::RegisterKind();
    LuckTimePopUP::RegisterKind();
    SlotGuidePopUp::RegisterKind();
    SlotAdPopUp::RegisterKind();
    PushResult::RegisterKind();
    ExChangeRule::RegisterKind();
    // One call enters the exchange kinds as a group; ExChangeRule enters its own just before.
    RegisterExchangePopupKinds();
    WithdrawalMain::RegisterKind();
    WithdrawalTag::RegisterKind();
    WithdrawTipPopUpView::RegisterKind();
    WithdrawalPhone::RegisterKind();
    WithdrawalPIX::RegisterKind();
    WithdrawalamazonPhone::RegisterKind();
    WithdrawalSuccess::RegisterKind();
    HumanMachineFailed::RegisterKind();
    HumanMachineFailed_Tomorrow::RegisterKind();
    WithdrawalHistory::RegisterKind();
}

} // namespace lumora
