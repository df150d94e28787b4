/*
 * Hides text by its character count rather than its byte count, and applies the same masking to
 * each text value of a form.
 */
#include "desktop_sdk/server/Masking.h"

#include <vector>

namespace lumora::desktop {

std::string MaskAccount(const std::string_view text) {
    // Start offsets of the UTF-8 characters (continuation bytes are 10xxxxxx).
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) starts.push_back(i);
    }
    constexpr std::size_t kShown = 4;
    // Cutting at a character's start offset never splits one: "ção12" has starts 0, 2, 4, 5, 6, so
    // one is hidden and "*ão12" remains.
    if (starts.size() <= kShown) return std::string(starts.size(), '*');
    const std::size_t hidden = starts.size() - kShown;
    return std::string(hidden, '*') + std::string(text.substr(starts[hidden]));
}

nlohmann::json MaskForm(const nlohmann::json& form) {
    if (!form.is_object()) return form.is_string() ? nlohmann::json(MaskAccount(form.get<std::string>())) : form;
    nlohmann::json masked = nlohmann::json::object();
    for (const auto& [key, value] : form.items()) {
        // Numbers, nested values and the like become a fixed "****", which does not show their
        // length.
        masked[key] = value.is_string() ? nlohmann::json(MaskAccount(value.get<std::string>())) : nlohmann::json("****");
    }
    return masked;
}

} // namespace lumora::desktop
