/*
 * Fixed names for values kept between runs: the quoted text identifies a stored value, not the
 * constant's C++ name, so changing a text leaves the value saved under the old one unread.
 */
#pragma once
// Keys of the SDK layer and the analytics in the encrypted preference store.

namespace lumora {

struct StaticStringsPrefs {
    // Differs from the "Velquin_" with which some keys below start; each of those keys is written
    // out whole, not built from this constant.
    static constexpr const char* Velquin_PREFIX = "Tovin_";
    static constexpr const char* REVIEWED = "Velquin_REVIEWED";
    static constexpr const char* LAUNCH_COUNT = "Velquin_LAUNCH_COUNT";
    static constexpr const char* GETMOREGAMES_CLICK = "Velquin_GetMoreGamesClickCount";
    static constexpr const char* VIDEO_SHOW_COUNT = "Velquin_VideoShowCount";
    static constexpr const char* INTERSITIAL_SHOW_COUNT = "Velquin_IntersitialShowCount";
    static constexpr const char* FirstRunFlag = "Velquin_First_RUN_FLAG";
    static constexpr const char* FirstTimeString = "Velquin_Fist_Time_Value";
    static constexpr const char* HAS_PULOAD_SEVEN_TIMES = "has_upload_seven_times";
    static constexpr const char* CrossTodayPopFlg = "CrossTodayPopFlg";
    static constexpr const char* CrossShowTimeValue = "CrossShowTimeValue";
    static constexpr const char* NotificationFlg = "NotificationFlg";
    static constexpr const char* FinishNum = "FinishNum";
    static constexpr const char* UpPlay10 = "UpPlay10";
    static constexpr const char* Hour24EndTime = "Hour24EndTime";
};

} // namespace lumora
