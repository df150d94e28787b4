#pragma once
// Scenario probes and actions of the popups.
//
// Probes: popups ({"open": the open popups by class name, top last,
//   "parked": [{"kind", "blocker"}] the requests waiting for a popup to close}),
//   pop ({"Pop", "withdrawalMainPop"}: the two stored flags).
// Actions and their fields:
//   button  "name" (text): presses the named button of the top popup
//   toggle  "name" (text), "on" (bool): sets the named switch of the top popup
namespace lumora::app {

class ScenarioRunner;

void RegisterPopupScenario(ScenarioRunner& runner);

} // namespace lumora::app
