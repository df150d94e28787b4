/*
 * Fades go through the virtual SetColor, so derived graphics see them; the state tint stays
 * separate until drawing.
 */
#include "engine/ui/Graphic.h"

namespace lumora {

void Graphic::SetAlpha(const float alpha) {
    Color c = GetColor();
    c.a = Clamp(alpha, 0.0f, 1.0f);
    SetColor(c);
}

Color Graphic::DrawColor() const {
    return {m_Color.r * m_StateTint.r, m_Color.g * m_StateTint.g, m_Color.b * m_StateTint.b, m_Color.a * m_StateTint.a};
}

} // namespace lumora
