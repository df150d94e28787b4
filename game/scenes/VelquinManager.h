#pragma once
// The SDK layer's manager object, made once at start-up: it decides the log
// switch, starts the analytics and advert managers and sends the start-up
// reports, then stays for the whole run.
#include "engine/core/Component.h"

namespace lumora {

class VelquinManager final : public Component {
public:
    static constexpr const char* kObjectName = "VelquinManager";

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
