/*
 * Gathers the request tags as compile-time text constants in a struct that has no data of its own
 * and serves as a named scope. A tag consists of a request name, an underscore and the flow that
 * sends it, so the part before the first underscore tells which request it belongs to. The
 * constants are plain character pointers: compare them as std::string or std::string_view, since
 * == between two pointers compares addresses and not text.
 */
#pragma once
// Scene tags: the text every server request carries to name the flow that
// sent it. The server echoes it in error answers and analytics report it, so
// the texts never change.

namespace lumora {

struct GameInterfaceSceneConst {
    // Goods catalogue.
    static constexpr const char* interfaceSceneQueryGoodsIsWithDraw = "queryGoods_isWithDraw";
    // The constant's name and its text are maintained separately and differ in places, so look up
    // a tag seen in a log by its text.
    static constexpr const char* interfaceSceneQueryGoodsCoinItemButton = "queryGoods_CoinItemButton";
    static constexpr const char* interfaceSceneQueryGoodsWithdrawalSuccess = "queryGoods_WithdrawalSuccess";
    static constexpr const char* interfaceSceneQueryGoodsGetMoneyButtonOnClick = "queryGoods_GetMoneyButtonOnClick";
    static constexpr const char* interfaceSceneQueryGoodsWithDrawRebatesSuccess = "queryGoods_WithDrawRebatesSuccess";

    // User record.
    static constexpr const char* interfaceSceneQueryUserInfoCoinRewardFinish = "queryUserInfo_coinRewardFinish";
    // "PremPopUP" is spelled with a capital final P in the text too; matching is by exact
    // characters, so the spelling has to stay.
    static constexpr const char* interfaceSceneQueryUserInfoPremPopUPSuccess = "queryUserInfo_PremPopUPSuccess";
    static constexpr const char* interfaceSceneQueryUserInfoWithDrawFinish = "queryUserInfo_withDrawFinish";
    static constexpr const char* interfaceSceneQueryUserInfoSlotStopLuckTimeResult =
        "queryUserInfo_slotStop_LuckTimeResult";

    // Rewards.
    static constexpr const char* interfaceSceneCoinRewardLuckSlots = "coinReward_luck_slots";
    // What follows "coinReward_" in this tag and the next three equals an id in RewardEventId,
    // such as "newer_durian". The two sets are separate constants, so changing one leaves the
    // other as it was.
    static constexpr const char* interfaceSceneCoinRewardNewerDurian = "coinReward_newer_durian";
    static constexpr const char* interfaceSceneCoinRewardBoomDurian = "coinReward_boom_durian";
    static constexpr const char* interfaceSceneCoinRewardDurianScore = "coinReward_durian_score";
    static constexpr const char* interfaceSceneCoinRewardNewerGift = "coinReward_newer_gift";
    // This text and the one below both begin with the whole of "coinReward_newer_gift". A search
    // by prefix would mix the three flows, so compare complete tags.
    static constexpr const char* interfaceSceneCoinRewardNewerGiftUnlockFruit = "coinReward_newer_gift_unlockfruit";
    static constexpr const char* interfaceSceneCoinRewardNoNeedSeeAdNewerGift = "coinReward_newer_gift_noNeedSeeAd";
    // The text has "_ad" after "unlock_fruit", which the constant's name does not show; it begins
    // with the id unlock_fruit_ad, while the tag below begins with unlock_fruit alone.
    static constexpr const char* interfaceSceneCoinRewardUnlockFruitNoNeedSeeAd =
        "coinReward_unlock_fruit_ad_noNeedSeeAd";
    static constexpr const char* interfaceSceneCoinRewardUnlockFruitIsUnlock = "coinReward_unlock_fruit_is_unlock";
    static constexpr const char* interfaceSceneCoinRewardWithdrawReturnCoin = "coinReward_withdraw_return_coin";
    // Extends the plain rebate tag above with "_noNeedSeeAd", so the two rebate flows stay apart
    // in reports while sharing the same beginning.
    static constexpr const char* interfaceSceneCoinRewardNoNeedSeeAdWithdrawReturnCoin =
        "coinReward_withdraw_return_coin_noNeedSeeAd";
    static constexpr const char* interfaceSceneCoinRewardIncentiveAd = "coinReward_incentive_ad";
    // The unlock-popup text below starts with this whole tag, so a prefix match on it would also
    // count the unlock popups.
    static constexpr const char* interfaceSceneCoinRewardDoubleIncentiveAd = "coinReward_double_incentive_ad";
    // Both unlock-popup tags carry the same text; the server tells them apart by nothing else.
    static constexpr const char* interfaceSceneCoinRewardIncentiveAdUnlockFruit =
        "coinReward_double_incentive_ad_unlockfruit";
    static constexpr const char* interfaceSceneCoinRewardDoubleIncentiveAdUnlockFruit =
        "coinReward_double_incentive_ad_unlockfruit";

