#pragma once
// Base of controls that respond to the pointer (buttons, toggles): an
// interactable switch, which CanvasGroups above may turn off, and a colour
// tint of a target graphic for the normal, pressed and disabled states.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace lumora {

enum class SelectionTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    [[nodiscard]] bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Its own switch, the groups above it and being active and enabled.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return m_Pressed && m_PointerInside; }

    // The graphic that shows the state: the first graphic of the target object
    // (default: this object).
    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(const Graphic* graphic);
    void SetTargetObject(Object* object) { m_TargetObject = object; }
    [[nodiscard]] SelectionTransition Transition() const { return m_Transition; }
    void SetTransition(SelectionTransition transition);
    [[nodiscard]] Color NormalColor() const { return m_NormalColor; }
    [[nodiscard]] Color PressedColor() const { return m_PressedColor; }
    [[nodiscard]] Color DisabledColor() const { return m_DisabledColor; }
    void SetColors(Color normal, Color pressed, Color disabled);

    // Re-applies the state tint (also called by the event system every frame).
    void RefreshState();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnEnable() override { RefreshState(); }
    void OnDisable() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_PointerInside = false;
    Ref<Object> m_TargetObject;
    SelectionTransition m_Transition = SelectionTransition::ColorTint;
    Color m_NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_PressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color m_DisabledColor{0.784f, 0.784f, 0.784f, 0.502f};
};

} // namespace lumora
