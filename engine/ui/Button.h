#pragma once
// A button: a press that is released inside the button raises OnClick (when
// the button is interactable). Listeners subscribe to the event:
//   button.OnClick().Subscribe([this] { Close(); });
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace lumora {

class Button : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] Event<>& OnClick() { return m_OnClick; }
    // Clicks in code (as a tap would, but also when not interactable).
    void Click() const { m_OnClick.Invoke(); }

    void OnPointerClick(const PointerEventData& event) override;

private:
    Event<> m_OnClick;
};

} // namespace lumora