    // Slots, history and withdrawals.
    static constexpr const char* interfaceSceneQuerySlotsLuckTimePopUP = "querySlots_LuckTimePopUP";
    static constexpr const char* interfaceSceneQueryWithdrawListWithdrawalHistory =
        "queryWithdrawList_WithdrawalHistory";
    static constexpr const char* interfaceSceneWithDrawGiftCard = "withDraw_gift_card";
    // The text keeps "IsPix" here, but in the next constant the "Is" of the name is missing from
    // the text, which is "withDraw_WithdrawalPhone".
    static constexpr const char* interfaceSceneWithDrawIsPixWithdrawalPhone = "withDraw_IsPix_WithdrawalPhone";
    static constexpr const char* interfaceSceneWithDrawIsWithdrawalPhone = "withDraw_WithdrawalPhone";
    static constexpr const char* interfaceSceneWithDrawWithdrawalPIX = "withDraw_WithdrawalPIX";

    // Declared for the server's vocabulary; no flow of the game sends them.
    static constexpr const char* interfaceScenePiggyBankGoodsClickEnter = "piggyBankGoods_ClickEnter";
    static constexpr const char* interfaceScenePiggyBankGoodsIsWithDraw = "piggyBankGoods_isWithDraw";
    static constexpr const char* interfaceScenePiggyBankGoodsWithdrawalSuccess = "piggyBankGoods_WithdrawalSuccess";
    static constexpr const char* interfaceSceneTaskInfoCoinRewardFinish = "taskInfo_coinRewardFinish";
    // The name says AppStart but the text says MainUIManager; the text is what a report would
    // show.
    static constexpr const char* interfaceSceneTaskInfoAppStart = "taskInfo_MainUIManager";
    static constexpr const char* interfaceSceneTaskInfoLoadingPopUp = "taskInfo_LoadingPopUp";
    static constexpr const char* interfaceSceneCoinRewardDoubleNewerGift = "coinReward_double_newer_gift";
    static constexpr const char* interfaceSceneCoinRewardNoNeedRewardVideo = "coinReward_noNeedRewardVideo";
    static constexpr const char* interfaceSceneCoinRewardSuspendCoin = "coinReward_suspend_coin";
    static constexpr const char* interfaceSceneCoinRewardSuspendCoinVideoPopup = "coinReward_suspend_coin_video";
    // "double" comes right after the request name in the text, not before "video" as the
    // constant's name suggests. The same holds for the watch-ad pair further down.
    static constexpr const char* interfaceSceneCoinRewardSuspendCoinDoubleVideoPopup =
        "coinReward_double_suspend_coin_video";
    static constexpr const char* interfaceSceneCoinRewardWatchAd = "coinReward_watch_ad";
    static constexpr const char* interfaceSceneCoinRewardWatchAdVideoPopup = "coinReward_watch_ad_video";
    static constexpr const char* interfaceSceneCoinRewardWatchAdDoubleVideoPopup = "coinReward_double_watch_ad_video";
    // Begins with the complete text of interfaceSceneWithDrawIsWithdrawalPhone, so the two differ
    // only by the "_Piggy" ending.
    static constexpr const char* interfaceSceneWithDrawIsWithdrawalPhone_Piggy = "withDraw_WithdrawalPhone_Piggy";
    static constexpr const char* interfaceSceneInitReloadInit = "init_ReloadInit";
    static constexpr const char* interfaceSceneInitVelquinAndroidInit = "init_VelquinAndroidInit";
};

} // namespace lumora
