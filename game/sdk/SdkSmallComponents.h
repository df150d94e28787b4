#pragma once
// Tiny components of the SDK layer, placed on objects in the scene set-up.
#include "engine/core/Component.h"

namespace lumora {

// Hides its object whenever the object is enabled (for pieces not shown on Android).
class AndroidHide final : public Component {
public:
    void OnEnable() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

// Marks pieces for the Chinese Android build; this build shows them.
class AndroidCNHide final : public Component {
public:
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

// Keeps its object across scene loads once it starts.
class DontDestroyScript final : public Component {
public:
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
