// The reward chest of the main screen: it fills over the interval
// `Compound_Reward_TimeInter` counted from `mainUIChestLastTriggerTime`,
// rocks and becomes clickable when full, and opens the "Compound" offer.
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ad/AdMgr.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopupRecords.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/widgets/BoxRockAnimation.h"

namespace lumora {

namespace {

// The chest picture's rocking, when the template gave it one.
BoxRockAnimation* RockOf(const Ref<Object>& chest) {
    Object* picture = chest.Get();
    return picture != nullptr ? picture->GetComponent<BoxRockAnimation>() : nullptr;
}

// Matches the whole-second clock. The early ad load in TimerListenChestProgress tests for one
// exact remaining second, so a longer tick could step over it.
constexpr float kChestTickSeconds = 1.0f;

// The stored trigger time; 0 when the text is not a whole 64-bit number.
std::int64_t TriggerTime(const std::string& text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // "12a", an empty text and a number too large for 64 bits all give 0. The elapsed time then
    // spans the whole Unix time, which fills the chest for any ordinary interval.
    if (error != std::errc() || last != end) return 0;
    return value;
}

void SetFill(const Ref<Image>& slider, const float fill) {
    if (Image* image = slider.Get()) image->SetFillAmount(fill);
}

} // namespace

void MainUIManager::StartTimer_CompoundSlider() {
    // Cancelling first keeps a restart from leaving two timers. The bar shows 0 only until a tick
    // recomputes it from the stored trigger time, so time already waited is not lost.
    timerCoCompoundSlider.Cancel();
    SetFill(m_chestSlider, 0.0f);
    timerCoCompoundSlider = Timers::Repeat(kChestTickSeconds, [this] { TimerListenChestProgress(); });
    m_ChestState = ChestState::Filling;
}

void MainUIManager::TimerListenChestProgress() {
    const GameDataManager& data = GameDataManager::Instance();
    const std::int64_t now = Clock::UnixSeconds();
    const std::int64_t last = TriggerTime(data.mainUIChestLastTriggerTime.Value());
    const int interval = data.Compound_Reward_TimeInter.Value();
    // A trigger time in the future, as after the clock is set back, counts as no time passed
    // instead of a negative fill.
    const std::int64_t elapsed = last < now ? now - last : 0;

    // An interval of 0 is full as soon as any time has passed.
    float fill = 0.0f;
    // With an interval of 120, 30 seconds give 0.25 and 150 give 1.25, which also counts as full
    // below. The division is in double because an elapsed time of Unix size is more than a float
    // holds exactly.
    if (interval > 0) fill = static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(interval));
    else if (elapsed > 0) fill = 1.0f;
    SetFill(m_chestSlider, fill);

    // Reaching full does not cancel the timer, so this branch runs again on later ticks until
    // StopTimer_CompoundSlider.
    if (fill >= 1.0f) {
        if (BoxRockAnimation* rock = RockOf(boxRock)) rock->StartRock();
        SetChestClickable(true);
        m_ChestState = ChestState::Full;
        return;
    }
    Log::Info("GameDataManager.Instance.Compound_Reward_TimeInter.value :" + std::to_string(interval));
    Log::Info("timeInterval: " + std::to_string(elapsed));
    const int surplus = VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::Compound_Reward_TimeInter_surplus);
    // Equality rather than a threshold ties the load to one moment of the filling: interval 120
    // and surplus 10 load at 110 seconds, not on each tick after it. A surplus of 0 or less turns
    // this off.
    if (surplus > 0 && static_cast<std::int64_t>(interval) - elapsed == surplus) {
        Log::Info("mainui LoadRewardAD");
        AdMgr::Instance().LoadAd();
    }
}

// Leaves the stored trigger time and the bar alone, so a later StartTimer_CompoundSlider carries
// on from the same moment.
void MainUIManager::StopTimer_CompoundSlider() {
    timerCoCompoundSlider.Cancel();
    timerCoCompoundSlider = {};
    SetChestClickable(false);
    if (BoxRockAnimation* rock = RockOf(boxRock)) rock->StopRock();
    m_ChestState = ChestState::Paused;
}

void MainUIManager::StopBoxProgress() {
    StopTimer_CompoundSlider();
    // This is what makes the next filling begin from zero. It is written as plain digits, the form
    // TriggerTime reads back; the timer itself stays stopped until it is started again.
    GameDataManager::Instance().mainUIChestLastTriggerTime.SetValue(std::to_string(Clock::UnixSeconds()));
    SetFill(m_chestSlider, 0.0f);
}

void MainUIManager::ChestButtonOnClick() {
    if (!GameDataManager::Instance().isShowReward) return;
    // Locks the chest before the offer opens, so a second click cannot open another. The trigger
    // time is not touched, so the chest still counts as full if the timer is merely restarted.
    StopTimer_CompoundSlider();
    auto offer = std::make_shared<VideoPopUpShowData>();
    offer->video_position = "Compound";
    offer->random = "";
    offer->collect = false;
    // The any holds a shared_ptr to VideoPopUpShowData, and the popup must cast to exactly that
    // type to read it.
    PopManager::Instance().Show(PopType::VideoPopUP, {std::any(offer)});
}

void MainUIManager::SetChestClickable(const bool clickable) {
    if (Button* chest = m_chestButton.Get()) chest->SetInteractable(clickable);
}

} // namespace lumora
