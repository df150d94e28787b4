/*
 * Turns a time since the start into a round and a playhead within it, then has the subclass render
 * the span between the old and new playhead. Advance adds up time for top-level tweens, while a
 * sequence calls Goto on its parts directly, also backwards. Callbacks may kill or complete the
 * tween, so Finished is checked again after most steps that can run one.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>

namespace lumora::detail {
namespace {
// A huge step over many tiny rounds is cut short rather than walked one by one.
constexpr int kMaxRoundsPerStep = 1000;
} // namespace

TweenCore::TweenCore(const float duration, const Ease ease) : m_Ease(ease) { SetDuration(duration); }

// Negative counts all become -1, and 0 becomes 1, so a tween plays at least one round.
void TweenCore::SetLoops(const int loops, const LoopType type) {
    m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_LoopType = type;
}

// A delay of 0.5 and 3 rounds of 2 seconds give 6.5. An endless tween of zero duration stays
// finite, since Goto ends it at once.
float TweenCore::FullDuration() const {
    if (Endless() && m_Duration > 0.0f) return std::numeric_limits<float>::infinity();
    return m_Delay + m_Duration * static_cast<float>(Endless() ? 1 : m_Loops);
}

bool TweenCore::Alive() const {
    for (const auto& link : m_Links) {
        if (!link.Alive()) return false;
    }
    return true;
}

// The depth is shared by all tweens, so silencing a sequence also silences its nested parts.
void TweenCore::Fire(const Callback& callback) {
    if (callback && s_SilenceDepth == 0) callback();
}

float TweenCore::EasedTime(const float time) const {
    if (m_Duration <= 0.0f) return time;
    return m_Duration * Evaluate(m_Ease, time / m_Duration);
}

float TweenCore::RoundStart(const int round) const {
    return m_LoopType == LoopType::Yoyo && round % 2 == 1 ? m_Duration : 0.0f;
}

float TweenCore::RoundEnd(const int round) const {
    return m_LoopType == LoopType::Yoyo && round % 2 == 1 ? 0.0f : m_Duration;
}

// Odd yoyo rounds run backwards: 0.5 seconds into round 1 of a 2-second tween puts the playhead at
// 1.5.
float TweenCore::PlayheadOf(const int round, const float timeInRound) const {
    return m_LoopType == LoopType::Yoyo && round % 2 == 1 ? m_Duration - timeInRound : timeInRound;
}

void TweenCore::Advance(const float delta) {
    if (Finished() || m_Paused) return;
    m_Elapsed += delta > 0.0f ? delta : 0.0f;
    Goto(m_Elapsed);
}

void TweenCore::WalkRoundsTo(const int round) {
    // Jumps to the end of the round before the wanted one, so the step callbacks of the skipped
    // rounds do not fire.
    if (round - m_Round > kMaxRoundsPerStep) {
        m_Round = round - 1;
        m_Playhead = RoundEnd(m_Round);
    }
    while (m_Round < round) {
        Render(m_Playhead, RoundEnd(m_Round));
        if (Finished()) return;
        Fire(m_OnStepComplete);
        if (Finished()) return;
        ++m_Round;
        // Restart resets the playhead to before the start, so callbacks at time 0 fire again each
        // round. Yoyo carries on from the end just reached.
        if (m_LoopType == LoopType::Restart) {
            const Silence silence;
            RewindContent();
            m_Playhead = kBeforeStart;
        } else {
            m_Playhead = RoundStart(m_Round);
        }
    }
    while (m_Round > round) { // a parent playing backwards
        Render(m_Playhead, RoundStart(m_Round));
        if (Finished()) return;
        --m_Round;
        m_Playhead = RoundEnd(m_Round);
        // The earlier round must stand at its end before it can be played backwards, so it is
        // silently rendered there first.
        if (m_LoopType == LoopType::Restart) {
            const Silence silence;
            Render(kBeforeStart, m_Playhead);
        }
    }
}

void TweenCore::Goto(const float position) {
    if (m_Killed) return;
    const float full = FullDuration();
    if (m_Completed && position >= full) return;
    // Reached when a parent plays back past this part. The inner check avoids rewinding again on
    // each step spent before the start.
    if (position < m_Delay) {
        if (m_Started && (m_Round != 0 || m_Playhead != kBeforeStart)) Rewind();
        m_Completed = false;
        return;
    }
    m_Completed = false;
    if (!m_Started) {
        m_Started = true;
        Startup();
        Fire(m_OnStart);
        if (Finished()) return;
    }

    const float time = position - m_Delay;
    int round = 0;
    float timeInRound = m_Duration;
    bool finished = false;
    if (m_Duration <= 0.0f) {
        round = Endless() ? 0 : m_Loops - 1;
        finished = true;
    } else {
        // With 3 rounds of 2 seconds, time 5 is round 2 at 1 second; time 6 would be round 3, so
        // it is held at the end of round 2 and finishes.
        round = static_cast<int>(std::floor(time / m_Duration));
        timeInRound = time - static_cast<float>(round) * m_Duration;
        if (!Endless() && round >= m_Loops) {
            round = m_Loops - 1;
            timeInRound = m_Duration;
            finished = true;
        }
    }

    WalkRoundsTo(round);
    if (Finished()) return;
    const float playhead = PlayheadOf(round, timeInRound);
    Render(m_Playhead, playhead);
    if (Finished()) return;
    m_Playhead = playhead;
    Fire(m_OnUpdate);
    if (Finished() || !finished) return;
    // Set before the callbacks, so a Complete call made inside one returns at once instead of
    // recursing.
    m_Completed = true;
    Fire(m_OnStepComplete);
    Fire(m_OnComplete);
}

// m_Started stays set, so the captured start values are kept and OnStart does not fire again.
void TweenCore::Rewind() {
    if (!m_Started) return;
    const Silence silence;
    RewindContent();
    m_Round = 0;
    m_Playhead = kBeforeStart;
    m_Completed = false;
}

void TweenCore::Release() {
    m_OnStart = nullptr;
    m_OnUpdate = nullptr;
    m_OnStepComplete = nullptr;
    m_OnComplete = nullptr;
}

void TweenCore::Complete() {
    if (Finished()) return;
    // The loop count must become finite before FullDuration is read: in round 3 of a 2-second
    // tween without delay it becomes 4, and the end is 8.
    if (Endless()) m_Loops = m_Round + 1;
    m_Paused = false;
    m_Elapsed = FullDuration();
    Goto(m_Elapsed);
}

} // namespace lumora::detail
