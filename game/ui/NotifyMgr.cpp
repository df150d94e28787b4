/*
 * Shows and hides the single toast of the UI. Waking publishes the live instance and resolves the
 * hint; the timed forms all pass through the two-argument SetOpen, which activates the hint before
 * it fills the label. The label is looked up in the hint's tree on each use, so nothing here
 * caches it.
 */
#include "game/ui/NotifyMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/TextBoundaries.h"
#include "engine/ui/Text.h"
#include "game/widgets/CptHint.h"

namespace lumora {
namespace {

NotifyMgr* s_instance = nullptr;

// Depth-first: the object's own Text wins, then the first one found in child order; null when the
// tree has none.
Text* FirstLabel(Object& root) {
    if (auto* own = root.GetComponent<Text>()) return own;
    for (const auto& child : root.Children()) {
        if (Text* found = FirstLabel(*child)) return found;
    }
    return nullptr;
}

} // namespace

NotifyMgr* NotifyMgr::Instance() { return s_instance; }

void NotifyMgr::Awake() {
    s_instance = this;
    if (Object* notice = m_Notice.Get()) {
        noticeUI = notice->GetComponent<CptHint>();
        if (!noticeUI) Log::Error("NotifyMgr: noticeUI " + notice->Name() + " has no CptHint");
    }
    m_Notice = nullptr;
}

void NotifyMgr::OnDestroy() {
    // An instance destroyed after a newer one woke must not clear the newer one's registration.
    if (s_instance == this) s_instance = nullptr;
}

Text* NotifyMgr::Label() const {
    CptHint* hint = noticeUI.Get();
    return hint != nullptr ? FirstLabel(hint->GetObject()) : nullptr;
}

void NotifyMgr::SetOpen(const std::string& noticeStr, const float duration) {
    CptHint* hint = noticeUI.Get();
    if (hint == nullptr) {
        Log::Error("NotifyMgr: noticeUI==null, the notice \"" + noticeStr + "\" is not shown");
        return;
    }
    hint->SetActive(true, duration); // also brings it to the front of its siblings
    if (Text* label = Label()) label->SetText(noticeStr);
}

// A notice of 20 graphemes stays for 20 * 0.1 = 2 seconds.
void NotifyMgr::SetOpen(const std::string& noticeStr) {
    SetOpen(noticeStr, static_cast<float>(TextBoundaries::GraphemeCount(noticeStr)) * kSecondsPerCharacter);
}

void NotifyMgr::SetOpen_Constant(const std::string& noticeStr) { SetOpen(noticeStr, kConstantSeconds); }

void NotifyMgr::SetClose() {
    CptHint* hint = noticeUI.Get();
    if (hint == nullptr || !hint->GetObject().ActiveSelf()) return;
    if (Text* label = Label()) label->SetText("");
    hint->SetActive(false);
}

// Fixed at 1.5 s; by length its 43 characters would stay 4.3 s.
void NotifyMgr::SetLoadAdFail() { SetOpen(kLoadAdFailText, 1.5f); }

std::string NotifyMgr::ShownText() const {
    const CptHint* hint = noticeUI.Get();
    if (hint == nullptr || !hint->GetObject().ActiveInHierarchy()) return {};
    const Text* label = Label();
    return label != nullptr ? label->GetText() : std::string();
}

} // namespace lumora
