#pragma once
// Sprites by name. A name resolves to a sprite registered in code (pictures
// painted at start-up), or else to the picture file "Sprites/<name>.png"
// under the resources folder, loaded once. Unknown names answer nullptr with
// one error line per name.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace lumora {
class PictureStore;
class PixelCanvas;
}

namespace lumora {

class SpriteCache {
public:
    // While painting is deferred (PaintQueue), a picture that must be painted
    // and whose painter states its shape is answered at once with a sprite of
    // that shape whose texture is still pending; the queue paints it later.
    [[nodiscard]] static SpritePtr Get(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    // Registers (or replaces) a sprite under a name.
    static void Register(std::string name, SpritePtr sprite);
    // A painter runs on first use of the name (keeps start-up cheap). With a
    // version and a picture store, its picture is kept on disk under that
    // version and loaded instead of painted while the version stays the same:
    // change the version whenever the painter's output changes. With a shape
    // (what the painter makes, known without painting) its painting may wait
    // behind a loading screen.
    static void RegisterPainter(std::string name, std::function<SpritePtr()> painter, std::string version = {},
                                std::optional<SpriteShape> shape = std::nullopt);
    // A painter into a canvas of the shape's size; the picture is the whole
    // canvas, in that shape. It paints through the canvas's shapes only, each
    // pixel on its own, so behind a loading screen it may be painted a band of
    // rows a frame (PaintQueue).
    static void RegisterCanvasPainter(std::string name, SpriteShape shape, std::function<void(PixelCanvas&)> paint,
                                      std::string version);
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
    // Every name a painter is registered under, in name order.
    [[nodiscard]] static std::vector<std::string> PainterNames();
    // Forgets every sprite and painter, and what waits to be painted.
    static void Clear();

private:
    friend class PaintQueue;
    struct Painter {
        std::function<SpritePtr()> paint;
        std::function<std::string()> version;
        std::optional<SpriteShape> shape;
        std::function<void(PixelCanvas&)> canvas; // paints in bands, when set
    };
    struct Step {
        std::size_t cost = 0;
        bool landed = false;
    };
    struct Made {
        SpritePtr sprite;
        std::size_t cost = 0; // against a frame's budget, in pixels painted
    };
    // A picture painted in bands so far: its rows above nextRow are done.
    struct Band {
        PixelImage image;
        int nextRow = 0;
    };
    static std::map<std::string, SpritePtr, std::less<>>& Sprites();
    static std::map<std::string, Band, std::less<>>& Partial();
    static std::map<std::string, Painter, std::less<>>& Painters();
    [[nodiscard]] static std::string VersionOf(const Painter& painter);
    [[nodiscard]] static SpritePtr ReadStored(std::string_view name, const std::string& version);
    [[nodiscard]] static SpritePtr PaintAndKeep(std::string_view name, const Painter& painter, const std::string& version);
    // The sprite of a name read or painted now (not kept in the cache).
    [[nodiscard]] static Made MakeNow(std::string_view name);
    // Paints a waiting sprite's picture into its pending texture (PaintQueue).
    static std::size_t Land(const std::string& name);
    // Paints the next rows of a waiting picture painted in bands, about
    // `pixels` of them (one row at least); lands it with its last (PaintQueue).
    static Step LandRows(const std::string& name, std::size_t pixels);
    [[nodiscard]] static bool PaintsInBands(std::string_view name);
    static void Fill(const std::string& name, const Sprite& waiting, const Sprite& painted, const Painter& painter);
    // Makes a queued picture: lands it or, asked for ahead of use, makes and keeps it (PaintQueue).
    static std::size_t MakeQueued(const std::string& name);
    // What making a queued picture will count at most, when known before (its shape).
    [[nodiscard]] static std::optional<std::size_t> PixelsToMake(std::string_view name);
};

} // namespace lumora
