#pragma once
// Scenario probes and actions of the popups.
//
// Probes: popups ({"open": the open popups by class name, top last,
//   "parked": [{"kind", "blocker"}] the requests waiting for a popup to close}),
//   pop ({"Pop", "withdrawalMainPop"}: the two stored flags; "fields": the text
//   fields of the top popup in view order, {"name", "text", "placeholder"},
//   their texts masked as payment details are in the logs; "dropdowns":
//   {"name", "caption", "options"}).
// Actions and their fields:
//   button  "name" (text): presses the named button of the top popup
//   toggle  "name" (text), "on" (bool): sets the named switch of the top popup
//   type    "name" (text), "text" (text), optional "index" (the n-th field of
//           that name, default 0), optional "clear" (bool): focuses the text
//           field and types the text as the keyboard would (taken next frame)
//   pick    "name" (text), "option" (text: an option's label), optional
//           "index": chooses that option of the named dropdown, as a tap does
#include <string>

#include <nlohmann/json.hpp>

namespace lumora {
class Object;
}

namespace lumora::app {

class ScenarioRunner;

// The view of the popup opened last that is still on screen; null with the
// reason when none is.
[[nodiscard]] Object* TopPopupView(std::string& error);

void RegisterPopupScenario(ScenarioRunner& runner);
void RegisterFormScenario(ScenarioRunner& runner);
// The text fields and dropdowns of a view on screen, as the pop probe shows them.
void AddFormState(const Object& view, nlohmann::json& value);

} // namespace lumora::app
