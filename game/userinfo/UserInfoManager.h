#pragma once
// UserInfoManager: the game's copy of the server-side account. It keeps the
// last record of each answer, mirrors the user record into the stored game
// values, and turns the reward, goods, withdrawal and human-verification
// answers into popups. Requests are sent by whoever needs them; the answers
// arrive as events of the SDK receiver, to which this manager subscribes.
// Lives for the whole run on the object of the template "UserInfoManager".
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/data/online/EuBoxTimeType.h"
#include "game/server/ErrorRecords.h"
#include "game/server/ExchangeRecords.h"
#include "game/server/RewardRecords.h"
#include "game/server/UserRecords.h"
#include "game/server/WithdrawalRecords.h"
#include "game/userinfo/IRewardDialog.h"

namespace lumora {

class UserInfoManager final : public Component {
public:
    static constexpr const char* kObjectName = "UserInfoManager";
    static constexpr const char* kTemplatePath = "UserInfoManager";
    // The encrypted mark the withdrawal screen writes once its guide ran.
    static constexpr const char* kDrawGuideMark = "draw_guide";
    static constexpr int kFlagBit = 7;
    static constexpr int kNewFlagBit = 3;

    // The one manager: found in the scene, else made from its template and
    // kept across scene loads.
    [[nodiscard]] static UserInfoManager& Instance();
    // The live manager, without making one.
    [[nodiscard]] static UserInfoManager* Existing();

    // Raised when a user record has been read and applied (the loading
    // popup waits for the first one).
    [[nodiscard]] static Event<>& UserRecordAppliedAction();
    // The reward dialog that the reward and verdict answers drive; the game
    // installs it (none: those answers leave the screen alone).
    static void SetRewardDialog(IRewardDialog* dialog);

    // The chest window type that the online chest interval reads.
    static inline EuBoxTimeType boxTimeType = EuBoxTimeType::normal;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // Subscribes OnRefrah to the user-info answers. Every match scene asks, but
    // the manager outlives them: a second subscription would handle (and toast)
    // every answer once more per reload, so only the first one counts.
    void AddUserInfoEvent();
    // The SDK is ready: reload the SDK-side tables.
    void Init();
    void UpdataUserInfo(const std::string& scene);
    // Reports a failed answer and toasts "NetError".
    void ToastNetError(const std::string& json, const std::string& interfaceName);
    // The report alone: the error record (code 0 and empty fields for an
    // empty text) as a net-error event named after the callback.
    static void ReportNetError(const std::string& json, const std::string& interfaceName);
    [[nodiscard]] static bool IsThirdBitOne(int n, int num);

    // The answer handlers.
    void OnRefrah(const std::string& json);
    void OnqueryGoodsFinsh(const std::string& json);
    void AddPrem(const std::string& json);
    void OnwithDrawResultDataFinsh(const std::string& json);
    void OnHistoryFinsh(const std::string& json);
    void OnHumanMachineVerificationFinish(const std::string& json);

    // The last records (empty until their first good answer).
    [[nodiscard]] const std::optional<UseInfo>& M_UseInfoData() const { return useInfodata; }
    [[nodiscard]] const std::optional<WithDrawalData>& M_WithDrawalData() const { return withDrawalData; }
    [[nodiscard]] const std::optional<WithdrawResult>& M_WithDrawalResultData() const { return WithDrawalResultData; }
    [[nodiscard]] const std::optional<WithdrawHistorydata>& M_WithdrawHistorydata() const {
        return withdrawHistorydata;
    }
    [[nodiscard]] const std::optional<PremData>& JsonData() const { return m_jsonData; }
    [[nodiscard]] const std::optional<HumanMachineData>& DataHumanMachine() const { return dataHumanMachine; }
    [[nodiscard]] std::optional<Exchangepopup>& M_exchangepopupData() { return exchangepopupData; }
    [[nodiscard]] std::optional<ExchangeGoods>& M_exchangeGoodsData() { return exchangeGoodsData; }
    [[nodiscard]] std::optional<ExchangeTagGoods>& M_exchangeTagGoodsData() { return exchangeTagGoodsData; }
    [[nodiscard]] bool Flag() const { return flag; }
    [[nodiscard]] bool NewFlag() const { return newflag; }

    bool isShowWithDrawTip = false;
    bool isCoinOrWithdrawQueryGoods = false;
    std::int32_t withDrawRebatesGoodId = 0;

private:
    using Subscription = std::pair<Event<const std::string&>*, Event<const std::string&>::Token>;
    void Subscribe(Event<const std::string&>& event, void (UserInfoManager::*handler)(const std::string&));
    void ApplyUserRecord(const UseInfo& info);
    void OpenRewardScreen(const PremData& prem);

    std::optional<UseInfo> useInfodata;
    std::optional<WithDrawalData> withDrawalData;
    std::optional<WithdrawResult> WithDrawalResultData;
    std::optional<WithdrawHistorydata> withdrawHistorydata;
    std::optional<PremData> m_jsonData;
    std::optional<HumanMachineData> dataHumanMachine;
    std::optional<Exchangepopup> exchangepopupData;
    std::optional<ExchangeGoods> exchangeGoodsData;
    std::optional<ExchangeTagGoods> exchangeTagGoodsData;
    bool flag = false;
    bool newflag = false;
    // Kept so that tearing down unsubscribes through the events themselves.
    std::vector<Subscription> m_Subscriptions;
    bool m_RefrahSubscribed = false;
};

} // namespace lumora
