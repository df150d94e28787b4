#pragma once
// A small scene that shows the money widgets at work (`--scene MoneyShowcase`):
// the cash-out button on a top bar, and coin bursts that fly into it and
// raise its balance, one every few seconds.
namespace lumora {
class Scene;
}

namespace lumora::app {

inline constexpr const char* kMoneyShowcaseScene = "MoneyShowcase";
void RegisterMoneyShowcaseScene(Scene& scene);

} // namespace lumora::app
