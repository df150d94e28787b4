#pragma once
// Names of build switches and files of the SDK layer on other platforms. No
// behaviour of the game reads them; they are kept so that tools and build
// scripts share one spelling.

namespace lumora {

struct VelquinConst {
    static constexpr const char* Version = "1.0.5.3";
    static constexpr const char* CROSS = "CROSS";
    static constexpr const char* Velquin_DEBUG = "Velquin_DEBUG";
    static constexpr const char* Velquin_DEBUG_AD = "Velquin_DEBUG_AD";
    static constexpr const char* Velquin_SANDBOX = "Velquin_SANDBOX";
    static constexpr const char* Velquin_TEST = "Velquin_TEST";
    static constexpr const char* Velquin_SPECIAL = "Velquin_SPECIAL";
    static constexpr const char* sandbox = "sandbox";
    static constexpr const char* Velquin_info_name = "VelquinService-info.plist";
    static constexpr const char* thirdPath = "Plugins/iOS/VelquinThird/";
};

} // namespace lumora
