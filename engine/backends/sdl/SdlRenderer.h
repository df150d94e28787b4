#pragma once
// IRenderer over an SDL_Renderer (a window's, or a software renderer on a
// surface). Textures are uploaded on first draw and re-uploaded after their
// version changes; uploads not drawn for a while are dropped.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/BandedSurface.h"
#include "engine/backends/sdl/SurfaceBlitter.h"
#include "engine/render/IRenderer.h"

namespace lumora {

class SdlRenderer final : public IRenderer {
public:
    // Does not own `renderer`; the frame is `width` x `height` logical pixels.
    SdlRenderer(SDL_Renderer* renderer, int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    [[nodiscard]] int Width() const override { return m_Width; }
    [[nodiscard]] int Height() const override { return m_Height; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawQuad(const QuadDraw& quad) override;
    void FillRect(const RectF& rect, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, Color color, float width) override;
    void PushClip(const RectI& rect) override;
    void PopClip() override;
    [[nodiscard]] std::optional<PixelImage> ReadPixels() override;
    [[nodiscard]] FrameStats Stats() const override { return m_LastStats; }

    // Whether EndFrame presents (windows) or leaves the pixels in place (software target).
    void SetPresentOnEnd(bool present) { m_PresentOnEnd = present; }
    // Software targets: textured quads are mapped straight into this surface
    // (ARGB8888, the renderer's own target) instead of through SDL's copies,
    // queued and drawn in bands of rows on `workers` (none: on the caller)
    // when the frame ends or anything else needs the pixels.
    void SetDirectSurface(SDL_Surface* surface, BandWorkers* workers = nullptr);
    // Draws everything queued; the surface then holds the frame so far.
    void Flush();
    // A window shows the frame letterboxed: bars are cleared black, the frame in its colour.
    void SetLetterboxed(bool letterboxed) { m_Letterboxed = letterboxed; }
    [[nodiscard]] SDL_Renderer* Native() const { return m_Renderer; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        ArgbImage argb; // direct-surface mode
        bool converted = false;
        // Small pictures (glyphs) drawn in a few colours keep tinted copies: untinted draws are faster.
        std::vector<std::pair<std::uint32_t, ArgbImage>> tinted;
    };
    SDL_Texture* TextureFor(const Texture& texture);
    // Direct-surface mode: the texture's picture, converted again after its version changes; null when empty.
    Upload* DirectUpload(const Texture& texture);
    const ArgbImage* TintedCopy(Upload& upload, std::uint32_t key, Color tint);
    void DrawDirect(const QuadDraw& quad);
    void DrawDirectWith(const ArgbImage& source, const QuadDraw& quad);
    void ApplyClip();
    void DropStaleUploads();

    SDL_Renderer* m_Renderer;
    int m_Width;
    int m_Height;
    const bool m_RgbaTextures; // uploads need no conversion
    bool m_PresentOnEnd = true;
    bool m_Letterboxed = false;
    std::unordered_map<std::uint64_t, Upload> m_Uploads;
    SDL_Texture* m_White = nullptr;
    ArgbImage m_WhiteArgb;
    std::unique_ptr<BandedSurface> m_Direct;
    std::vector<RectI> m_Clips;
    std::uint64_t m_Frame = 0;
    FrameStats m_Stats;
    FrameStats m_LastStats;
};

} // namespace lumora
