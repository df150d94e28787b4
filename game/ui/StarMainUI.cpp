/*
 * Mirrors the star collection and its countdown from ExchangeData into a gauge and two labels, and
 * follows the exchange switch with its own visibility. Handlers re-read or receive the stored
 * values whenever they change. The countdown itself is a routine run by ExchangeData that lowers
 * the stored seconds, so the label is updated through the same change event as any other write. A
 * static flag shared by all instances keeps a single countdown running.
 */
#include "game/ui/StarMainUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ExchangeData.h"
#include "game/ui/widgets/Gauges.h"

namespace lumora {
namespace {

// Lowers the stored time by one each second: from 3 it writes 2, 1 and 0, then ends and clears the
// flag. Each write can come back through OnCountDownChanged, where the flag, still set, prevents a
// second routine.
Routine StarCountDown() {
    StarMainUI::countDownTimeStart = true;
    while (true) {
        ExchangeData* exchange = ExchangeData::Existing();
        if (exchange == nullptr || exchange->starCountDownTime.Value() <= 0) break;
        co_await WaitSeconds{1.0f};
        // Fetched again after the wait, as the data object may have gone in the meantime.
        exchange = ExchangeData::Existing();
        if (exchange == nullptr) break;
        exchange->starCountDownTime.SetValue(exchange->starCountDownTime.Value() - 1);
    }
    StarMainUI::countDownTimeStart = false;
}

// A need of zero or less gives 0 instead of a division by zero.
int Ratio(const int have, const int need) { return need > 0 ? have / need : 0; }

} // namespace

std::string StarMainUI::TimeText(const int seconds) {
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

void StarMainUI::Awake() {
    Object& root = GetObject();
    Object* time = root.FindDescendant("m_timeText");
    m_timeText = Ref<Text>(time != nullptr ? time->GetComponent<Text>() : nullptr);
    Object* gauge = root.FindDescendant("m_gaugeX");
    m_gaugeX = Ref<GaugeX>(gauge != nullptr ? gauge->GetComponent<GaugeX>() : nullptr);
    Object* text = root.FindDescendant("m_gaugeXText");
    m_gaugeXText = Ref<Text>(text != nullptr ? text->GetComponent<Text>() : nullptr);
    if (Object* button = root.FindDescendant("m_StarPopBtn")) {
        if (auto* clickable = button->GetComponent<Button>()) clickable->OnClick().Subscribe([] { Log::Error("弹出星星收集界面"); });
    }
    DataBool& exchange = ExchangeData::Instance().exchangeSwitch;
    m_switchToken = exchange.OnValueChanged.Subscribe([this](const bool on) { GetObject().SetActive(on); });
    // Hidden only after subscribing, so the switch can still bring the object back.
    if (!exchange.Value()) root.SetActive(false);
}

void StarMainUI::Start() {
    ExchangeData& exchange = ExchangeData::Instance();
    if (GaugeX* gauge = m_gaugeX.Get()) {
        // The gauge gets its starting value before OnStarsChanged animates it.
        gauge->Initialize(static_cast<float>(Ratio(exchange.collectStar.Value(), exchange.needMaxStar.Value())));
    }
    m_starToken = exchange.collectStar.OnValueChanged.Subscribe([this](int) { OnStarsChanged(); });
    m_needToken = exchange.needMaxStar.OnValueChanged.Subscribe([this](int) { OnStarsChanged(); });
    m_timeToken = exchange.starCountDownTime.OnValueChanged.Subscribe([this](const int s) { OnCountDownChanged(s); });
    // The subscriptions report later changes only; these two calls fill the labels from the
    // current values and resume a countdown that was stored above zero.
    OnStarsChanged();
    OnCountDownChanged(exchange.starCountDownTime.Value());
}

void StarMainUI::OnStarsChanged() {
    const ExchangeData& exchange = ExchangeData::Instance();
    const int have = exchange.collectStar.Value();
    const int need = exchange.needMaxStar.Value();
    if (GaugeX* gauge = m_gaugeX.Get()) gauge->GaugeAnimation(static_cast<float>(Ratio(have, need)), 1.0f);
    if (Text* text = m_gaugeXText.Get()) text->SetText(std::to_string(have) + " / " + std::to_string(need));
}

void StarMainUI::OnCountDownChanged(const int seconds) {
    if (Text* text = m_timeText.Get()) {
        // The time label is shown only while seconds remain; at 0 it is hidden and its text left
        // as it was.
        text->GetObject().SetActive(seconds > 0);
        if (seconds > 0) text->SetText(TimeText(seconds));
    }
    if (seconds > 0 && !countDownTimeStart) ExchangeData::Instance().StartRoutine(StarCountDown());
}

void StarMainUI::OnDestroy() {
    ExchangeData* exchange = ExchangeData::Existing();
    // Without the data object there is nothing left to unsubscribe from.
    if (exchange == nullptr) return;
    if (m_switchToken) exchange->exchangeSwitch.OnValueChanged.Unsubscribe(*m_switchToken);
    exchange->collectStar.OnValueChanged.Unsubscribe(m_starToken);
    exchange->needMaxStar.OnValueChanged.Unsubscribe(m_needToken);
    exchange->starCountDownTime.OnValueChanged.Unsubscribe(m_timeToken);
}

} // namespace lumora
