/*
 * Drives the slot video button between two states: clickable with an invitation, or disabled with
 * a countdown. Changes of the slot progress and of the load flag lead to Evaluate, which picks the
 * first state once the progress is past the threshold. A tap opens the popup with two callbacks;
 * its success callback stores the time of the video and starts the cool-down, whose routine makes
 * the button clickable again. The time left is derived from the stored time and the clock, never
 * from a running counter.
 */
#include "game/ui/SlotAdButtonContrl.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/core/Timer.h"
#include "engine/locale/Localization.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/base/PersistentSingleton.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopManager.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {
namespace {

int OnlineInt(const VelquinOnlineParam& param) { return VelquinUtils::OnlineParametersIntByFirebase(param); }

// A missing part is logged and yields an empty Ref; the users of these parts test for null, so the
// button works on without it.
template <typename T>
Ref<T> Part(Object& root, const char* name) {
    Object* found = root.FindDescendant(name);
    if (found == nullptr) Log::Error(std::string("SlotAdButtonContrl: the button lacks ") + name);
    if constexpr (std::is_same_v<T, Object>) return Ref<T>(found);
    else return Ref<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

void SetShown(const Ref<Object>& part, const bool shown) {
    if (Object* object = part.Get()) object->SetActive(shown);
}

} // namespace

// Written in UTC and read back with timegm, so a change of the device's time zone does not shift
// the stored time.
std::string SlotAdButtonContrl::TimeText(const std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

std::optional<std::int64_t> SlotAdButtonContrl::ParseTimeText(const std::string& text) {
    std::tm utc{};
    char rest = 0;
    // The trailing %c catches leftover text: a clean time fills exactly six fields, while anything
    // after the seconds makes it seven and the text is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                    &utc.tm_min, &utc.tm_sec, &rest) != 6) {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    if (utc.tm_mon < 0 || utc.tm_mon > 11 || utc.tm_mday < 1 || utc.tm_mday > 31 || utc.tm_hour > 23 ||
        utc.tm_min > 59 || utc.tm_sec > 60) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(timegm(&utc));
}

// Negative input counts as 0; 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05".
std::string SlotAdButtonContrl::CountDownText(const std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(0, seconds);
    char text[24];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>((s / 60) % 100),
                  static_cast<long long>(s % 60));
    return text;
}

void SlotAdButtonContrl::Start() {
    Object& root = GetObject();
    m_button = Ref<Button>(root.GetComponent<Button>());
    m_videoIcon = Part<Object>(root, "videoIcon");
    m_label = Part<Text>(root, "label");
    m_bubble = Part<Object>(root, "bubble");
    m_hand = Part<Object>(root, "hand");
    GameDataManager& data = GameDataManager::Instance();
    m_progressToken = data.slotProgressCumulative.OnValueChanged.Subscribe([this](int) { Evaluate(); });
    m_loadToken = data.loadFinish.OnValueChanged.Subscribe([this](int) { Evaluate(); });
    if (Button* button = m_button.Get()) button->OnClick().Subscribe([this] { OnTap(); });
    if (Text* label = m_label.Get()) label->SetText(Localization::Get("Slots"));
    ShowInvitation(false);
    // With loading already finished no change event may follow, so the state is chosen here;
    // otherwise the subscriptions above bring the first Evaluate.
    if (data.loadFinish.Value() == 1) Evaluate();
}

void SlotAdButtonContrl::Evaluate() {
    const GameDataManager& data = GameDataManager::Instance();
    // The progress must exceed the threshold: with a threshold of 10, a progress of 10 still hides
    // the invitation and 11 passes.
    if (OnlineInt(StaticOnlineParams::SlotAdStartFrom) >= data.slotProgressCumulative.Value()) {
        ShowInvitation(false);
        return;
    }
    // Past the threshold, the choice of state runs once per component. Later progress changes must
    // not restart a cool-down or bring back an invitation that a tap has hidden.
    if (m_evaluated) return;
    m_evaluated = true;
    if (Prefs::Plain().GetInt(kBoolFirstOpen, 1) == 1) {
        FinderAndReyunEvent::Instance().FinderDesignEvent("APP_SlotsOpenButton");
        Prefs::Plain().SetInt(kBoolFirstOpen, 0);
    }
    Log::Info("加载完毕了！更新 SlotAdButton 按钮状态！");
    // The first-ad flag has to be tested first. RemainingSeconds goes through LastAdTime, which
    // stores the current time when none is there, so asking it before any video was watched would
    // begin a full wait.
    if (Prefs::Plain().GetInt(kBoolFirstAd, 1) != 1 && RemainingSeconds() > 0) StartCoolDown();
    else MakeClickable();
}

