#pragma once
// Scenario probe and action of the main screen's HUD.
//
// Probe: hud — the labels and gauges as shown: "score", "durians", "cash",
//   "goods" (the bubble's goods text), "coins" (coins against the next goods'
//   target, null while that gauge is hidden), "slot" {"text", "still", "fill"},
//   "chest" {"fill", "state" ("paused", "filling", "full"), "clickable"} and
//   "visible" {"cash_out", "bubble", "chest", "settings", "guide"}.
// Action: hud_button "name" ("settings", "cash_out" or "chest"): presses the
//   HUD's button as a tap would; an error when it is hidden or not clickable.
namespace lumora::app {

class ScenarioRunner;

void RegisterHudScenario(ScenarioRunner& runner);

} // namespace lumora::app
