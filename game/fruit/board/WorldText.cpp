#include "game/fruit/board/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"

namespace lumora {
namespace {

// Fonts are loaded at sizes rounded to this step; the run scale makes up the rest.
constexpr int kPixelStep = 8;
constexpr int kMinPixels = 8;
constexpr float kOutlineShare = 0.07f;

} // namespace

void WorldText::Draw(IRenderer& renderer, const Camera& camera) {
    if (m_Text.empty() || m_Color.a <= 0.0f) return;
    const Object& object = GetObject();
    const float pixels = m_Size * std::fabs(object.LossyScale().y) * camera.PixelsPerUnit();
    if (pixels < 1.0f) return;
    const int wanted = std::max(kMinPixels, static_cast<int>(std::lround(pixels / kPixelStep)) * kPixelStep);
    IFontProvider& fonts = Fonts::Provider();
    if (!m_Font.Valid() || m_FontPixels != wanted) {
        m_Font = fonts.LoadFont(Fonts::kDefaultFamily, wanted, FontStyle::Bold);
        m_FontPixels = wanted;
    }
    if (!m_Font.Valid()) return;
    const float scale = pixels / static_cast<float>(wanted);
    const FontMetrics metrics = fonts.Metrics(m_Font);
    const float width = fonts.MeasureText(m_Font, m_Text) * scale;
    const Vec3 centre = camera.WorldToScreenPointTopLeft(object.Position());
    // Centred on the object: half the width left, the baseline half the glyph height down.
    const Vec2 baseline{centre.x - width * 0.5f, centre.y + (metrics.ascent - metrics.descent) * 0.5f * scale};
    if (m_Outline.a > 0.0f) {
        const float offset = std::max(1.0f, pixels * kOutlineShare);
        const Color shade{m_Outline.r, m_Outline.g, m_Outline.b, m_Outline.a * m_Color.a};
        renderer.DrawText({m_Font, m_Text, {baseline.x + offset, baseline.y + offset}, shade, scale});
    }
    renderer.DrawText({m_Font, m_Text, baseline, m_Color, scale});
}

} // namespace lumora
