#pragma once
// Scenario probes and actions of the popups.
//
// Probes: popups ({"open": the open popups by class name, top last,
//   "parked": [{"kind", "blocker"}] the requests waiting for a popup to close}),
//   pop ({"Pop", "withdrawalMainPop"}: the two stored flags).
// Actions and their fields:
//   button  "name" (text): presses the named button of the top popup
//   toggle  "name" (text), "on" (bool): sets the named switch of the top popup
#include <string>

namespace lumora {
class Object;
}

namespace lumora::app {

class ScenarioRunner;

// The view of the popup opened last that is still on screen; null with the
// reason when none is.
[[nodiscard]] Object* TopPopupView(std::string& error);

void RegisterPopupScenario(ScenarioRunner& runner);

} // namespace lumora::app
