#pragma once
// Where the advert on its way was asked for ("come") and the kind of reward it
// carries, kept in the encrypted store from the button to the SDK's reports.
#include <string>

namespace lumora {

class AdSourceTag {
public:
    static constexpr const char* kComeKey = "Velquin_aPPAdsShowCome";
    static constexpr const char* kAdTypeKey = "Velquin_aPPAdsShowAdType";

    [[nodiscard]] static std::string aPPAdsShowCome();
    [[nodiscard]] static std::string aPPAdsShowAdType();
    static void Set(const std::string& come, const std::string& adType);
};

} // namespace lumora
