/*
 * Moves one reel by a strip position r that runs from 0 to 1 and wraps. Each frame either spins
 * freely or, once the stop is armed and the reel has its turn, glides to the target; both paths
 * end in Write, which places the picture. DrawLuck must come before the timer set by StopLuck
 * fires, because it clears isAutoStop.
 */
#include "game/popups/slot/LuckTimeItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lumora {
namespace {

// The strip picture holds seven cells, symbols 1 0 3 2 1 0 3 from the top, so
// the window (about 1.6 cells high) always has pictures around the cell it shows.
constexpr float kStripCells = 7.0f;
constexpr float kCentreCell = 2.0f;
constexpr float kSymbols = 4.0f;

float ClampedLerp(const float a, const float b, const float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

} // namespace

void LuckTimeItem::Awake() {
    Object* strip = GetObject().FindDescendant("strip");
    if (strip == nullptr) return;
    raw = Ref<Image>(strip->GetComponent<Image>());
    m_stripRect = Ref<RectTransform>(strip->GetComponent<RectTransform>());
    if (RectTransform* rect = m_stripRect.Get()) m_cellHeight = rect->SizeDelta().y / kStripCells;
    Write(0.0f);
}

void LuckTimeItem::DrawLuck(std::function<void()> onclose) {
    m_onclose = std::move(onclose);
    isAutoStop = false;
    addAniMoveSpeed = kSpinSpeed;
}

// The timer's two seconds outlast the popup's staggered starts (the last at about 1.2 s), so a
// DrawLuck that comes after an early answer cannot wipe out isAutoStop.
void LuckTimeItem::StopLuck(const float result) {
    addAniMoveSpeed = kSlowSpeed;
    m_stopTimer.Cancel();
    const Ref<LuckTimeItem> self(this);
    m_stopTimer = Timers::Once(kStopLatencySeconds, [self, result] {
        LuckTimeItem* item = self.Get();
        if (item == nullptr || item->IsDestroyed()) return;
        item->addAniMoveSpeed = kStopSpeed;
        item->isAutoStop = true;
        item->m_result = result;
    });
}

void LuckTimeItem::Update() {
    const float dt = Time::DeltaTime();
    // A reel already past its target keeps spinning until it wraps: at r 0.6 with target 0.25 it
    // goes through 1 first, so it never runs backwards. m_stop keeps a landed reel in Settle.
    if (isAutoStop && m_upstop && (m_stop || r <= Target())) {
        Settle(dt);
        return;
    }
    Spin(dt);
}

void LuckTimeItem::Settle(const float dt) {
    // Above kBlurSpeed, so the strip stays blurred during the glide until m_stop is set.
    m_speed = 5.0f;
    if (!m_stop) {
        m_rawy = r;
        // Covers a share of the remaining way: from 0.5 to 0.75 with dt 0.02 the share is 0.1,
        // giving 0.525. The approach never quite arrives, hence the 0.01 landing margin.
        const float y = ClampedLerp(r, Target(), dt * kSettleRate);
        if (y > Target() - 0.01f) {
            // Lands exactly on the symbol, with a short bounce past it.
            m_stop = true;
            m_bounce = kBounceSeconds;
            Write(Target());
        } else {
            Write(y);
        }
    } else if (m_bounce > 0.0f) {
        m_bounce = std::max(0.0f, m_bounce - dt);
        Write(Target());
    }
    if (m_stop && m_onclose) {
        const std::function<void()> onclose = m_onclose; // the popup may close under the call
        onclose();
    }
}

void LuckTimeItem::Spin(const float dt) {
    m_speed = ClampedLerp(m_speed, addAniMoveSpeed, dt);
    m_rawy += dt * m_speed;
    // Keeps only the fraction, so 1.03 becomes 0.03.
    m_rawy -= std::floor(m_rawy);
    Write(m_rawy);
}

void LuckTimeItem::Write(const float y) {
    r = y;
    RectTransform* rect = m_stripRect.Get();
    if (rect == nullptr) return;
    const bool blur = !m_stop && m_speed > kBlurSpeed;
    if (blur != m_blurred) {
        m_blurred = blur;
        if (Image* image = raw.Get()) image->SetSprite(SpriteCache::Get(blur ? blurPath : path));
    }
    // The bounce: the strip runs a little past the symbol and comes back.
    const float phase = m_bounce / kBounceSeconds;
    // The sine is zero at both ends of the bounce and peaks halfway, at 0.12 of a cell, so the
    // strip neither jumps on landing nor ends off the symbol.
    const float bounce = m_bounce > 0.0f ? kBounceCells * std::sin(phase * std::numbers::pi_v<float>) : 0.0f;
    const float cell = kSymbols * y + bounce;
    // Position 0.5 is cell 2 and gives no offset; 0 and 1 give two cells either way, where the
    // strip repeats symbol 0, so the wrap is not seen.
    rect->SetAnchoredPosition({0.0f, (kCentreCell - cell) * m_cellHeight});
}

void LuckTimeItem::OnDestroy() { m_stopTimer.Cancel(); }

} // namespace lumora
