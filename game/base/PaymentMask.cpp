/*
 * Masks text by walking back from its end over whole UTF-8 characters, and masks forms by applying
 * that to each value.
 */
#include "game/base/PaymentMask.h"

#include <cstddef>

#include <nlohmann/json.hpp>

namespace lumora {
namespace {

constexpr std::size_t kShown = 4;

bool IsContinuation(const unsigned char c) { return (c & 0xC0U) == 0x80U; }

} // namespace

std::string MaskPayment(const std::string& text) {
    if (text.empty()) return {};
    std::size_t start = text.size();
    std::size_t shown = 0;
    while (start > 0 && shown < kShown) {
        --start;
        while (start > 0 && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
        ++shown;
    }
    // Reaching the start means nothing would be hidden: "1234" gives "****", while "12345" gives
    // "****2345".
    if (shown < kShown || start == 0) return "****";
    return "****" + text.substr(start);
}

std::string MaskPaymentForm(const std::string& json) {
    if (json.empty()) return {};
    // With exceptions off, malformed text yields a discarded value, which the object test below
    // also catches.
    nlohmann::ordered_json form = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!form.is_object()) return MaskPayment(json);
    for (auto& [key, value] : form.items()) value = MaskPayment(value.is_string() ? value.get<std::string>() : value.dump());
    return form.dump();
}

} // namespace lumora
