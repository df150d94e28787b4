#pragma once
// A trail: emits one particle each time its object has moved `delta` world
// units since the last emission.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumora {

class ParticleEmitter;

class FootstepsS : public Component {
public:
    Ref<ParticleEmitter> system;
    float delta = 1.0f;
    bool ShowFootsteps = true;
    Vec3 lastEmit{};

    // The object whose ParticleEmitter becomes `system` on waking.
    void SetSystemHolder(Object* holder) { m_SystemHolder = holder; }

    void Awake() override;
    // A reused object starts its trail where it is shown again.
    void OnEnable() override;
    void Update() override;

private:
    Ref<Object> m_SystemHolder;
};

} // namespace lumora
