/*
 * Gathers the report texts as compile-time constants, with no state and no order of use. Each is a
 * pointer to a literal, so a report is changed by editing the text on the right, while renaming
 * the constant alters nothing that is sent.
 */
#pragma once
// Event names and labels of the analytics reports, written exactly as the
// services expect them.

namespace lumora {

// Static constexpr members are implicitly inline, so the header can be included in many sources
// without a separate definition. Being plain pointers, they compare by address with ==; compare
// the text through std::string_view or strcmp.
struct StaticStringsEvent {
    // The texts "event_1" to "event_9" say nothing about their subject, so the constant's name is
    // the only guide in code.
    static constexpr const char* DEVICEINFO_IPHONE = "event_1";
    static constexpr const char* DEVICEINFO_IPAD = "event_2";
    static constexpr const char* FIRST_RATE = "event_3";
    static constexpr const char* INTERSITIAL_SHOW_COUNT = "event_4";
    static constexpr const char* VIDEO_SHOW_COUNT = "event_5";
    static constexpr const char* SECOND_LAUNCH_DAY = "event_6";
    static constexpr const char* VIDEO_AND_INTERITIAL_COUNT = "event_7";
    // The constants ending in 24 have texts of their own, so their counts stay apart from the
    // plain ones: "event_8" beside "event_7", and "event_9" beside "event_5".
    static constexpr const char* VIDEO_AND_INTERITIAL_COUNT24 = "event_8";
    static constexpr const char* VIDEO_SHOW_COUNT24 = "event_9";
    // Lower case, and distinct from Success and Fail further down, whose texts start with a
    // capital.
    static constexpr const char* LABEL_SUCCESS = "success";
    static constexpr const char* LABEL_FAIL = "fail";
    static constexpr const char* LABEL_VIDEO_BREAK = "break";
    static constexpr const char* LABEL_CLOSE = "close";
    static constexpr const char* MOREGAMES_CLICK = "getmoregames_click";
    static constexpr const char* LABEL_MOREGAMES_CLICK_RED = "red";
    // The text is "initiative", which cannot be worked out from the constant's name.
    static constexpr const char* LABEL_MOREGAMES_CLICK_WITHOUTRED = "initiative";
    // The click text starts with "getmoregames" and this one with "crosspromotion", so a filter on
    // one prefix finds only one of them.
    static constexpr const char* MOREGAMES_SHOW = "crosspromotion_show";
    // Each suffix brings its own underscore, so a name goes directly in front: "Revive" and
    // "_click" give "Revive_click". Two of these pointers cannot be added; make one a std::string
    // first.
    static constexpr const char* VIDEO_CLICK_SUFFIX = "_click";
    static constexpr const char* VIDEO_SHOW_SUFFIX = "_video_show";
    static constexpr const char* VIDEO_REWARD_SUFFIX = "_video_reward";
    // Not the same text as InterShow below, which is "InterShow".
    static constexpr const char* INTERSITIAL_AD_SHOW = "inter_show";
    static constexpr const char* SHARE = "share";
    static constexpr const char* LABEL_NEW = "new";
    static constexpr const char* LABEL_REGULAR = "regular";
    static constexpr const char* INITIALIZATION = "Initialization";
    static constexpr const char* PRE_START = "Pre_start";
    // The text has no underscore although the constant does; Native_show below keeps its
    // underscore in both.
    static constexpr const char* No_video = "NoVideo";

    // From here to the end each text equals its constant's name letter for letter, including case
    // and underscores.
    static constexpr const char* Behavior = "Behavior";
    static constexpr const char* Guide = "Guide";
    static constexpr const char* Stage = "Stage";
    static constexpr const char* Level = "Level";
    static constexpr const char* Complete = "Complete";
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Fail = "Fail";
    static constexpr const char* Revive = "Revive";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* Click = "Click";
    static constexpr const char* Success = "Success";
    static constexpr const char* Main = "Main";
    static constexpr const char* Crosspromotion = "Crosspromotion";
    static constexpr const char* Impression = "Impression";
    static constexpr const char* GetMoreGames = "GetMoreGames";
    static constexpr const char* Skin = "Skin";
    static constexpr const char* Times = "Times";
    static constexpr const char* Basic = "Basic";
    static constexpr const char* Start = "Start";
    static constexpr const char* Retry = "Retry";
    static constexpr const char* Ad = "Ad";
    static constexpr const char* Show = "Show";
    static constexpr const char* Native_show = "Native_show";
    static constexpr const char* Native_show_fail = "Native_show_fail";
    static constexpr const char* Inter = "Inter";
    static constexpr const char* InterShow = "InterShow";
    static constexpr const char* Resource_events = "Resource_events";
    static constexpr const char* Video = "Video";
    static constexpr const char* VelquinCoin = "VelquinCoin";
    static constexpr const char* Reward = "Reward";
    static constexpr const char* Spend = "Spend";
    static constexpr const char* SpendCoin = "SpendCoin";
    static constexpr const char* Cash = "Cash";
    static constexpr const char* RewardButton = "RewardButton";
    // Differs from Click only in case, and so does its text, so the two are not interchangeable.
    static constexpr const char* click = "click";
    static constexpr const char* UnlockFruit = "UnlockFruit";
    static constexpr const char* MainPage = "MainPage";
    static constexpr const char* PlayGame = "PlayGame";
    static constexpr const char* AcquireCoinsRewardButton = "AcquireCoinsRewardButton";
    // This text is also the beginning of AcquireCoinsRewardButton, so match it whole and not by
    // prefix.
    static constexpr const char* AcquireCoinsReward = "AcquireCoinsReward";
    // Written out in full, not joined from its parts, so a change to UnlockFruit does not carry
    // over to this text or the next.
    static constexpr const char* AcquireCoinsRewardButton_UnlockFruit = "AcquireCoinsRewardButton_UnlockFruit";
    static constexpr const char* AcquireCoinsReward_UnlockFruit = "AcquireCoinsReward_UnlockFruit";
    static constexpr const char* Interstitial = "Interstitial";
    static constexpr const char* InterstitialButton = "InterstitialButton";
    static constexpr const char* Compound = "Compound";
    static constexpr const char* Restart = "Restart";
    static constexpr const char* Combo = "Combo";
    static constexpr const char* Slots = "Slots";
    static constexpr const char* Collect = "Collect";
    static constexpr const char* ResurgenceRewardButton = "ResurgenceRewardButton";
    // Also the beginning of the text above it, and separate from Revive, which has its own text.
    static constexpr const char* ResurgenceReward = "ResurgenceReward";
};

} // namespace lumora
