/*
 * Keeps a 24-hour window in the preferences and changes the engine's speed. StartWindow saves the
 * end as text, Hour24EndTime reads it back and Time24 turns it into a countdown. The speed helpers
 * share the two defaults taken in Awake, which has to run before the first speed change, or Reset
 * would return to the altered values.
 */
#include "game/sdk/VelquinTimeManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/locale/Localization.h"
#include "game/base/StaticStringsPrefs.h"
#include "game/sdk/DateTimeText.h"
#include "game/sdk/VelquinUtils.h"

namespace lumora {
namespace {

constexpr std::int64_t kWindowSeconds = 86400;

std::int64_t StartWindow() {
    const std::int64_t end = Clock::UnixSeconds() + kWindowSeconds;
    VelquinUtils::SavePrefsStringByKeyValue(StaticStringsPrefs::Hour24EndTime, DateTimeText::FromUnix(end));
    return end;
}

} // namespace

void VelquinTimeManager::Awake() {
    defaultTimeScale = Time::TimeScale();
    defaultFixedDeltaTime = Time::FixedDeltaTime();
}

std::int64_t VelquinTimeManager::Hour24EndTime() {
    const std::string stored = VelquinUtils::GetPrefsStringByKey(StaticStringsPrefs::Hour24EndTime, "");
    if (stored.empty()) {
        Log::Error("未初始化");
        return StartWindow();
    }
    if (const std::optional<std::int64_t> end = DateTimeText::ToUnix(stored)) return *end;
    // A damaged value would otherwise end the window for good or never.
    Log::Error("Hour24EndTime is not a date and time, a new window starts: " + stored);
    return StartWindow();
}

bool VelquinTimeManager::Time24() {
    // With nothing stored, Hour24EndTime opens a window here, so the countdown starts at once.
    const std::optional<std::string> text = VelquinUtils::CountDownTimeString(Hour24EndTime());
    if (!text) {
        Log::Info("时间到了");
        return false;
    }
    Log::Info("剩余时间：" + *text);
    timeStr = *text;
    return true;
}

// Overwrites a stored end, so a running window starts again.
void VelquinTimeManager::Init() {
    Log::Info("初始化");
    StartWindow();
}

void VelquinTimeManager::ChangeTimeScale(const float scale) {
    // The step comes from the default, not the current value, so calls don't compound: 0.02 at
    // scale 0.5 gives 0.01 each time.
    Time::SetTimeScale(scale);
    Time::SetFixedDeltaTime(defaultFixedDeltaTime * scale);
}

void VelquinTimeManager::Reset() {
    Log::Info("Time:Reset to " + Localization::ToText(defaultFixedDeltaTime));
    Time::SetTimeScale(defaultTimeScale);
    Time::SetFixedDeltaTime(defaultFixedDeltaTime);
}

void VelquinTimeManager::Stop() {
    Log::Info("Time:stop");
    // The fixed step stays as it was.
    Time::SetTimeScale(0.0f);
}

} // namespace lumora
