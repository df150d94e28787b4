#include "game/fruit/board/Rotate.h"

#include "engine/core/Object.h"

namespace lumora {

// Positive degrees turn counter-clockwise on screen, so clockwise is minus.
void Rotate::Update() { GetObject().SetLocalRotation(GetObject().LocalRotation() - static_cast<float>(speed)); }

} // namespace lumora
