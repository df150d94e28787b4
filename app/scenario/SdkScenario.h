#pragma once
// Scenario actions and probes of the native SDK and its desktop stand-in.
//
// Actions and their fields:
//   native      "method" (text), "args" (array, optional): a bridge wrapper operation
//   sdk         "method" (text), "text" (text, optional): a message to the receiver
//   sdk_config  "key" (dotted setting name), "value" (any JSON): a setting changed live
//   advert      "end" ("earned" or "skipped"): ends the advert on screen
//   fault       "kind" (error, no_answer, delay, refuse_1029, refuse_1030, no_network,
//               no_fill, clear), "call" (bridge method; for the per-call kinds and clear;
//               clear without it clears every fault),
//               "seconds" (delay), "times" (optional), "on" (no_network, no_fill; default true)
// Probes: bridge (calls since the previous bridge probe), sdk_messages (messages
// the stand-in sent since the previous such probe), account (the reward
// server's account and orders), analytics (report lines since the previous probe).
#include <functional>
#include <memory>

namespace lumora::desktop {
class DesktopSdk;
}

namespace lumora::app {

class ScenarioRunner;

// sdk is null with --sdk none; then the stand-in's actions and probes stop
// the run with a clear error, and native and sdk still work.
// The stand-in is asked for when a line runs (it starts after the script is checked).
using SdkSource = std::function<std::shared_ptr<desktop::DesktopSdk>()>;
void RegisterSdkScenario(ScenarioRunner& runner, SdkSource source);

} // namespace lumora::app
