#pragma once
// Shapes of the payout fields a player types: the four PIX key kinds and a
// phone number. Each answers whether the text is one, nothing more.
#include <string>
#include <string_view>

namespace lumora::desktop {

// Eleven digits (dots and a dash allowed as written on the card) whose two
// check digits match; the eleven-equal-digits numbers are refused.
[[nodiscard]] bool IsCpf(std::string_view text);
// 10 to 13 digits, an optional leading "+", spaces, dashes and parentheses
// between them (a Brazilian number with or without the 55 country code).
[[nodiscard]] bool IsPhoneNumber(std::string_view text);
// local@domain.tld, no spaces, one "@", no empty domain labels, at most 254.
[[nodiscard]] bool IsEmailAddress(std::string_view text);
// 8-4-4-4-12 hexadecimal digits.
[[nodiscard]] bool IsRandomKey(std::string_view text);

// The PIX key types the server offers, and whether key has its type's shape.
inline constexpr const char* kPixKeyCpf = "CPF";
inline constexpr const char* kPixKeyPhone = "PHONE";
inline constexpr const char* kPixKeyEmail = "EMAIL";
inline constexpr const char* kPixKeyRandom = "EVP";
[[nodiscard]] bool IsPixKey(std::string_view type, std::string_view key);

} // namespace lumora::desktop
