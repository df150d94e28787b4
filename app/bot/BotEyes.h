#pragma once
// What the bot sees on the screen, as a player would: the buttons it can tap
// (shown, pressable and not covered at their middle), the labels shown, the
// box and the fruits in it. Nothing here changes the game.
#include <optional>
#include <string>

#include "app/bot/BotAim.h"
#include "engine/core/Math.h"

namespace lumora {
class Object;
}

namespace lumora::app {

// The frame pixel (top-left origin) where a tap reaches this button: its
// middle, when the button is shown, pressable and on top there.
[[nodiscard]] std::optional<Vec2> TapPoint(Object* button);
// The named part's button of a view, as TapPoint.
[[nodiscard]] std::optional<Vec2> TapPoint(Object& view, const std::string& name);
// The text of the named label of a view while it is shown; empty otherwise.
[[nodiscard]] std::string ShownLabel(const Object& view, const std::string& name);
[[nodiscard]] bool Shown(const Object& view, const std::string& name);

// The box and the fallen fruits; none before the match's board exists or
// while no fruit is held ready to drop.
[[nodiscard]] std::optional<SeenBoard> SeeBoard();
// The frame pixel x of a world x on the board's camera.
[[nodiscard]] float FrameXOf(float worldX);

} // namespace lumora::app
