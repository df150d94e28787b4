#pragma once
// A scene, memory stores, a fixed clock and the recording SDK: what every
// analytics test starts from.
#include <memory>

#include "engine/core/Services.h"
#include "engine/store/Prefs.h"
#include "game/analytics/VelquinAnalyticsManager.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/game/sdk_startup/RecordingBridge.h"

namespace lumora::test {

class AnalyticsTest : public SceneTest {
protected:
    static constexpr double kNow = 1'767'225'600.0;

    AnalyticsTest() : m_Clock(std::make_shared<ManualClock>(kNow)) {
        Prefs::UseMemory();
        Services::SetClock(m_Clock);
    }
    ~AnalyticsTest() override {
        VelquinAnalyticsManager::SetLogType(VelquinLogType::VelquinSdk);
        Services::SetClock(std::make_shared<SystemClock>());
    }
    RecordingSdk m_Sdk;
    std::shared_ptr<ManualClock> m_Clock;
};

} // namespace lumora::test
