#include "game/sdk/NativeBridgeHost.h"

#include <utility>

namespace lumora {
namespace {

NativeBridgeHost::Factory& FactorySlot() {
    static NativeBridgeHost::Factory factory;
    return factory;
}

} // namespace

void NativeBridgeHost::SetFactory(Factory factory) { FactorySlot() = std::move(factory); }

bool NativeBridgeHost::HasFactory() { return static_cast<bool>(FactorySlot()); }

std::unique_ptr<INativeBridge> NativeBridgeHost::Create() {
    const Factory& factory = FactorySlot();
    if (!factory) return nullptr;
    return factory();
}

} // namespace lumora
