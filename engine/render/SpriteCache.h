#pragma once
// Sprites by name. A name resolves to a sprite registered in code (pictures
// painted at start-up), or else to the picture file "Sprites/<name>.png"
// under the resources folder, loaded once. Unknown names answer nullptr with
// one error line per name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace lumora {
class PictureStore;
}

namespace lumora {

class SpriteCache {
public:
    [[nodiscard]] static SpritePtr Get(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    // Registers (or replaces) a sprite under a name.
    static void Register(std::string name, SpritePtr sprite);
    // A painter runs on first use of the name (keeps start-up cheap). With a
    // version and a picture store, its picture is kept on disk under that
    // version and loaded instead of painted while the version stays the same:
    // change the version whenever the painter's output changes.
    static void RegisterPainter(std::string name, std::function<SpritePtr()> painter, std::string version = {});
    // The same with a version known only when the picture is first asked for (it
    // may depend on services installed after registration); an empty answer keeps
    // the picture off the disk.
    static void RegisterVersionedPainter(std::string name, std::function<SpritePtr()> painter,
                                         std::function<std::string()> version);
    // Where painted pictures are kept between runs (none: always painted).
    static void SetPictureStore(std::shared_ptr<const PictureStore> store);
    // Pictures painted when the game was built and shipped beside it, read
    // first and never written: a fresh install paints only what they lack
    // (a painter changed since, or words from other glyphs).
    static void SetShippedPictures(std::shared_ptr<const PictureStore> store);
    // Paints every versioned picture anew into a store (the build's shipped
    // pictures). The number stored; one error line for each that failed.
    static int PaintEveryVersioned(const PictureStore& store);
    static void Clear();

private:
    static std::map<std::string, SpritePtr, std::less<>>& Sprites();
    struct Painter {
        std::function<SpritePtr()> paint;
        std::function<std::string()> version;
    };
    static std::map<std::string, Painter, std::less<>>& Painters();
    static SpritePtr Paint(std::string_view name, const Painter& painter);
};

} // namespace lumora
