/*
 * Turns progress strings into numbers and percent labels, and prize names into picture paths,
 * keeping no state between calls.
 */
#include "game/popups/exchange/ExchangeTexts.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lumora {

float ExchangeProgress(const std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a numeric prefix, so the end check is what makes "0.5x" read as 0.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0.0f;
    return value;
}

std::string ExchangePercentText(const float progress) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f%%", static_cast<double>(progress) * 100.0);
    return text;
}

std::string ExchangeIconPath(const std::string_view name) { return "Exchange/icon/" + std::string(name) + "Icon"; }

} // namespace lumora
