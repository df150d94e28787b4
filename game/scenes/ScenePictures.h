#pragma once
// Our own pictures of the match scene, painted on first use and kept in the
// sprite cache: the box background "Board/Background", the floor
// "Board/Ground", the walls "Board/Wall", the dashed "Board/WarningLine",
// the "Board/AimLine"; the HUD's "Hud/TopBar", "Hud/Panel" (a rounded,
// nine-sliced label backing), "Hud/ProgressBack", "Hud/ProgressFill",
// "Hud/Hand", "Hud/TutorialBack" and "Hud/DurianRing".
namespace lumora {

class ScenePictures {
public:
    // Registers the painters (again: does nothing).
    static void Register();
};

} // namespace lumora
