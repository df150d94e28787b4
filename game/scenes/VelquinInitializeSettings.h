#pragma once
// The SDK layer's start-up hook: the hosts call it once the engine is up and
// before the first scene loads.
namespace lumora {

class VelquinInitializeSettings {
public:
    static constexpr const char* kTemplate = "Velquin/VelquinManager";

    // Runs once per process; later calls do nothing and answer false.
    static bool Initialize();
};

} // namespace lumora
