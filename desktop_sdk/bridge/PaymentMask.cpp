/*
 * Masks payment details for display and logging; MaskWithdrawArgs applies MaskSecret to a copy of
 * the arguments, so the caller's values stay as they were.
 */
#include "desktop_sdk/bridge/PaymentMask.h"

#include <cstddef>

namespace lumora::desktop {
namespace {

constexpr std::size_t kShown = 4;

// UTF-8 continuation bytes have the form 10xxxxxx; a byte of another form starts a character.
bool IsContinuation(const unsigned char c) { return (c & 0xC0U) == 0x80U; }

} // namespace

std::string MaskSecret(const std::string& text) {
    if (text.empty()) return {};
    // Walk back four code points so that a multi-byte character is never cut.
    std::size_t start = text.size();
    std::size_t shown = 0;
    while (start > 0 && shown < kShown) {
        --start;
        while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
        ++shown;
    }
    // Reaching the start would leave nothing hidden: "1234" gives "****", while "12345" stops at
    // index 1 and gives "****2345".
    if (shown < kShown || start == 0) return "****";
    return "****" + text.substr(start);
}

nlohmann::json MaskWithdrawArgs(const nlohmann::json& args) {
    nlohmann::json masked = args;
    for (const char* key : {"fullName", "drawAccount"}) {
        if (masked.contains(key) && masked[key].is_string()) masked[key] = MaskSecret(masked[key].get<std::string>());
    }
    if (masked.contains("extra") && masked["extra"].is_string()) {
        const std::string extra = masked["extra"].get<std::string>();
        // With exceptions off, bad text parses to a discarded value, which is not an object and so
        // takes the whole-text branch.
        nlohmann::json form = nlohmann::json::parse(extra, nullptr, false);
        if (form.is_object()) {
            for (auto& [key, value] : form.items()) {
                value = MaskSecret(value.is_string() ? value.get<std::string>() : value.dump());
            }
            masked["extra"] = form.dump();
        } else {
            masked["extra"] = MaskSecret(extra);
        }
    }
    return masked;
}

} // namespace lumora::desktop
