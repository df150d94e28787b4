/*
 * Runs the star rating dialog. Awake collects the stars that exist, gives each a StarToggleItem
 * that knows the whole row, and starts the opening clip. The m_CliamButton handler OnOK turns the
 * row into a starType, stores the rated mark, reports the value and then closes, while
 * m_CloseButton goes straight to OnClose. starType carries the outcome between the two paths:
 * OnClose reports only if it is still Unrated.
 */
#include "game/popups/review/StarReviewPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/store/Prefs.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/review/StarRowClip.h"
#include "game/popups/review/StarToggleItem.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

namespace {
constexpr const char* kStarNames[] = {"Star1", "Star2", "Star3", "Star4", "Star5"};
} // namespace

StarReviewPopup* StarReviewPopup::Show() { return ShowPlainPopUp<StarReviewPopup>(); }

void StarReviewPopup::RegisterKind() { RegisterPlainPopKind<StarReviewPopup>(PopType::StarReviewPopup); }

void StarReviewPopup::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_Animatio = view::Find<StarRowClip>(root, kClassName, "m_ToggleGroup");
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    std::vector<Object*> stars;
    for (const char* name : kStarNames) {
        Ref<Toggle> star = view::Find<Toggle>(root, kClassName, name);
        // A star the lookup does not find is skipped, so the index given out below is the position
        // among the stars found.
        if (!star) continue;
        m_ToggleGroup.push_back(star);
        stars.push_back(&star->GetObject());
    }
    // Needs its own loop: SetData takes a copy of the row, which must be complete by then.
    for (std::size_t i = 0; i < m_ToggleGroup.size(); ++i) {
        Object& star = m_ToggleGroup[i]->GetObject();
        StarToggleItem* item = star.GetComponent<StarToggleItem>();
        if (item == nullptr) item = &star.AddComponent<StarToggleItem>();
        item->SetData(static_cast<int>(i), m_ToggleGroup, m_Animatio);
    }
    if (StarRowClip* clip = m_Animatio.Get()) clip->Play(stars);
}

void StarReviewPopup::Report(const int value) { VelquinCurrentcyAdSingle().dataReport("app_score", value); }

void StarReviewPopup::OnOK() {
    Log::Info("onclick");
    // Lighting a star lights all before it, so the last star alone tells whether the full rating
    // was given.
    const Toggle* top = m_ToggleGroup.empty() ? nullptr : m_ToggleGroup.back().Get();
    if (top != nullptr && top->IsOn()) {
        Log::Info(">4");
        starType = Top;
        VelquinCurrentcyAdSingle().launchReviewFlow();
    } else {
        starType = Lower;
        Log::Info("<4");
    }
    Prefs::Secure().SetInt(kRatedKey, kRatedValue);
    Report(starType);
    OnClose();
}

void StarReviewPopup::OnClose() {
    // A repeated close ends here, so the closing time is not rewritten and nothing is reported
    // again.
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
    Prefs::Secure().SetString(kClosedAtKey, std::to_string(Clock::UnixSeconds()));
    if (starType == Unrated) {
        starType = ClosedWithoutRating;
        Report(starType);
    }
}

void StarReviewPopup::OnDestroy() {
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
