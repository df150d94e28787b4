/*
 * Stores timed parts and plays them from the playhead spans that TweenCore hands to Render.
 * Insert, InsertCallback and AppendInterval build the timeline and are refused once it has
 * started. Render eases the span, picks a direction, and gives each part its own local time, the
 * sequence time minus the part's start.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace lumora::detail {

bool SequenceCore::RefuseChanges() const {
    if (!Started()) return false;
    Log::Error("Sequence: parts cannot be added once the sequence has started");
    return true;
}

// upper_bound finds the slot after parts with an equal start, which keeps insertion order on ties.
// The part's length is read once here, so a delay or loops set on it later do not lengthen the
// sequence.
void SequenceCore::Place(Part part) {
    const auto after = std::upper_bound(m_Parts.begin(), m_Parts.end(), part.at,
                                        [](const float at, const Part& p) { return at < p.at; });
    const float end = part.at + (part.tween ? part.tween->FullDuration() : 0.0f);
    m_LastStart = part.at;
    m_Parts.insert(after, std::move(part));
    if (end > Duration()) SetDuration(end);
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& part) {
    if (!part || RefuseChanges()) return false;
    if (part.get() == this) {
        Log::Error("Sequence: a sequence cannot hold itself");
        return false;
    }
    if (part->InSequence() || part->Started() || part->Finished()) {
        Log::Error("Sequence: a tween joins a sequence before it starts and only once");
        return false;
    }
    // An endless part with a positive duration reports an infinite FullDuration, which would make
    // the sequence infinitely long too.
    if (part->Endless()) {
        Log::Warning("Sequence: an endless tween inside a sequence plays one round");
        part->SetLoops(1, LoopType::Restart);
    }
    part->SetParent(shared_from_this());
    Place({at > 0.0f ? at : 0.0f, part, {}});
    return true;
}

void SequenceCore::InsertCallback(const float at, Callback callback) {
    if (RefuseChanges()) return;
    Place({at > 0.0f ? at : 0.0f, nullptr, std::move(callback)});
}

// No part is stored; the gap exists only as extra duration. From 0.6, an interval of 3 sets the
// last start to 0.6 and the duration to 3.6.
void SequenceCore::AppendInterval(const float seconds) {
    if (RefuseChanges() || seconds <= 0.0f) return;
    m_LastStart = Duration();
    SetDuration(Duration() + seconds);
}

// A part that was killed no longer counts, so its dead links do not end the whole sequence.
bool SequenceCore::Alive() const {
    if (!TweenCore::Alive()) return false;
    return std::all_of(m_Parts.begin(), m_Parts.end(),
                       [](const Part& p) { return !p.tween || p.tween->Killed() || p.tween->Alive(); });
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& part : m_Parts) {
        if (part.tween) part.tween->Release();
        part.callback = nullptr;
    }
}

// A negative start means "before the first instant" and skips easing, so that a callback placed at
// 0 still lies inside the span.
void SequenceCore::Render(const float from, const float to) {
    const float easedFrom = from < 0.0f ? from : EasedTime(from);
    const float easedTo = EasedTime(to);
    if (easedTo >= easedFrom) {
        RenderForward(easedFrom, easedTo);
    } else {
        RenderBackward(easedFrom, easedTo);
    }
}

// Parts are indexed, not iterated: a callback may not add parts (refused once
// started), but it may kill or complete this sequence.
void SequenceCore::RenderForward(const float from, const float to) {
    // Callbacks fire on the span (from, to], so adjoining steps never fire one twice. Tweens also
    // get times past their end, which lets them finish; a completed one ignores them.
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        const Part& part = m_Parts[i];
        if (part.tween) {
            if (to >= part.at || part.tween->Started()) part.tween->Goto(to - part.at);
        } else if (from < part.at && part.at <= to) {
            Fire(part.callback);
        }
        if (Finished()) return;
    }
}

// The span is [to, from) here, so a callback exactly at the turning point, already fired on the
// way forward, stays quiet.
void SequenceCore::RenderBackward(const float from, const float to) {
    for (std::size_t i = m_Parts.size(); i-- > 0;) {
        const Part& part = m_Parts[i];
        if (part.tween) {
            if (part.tween->Started()) part.tween->Goto(to - part.at);
        } else if (to <= part.at && part.at < from) {
            Fire(part.callback);
        }
        if (Finished()) return;
    }
}

// Reverse order lets the earliest part write last, so a value driven by several parts returns to
// where the first one found it.
void SequenceCore::RewindContent() {
    for (std::size_t i = m_Parts.size(); i-- > 0;) {
        if (m_Parts[i].tween) m_Parts[i].tween->Rewind();
    }
}

} // namespace lumora::detail
