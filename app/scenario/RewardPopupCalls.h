#pragma once
// Diagnostic operations that open the reward popups with sample data, as the
// developer panel does.
namespace lumora::app {

class ScenarioRunner;
void RegisterRewardPopupCalls(ScenarioRunner& runner);

} // namespace lumora::app
