/*
 * Holds two replaceable factories and calls the matching one for each object asked for. Each sits
 * in a function-local static, built on first use, so installing one from another file's static
 * initialiser works whatever the initialisation order.
 */
#include "game/sdk/NativeBridgeHost.h"

#include <utility>

namespace lumora {
namespace {

NativeBridgeHost::Factory& FactorySlot() {
    static NativeBridgeHost::Factory factory;
    return factory;
}

NativeBridgeHost::LoginManagerFactory& LoginFactorySlot() {
    static NativeBridgeHost::LoginManagerFactory factory;
    return factory;
}

} // namespace

void NativeBridgeHost::SetFactory(Factory factory) { FactorySlot() = std::move(factory); }

bool NativeBridgeHost::HasFactory() { return static_cast<bool>(FactorySlot()); }

std::unique_ptr<INativeBridge> NativeBridgeHost::Create() {
    const Factory& factory = FactorySlot();
    // Calling an empty std::function would throw bad_function_call, so no factory means a null
    // result that the caller must handle.
    if (!factory) return nullptr;
    return factory();
}

void NativeBridgeHost::SetLoginManagerFactory(LoginManagerFactory factory) { LoginFactorySlot() = std::move(factory); }

std::unique_ptr<INativeLoginManager> NativeBridgeHost::CreateLoginManager() {
    const LoginManagerFactory& factory = LoginFactorySlot();
    if (!factory) return nullptr;
    return factory();
}

} // namespace lumora
