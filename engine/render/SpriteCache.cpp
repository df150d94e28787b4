/*
 * Resolves names to shared sprites, kept in process-wide maps beside their painters and the images
 * painted so far in bands. Get answers from the sprite map, or else reads a stored picture, runs a
 * painter or loads a file. While PaintQueue is deferring, a painter with a shape gives a sprite
 * with a pending texture instead, and Land or LandRows later fills that same texture, so holders
 * see the picture without asking again. Costs are counted in pixels, for a frame's budget. Stores
 * have to be set before a name is first asked for, since a finished sprite is answered from the
 * map.
 */
#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/PaintQueue.h"
#include "engine/render/PictureStore.h"
#include "engine/render/PixelCanvas.h"
#include "engine/resources/Resources.h"

namespace lumora {

// Built on the first call, so code that registers during static initialization finds a live map.
// The std::less<> lets a string_view be looked up without making a string.
std::map<std::string, SpritePtr, std::less<>>& SpriteCache::Sprites() {
    static std::map<std::string, SpritePtr, std::less<>> sprites;
    return sprites;
}

std::map<std::string, SpriteCache::Painter, std::less<>>& SpriteCache::Painters() {
    static std::map<std::string, Painter, std::less<>> painters;
    return painters;
}

std::map<std::string, SpriteCache::Band, std::less<>>& SpriteCache::Partial() {
    static std::map<std::string, Band, std::less<>> partial;
    return partial;
}

namespace {
std::shared_ptr<const PictureStore>& Store() {
    static std::shared_ptr<const PictureStore> store;
    return store;
}
std::shared_ptr<const PictureStore>& Shipped() {
    static std::shared_ptr<const PictureStore> store;
    return store;
}

// Reading a stored picture is a copy of its pixels, painting one fills every
// shape of it: a read counts this share of its pixels against a frame's budget.
constexpr std::size_t kReadShare = 8;

std::size_t PixelsOf(const Sprite& sprite) {
    const TexturePtr& texture = sprite.GetTexture();
    return texture ? static_cast<std::size_t>(texture->Width()) * static_cast<std::size_t>(texture->Height()) : 0;
}

bool IsWaiting(const Sprite& sprite) { return sprite.GetTexture() && sprite.GetTexture()->IsPending(); }

// A sprite of the shape the painter states, its texture pending until painted.
SpritePtr Waiting(const std::string_view name, const SpriteShape& shape) {
    const RectF rect{0.0f, 0.0f, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    return std::make_shared<Sprite>(Texture::Pending(std::string(name)), rect, shape.pivot, shape.pixelsPerUnit,
                                    shape.border, std::string(name));
}

// A picture painted whole into `pixels`, in the shape.
SpritePtr ShapedSprite(const std::string& name, const SpriteShape& shape, PixelImage pixels) {
    const RectF rect{0.0f, 0.0f, static_cast<float>(shape.width), static_cast<float>(shape.height)};
    return std::make_shared<Sprite>(Texture::FromPixels(std::move(pixels), name), rect, shape.pivot,
                                    shape.pixelsPerUnit, shape.border, name);
}

// Remembers the miss so that a missing picture logs once, not every frame.
void ReportMissing(const std::string_view name) {
    // Clear does not empty this set, so a name that goes missing again after it is not logged a
    // second time.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(name).second) Log::Error("SpriteCache: no sprite named " + std::string(name));
}

// A new painter for a name drops the old picture, but not one that waits: its
// holders keep the sprite, and the queue paints it with the new painter.
void ForgetUnlessWaiting(std::map<std::string, SpritePtr, std::less<>>& sprites, const std::string& name) {
    const auto it = sprites.find(name);
    if (it != sprites.end() && !IsWaiting(*it->second)) sprites.erase(it);
}

} // namespace

void SpriteCache::SetPictureStore(std::shared_ptr<const PictureStore> store) { Store() = std::move(store); }
void SpriteCache::SetShippedPictures(std::shared_ptr<const PictureStore> store) { Shipped() = std::move(store); }

std::string SpriteCache::VersionOf(const Painter& painter) {
    // Without either store a version has no use, so the painter's version function is not called.
    // An empty answer means the picture is neither read from a store nor saved.
    return (Store() || Shipped()) && painter.version ? painter.version() : std::string();
}

SpritePtr SpriteCache::ReadStored(const std::string_view name, const std::string& version) {
    if (version.empty()) return nullptr;
    if (const auto& shipped = Shipped()) {
        if (SpritePtr stored = shipped->Load(name, version)) return stored;
    }
    if (const auto& store = Store()) {
        if (SpritePtr stored = store->Load(name, version)) return stored;
    }
    return nullptr;
}

SpritePtr SpriteCache::PaintAndKeep(const std::string_view name, const Painter& painter, const std::string& version) {
    SpritePtr sprite = painter.paint();
    // The shipped pictures are not written to, and a null picture or an empty version saves
    // nothing.
    if (const auto& store = Store(); store && !version.empty() && sprite) store->Save(name, version, *sprite);
    return sprite;
}

SpriteCache::Made SpriteCache::MakeNow(const std::string_view name) {
    // A registered painter takes the name over: when it gives no picture, the file of that name is
    // not tried.
    if (const auto painter = Painters().find(name); painter != Painters().end()) {
        const std::string version = VersionOf(painter->second);
        if (SpritePtr stored = ReadStored(name, version)) {
            // Taken before the sprite is moved away. A stored 256 x 256 picture counts 65536 / 8 =
            // 8192 pixels, a painted one the full 65536.
            const std::size_t cost = PixelsOf(*stored) / kReadShare;
            return {std::move(stored), cost};
        }
        SpritePtr painted = PaintAndKeep(name, painter->second, version);
        const std::size_t cost = painted ? PixelsOf(*painted) : 0;
        return {std::move(painted), cost};
    }
    if (const auto path = Resources::FilePath("Sprites/" + std::string(name) + ".png")) {
        if (auto texture = Texture::Load(*path)) {
            SpritePtr sprite = Sprite::Create(std::move(texture), std::string(name));
            const std::size_t cost = PixelsOf(*sprite) / kReadShare;
            return {std::move(sprite), cost};
        }
    }
    return {};
}

int SpriteCache::PaintEveryVersioned(const PictureStore& store) {
    int stored = 0;
    for (const auto& [name, painter] : Painters()) {
        // Asks the painter directly: VersionOf answers empty while no store is set, and here the
        // store comes as a parameter.
        const std::string version = painter.version ? painter.version() : std::string();
        if (version.empty()) continue;
        const SpritePtr sprite = painter.paint();
        if (!sprite) {
            Log::Error("SpriteCache: the painter of " + name + " gave no picture");
            continue;
        }
        if (store.Save(name, version, *sprite)) ++stored; // a failed save gives its own line
    }
    return stored;
}

SpritePtr SpriteCache::Get(const std::string_view name) {
    auto& sprites = Sprites();
    if (const auto it = sprites.find(name); it != sprites.end()) {
        // A copy, because Land erases the map entry when painting fails and the caller still gets
        // this sprite.
        SpritePtr sprite = it->second;
        // Asked for again where pictures are painted at once (after the loading
        // screen, or for the loading screen itself): it lands now.
        if (IsWaiting(*sprite) && !PaintQueue::Deferring()) {
            PaintQueue::Remove(name);
            static_cast<void>(Land(std::string(name)));
        }
        return sprite;
    }
    // The waiting sprite is built from the shape, so a painter without one falls through to
    // MakeNow and paints at once even while deferring.
    if (const auto painter = Painters().find(name);
        painter != Painters().end() && painter->second.shape && PaintQueue::Deferring()) {
        SpritePtr sprite = ReadStored(name, VersionOf(painter->second));
        if (sprite) {
            // The name may be queued from an ask ahead of its use; the stored picture makes that
            // work needless.
            PaintQueue::Remove(name);
        } else {
            sprite = Waiting(name, *painter->second.shape);
            PaintQueue::Add(std::string(name));
        }
        sprites.emplace(std::string(name), sprite);
        return sprite;
    }
    Made made = MakeNow(name);
    // A failure is not cached, so the next Get tries again, though the error is logged once.
    if (!made.sprite) {
        ReportMissing(name);
        return nullptr;
    }
    PaintQueue::Remove(name); // asked for ahead of its use as well: made now
    sprites.emplace(std::string(name), made.sprite);
    return made.sprite;
}

// A shape mismatch is only logged: the pixels go in all the same, and the waiting sprite keeps the
// rect and pivot it was made with.
void SpriteCache::Fill(const std::string& name, const Sprite& waiting, const Sprite& painted, const Painter& painter) {
    if (painter.shape && !painted.HasShape(*painter.shape)) {
        Log::Error("SpriteCache: " + name + " was painted in another shape than its painter states");
    }
    // One step from nothing to the whole picture: never drawn half-made.
    waiting.GetTexture()->Update(PixelImage(painted.GetTexture()->Pixels()));
}

std::size_t SpriteCache::Land(const std::string& name) {
    Partial().erase(name); // asked for whole now: painted whole
    const auto it = Sprites().find(name);
    if (it == Sprites().end() || !IsWaiting(*it->second)) return 0;
    // This copy keeps the sprite alive while the painter runs, whatever happens to its map entry.
    const SpritePtr waiting = it->second;
    const auto painter = Painters().find(name);
    // No store is read here, as Get looked there before it made the sprite wait.
    const SpritePtr painted =
        painter != Painters().end() ? PaintAndKeep(name, painter->second, VersionOf(painter->second)) : nullptr;
    // A picture that is itself pending has no pixels to copy, so it counts as a failure.
    if (!painted || !painted->GetTexture() || painted->GetTexture()->IsPending()) {
        Log::Error("SpriteCache: the painter of " + name + " gave no picture");
        Sprites().erase(name); // its holders go on drawing nothing; a later ask tries again
        return 0;
    }
    Fill(name, *waiting, *painted, painter->second);
    return PixelsOf(*waiting);
}

bool SpriteCache::PaintsInBands(const std::string_view name) {
    const auto it = Sprites().find(name);
    if (it == Sprites().end() || !IsWaiting(*it->second)) return false;
    const auto painter = Painters().find(name);
    return painter != Painters().end() && painter->second.canvas && painter->second.shape;
}

SpriteCache::Step SpriteCache::LandRows(const std::string& name, const std::size_t pixels) {
    // Without bands the job is over in one call, so landed is true even when Land painted nothing.
    if (!PaintsInBands(name)) return {Land(name), true};
    const Painter& painter = Painters().find(name)->second;
    const SpriteShape& shape = *painter.shape;
    Band& band = Partial()[name];
    if (band.image.Empty()) band.image = PixelImage(shape.width, shape.height);
    // At least 1, as it divides the budget below.
    const auto width = static_cast<std::size_t>(std::max(1, shape.width));
    // The whole rows that fit the budget, but at least one so that painting moves on, and no more
    // than are left. A 200 x 90 picture with a budget of 5000 gets 25 rows in each of three calls,
    // then clamp(25, 1, 15) gives the last 15. The inner min brings a huge budget down to the
    // height before the cast to int.
    const int rows = std::clamp(static_cast<int>(std::min<std::size_t>(pixels / width, static_cast<std::size_t>(shape.height))),
                                1, shape.height - band.nextRow);
    PixelCanvas canvas(band.image);
    canvas.LimitRows(band.nextRow, band.nextRow + rows);
    // The whole painter runs again for each band, limited to its rows, so it has to paint the same
    // picture every time or the bands will not match.
    painter.canvas(canvas);
    band.nextRow += rows;
    const std::size_t cost = static_cast<std::size_t>(rows) * width;
    if (band.nextRow < shape.height) return {cost, false};

    // The image is moved out before the erase below, which destroys what band refers to.
    const SpritePtr painted = ShapedSprite(name, shape, std::move(band.image));
    Partial().erase(name);
    // A picture made in bands does not pass through PaintAndKeep, so it is saved here, once it is
    // whole.
    if (const auto& store = Store()) {
        if (const std::string version = VersionOf(painter); !version.empty()) store->Save(name, version, *painted);
    }
    Fill(name, *Sprites().find(name)->second, *painted, painter);
    return {cost, true};
}

std::size_t SpriteCache::MakeQueued(const std::string& name) {
    // A name in the map is either waiting, and is painted now, or finished, and costs 0.
    if (Sprites().contains(name)) return Land(name);
    Made made = MakeNow(name);
    if (!made.sprite) {
        ReportMissing(name);
        return 0;
    }
    Sprites().emplace(name, std::move(made.sprite));
    return made.cost;
}

std::optional<std::size_t> SpriteCache::PixelsToMake(const std::string_view name) {
    if (const auto it = Sprites().find(name); it != Sprites().end()) {
        if (!IsWaiting(*it->second)) return 0;
        // The pending texture has no pixels to count, so the size comes from the rect: 120 x 80
        // gives 9600.
        const RectF& rect = it->second->Rect();
        return static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
    }
    const auto painter = Painters().find(name);
    if (painter == Painters().end() || !painter->second.shape) return std::nullopt;
    const SpriteShape& shape = *painter->second.shape;
    return static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.height);
}

bool SpriteCache::Has(const std::string_view name) {
    // Nothing is painted or decoded for the answer, so Get may still give nullptr for a name found
    // here.
    return Sprites().contains(name) || Painters().contains(name) ||
           Resources::FilePath("Sprites/" + std::string(name) + ".png").has_value();
}

void SpriteCache::Register(std::string name, SpritePtr sprite) {
    // Has to come before name is moved from. A sprite given ready-made needs no queued painting.
    PaintQueue::Remove(name);
    Sprites().insert_or_assign(std::move(name), std::move(sprite));
}

void SpriteCache::RegisterPainter(std::string name, std::function<SpritePtr()> painter, std::string version,
                                  std::optional<SpriteShape> shape) {
    ForgetUnlessWaiting(Sprites(), name);
    // Rows of the old painter must not be joined with rows of the new one, so the next band starts
    // again at row 0.
    Partial().erase(name);
    std::function<std::string()> versionOf;
    // With no version the function stays unset, which keeps the picture out of the stores.
    if (!version.empty()) versionOf = [version = std::move(version)] { return version; };
    Painters().insert_or_assign(std::move(name), Painter{std::move(painter), std::move(versionOf), shape, {}});
}

void SpriteCache::RegisterCanvasPainter(std::string name, const SpriteShape shape,
                                        std::function<void(PixelCanvas&)> paint, std::string version) {
    // Paints all rows in one go, for when the picture is not made in bands. It holds its own copy
    // of paint, so the move into the canvas field below leaves it intact.
    auto whole = [name, shape, paint] {
        PixelImage image(shape.width, shape.height);
        PixelCanvas canvas(image);
        paint(canvas);
        return ShapedSprite(name, shape, std::move(image));
    };
    RegisterPainter(name, std::move(whole), std::move(version), shape);
    // Set after RegisterPainter, which puts in a new Painter with an empty canvas.
    Painters().find(name)->second.canvas = std::move(paint);
}

std::vector<std::string> SpriteCache::PainterNames() {
    std::vector<std::string> names;
    names.reserve(Painters().size());
    for (const auto& entry : Painters()) names.push_back(entry.first);
    return names;
}

void SpriteCache::RegisterVersionedPainter(std::string name, std::function<SpritePtr()> painter,
                                           std::function<std::string()> version) {
    ForgetUnlessWaiting(Sprites(), name);
    // With no shape stated, a name not yet in the sprite map is made at once by Get, even while
    // painting is deferred.
    Painters().insert_or_assign(std::move(name), Painter{std::move(painter), std::move(version), std::nullopt, {}});
}

// Sprites held elsewhere live on, and both picture stores stay set.
void SpriteCache::Clear() {
    Sprites().clear();
    Partial().clear();
    Painters().clear();
    PaintQueue::Clear();
}

} // namespace lumora
