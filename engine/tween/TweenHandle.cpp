/*
 * Turns calls on a handle into calls on the shared tween core, so copies of a handle steer the
 * same tween. Activity is worked out by climbing from a part through its enclosing sequences,
 * while Kill and Complete first ask whether the tween is such a part.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"

namespace lumora {

bool TweenHandle::IsActive() const {
    if (!m_Core) return false;
    const detail::TweenCore* core = m_Core.get();
    std::shared_ptr<detail::TweenCore> parent; // keeps each parent alive while it is read
    // A part nested two deep is active only if it, its sequence and the outer sequence are all
    // unfinished.
    while (core != nullptr) {
        if (core->Finished()) return false;
        if (!core->InSequence()) return true;
        parent = core->Parent();
        core = parent.get();
    }
    return false; // its sequence is gone
}

bool TweenHandle::IsPlaying() const { return IsActive() && !m_Core->Paused(); }

void TweenHandle::Kill(const bool complete) const {
    if (!m_Core || m_Core->Finished()) return;
    if (complete && !m_Core->InSequence() && m_Core->Alive()) m_Core->Complete();
    m_Core->Kill();
}

void TweenHandle::Complete() const {
    if (!m_Core) return;
    if (m_Core->InSequence()) {
        Log::Warning("Tween: a part of a sequence completes with its sequence");
        return;
    }
    if (m_Core->Alive()) m_Core->Complete();
}

void TweenHandle::Pause() const {
    if (m_Core) m_Core->SetPaused(true);
}

void TweenHandle::Play() const {
    if (m_Core) m_Core->SetPaused(false);
}

float TweenHandle::Duration(const bool includeLoops) const {
    if (!m_Core) return 0.0f;
    return includeLoops ? m_Core->FullDuration() : m_Core->Duration();
}

} // namespace lumora
