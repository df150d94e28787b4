#pragma once
// Sprites by name. A name resolves to a sprite registered in code (pictures
// painted at start-up), or else to the picture file "Sprites/<name>.png"
// under the resources folder, loaded once. Unknown names answer nullptr with
// one error line per name.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace lumora {

class SpriteCache {
public:
    [[nodiscard]] static SpritePtr Get(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    // Registers (or replaces) a sprite under a name.
    static void Register(std::string name, SpritePtr sprite);
    // A painter runs on first use of the name (keeps start-up cheap).
    static void RegisterPainter(std::string name, std::function<SpritePtr()> painter);
    static void Clear();

private:
    static std::map<std::string, SpritePtr, std::less<>>& Sprites();
    static std::map<std::string, std::function<SpritePtr()>, std::less<>>& Painters();
};

} // namespace lumora
