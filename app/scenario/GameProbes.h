#pragma once
// The game's probes and diagnostic operations for the scenario runner.
namespace lumora::app {

class ScenarioRunner;
void RegisterGameProbes(ScenarioRunner& runner);

} // namespace lumora::app
