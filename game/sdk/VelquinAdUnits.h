#pragma once
// The SDK's advert unit names. They belong with the SDK-layer settings of
// StaticStringsKey; kept here until those settings exist so the adapter and
// its tests share one spelling.
namespace lumora::VelquinAdUnits {

inline constexpr const char* Velquin_SDK_BANNERID = "BN";
inline constexpr const char* Velquin_SDK_INTERID = "IV";
inline constexpr const char* Velquin_SDK_REWARDID = "RV";
inline constexpr const char* Velquin_SDK_NATIVEID = "NA";
inline constexpr const char* Velquin_SDK_SPID = "SP"; // splash; no call uses it

} // namespace lumora::VelquinAdUnits
