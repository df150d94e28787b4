/*
 * Tells the player which goods can be claimed and passes OK on to a callback. Show keeps the
 * record and the callback in statics before it creates the view; Awake then shows the goods' name
 * and writes the mark that Announced reads. Both buttons go through OnClose.
 */
#include "game/popups/withdrawal/WithdrawTipPopUpView.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

WithdrawTipPopUpView* WithdrawTipPopUpView::Show(const WithDrawalGoodsData& data, PopAction okCallBack) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    m_jsonData = std::make_shared<WithDrawalGoodsData>(data);
    s_okCallBack = std::move(okCallBack);
    return CreateView(kResourcePath);
}

void WithdrawTipPopUpView::RegisterKind() {
    RegisterRecordPopKind<WithdrawTipPopUpView, WithDrawalGoodsData>(
        PopType::WithdrawTipPopUpView, [](const WithDrawalGoodsData& goods, const PopArgs& args) -> PopUp* {
            return Show(goods, PopArgAction(args, 1));
        });
}

// The bare name is the key, so goods that share a name share one mark, and other plain keys must
// not collide with it.
bool WithdrawTipPopUpView::Announced(const WithDrawalGoodsData& goods) { return Prefs::Plain().GetInt(goods.name, 0) != 0; }

void WithdrawTipPopUpView::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    m_MoneyText = view::Find<Text>(root, kClassName, "m_MoneyText");
    m_OkButton = view::Find<Object>(root, kClassName, "m_OkButton");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    view::OnClick(m_OkButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    if (m_jsonData) {
        view::SetLabel(m_MoneyText, m_jsonData->name);
        // Marked once it is on screen, not when it was asked for.
        Prefs::Plain().SetInt(m_jsonData->name, 1);
    }
}

void WithdrawTipPopUpView::OnOK() {
    Log::Info("OnOK");
    // Copied first, since OnDestroy empties the static. It is called last, so the callback runs
    // after this popup's close and can open the next screen.
    const PopAction ok = s_okCallBack;
    OnClose();
    if (ok) ok();
}

void WithdrawTipPopUpView::OnClose() {
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
    if (UserInfoManager* users = UserInfoManager::Existing()) users->isShowWithDrawTip = false;
}

void WithdrawTipPopUpView::OnDestroy() {
    // An older view destroyed late must not drop the callback of a newer one.
    if (Instance() == this) {
        ClearInstance();
        s_okCallBack = nullptr;
    }
}

} // namespace lumora
