#include "game/ui/UIMgr.h"

namespace lumora {
namespace {
UIMgr* s_instance = nullptr;
} // namespace

UIMgr* UIMgr::Instance() { return s_instance; }

// Its start-up only waited a few frames for the layout; nothing here needs that.
void UIMgr::Awake() { s_instance = this; }

void UIMgr::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

} // namespace lumora
