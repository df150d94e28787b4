#pragma once
// Base of every popup: its creation and close hooks report the view to the
// popup manager, which keeps the list of open popups and the "Pop" flag.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace lumora {

class PopUp : public Component {
public:
    // The full class name, "PopUpUI." + the class name; the manager strips
    // the prefix and reads the rest as a kind.
    [[nodiscard]] virtual std::string TypeName() const = 0;

    // The creation hook: subclasses call it first, then set their instance
    // and wire their buttons.
    void Awake() override;
    // Shown again after being hidden.
    virtual void OnShow();
    // Hidden for reuse: unregistered, then the view is deactivated.
    virtual void OnHide();
    // Closed: unregistered, then the view is destroyed. Subclasses do their
    // own work first, then call this.
    virtual void OnClose();
    // Closed already (or hidden): a second close from a button and the scene
    // together must do nothing.
    [[nodiscard]] bool ClosedAlready() const { return IsDestroyed() || !GetObject().ActiveSelf(); }

    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

// The namespace prefix of the popup classes' full names.
inline constexpr const char* kPopUpTypePrefix = "PopUpUI.";

} // namespace lumora
