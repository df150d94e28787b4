/*
 * Changes the process-wide logical frame size and reads sizes written as text. Parse stores
 * nothing: its result has to go through SetSize to take effect.
 */
#include "engine/render/Screen.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"

namespace lumora {

bool Screen::SetSize(const int width, const int height) {
    // A refused size leaves both old values in place.
    if (width < 1 || height < 1) {
        Log::Error("Screen: refused size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    s_Width = width;
    s_Height = height;
    return true;
}

std::optional<ScreenSize> Screen::Parse(const std::string_view text) {
    const auto cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const auto number = [](const std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto* end = part.data() + part.size();
        const auto [ptr, ec] = std::from_chars(part.data(), end, value);
        // The whole part must be digits: "1080x1920x2" splits at the first x, and "1920x2" then
        // stops short of its end. An empty part fails in from_chars.
        if (ec != std::errc{} || ptr != end || value < 1 || value > 16384) return std::nullopt;
        return value;
    };
    const auto w = number(text.substr(0, cross));
    const auto h = number(text.substr(cross + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

} // namespace lumora
