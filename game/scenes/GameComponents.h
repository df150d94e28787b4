#pragma once
// Registers every template component and painted picture of the game: the
// fruits, the board, the special fruits and the guide, the HUD controller
// and the fruit pictures. The engine's own types are registered apart
// (engine/bootstrap/EngineComponents.h).
namespace lumora {

void RegisterGameComponents();

} // namespace lumora
