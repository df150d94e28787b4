/*
 * Masks payment details by working on a copy of the arguments, so the caller's own values stay
 * usable for the real call.
 */
#include "desktop_sdk/bridge/PaymentMask.h"

#include "game/base/PaymentMask.h"

namespace lumora::desktop {

// The game masks its own log lines the same way.
std::string MaskSecret(const std::string& text) { return MaskPayment(text); }

nlohmann::json MaskWithdrawArgs(const nlohmann::json& args) {
    nlohmann::json masked = args;
    for (const char* key : {"fullName", "drawAccount"}) {
        if (masked.contains(key) && masked[key].is_string()) masked[key] = MaskSecret(masked[key].get<std::string>());
    }
    if (masked.contains("extra") && masked["extra"].is_string()) {
        const std::string extra = masked["extra"].get<std::string>();
        // Parsed without exceptions: text that is not JSON gives a discarded value, which fails
        // the object test and is masked whole.
        nlohmann::json form = nlohmann::json::parse(extra, nullptr, false);
        if (form.is_object()) {
            for (auto& [key, value] : form.items()) {
                // Values that are not text are masked as their JSON text, so the number 12345678
                // becomes the text "****5678".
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
