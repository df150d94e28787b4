/*
 * Turns a scrolled grid into a pager: the content shows page n when its x is -n * pageWidth. Start
 * takes the page width from the grid, and ChangePage refuses to turn while that width is 0.
 * Buttons and finished drags both go through ChangePage, which sets up a glide that Update
 * advances and Arrive ends. prevPageIndex changes as soon as a page is asked for,
 * prevPageIndexLate at the end of the glide, so the two differ while the content moves.
 */
#include "game/widgets/PageScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"

namespace lumora {
namespace {

const GridLayoutGroup* GridOf(const Ref<RectTransform>& content) {
    const RectTransform* rect = content.Get();
    return rect != nullptr ? rect->GetObject().GetComponent<GridLayoutGroup>() : nullptr;
}

void Show(const Ref<Button>& button, const bool shown) {
    if (const Button* b = button.Get()) b->GetObject().SetActive(shown);
}

} // namespace

int PageScrollRect::PageCount() const {
    const GridLayoutGroup* grid = GridOf(content);
    return grid != nullptr ? grid->ColumnCount() : 0;
}

// Kept at 0 or above even without a grid, since std::clamp needs an upper bound that is not below
// the lower one.
int PageScrollRect::LastPage() const { return std::max(0, PageCount() - 1); }

void PageScrollRect::Start() {
    if (const GridLayoutGroup* grid = GridOf(content)) {
        pageWidth = grid->cellSize.x + grid->spacing.x;
    } else {
        Log::Error("PageScrollRect: " + GetObject().Name() + " has no content with a grid layout");
    }
    Show(prevButton, prevPageIndex > 0);
    // A second Start refreshes the width but must not subscribe again, or one tap would run
    // ChangePage twice.
    if (m_Wired) return;
    m_Wired = true;
    if (Button* prev = prevButton.Get()) prev->OnClick().Subscribe([this] { ChangePage(prevPageIndexLate - 1); });
    // Counts from the page last arrived at: two quick taps during a glide from page 2 both ask for
    // page 3, not 3 and then 4.
    if (Button* next = nextButton.Get()) next->OnClick().Subscribe([this] { ChangePage(prevPageIndexLate + 1); });
}

void PageScrollRect::OnPointerDown(const PointerEventData& eventData) {
    ScrollRect::OnPointerDown(eventData);
    // A press takes over from a running glide, which then ends without Arrive and so without a
    // page event.
    m_Animating = false;
}

void PageScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    m_LastMove = 0.0f;
}

void PageScrollRect::OnDrag(const PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    m_LastMove = LocalDelta(eventData).x;
}

void PageScrollRect::OnEndDrag(const PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    StopMovement();
    const RectTransform* rect = content.Get();
    if (rect == nullptr || pageWidth <= 0.0f) return;
    // Nearest page, halves to even (the default rounding mode).
    int page = static_cast<int>(std::nearbyint(-(rect->AnchoredPosition().x / pageWidth)));
    // The release itself may not move: the last movement is the drag's.
    const float moved = LocalDelta(eventData).x;
    const float last = moved != 0.0f ? moved : m_LastMove;
    // A flick that has not crossed half a page still turns one, against the drag.
    if (page == prevPageIndex && std::fabs(last) >= kFlickDistance) page -= last > 0.0f ? 1 : -1;
    // With 600-wide pages, page 1 rests at -600. Released at -700, it rounds 1.17 to 1, the same
    // page; a last movement of -8 is a flick, so the page becomes 2. A result past either end is
    // clamped in ChangePage.
    ChangePage(page);
}

void PageScrollRect::ShowButtons(const int page) {
    Show(prevButton, page > 0);
    Show(nextButton, page < LastPage());
}

void PageScrollRect::ChangePage(int pageIndex) {
    RectTransform* rect = content.Get();
    if (rect == nullptr || pageWidth <= 0.0f) {
        Log::Error("PageScrollRect: " + GetObject().Name() + " cannot turn pages without content and a page width");
        return;
    }
    pageIndex = std::clamp(pageIndex, 0, LastPage());
    const float target = -pageWidth * static_cast<float>(pageIndex);
    const float from = rect->AnchoredPosition().x;
    // Content already in place starts no glide, raises no event and leaves the buttons as they
    // are.
    if (from != target) {
        m_Animating = true;
        m_From = from;
        m_To = target;
        m_Elapsed = 0.0f;
        // The time grows with the distance: 500 units of a 600-wide page at 0.2 seconds a page
        // take about 0.17 seconds.
        m_Length = duration * std::fabs(target - from) / pageWidth;
        m_TargetPage = pageIndex;
        // With a duration of 0 the listeners run before ChangePage returns.
        if (m_Length <= 0.0f) Arrive();
    }
    prevPageIndex = pageIndex;
}

void PageScrollRect::Arrive() {
    m_Animating = false;
    if (RectTransform* rect = content.Get()) {
        Vec2 p = rect->AnchoredPosition();
        // Sets the exact target, because the last frame usually oversteps m_Length.
        p.x = m_To;
        rect->SetAnchoredPosition(p);
    }
    prevPageIndexLate = m_TargetPage;
    ShowButtons(m_TargetPage);
    onPageChanged.Invoke(m_TargetPage);
}

void PageScrollRect::Update() {
    if (!m_Animating) return;
    RectTransform* rect = content.Get();
    if (rect == nullptr) {
        m_Animating = false;
        return;
    }
    // Real time: a slowed game does not slow the pager.
    m_Elapsed += Time::UnscaledDeltaTime();
    if (m_Elapsed >= m_Length) {
        Arrive();
        return;
    }
    const float t = m_Elapsed / m_Length;
    Vec2 p = rect->AnchoredPosition();
    // Squaring t gives the slow start: halfway through the time, a quarter of the distance is
    // covered.
    p.x = m_From + (m_To - m_From) * t * t;
    rect->SetAnchoredPosition(p);
}

// Jumps without a glide and without raising the page event, and brings both page indexes to the
// same value.
void PageScrollRect::ImmediateChangePage(int pageIndex) {
    RectTransform* rect = content.Get();
    pageIndex = std::clamp(pageIndex, 0, LastPage());
    if (rect != nullptr) {
        const float target = -pageWidth * static_cast<float>(pageIndex);
        if (rect->AnchoredPosition().x != target) {
            m_Animating = false;
            Vec2 p = rect->AnchoredPosition();
            p.x = target;
            rect->SetAnchoredPosition(p);
        }
    }
    ShowButtons(pageIndex);
    prevPageIndex = pageIndex;
    prevPageIndexLate = pageIndex;
}

void PageScrollRect::SetNextButton(const bool isactive) { Show(nextButton, isactive); }

} // namespace lumora
