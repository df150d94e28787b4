/*
 * Hands made-up server answers to UserInfoManager, to the slot action or to the popup manager.
 * Stored JSON texts are passed on as they are, while the Simulated functions build an answer
 * without delivering it and the delivering methods call them. The stored texts and the chosen
 * reward shape are static and can be changed, so a new value applies to later calls that read it.
 */
#include "game/userinfo/ServerRebackTool.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Timer.h"
#include "game/base/NumberText.h"
#include "game/popups/core/PopManager.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/server/RewardEventIds.h"
#include "game/server/ServerAnswer.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

void Note(const std::string& what) { Log::Info("[ServerRebackTool]:" + what); }

// Decodes the text afresh on each call, so a caller may alter its record without touching the
// sample. A failed decode is logged and gives an empty result, and no popup is opened.
std::optional<PremData> SamplePrem() {
    Decoded<PremData> decoded = DecodeServerRecord<PremData>(ServerRebackTool::jsonAddPrem);
    if (!decoded.record) Log::Error("[ServerRebackTool]: the sample reward answer does not decode: " + decoded.error);
    // A member of a local object is not moved on return by itself; without std::move the record
    // would be copied.
    return std::move(decoded.record);
}

} // namespace

// The choice stays until the next call and is read when SimulatedIncentiveAd builds its data.
void ServerRebackTool::SetTypeCoinReward(const EnumCoinRewardReback type) { typeCoinRewardReback = type; }

void ServerRebackTool::QueryUserInfo() {
    Note("QueryUserInfo " + jsonUserInfo);
    UserInfoManager::Instance().OnRefrah(jsonUserInfo);
}

void ServerRebackTool::QueryGoodsFinish() {
    Note("QueryGoodsFinish " + jsonQueryGoods);
    UserInfoManager::Instance().OnqueryGoodsFinsh(jsonQueryGoods);
}

void ServerRebackTool::QueryWithdrawList() {
    Note("QueryWithdrawList " + jsonWithdrawList);
    UserInfoManager::Instance().OnHistoryFinsh(jsonWithdrawList);
}

void ServerRebackTool::SubmitWithDraw() {
    Note("SubmitWithDraw " + jsonWithDraw);
    UserInfoManager::Instance().OnwithDrawResultDataFinsh(jsonWithDraw);
}

// The verdict delivered here is the failed one, so this call does not exercise a passed
// verification.
void ServerRebackTool::HumanMachineVerification_Finish() {
    const std::string answer = EncodeServerRecord(SimulatedVerdict());
    Note("HumanMachineVerification_Finish " + answer);
    UserInfoManager::Instance().OnHumanMachineVerificationFinish(answer);
}

void ServerRebackTool::QuerySlots(const std::string& pushType) {
    const std::string answer = EncodeServerRecord(SimulatedSlots());
    Note("QuerySlots " + pushType + " " + answer);
    // The open slot popup takes it as it takes the SDK's answer.
    VelquinAdverManager::onslotsDataAction().Invoke(answer);
}

void ServerRebackTool::CoinReward(const std::string& eventId, const std::string& random, const double adValue,
                                  const std::string& adCurrency, const int amount) {
    Note("CoinReward " + eventId + " random=" + random + " adValue=" + std::to_string(adValue) + " " + adCurrency +
         " amount=" + std::to_string(amount));
    // The refusal is built now and delivered later, so it carries the time of the request in whole
    // seconds, not the time of delivery.
    const auto now = static_cast<std::int64_t>(std::floor(Services::GetClock().UnixSeconds()));
    const std::string answer = SimulatedRefusal(now);
    // The answer is captured by value because the local string is gone when the timer fires.
    Timers::Once(kCoinRewardDelaySeconds, [answer] {
        Note("CoinReward answers " + answer);
        UserInfoManager::Instance().AddPrem(answer);
    });
}

void ServerRebackTool::CoinReward_incentive_ad(const std::string& eventId, const std::string& random,
                                               const double adValue, const std::string& adCurrency,
                                               const int amount) {
    Note("CoinReward_incentive_ad " + eventId + " random=" + random + " adValue=" + std::to_string(adValue) + " " +
         adCurrency + " amount=" + std::to_string(amount));
    // Other event ids are logged above and go no further.
    if (eventId != RewardEventId::incentive_ad) return;
    const std::optional<VideoPopUpShowData> data = SimulatedIncentiveAd(Random::Range(1, 20));
    if (!data) return;
    // std::any gives its content back only under the exact stored type, so the receiver has to ask
    // for a shared_ptr to VideoPopUpShowData; changing the type here means changing it there.
    PopManager::Instance().Show(PopType::VideoPopUP, {std::any(std::make_shared<VideoPopUpShowData>(*data))});
}

void ServerRebackTool::ShowReward_Json() {
    const std::optional<VideoPopUpShowData> data = SimulatedShowReward();
    if (!data) return;
    Note("ShowReward_Json " + jsonAddPrem);
    PopManager::Instance().Show(PopType::VideoPopUP, {std::any(std::make_shared<VideoPopUpShowData>(*data))});
}

std::string ServerRebackTool::GetGameConfigParam(const std::string& key) {
    return "ServerRebackTool->GetGameConfigParam->" + key;
}

int ServerRebackTool::GetVersionCode() {
    std::string digits = Services::AppVersion();
    // std::remove only shifts the kept characters forward and returns their new end; erase then
    // cuts off the leftover tail. "1.10.0" becomes "1100".
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return TryParseInt32(digits).value_or(0);
}

HumanMachineData ServerRebackTool::SimulatedVerdict() {
    return HumanMachineData{HumanMachineData::kFailedForToday, kVerdictMessage};
}

SlotsData ServerRebackTool::SimulatedSlots() {
    return SlotsData{10, "100", "0", 10, "slotsName", 10};
}

// The time comes from the caller, so a refusal can be built for any chosen moment without the
// clock.
std::string ServerRebackTool::SimulatedRefusal(const std::int64_t unixTime) {
    return EncodeRewardRefusal(RewardRefusal{RewardRefusal::kNeedsHumanVerification, "need afs auth", unixTime});
}

std::optional<VideoPopUpShowData> ServerRebackTool::SimulatedIncentiveAd(const int rewardCash) {
    std::optional<PremData> prem = SamplePrem();
    if (!prem) return std::nullopt;
    // The record holds the amount as text. Only this copy changes; jsonAddPrem keeps its own
    // amount.
    prem->reward_cash = std::to_string(rewardCash);
    VideoPopUpShowData data;
    data.video_position = strTestCoinRewardPositon;
    // Each shape sets just the fields that define it, and the rest keep the defaults of
    // VideoPopUpShowData. For example, canDouble sets the token to "1" and leaves collect alone.
    switch (typeCoinRewardReback) {
    case EnumCoinRewardReback::needOpen:
        data.random.clear();
        data.collect = false;
        break;
    case EnumCoinRewardReback::collect: data.collect = true; break;
    case EnumCoinRewardReback::canDouble: data.random = "1"; break;
    }
    data.jsonData = std::move(prem);
    return data;
}

std::optional<VideoPopUpShowData> ServerRebackTool::SimulatedShowReward() {
    std::optional<PremData> prem = SamplePrem();
    if (!prem) return std::nullopt;
    VideoPopUpShowData data;
    data.video_position = kShowRewardPosition;
    // The token has to be copied before the next line moves the record away.
    data.random = prem->random;
    data.jsonData = std::move(prem);
    return data;
}

} // namespace lumora
