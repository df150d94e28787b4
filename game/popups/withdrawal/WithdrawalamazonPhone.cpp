/*
 * Takes the account for a gift card and sends the withdrawal. Show stores the goods, Awake wires
 * the input and leaves the claim button disabled, and the first non-empty text enables it. OnOK
 * reads the account, closes the form, sends the request and puts up the loading view.
 */
#include "game/popups/withdrawal/WithdrawalamazonPhone.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/base/PaymentMask.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
WithdrawalamazonPhone* WithdrawalamazonPhone::Show(const WithDrawalGoodsData& goodsdata) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    // A copy of the caller's record, stored before the view is created so that OnOK can rely on
    // it.
    m_goodsdata = std::make_shared<WithDrawalGoodsData>(goodsdata);
    return CreateView(kResourcePath);
}

void WithdrawalamazonPhone::RegisterKind() {
    RegisterRecordPopKind<WithdrawalamazonPhone, WithDrawalGoodsData>(
        PopType::WithdrawalamazonPhone,
        [](const WithDrawalGoodsData& goods, const PopArgs&) -> PopUp* { return Show(goods); });
}

void WithdrawalamazonPhone::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    m_Input = view::Find<InputField>(root, kClassName, "m_Input");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    if (InputField* input = m_Input.Get()) {
        // End_Value runs on every change of the text, not just when editing ends.
        input->OnValueChanged().Subscribe([this](const std::string& value) { End_Value(value); });
    }
    view::SetInteractable(m_CliamButton, false);
}

void WithdrawalamazonPhone::End_Value(const std::string& value) {
    // The account goes through MaskPayment first, so the log does not get the text as typed.
    Log::Info("End_Value" + MaskPayment(value));
    // Once enabled it stays so, even when the text is cleared again.
    if (!value.empty()) view::SetInteractable(m_CliamButton, true);
}

void WithdrawalamazonPhone::OnOK() {
    Log::Info("onclick");
    // Read before OnClose, while the input is still there; without an input the account is empty.
    const std::string account = m_Input ? m_Input->GetText() : std::string();
    const std::shared_ptr<WithDrawalGoodsData> goods = m_goodsdata;
    OnClose();
    // With no goods the form just closes and nothing is sent.
    if (!goods) return;
    // Stored before the request, so the id is in place when WithdrawalSuccess handles the result.
    UserInfoManager::Instance().withDrawRebatesGoodId = goods->id;
    VelquinCurrentcyAdSingle().withDraw(goods->id, "", account, "gift_card", "", "withdraw",
                                        GameInterfaceSceneConst::interfaceSceneWithDrawGiftCard);
    PopManager::Instance().Show(PopType::PopLoadingView, {});
}

void WithdrawalamazonPhone::OnClose() {
    if (ClosedAlready()) return;
    PopUp::OnClose();
    Log::Info("OnClose");
}

void WithdrawalamazonPhone::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
