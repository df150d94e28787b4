#pragma once
// Where bridge objects come from. A platform that carries the native SDK (or a
// desktop stand-in for it) installs a factory at start-up; without one every
// wrapper is built with no native object behind it, which is the behaviour of
// a build that is not on the phone.
#include <functional>
#include <memory>

#include "game/sdk/INativeBridge.h"
#include "game/sdk/INativeLoginManager.h"

namespace lumora {

class NativeBridgeHost {
public:
    using Factory = std::function<std::unique_ptr<INativeBridge>()>;

    // An empty factory removes the current one.
    static void SetFactory(Factory factory);
    [[nodiscard]] static bool HasFactory();
    // A new bridge object, or null when no native SDK is present.
    [[nodiscard]] static std::unique_ptr<INativeBridge> Create();

    // The SDK's second class, the login manager, comes the same way.
    using LoginManagerFactory = std::function<std::unique_ptr<INativeLoginManager>()>;
    static void SetLoginManagerFactory(LoginManagerFactory factory);
    [[nodiscard]] static std::unique_ptr<INativeLoginManager> CreateLoginManager();
};

} // namespace lumora
