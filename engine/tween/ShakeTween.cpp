/*
 * Shakes a value by precomputing a row of offsets at startup and then interpolating between
 * neighbours as the playhead moves. TweenCore calls Startup only once, so later rounds and rewinds
 * replay the same swings.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

namespace lumora::detail {

ShakeTween::ShakeTween(Getter getter, Setter setter, const float duration, const ShakeSettings settings)
    : TweenCore(duration, Ease::Linear), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Settings(settings) {}

void ShakeTween::Release() {
    TweenCore::Release();
    m_Getter = nullptr;
    m_Setter = nullptr;
}

void ShakeTween::Startup() {
    m_Start = m_Getter ? m_Getter() : 0.0f;
    // Half a second at vibrato 10 gives 5 swings and 6 offsets. The loop fills only the inner
    // four, with fades of 0.8, 0.6, 0.4 and 0.2, leaving both ends at 0.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(m_Settings.vibrato) * Duration()));
    const float randomness = Clamp(m_Settings.randomness, 0.0f, 180.0f);
    m_Offsets.assign(static_cast<std::size_t>(swings) + 1, 0.0f);
    float sign = Random::Value() < 0.5f ? -1.0f : 1.0f;
    for (int i = 1; i < swings; ++i) {
        const float fade = m_Settings.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        // With randomness 0 the bend is 1, a full swing; beyond 90 degrees the cosine can turn
        // negative and flip the swing's side.
        const float bend = std::cos(Random::Range(-randomness, randomness) * kDegToRad);
        m_Offsets[static_cast<std::size_t>(i)] = sign * m_Settings.strength * fade * bend;
        sign = -sign;
    }
}

void ShakeTween::Render(float /*from*/, const float to) {
    if (m_Offsets.size() < 2 || !m_Setter) return;
    const float progress = Duration() > 0.0f ? Evaluate(GetEase(), to / Duration()) : 1.0f;
    const float segments = static_cast<float>(m_Offsets.size() - 1);
    const float at = Clamp(to < 0.0f ? 0.0f : progress, 0.0f, 1.0f) * segments;
    // Capping the index keeps index + 1 in range: with 6 offsets, full progress gives 5, so index
    // 4 and fraction 1, the closing 0.
    const auto index = std::min(static_cast<std::size_t>(at), m_Offsets.size() - 2);
    const float frac = at - static_cast<float>(index);
    m_Setter(m_Start + Lerp(m_Offsets[index], m_Offsets[index + 1], frac));
}

} // namespace lumora::detail
