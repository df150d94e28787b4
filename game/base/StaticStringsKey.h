#pragma once
// Settings of the SDK layer. The account settings (product, bundle id, app
// keys, the Adjust app token and secret, the Adjust event tokens) are empty in
// this build: calls that need them do nothing.
#include <array>
#include <cstdint>

namespace lumora {

struct StaticStringsKey {
    static constexpr const char* bundleVersion = "1.0.0";
    static constexpr const char* UMENG_CHANNELID = "AppStore";

    // Advert unit names.
    static constexpr const char* Velquin_SDK_BANNERID = "BN";
    static constexpr const char* Velquin_SDK_INTERID = "IV";
    static constexpr const char* Velquin_SDK_REWARDID = "RV";
    static constexpr const char* Velquin_SDK_NATIVEID = "NA";
    static constexpr const char* Velquin_SDK_SPID = "SP";

    // Account settings.
    static constexpr const char* PRODUCT_NAME = "";
    static constexpr const char* BUNDLE_ID = "";
    static constexpr const char* UMENG_APPKEY = "";
    static constexpr const char* ADJUST_APP_TOKEN = "";
    // The Adjust app secret: an id and four numbers.
    static constexpr std::int64_t ADJUST_SECRET_ID = 0;
    static constexpr std::array<std::int64_t, 4> ADJUST_SECRET_INFO{0, 0, 0, 0};

    // Adjust event tokens.
    static constexpr const char* FIRST_RATE_TOKEN = "";
    static constexpr const char* INTERSITIAL_SHOW_COUNT_TOKEN = "";
    static constexpr const char* VIDEO_SHOW_COUNT_TOKEN = "";
    static constexpr const char* SECOND_LAUNCH_DAY_TOKEN = "";
    static constexpr const char* NATIVE_SHOW_TOKEN = "";
    static constexpr const char* VIDEO_AND_INTERITIAL_COUNT_TOKEN = "";
    static constexpr const char* PLAY_10_TOKEN = "";
    static constexpr const char* GAME_FINISH = "";
    static constexpr const char* ADJUST_EVENT_RV24 = "";
    static constexpr const char* ADJUST_EVENT_RVIV24 = "";
    static constexpr const char* ADJUST_BN_Ecpm = "";
    static constexpr const char* ADJUST_IV_Ecpm = "";
    static constexpr const char* ADJUST_RV_Ecpm = "";
    static constexpr const char* ADJUST_SP_Ecpm = "";
    static constexpr const char* ADJUST_NA_Ecpm = "";
    static constexpr const char* FIRST_ADS = "";

    static constexpr const char* ANALYTICS_GAME_KEY = "";
    static constexpr const char* ANALYTICS_SECRET_KEY = "";
    static constexpr const char* SDK_APP_ID = "";
    static constexpr const char* MORE_GAMES_URL = "";
    static constexpr const char* APP_NAME = "";
};

} // namespace lumora
