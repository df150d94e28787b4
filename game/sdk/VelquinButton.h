#pragma once
// Base of the SDK layer's buttons: on start it owns the click of its object's
// button (made when missing) and routes it to OnClick.
#include "engine/core/Component.h"

namespace lumora {

class Button;

class VelquinButton : public Component {
public:
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
    virtual void OnClick() {}

protected:
    [[nodiscard]] Button* GetButton() const { return m_Button; }

private:
    Button* m_Button = nullptr;
};

} // namespace lumora
