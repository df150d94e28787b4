#pragma once
// A player's payment details (the account fields of a withdrawal) never leave
// the stand-in in the clear: log lines, the call log and analytics.jsonl see
// only the last four characters.
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

// "****" followed by the last four characters (UTF-8 aware); texts of four
// characters or fewer are masked whole; an empty text stays empty.
[[nodiscard]] std::string MaskSecret(const std::string& text);

// The arguments of a withDraw call with fullName, drawAccount and every value
// of the extra form JSON masked (extra that is not a JSON object is masked
// whole). Other arguments are kept.
[[nodiscard]] nlohmann::json MaskWithdrawArgs(const nlohmann::json& args);

} // namespace lumora::desktop
