/*
 * Shows the outcome of a spin, or a message, and claims the win when the popup closes. Show puts
 * its arguments in static fields, from which Awake picks the win or the message layout. The close
 * and claim buttons both end in OnClose, where the claim is sent and the user record is refreshed;
 * the claim button also runs the caller's callback afterwards. A win needs s_slotAnswer to be set
 * before the popup opens.
 */
#include "game/popups/slot/LuckTimeResult.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/withdrawal/PayTheod.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

LuckTimeResult* LuckTimeResult::Show(const bool success, const std::string& scenceText, const int result,
                                     const int number, PopAction _callback, const std::string& text) {
    // Tested before the static fields are written, so a second call cannot change the data of the
    // popup on screen.
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    m_success = success;
    m_scenceText = scenceText;
    m_result = result;
    m_number = number;
    m_destext = text;
    s_callback = std::move(_callback);
    return CreateView(kResourcePath);
}

void LuckTimeResult::RegisterKind() {
    PopKinds::Register(PopType::LuckTimeResult,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* {
                                   // Missing numbers become -1, an index that has no picture and
                                   // claims nothing.
                                   return Show(PopArgBool(args, 0), PopArgText(args, 1), PopArgInt(args, 2).value_or(-1),
                                               PopArgInt(args, 3).value_or(-1), PopArgAction(args, 4),
                                               PopArgText(args, 5));
                               }});
}

void LuckTimeResult::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    ResultItems = view::Find<Object>(root, kClassName, "ResultItems");
    ResultImage = view::Find<Image>(root, kClassName, "ResultImage");
    ResultNumber = view::Find<Text>(root, kClassName, "ResultNumber");
    ResultLose = view::Find<Text>(root, kClassName, "ResultLose");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_title = view::Find<Object>(root, kClassName, "m_title");
    view::SetActive(ResultLose, false);
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::SetActive(m_title, true);
    if (m_success) {
        ShowWin();
    } else {
        ShowMessage();
    }
}

void LuckTimeResult::ShowWin() {
    Image* const picture = ResultImage.Get();
    if (m_result == luckwithdraw) {
        // A cash win shows the payment picture of the player's country.
        const auto& user = UserInfoManager::Instance().M_UseInfoData();
        // Before a user record has come the country is passed as an empty string.
        const std::string path = PayTheod::PathFor(user ? user->launch_country : std::string());
        if (picture != nullptr) {
            // The template's picture stays when the cache has none for this path, though the size
            // is changed all the same.
            if (SpriteCache::Has(path)) picture->SetSprite(SpriteCache::Get(path));
            if (auto* rect = picture->GetObject().GetComponent<RectTransform>()) {
                rect->SetSizeDelta({kCountryPictureWidth, kCountryPictureHeight});
            }
        }
        FinderAndReyunEvent::Instance().FinderDesignEvent("APP_SlotsCash");
        // A cash win is labelled with the answer's name, the other symbols with a count such as
        // x5.
        view::SetLabel(ResultNumber, s_slotAnswer ? s_slotAnswer->name : std::string());
        return;
    }
    // One picture per result index, as the symbols are numbered.
    Object* const items = ResultItems.Get();
    // The index is checked against the children first, so -1 or a number past the last picture
    // gives null; the error is then logged and the count still shown.
    const Object* const item =
        items != nullptr && m_result >= 0 && static_cast<std::size_t>(m_result) < items->Children().size()
            ? items->Children()[static_cast<std::size_t>(m_result)].get()
            : nullptr;
    const Image* const itemPicture = item != nullptr ? item->GetComponent<Image>() : nullptr;
    if (picture != nullptr && itemPicture != nullptr) {
        picture->SetSprite(itemPicture->GetSprite());
    } else {
        Log::Error("LuckTimeResult: no picture for result " + std::to_string(m_result));
    }
    view::SetLabel(ResultNumber, "x" + std::to_string(m_number));
}

void LuckTimeResult::ShowMessage() {
    view::SetActive(ResultLose, true);
    view::SetActive(ResultImage, false);
    view::SetActive(m_title, false);
    // With the close button hidden, the claim button is the one left to leave the message by.
    view::SetActive(m_CloseButton, false);
    view::SetActive(ResultNumber, false);
    // A text from the caller is shown as it is and not reported; without one the popup shows the
    // general network error and reports it if a scene was named.
    if (!m_destext.empty()) {
        view::SetLabel(ResultLose, m_destext);
        return;
    }
    view::SetLabel(ResultLose, Localization::Get("NetError"));
    if (!m_scenceText.empty()) FinderAndReyunEvent::Instance().FinderNetErrorEvent("", m_scenceText, 0, "", 0);
}

void LuckTimeResult::ClaimWin() const {
    // Index 0 is a valid stop of the reels but carries no claim here, and neither does -1.
    if (m_result < 1 || m_result > 3) return;
    if (!s_slotAnswer) {
        // Without the answer's token the server cannot match the claim.
        Log::Error("LuckTimeResult: a win without its slot answer, nothing claimed");
        return;
    }
    // The claim names the spin by the answer's random value; the amount is not sent.
    VelquinCurrentcyAdSingle().coinReward("luck_slots", s_slotAnswer->random, 0, "", 0, 0,
                                          GameInterfaceSceneConst::interfaceSceneCoinRewardLuckSlots);
}

void LuckTimeResult::OnClose() {
    // Both buttons lead here, so this keeps a second tap from claiming the same win again.
    if (ClosedAlready()) return;
    ClaimWin();
    // The refresh is skipped only for a message with the caller's own text; a win or a general
    // network error asks for the user record again.
    if (m_success || m_destext.empty()) {
        UserInfoManager::Instance().UpdataUserInfo(GameInterfaceSceneConst::interfaceSceneQueryUserInfoSlotStopLuckTimeResult);
    }
    PopUp::OnClose();
}

// The callback is copied before the close because OnDestroy empties the static one.
void LuckTimeResult::OnOK() {
    Log::Info("onclick");
    // The callback runs after the close, as the claim closes first.
    const PopAction callback = s_callback;
    OnClose();
    if (callback) callback();
}

void LuckTimeResult::OnDestroy() {
    if (Instance() == this) ClearInstance();
    // Static, so it would otherwise keep whatever the callback captured alive after the popup.
    s_callback = nullptr;
}

} // namespace lumora
