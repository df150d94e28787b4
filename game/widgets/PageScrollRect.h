#pragma once
// A horizontal list that snaps page by page (one grid cell of its content is
// one page), with previous and next buttons. A page change glides the
// content there in real time, slow at first and fast at the end, and raises
// OnPageChanged with the page it arrived at.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace lumora {

using PageChangedEvent = Event<int>;

class PageScrollRect : public ScrollRect {
public:
    static constexpr float kFlickDistance = 5.0f;

    float duration = 0.2f; // seconds to move one page
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    float pageWidth = 0.0f;
    int prevPageIndex = 0;     // the page last asked for
    int prevPageIndexLate = 0; // the page last arrived at

    [[nodiscard]] PageChangedEvent& OnPageChanged() { return onPageChanged; }
    [[nodiscard]] int PageCount() const;
    [[nodiscard]] bool Animating() const { return m_Animating; }

    void ChangePage(int pageIndex);
    void ImmediateChangePage(int pageIndex);
    void SetNextButton(bool isactive);

    void Start() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void Update() override;

private:
    [[nodiscard]] int LastPage() const;
    void ShowButtons(int page);
    void Arrive();

    PageChangedEvent onPageChanged;
    bool m_Wired = false;
    bool m_Animating = false;
    float m_From = 0.0f;
    float m_To = 0.0f;
    float m_Elapsed = 0.0f;
    float m_Length = 0.0f;
    int m_TargetPage = 0;
    float m_LastMove = 0.0f; // the drag's last horizontal movement
};

} // namespace lumora
