/*
 * Offers the pacing state as one probe that only reads. The counters and flags are reached through
 * FruitManager and the marks through PacingMarks, both by class name, so no board object is
 * needed. Only clickNoThanksTime belongs to an object, the GameDataManager.
 */
#include "app/scenario/PacingScenario.h"

#include <string>

#include "app/scenario/ScenarioRunner.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/PacingMarks.h"

namespace lumora::app {

void RegisterPacingScenario(ScenarioRunner& runner) {
    // No fields: the probe reads the process-wide counters and the stored marks.
    runner.AddProbe("pacing", LineFields{{}, {}}, [](const nlohmann::json&, nlohmann::json& value, std::string&) {
        // May be null, and clickNoThanksTime is then reported as null, which a script can tell
        // from a stored 0. The probe still succeeds with its other values.
        const GameDataManager* data = PersistentSingleton<GameDataManager>::Existing();
        value = {
            {"compoundTimes", FruitManager::compoundTimes},
            {"inDelayTime", FruitManager::inDelayTime},
            {"interTimerStarted", FruitManager::compoundInterTimerStarted},
            {"couldShowCompoundInterByTime", FruitManager::couldShowCompoundInterByTime},
            {"firstReward", FruitManager::firstReward},
            {"interstitialOnScreen", FruitManager::InterstitialOnScreen()},
            {"FirstCompoundInter", PacingMarks::FirstCompoundInter()},
            {"CurrentCompoundInterMax", PacingMarks::CurrentCompoundInterMax()},
            {"Compound7Time", PacingMarks::CompoundTime(7)},
            {"Compound8Time", PacingMarks::CompoundTime(8)},
            {"Compound9Time", PacingMarks::CompoundTime(9)},
            {"clickNoThanksTime", data != nullptr ? nlohmann::json(data->clickNoThanksTime.Value()) : nlohmann::json()},
        };
        return true;
    });
}

} // namespace lumora::app
