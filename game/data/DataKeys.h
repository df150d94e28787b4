#pragma once
// Stored keys of the game core. Values kept through the wrappers (Data,
// DataBool, DataFloat, DataString and FirstTimeFlag) live under lumora + name,
// with no separator; the keys below the prefix are written as they stand.
#include <string>
#include <string_view>

namespace lumora::DataKeys {

// Key prefix of every value wrapper (the game data manager's `lumora`).
inline constexpr const char* lumora = "lumora";

[[nodiscard]] inline std::string Prefixed(const std::string_view name) { return std::string(lumora).append(name); }

// Unprefixed keys of the plain store.
inline constexpr const char* FirstCompoundInter = "FirstCompoundInter";
inline constexpr const char* CurrentCompoundInterMax = "CurrentCompoundInterMax";
inline constexpr const char* Compound7Time = "Compound7Time";
inline constexpr const char* Compound8Time = "Compound8Time";
inline constexpr const char* Compound9Time = "Compound9Time";
inline constexpr const char* IsHaveNoCompuoned = "IsHaveNoCompuoned";
inline constexpr const char* VibrationsEnabled = "VibrationsEnabled";
inline constexpr const char* AudioListeneropen = "AudioListeneropen";

} // namespace lumora::DataKeys
