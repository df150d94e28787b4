/*
 * Turns JSON values into colours and vectors. The Prop readers look a key up, return the fallback
 * quietly if it is absent, and report a value that is present but malformed before returning the
 * fallback.
 */
#include "engine/bootstrap/TemplateValues.h"

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace lumora {
namespace {

std::optional<Color> ParseArrayColor(const nlohmann::json& value) {
    // Also keeps the loop within the four channels below.
    if (value.size() < 3 || value.size() > 4) return std::nullopt;
    // Alpha starts at 1, so [1, 0, 0] is opaque red.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return std::nullopt;
        const float channel = value[i].get<float>();
        // Out-of-range channels are refused, not clamped: [255, 0, 0] gives no colour. Written as
        // a negated test so that NaN fails too.
        if (!(channel >= 0.0f && channel <= 1.0f)) return std::nullopt;
        channels[i] = channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> ParseColor(const nlohmann::json& value) {
    if (value.is_string()) return ParseTagColor(value.get<std::string>());
    if (value.is_array()) return ParseArrayColor(value);
    return std::nullopt;
}

void ReportBadValue(const std::string_view owner, const std::string_view key, const nlohmann::json& value) {
    Log::Error(std::string(owner) + ": bad " + std::string(key) + " " + value.dump());
}

Color PropColor(const nlohmann::json& p, const std::string_view key, const Color fallback, const std::string_view owner) {
    const auto it = p.find(key);
    if (it == p.end()) return fallback;
    if (const auto color = ParseColor(*it)) return *color;
    ReportBadValue(owner, key, *it);
    return fallback;
}

Vec2 PropVec2(const nlohmann::json& p, const std::string_view key, const Vec2 fallback, const std::string_view owner) {
    const auto it = p.find(key);
    if (it == p.end()) return fallback;
    // All or nothing: [1] and [1, 2, 3] are both reported, and no half-read vector is returned.
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    ReportBadValue(owner, key, *it);
    return fallback;
}

} // namespace lumora
