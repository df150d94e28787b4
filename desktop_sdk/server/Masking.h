#pragma once
// Payment details (the account fields of a withdrawal) leave the server's
// database only masked: every character but the last four becomes "*".
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

// "12345678909" -> "*******8909"; four characters or fewer are masked whole,
// since showing them would show everything. Counts UTF-8 characters.
[[nodiscard]] std::string MaskAccount(std::string_view text);
// A withdrawal form object with every text value masked.
[[nodiscard]] nlohmann::json MaskForm(const nlohmann::json& form);

} // namespace lumora::desktop
