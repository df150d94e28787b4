// The SDK receiver's message entry: the input is a method name, a newline and
// the message text. Whatever the bytes, the receiver logs, raises its event or
// warns, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/VelquinSDKAdapter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, const std::size_t size) {
    static const bool ready = [] {
        lumora::Log::SetStderr(false);
        // Reports reach persistent components, which live in a scene, as in the game.
        static lumora::Scene scene;
        lumora::Scene::SetCurrent(&scene);
        // The adapter listens as in the game, so its reactions run too; with no
        // native SDK installed its bridge wrapper holds no native object.
        lumora::VelquinSDKAdapter::Instance().Init();
        lumora::VelquinSDKAdapter::Instance().ShowVideo("fuzz", [](lumora::VelquinVideoStatus) {});
        lumora::VelquinSDKAdapter::Instance().LoadVideo([](bool) {});
        return true;
    }();
    static_cast<void>(ready);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string method(input.substr(0, split));
    const std::string text(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
    lumora::VelquinAdverManager::Receive(method, text);
    return 0;
}
