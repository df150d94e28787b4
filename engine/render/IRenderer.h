#pragma once
// The drawing interface that backends implement (SDL window, SDL software
// target, later Android). Coordinates are frame pixels: origin at the
// top-left corner of the frame, y down, frame size = Screen::Width() x
// Screen::Height(). Draws are painted in call order ("painter's order").
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace lumora {

// One textured (or, without texture, solid) quad.
struct QuadDraw {
    const Texture* texture = nullptr;
    // Texture pixels to draw (nine-slice pieces, fill amounts); empty = whole texture.
    RectF source{};
    // Where the pivot lands, frame pixels.
    Vec2 position{};
    // Size on the frame, pixels.
    Vec2 size{};
    // Normalised point of the quad, (0, 0) = top-left, (1, 1) = bottom-right.
    Vec2 pivot{0.5f, 0.5f};
    // Degrees, counter-clockwise as seen on screen, about the pivot.
    float rotation = 0.0f;
    // Multiplies the texture colour; alpha multiplies its alpha.
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
};

// One line of text: glyphs of `font` placed from the pen position along the baseline.
struct TextRun {
    FontHandle font{};
    std::string_view utf8;
    // Left end of the baseline, frame pixels.
    Vec2 baseline{};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Extra scale over the font's pixel size (1 = as loaded).
    float scale = 1.0f;
};

struct FrameStats {
    int quads = 0;
    int uploads = 0;
    // Time the window's driver took to show the frame (0 where nothing is shown).
    double presentMs = 0.0;
};

class IRenderer {
public:
    virtual ~IRenderer() = default;

    // Frame size in pixels (the logical frame, not the window).
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;

    // Starts a frame cleared to `clear`; the clip stack is emptied.
    virtual void BeginFrame(Color clear) = 0;
    // Finishes the frame (a window presents it).
    virtual void EndFrame() = 0;

    virtual void DrawQuad(const QuadDraw& quad) = 0;
    virtual void FillRect(const RectF& rect, Color color) = 0;
    virtual void DrawLine(Vec2 from, Vec2 to, Color color, float width = 1.0f) = 0;
    // Draws through the font provider's glyphs (see Fonts); returns the pen advance in pixels.
    virtual float DrawText(const TextRun& run);

    // Clip rectangles nest: each push intersects with the current clip.
    virtual void PushClip(const RectI& rect) = 0;
    virtual void PopClip() = 0;

    // The pixels of the finished frame, where the backend can read them back.
    [[nodiscard]] virtual std::optional<PixelImage> ReadPixels() { return std::nullopt; }
    [[nodiscard]] virtual FrameStats Stats() const { return {}; }
};

} // namespace lumora
