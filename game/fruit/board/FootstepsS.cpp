/*
 * Compares the straight-line distance from the last emission point with `delta` each frame, so a
 * long jump still emits one particle.
 */
#include "game/fruit/board/FootstepsS.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"

namespace lumora {

void FootstepsS::Awake() {
    // An emitter already set wins, then the holder's, then this object's own.
    if (!system && m_SystemHolder) system = m_SystemHolder->GetComponent<ParticleEmitter>();
    if (!system) system = GetComponent<ParticleEmitter>();
    lastEmit = GetObject().Position();
}

void FootstepsS::OnEnable() { lastEmit = GetObject().Position(); }

void FootstepsS::Update() {
    if (!ShowFootsteps) return;
    const Vec3 position = GetObject().Position();
    if ((position - lastEmit).Length() <= delta) return;
    if (ParticleEmitter* emitter = system.Get()) emitter->EmitAt(position);
    lastEmit = position;
}

} // namespace lumora
