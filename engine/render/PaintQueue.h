#pragma once
// Pictures painted behind a loading screen, a few a frame, instead of inside
// the frame that first asks for them.
//
// While painting is deferred, the sprite cache answers a picture that must be
// painted (no picture store holds it) and whose painter states its shape at
// once: a sprite of that shape whose texture is pending, so layout sees its
// real size and drawing shows nothing of it. Its painting waits here, in the
// order asked, before pictures queued ahead of their first use. The pump, run
// after every frame of each scene it is installed in, makes them in order
// within the frame's budget of pixels, each in one step: a sprite goes
// from nothing to its whole picture, and holders keep the same sprite. Once
// deferral stops, every later ask paints at once and the next pump makes
// whatever still waits. The budget counts pixels, not time, so a headless run
// paints the same pictures in the same frames on every machine.
#include <cstddef>
#include <string>
#include <string_view>

namespace lumora {

class Scene;

class PaintQueue {
public:
    // Defers painting; each frame's pump makes pictures while they fit in
    // `pixelsPerFrame` pixels (a picture is never split: a larger one, or one
    // whose size is known only once painted, is made alone in its frame; 0
    // makes none for now). Again: a new budget.
    static void Defer(std::size_t pixelsPerFrame);
    // Later asks paint at once; the next pump makes what still waits.
    static void StopDeferring();
    // True while deferred, outside a PaintingAtOnce scope.
    [[nodiscard]] static bool Deferring();
    // Queues a picture to be made ahead of its first use (read when a store
    // holds it, else painted), deferred or not; the pump makes it.
    static void PaintLater(std::string_view name);
    // One frame's share: while deferred, pictures up to the budget; else all.
    // The number made.
    static int Pump();
    // Makes everything that waits, now.
    static void PaintAll();
    // Makes the next waiting picture whole, now (time to spare before the
    // first frame); false when none waits.
    static bool PaintNext();
    [[nodiscard]] static std::size_t Count();
    [[nodiscard]] static bool Contains(std::string_view name);
    // Runs Pump after each frame of `scene` (PostLateUpdate; once per scene).
    static void Install(Scene& scene);

    // Within its scope pictures are painted when asked, deferred or not: what
    // a loading screen itself shows.
    class PaintingAtOnce {
    public:
        PaintingAtOnce();
        ~PaintingAtOnce();
        PaintingAtOnce(const PaintingAtOnce&) = delete;
        PaintingAtOnce& operator=(const PaintingAtOnce&) = delete;
    };

private:
    friend class SpriteCache;
    static void Add(std::string name);
    static void Remove(std::string_view name);
    // Empties the queue and stops deferring (SpriteCache::Clear).
    static void Clear();
    [[nodiscard]] static const std::string& Next();
    static void PopNext();
    static std::size_t MakeNext();
};

} // namespace lumora
