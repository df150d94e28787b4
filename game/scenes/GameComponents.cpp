#include "game/scenes/GameComponents.h"

#include "game/ad/AdComponents.h"
#include "game/art/FruitArt.h"
#include "game/fruit/FruitComponents.h"
#include "game/fruit/board/BoardComponents.h"
#include "game/fruit/special/SpecialComponents.h"
#include "game/ui/UiComponents.h"

namespace lumora {

void RegisterGameComponents() {
    RegisterFruitComponents();
    RegisterBoardComponents();
    RegisterSpecialComponents();
    RegisterMainUIComponents();
    RegisterAdComponents();
    FruitArt::RegisterPainters();
}

} // namespace lumora
