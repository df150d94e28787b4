#pragma once
// The offline answer simulator: feeds the answer handlers and the slot popup
// with simulated server answers, without the SDK. No production flow calls it;
// the developer tools do. The answers it delivers can also be built alone.
#include <cstdint>
#include <optional>
#include <string>

#include "game/popups/core/PopupRecords.h"
#include "game/server/RewardRecords.h"
#include "game/server/ServerSamples.h"

namespace lumora {

// Shape of a simulated reward answer.
enum class EnumCoinRewardReback : int {
    needOpen = 0,  // first reward: empty token, not collect-only
    collect = 1,   // collect-only
    canDouble = 2, // token "1": a doubling offer
};

class ServerRebackTool {
public:
    static constexpr const char* strTestCoinRewardPositon = "coinReward-test";
    static constexpr const char* kShowRewardPosition = "wbTest";
    static constexpr const char* kVerdictMessage = "接口模拟返回的message";
    static constexpr float kCoinRewardDelaySeconds = 0.5F;

    static inline EnumCoinRewardReback typeCoinRewardReback = EnumCoinRewardReback::needOpen;
    static inline std::string jsonAddPrem = ServerSamples::AddPremJson();
    // The developer tools' stored answers.
    static inline std::string jsonUserInfo = ServerSamples::UserInfoJson();
    static inline std::string jsonQueryGoods = ServerSamples::QueryGoodsJson();
    static inline std::string jsonWithdrawList = ServerSamples::WithdrawListJson();
    static inline std::string jsonWithDraw = ServerSamples::WithDrawJson();

    static void SetTypeCoinReward(EnumCoinRewardReback type);

    static void QueryUserInfo();
    static void QueryGoodsFinish();
    static void QueryWithdrawList();
    static void SubmitWithDraw();
    static void HumanMachineVerification_Finish();
    static void QuerySlots(const std::string& pushType);
    // After 0.5 s of game time a 1029 refusal reaches the reward handler, so
    // the human-verification path runs.
    static void CoinReward(const std::string& eventId, const std::string& random, double adValue,
                           const std::string& adCurrency, int amount);
    // Only for the event id "incentive_ad": opens the reward video popup with
    // the sample reward shaped by typeCoinRewardReback.
    static void CoinReward_incentive_ad(const std::string& eventId, const std::string& random, double adValue,
                                        const std::string& adCurrency, int amount);
    static void ShowReward_Json();
    [[nodiscard]] static std::string GetGameConfigParam(const std::string& key);
    // The application version without its points, as a number: "1.2.3" is 123; 0 when that is no number.
    [[nodiscard]] static int GetVersionCode();
    static void QueryGoodsFinsh_PiggyBank() {}

    // The answers, built without delivering them.
    [[nodiscard]] static HumanMachineData SimulatedVerdict();
    [[nodiscard]] static SlotsData SimulatedSlots();
    [[nodiscard]] static std::string SimulatedRefusal(std::int64_t unixTime);
    // None when jsonAddPrem does not decode (logged).
    [[nodiscard]] static std::optional<VideoPopUpShowData> SimulatedIncentiveAd(int rewardCash);
    [[nodiscard]] static std::optional<VideoPopUpShowData> SimulatedShowReward();
};

} // namespace lumora
