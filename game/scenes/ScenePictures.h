#pragma once
// Our own pictures of the match scene, painted on first use and kept in the
// sprite cache: the box background "Board/Background", the floor
// "Board/Ground", the walls "Board/Wall", the dashed "Board/WarningLine",
// the "Board/AimLine"; the HUD's "Hud/TopBar", "Hud/Panel" (a rounded,
// nine-sliced label backing), "Hud/ProgressBack", "Hud/ProgressFill",
// "Hud/Hand", "Hud/TutorialBack" and "Hud/DurianRing"; the box's pictures
// also at the sizes a screen shape gives them.
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace lumora {

class ScenePictures {
public:
    // Registers the painters (again: does nothing).
    static void Register();
    // The world picture `name` painted for a rectangle of `worldSize` (at its
    // own pixels per unit), so a box of any shape keeps its rounded corners and
    // line widths; a painted picture "<name>@<w>x<h>" (pixels) of the sprite
    // cache, so it is read from the shipped pictures or the player's cache when
    // they hold it under the painter's version. nullptr for a name that is not
    // one of ours or a size under one pixel.
    [[nodiscard]] static SpritePtr PaintForSize(std::string_view name, Vec2 worldSize);

    // A picture painted for a size ahead of need (the shipped pictures hold these).
    struct ShippedSize {
        const char* name;
        int width;
        int height;
    };
    [[nodiscard]] static std::span<const ShippedSize> ShippedSizes();
    // The version every board and HUD picture is stored under.
    [[nodiscard]] static std::string_view PainterVersion();
};

} // namespace lumora
