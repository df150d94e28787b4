#pragma once
// Base of everything the UI draws (images, labels): a colour, whether it
// catches pointer hits, and a tint that a button lays over it for its state.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDraw.h"

namespace lumora {

class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return m_Color; }
    virtual void SetColor(Color color) { m_Color = color; }
    // Shorthands for fades.
    [[nodiscard]] float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(const bool target) { m_RaycastTarget = target; }
    // Multiplies the colour when drawn (button states).
    [[nodiscard]] Color StateTint() const { return m_StateTint; }
    void SetStateTint(const Color tint) { m_StateTint = tint; }
    // The colour as drawn: colour times state tint.
    [[nodiscard]] Color DrawColor() const;

    // The element's rectangle (added with the graphic when missing).
    [[nodiscard]] RectTransform& Rect() const { return RectTransform::Ensure(GetObject()); }

    virtual void Draw(const UiDrawContext& context) = 0;
    // Whether a point of the element's local space hits this graphic.
    [[nodiscard]] virtual bool HitTest(Vec2 local) const { return Rect().Rect().Contains(local); }

    void Awake() override { static_cast<void>(Rect()); }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_StateTint{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_RaycastTarget = true;
};

} // namespace lumora
