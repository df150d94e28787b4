#pragma once
// The scenario probe of the merge reward and interstitial pacing.
//
// Probe: pacing ({"compoundTimes", "inDelayTime", "interTimerStarted",
//   "couldShowCompoundInterByTime", "firstReward", "interstitialOnScreen",
//   "FirstCompoundInter", "CurrentCompoundInterMax", "Compound7Time",
//   "Compound8Time", "Compound9Time", "clickNoThanksTime"}).
namespace lumora::app {

class ScenarioRunner;

void RegisterPacingScenario(ScenarioRunner& runner);

} // namespace lumora::app
