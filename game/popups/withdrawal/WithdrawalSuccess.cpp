/*
 * Shows the status text of the last withdrawal and starts a new goods query as soon as it wakes.
 * Both buttons end in OnClose, which either opens the rebate video or forgets the rebate's goods
 * id, then runs PopUPStar. The claim button also calls WithdrawalMain's refresh hook.
 */
#include "game/popups/withdrawal/WithdrawalSuccess.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopupRecords.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/withdrawal/PopUPStar.h"
#include "game/popups/withdrawal/WithdrawalMain.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

WithdrawalSuccess* WithdrawalSuccess::Show() { return ShowPlainPopUp<WithdrawalSuccess>(); }

void WithdrawalSuccess::RegisterKind() { RegisterPlainPopKind<WithdrawalSuccess>(PopType::WithdrawalSuccess); }

void WithdrawalSuccess::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    UserInfoManager& users = UserInfoManager::Instance();
    // The popup keeps its own copy, because OnClose needs the returned coins later.
    m_jsonData = users.M_WithDrawalResultData();
    VelquinCurrentcyAdSingle().queryGoods("queryGoods_WithdrawalSuccess");
    users.isCoinOrWithdrawQueryGoods = true;
    view::SetLabel(DesText, m_jsonData ? m_jsonData->status_msg : std::string());
}

void WithdrawalSuccess::OnClose() {
    // A second tap must not open a second rebate video.
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
    if (m_jsonData && m_jsonData->return_coin > 0) {
        VideoPopUpShowData rebate;
        rebate.video_position = "WithDrawRebates";
        PopManager::Instance().Show(PopType::VideoPopUP, {std::make_shared<VideoPopUpShowData>(rebate)});
    } else {
        // The id, set for instance by WithdrawalamazonPhone::OnOK, is dropped only when no rebate
        // follows.
        UserInfoManager::Instance().withDrawRebatesGoodId = 0;
    }
    PopUPStar::Run();
}

void WithdrawalSuccess::OnOK() {
    Log::Info("onclick");
    OnClose();
    // The hook may be unset, and it runs after the close steps.
    if (WithdrawalMain::m_OnBuyRefresh) WithdrawalMain::m_OnBuyRefresh();
}

void WithdrawalSuccess::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