// Although const, this writes to Prefs when the stored text is missing or unreadable. Storing the
// replacement gives later calls a fixed start; returning a fresh "now" each time would keep the
// wait from ever running down.
std::int64_t SlotAdButtonContrl::LastAdTime() const {
    const std::string stored = Prefs::Plain().GetString(kLastAdTime, "");
    if (const std::optional<std::int64_t> time = ParseTimeText(stored)) return *time;
    const std::int64_t now = Clock::UnixSeconds();
    if (!stored.empty()) Log::Error("SlotAdButtonContrl: LastAdTime \"" + stored + "\" does not read; now stands for it");
    Prefs::Plain().SetString(kLastAdTime, TimeText(now));
    return now;
}

// With an interval of 300 s and 120 s elapsed, 180 are left. A clock set back makes elapsed
// negative; it is clamped to 0, so the wait never exceeds the interval.
std::int64_t SlotAdButtonContrl::RemainingSeconds() const {
    const std::int64_t elapsed = Clock::UnixSeconds() - LastAdTime();
    const std::int64_t left = OnlineInt(StaticOnlineParams::SlotAdInterTime) - std::max<std::int64_t>(0, elapsed);
    return std::max<std::int64_t>(0, left);
}

void SlotAdButtonContrl::ShowInvitation(const bool shown) {
    SetShown(m_bubble, shown);
    SetShown(m_hand, shown);
}

void SlotAdButtonContrl::MakeClickable() {
    if (Button* button = m_button.Get()) button->SetInteractable(true);
    SetShown(m_videoIcon, true);
    if (Text* label = m_label.Get()) {
        label->SetText(Localization::Get("Slots"));
        if (auto* rect = label->GetObject().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({textVideoShow.x, textVideoShow.y});
        }
    }
    ShowInvitation(true);
}

void SlotAdButtonContrl::StartCoolDown() {
    if (Button* button = m_button.Get()) button->SetInteractable(false);
    SetShown(m_videoIcon, false);
    if (Text* label = m_label.Get()) {
        // The label gets its time here, then the routine refreshes it each second.
        label->SetText(CountDownText(RemainingSeconds()));
        if (auto* rect = label->GetObject().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({textVideoDontShow.x, textVideoDontShow.y});
        }
    }
    ShowInvitation(false);
    // Any earlier countdown is stopped before its handle is replaced, so two routines do not write
    // the same label.
    m_coolDown.Stop();
    m_coolDown = GameDataManager::Instance().StartRoutine(CoolDown(Ref<SlotAdButtonContrl>(this)));
}

Routine SlotAdButtonContrl::CoolDown(const Ref<SlotAdButtonContrl> self) {
    // Runs on the data manager, so a reloaded HUD leaves no clock behind; it ends with its button.
    while (true) {
        // The button is looked up anew on each pass because it may have been destroyed during the
        // wait.
        SlotAdButtonContrl* button = self.Get();
        if (button == nullptr || button->IsDestroyed()) co_return;
        // Read from the clock on each pass, so late wake-ups or a suspended app do not lengthen
        // the wait.
        const std::int64_t left = button->RemainingSeconds();
        if (left <= 0) break;
        if (Text* label = button->m_label.Get()) label->SetText(CountDownText(left));
        co_await WaitSeconds{1.0f};
    }
    Log::Info("倒计时时间到了，按钮可以点击");
    if (SlotAdButtonContrl* button = self.Get(); button != nullptr && !button->IsDestroyed()) button->MakeClickable();
}

// Both callbacks hold a Ref instead of the raw pointer, since the popup or the timer can outlast
// the button.
void SlotAdButtonContrl::OnTap() {
    ShowInvitation(false);
    const Ref<SlotAdButtonContrl> self(this);
    const PopAction success = [self] {
        // Stored before the button is checked, so a watched video counts even when the HUD is
        // gone; a new button then resumes the wait from these values.
        Prefs::Plain().SetInt(kBoolFirstAd, 0);
        Prefs::Plain().SetString(kLastAdTime, TimeText(Clock::UnixSeconds()));
        if (SlotAdButtonContrl* button = self.Get(); button != nullptr && !button->IsDestroyed()) button->StartCoolDown();
    };
    const PopAction close = [self] {
        Timers::Once(kBubbleAgainSeconds, [self] {
            SlotAdButtonContrl* button = self.Get();
            if (button == nullptr || button->IsDestroyed()) return;
            // Within these 60 seconds a cool-down may have begun; it disables the button, and the
            // invitation then stays hidden.
            if (Button* clickable = button->m_button.Get(); clickable != nullptr && clickable->Interactable()) {
                button->ShowInvitation(true);
            }
        });
    };
    // The arguments are positional: success first, close second.
    PopManager::Instance().Show(PopType::SlotAdPopUp, {std::any(success), std::any(close)});
}

void SlotAdButtonContrl::OnDestroy() {
    // Stopped before the early return, because the routine runs on the data manager and not on
    // this object.
    m_coolDown.Stop();
    GameDataManager* data = PersistentSingleton<GameDataManager>::Existing();
    if (data == nullptr) return;
    if (m_progressToken) data->slotProgressCumulative.OnValueChanged.Unsubscribe(*m_progressToken);
    if (m_loadToken) data->loadFinish.OnValueChanged.Unsubscribe(*m_loadToken);
}

} // namespace lumora
