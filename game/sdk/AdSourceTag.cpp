/*
 * Keeps two strings in the secure store: Set overwrites both together, and each reader falls back
 * to an empty string.
 */
#include "game/sdk/AdSourceTag.h"

#include "engine/store/Prefs.h"

namespace lumora {

std::string AdSourceTag::aPPAdsShowCome() { return Prefs::Secure().GetString(kComeKey, ""); }
std::string AdSourceTag::aPPAdsShowAdType() { return Prefs::Secure().GetString(kAdTypeKey, ""); }

void AdSourceTag::Set(const std::string& come, const std::string& adType) {
    Prefs::Secure().SetString(kComeKey, come);
    Prefs::Secure().SetString(kAdTypeKey, adType);
}

} // namespace lumora
