#pragma once
// On a dropdown's list template: while the open list ("Dropdown List") is
// up, the dropdown's arrow points up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Object;

class DropDownExpands : public Component {
public:
    bool isExpands = false;

    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    Ref<Object> DropImage;
};

} // namespace lumora
