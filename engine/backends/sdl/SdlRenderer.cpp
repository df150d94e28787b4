/*
 * Draws quads, rectangles and lines in one of two ways. Without a direct surface everything goes
 * through SDL, with textures uploaded by id. With one, DrawQuad queues its quads in m_Direct until
 * Flush, while FillRect and thin lines still go through SDL. Both ways write the same pixels, so
 * an SDL draw flushes the queue first, and Flush makes SDL finish before the queue is drawn; that
 * keeps the draw order. BeginFrame and EndFrame bracket a frame: they advance the counter that
 * ages uploads, reset the clips and publish the statistics.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace lumora {
namespace {

// Textures not drawn for this many frames give their GPU copy back.
constexpr std::uint64_t kStaleFrames = 300;

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
Uint8 ToByte(const float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A GPU renderer takes our RGBA pictures as they are; SDL's own software
// renderer blits ARGB8888 fastest, so for it they are converted once at upload.
bool TakesRgbaTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be queried is treated like the software one: converting costs time
    // but does not depend on RGBA support.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) return true;
    }
    return false;
}

// Returns a texture the caller must destroy, or nullptr after logging. The converted copy has
// tightly packed rows, so its pitch is the width times 4 bytes: 64 pixels make 256 bytes.
SDL_Texture* CreateSdlTexture(SDL_Renderer* renderer, const PixelImage& pixels, const TextureFilter filter,
                              const bool rgba) {
    const Uint32 format = rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
    if (texture == nullptr) {
        Log::Error(std::string("SdlRenderer: cannot create texture: ") + SDL_GetError());
        return nullptr;
    }
    if (rgba) {
        SDL_UpdateTexture(texture, nullptr, pixels.Data(), pixels.Pitch());
    } else {
        std::vector<Uint32> converted(static_cast<std::size_t>(pixels.Width()) * static_cast<std::size_t>(pixels.Height()));
        SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(), pixels.Pitch(),
                          SDL_PIXELFORMAT_ARGB8888, converted.data(), pixels.Width() * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), pixels.Width() * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, filter == TextureFilter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const int width, const int height)
    : m_Renderer(renderer), m_Width(width), m_Height(height), m_RgbaTextures(TakesRgbaTextures(renderer)) {
    // Quads without a texture stretch this one white pixel, so their tint becomes their colour.
    // Both forms are made because SetDirectSurface can switch the drawing mode later.
    const PixelImage white(1, 1, {255, 255, 255, 255});
    m_White = CreateSdlTexture(m_Renderer, white, TextureFilter::Nearest, m_RgbaTextures);
    m_WhiteArgb = ToArgb(white);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// The SDL renderer must still exist here, because destroying it takes its textures along.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, upload] : m_Uploads) SDL_DestroyTexture(upload.texture);
    if (m_White != nullptr) SDL_DestroyTexture(m_White);
}

// Finds or creates the entry for the texture's id and marks it as drawn in this frame, which keeps
// DropStaleUploads away from it. A changed version replaces the SDL texture; an empty picture
// gives nullptr and DrawQuad then draws nothing.
SDL_Texture* SdlRenderer::TextureFor(const Texture& texture) {
    Upload& upload = m_Uploads[texture.Id()];
    upload.lastFrame = m_Frame;
    if (upload.texture != nullptr && upload.version == texture.Version()) return upload.texture;
    if (upload.texture != nullptr) SDL_DestroyTexture(upload.texture);
    upload.texture = texture.Pixels().Empty() ? nullptr : CreateSdlTexture(m_Renderer, texture.Pixels(), texture.Filter(), m_RgbaTextures);
    upload.version = texture.Version();
    ++m_Stats.uploads;
    return upload.texture;
}

SdlRenderer::Upload* SdlRenderer::DirectUpload(const Texture& texture) {
    // References into an unordered_map survive later insertions, so the pictures that queued quads
    // point at stay in place while other textures are added.
    Upload& upload = m_Uploads[texture.Id()];
    upload.lastFrame = m_Frame;
    // A new entry starts with version 0, which a texture could have as well, so the version alone
    // cannot tell that nothing was converted yet.
    if (upload.version != texture.Version() || !upload.converted) {
        if (upload.converted) Flush(); // queued quads may still read the old picture
        upload.argb = ToArgb(texture.Pixels());
        upload.tinted.clear();
        upload.version = texture.Version();
        upload.converted = true;
        ++m_Stats.uploads;
    }
    return upload.argb.Empty() ? nullptr : &upload;
}

// Returns a copy of the picture with the tint already applied, or nullptr when the caller has to
// tint while drawing. The size limit is 9216 texels: a 96x96 picture may have copies, a 97x96 one
// (9312) may not. The first four tints get a copy each, and a fifth gets none until a new version
// of the picture clears the list.
const ArgbImage* SdlRenderer::TintedCopy(Upload& upload, const std::uint32_t key, const Color tint) {
    constexpr int kSmallTexels = 96 * 96;
    constexpr std::size_t kTintsPerTexture = 4;
    if (upload.argb.Width() * upload.argb.Height() > kSmallTexels) return nullptr;
    for (const auto& [packed, image] : upload.tinted) {
        if (packed == key) return &image;
    }
    if (upload.tinted.size() >= kTintsPerTexture) return nullptr; // a fading colour: tint while drawing
    upload.tinted.reserve(kTintsPerTexture); // never moves: queued quads point at the copies
    upload.tinted.emplace_back(key, Tinted(upload.argb, tint));
    return &upload.tinted.back().second;
}

void SdlRenderer::DrawDirect(const QuadDraw& quad) {
    if (quad.texture == nullptr) {
        DrawDirectWith(m_WhiteArgb, quad);
        return;
    }
    Upload* upload = DirectUpload(*quad.texture);
    if (upload == nullptr) return;
    const std::uint32_t key = PackTint(quad.tint);
    if (key != 0xFFFFFFFFu) {
        if (const ArgbImage* ready = TintedCopy(*upload, key, quad.tint)) {
            QuadDraw plain = quad;
            // The tint is already in the copy; leaving it on the quad would apply it twice.
            plain.tint = {1.0f, 1.0f, 1.0f, 1.0f};
            DrawDirectWith(*ready, plain);
            return;
        }
    }
    DrawDirectWith(upload->argb, quad);
}

// The clip in force now is handed over with the quad, so later PushClip and PopClip calls need no
// flush. Negative sizes become 0 and leave nothing to draw in.
void SdlRenderer::DrawDirectWith(const ArgbImage& source, const QuadDraw& quad) {
    SDL_Rect clip{0, 0, m_Direct->Surface()->w, m_Direct->Surface()->h};
    if (!m_Clips.empty()) {
        const RectI& c = m_Clips.back();
        clip = {c.x, c.y, std::max(0, c.w), std::max(0, c.h)};
    }
    if (m_Direct->Add(source, quad, clip)) ++m_Stats.quads;
}

void SdlRenderer::SetDirectSurface(SDL_Surface* surface, BandWorkers* workers) {
    // Quads still queued were meant for the old surface, so they are drawn before it is replaced.
    // A null surface returns to drawing through SDL.
    Flush();
    m_Direct = surface != nullptr ? std::make_unique<BandedSurface>(surface, workers) : nullptr;
}

void SdlRenderer::Flush() {
    if (m_Direct == nullptr || !m_Direct->Pending()) return;
    SDL_RenderFlush(m_Renderer); // SDL's draws were made before the queued ones
    m_Direct->Flush();
}

void SdlRenderer::DropStaleUploads() {
    for (auto it = m_Uploads.begin(); it != m_Uploads.end();) {
        // An upload last drawn in frame 100 has age 260 at the check in frame 360 and stays; at
        // the check in frame 420 its age is 320 and it goes.
        if (m_Frame - it->second.lastFrame > kStaleFrames) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = m_Uploads.erase(it); // also drops the direct-surface copy
        } else {
            ++it;
        }
    }
}

void SdlRenderer::BeginFrame(const Color clear) {
    ++m_Frame;
    m_Stats = {};
    // A clip left over from the previous frame must not cut into this one or limit the clear.
    m_Clips.clear();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    if (m_Direct != nullptr) {
        Flush(); // whatever was drawn after the last frame ended
        // Packs the colour as ARGB8888, alpha in the top byte: opaque red is 0xFFFF0000.
        m_Direct->Clear((std::uint32_t{ToByte(clear.a)} << 24) | (std::uint32_t{ToByte(clear.r)} << 16) |
                        (std::uint32_t{ToByte(clear.g)} << 8) | ToByte(clear.b));
        return;
    }
    if (!m_Letterboxed) {
        SDL_SetRenderDrawColor(m_Renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderClear(m_Renderer);
        return;
    }
    // Black outside the frame (letterbox bars), then the frame's own colour.
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    // With blending on, a clear colour with alpha below 1 would mix with the black just drawn.
    // Blending is turned on again afterwards, because FillRect and DrawLine rely on it without
    // setting it.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    const SDL_Rect all{0, 0, m_Width, m_Height};
    SDL_RenderFillRect(m_Renderer, &all);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::EndFrame() {
    Flush();
    // Stats() reads this copy, so during a frame it still reports the last finished one.
    m_LastStats = m_Stats;
    if (m_PresentOnEnd) {
        // Timed apart: a GPU driver does most of its work here (and a software GL
        // compiles its shaders on the first frames), beyond the game's reach.
        const Uint64 begin = SDL_GetPerformanceCounter();
        SDL_RenderPresent(m_Renderer);
        m_LastStats.presentMs = static_cast<double>(SDL_GetPerformanceCounter() - begin) * 1000.0 /
                                static_cast<double>(SDL_GetPerformanceFrequency());
    } else {
        SDL_RenderFlush(m_Renderer); // the target holds the whole frame from here on
    }
    // Comes after Flush, so no queued quad points at a picture that is dropped here.
    if (m_Frame % 60 == 0) DropStaleUploads();
}

void SdlRenderer::DrawQuad(const QuadDraw& quad) {
    if (quad.size.x <= 0.0f || quad.size.y <= 0.0f || quad.tint.a <= 0.0f) return;
    if (m_Direct != nullptr) {
        DrawDirect(quad);
        return;
    }
    SDL_Texture* texture = quad.texture != nullptr ? TextureFor(*quad.texture) : m_White;
    if (texture == nullptr) return;

    SDL_Rect source{};
    const SDL_Rect* sourcePtr = nullptr;
    // An empty source rectangle stands for the whole texture, which SDL takes as a null pointer.
    if (quad.texture != nullptr && !quad.source.Empty()) {
        // Source edges are rounded to whole texels, and at least one is kept: a width of 0.3
        // rounds to 0, which would draw nothing.
        source = {static_cast<int>(std::lround(quad.source.x)), static_cast<int>(std::lround(quad.source.y)),
                  std::max(1, static_cast<int>(std::lround(quad.source.w))),
                  std::max(1, static_cast<int>(std::lround(quad.source.h)))};
        sourcePtr = &source;
    }
    // The pivot is a fraction of the size and lands on `position`: position (100, 50), size 40x20
    // and pivot (0.5, 0.5) put the top left corner at (80, 40).
    const SDL_FRect dest{quad.position.x - quad.pivot.x * quad.size.x, quad.position.y - quad.pivot.y * quad.size.y,
                         quad.size.x, quad.size.y};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);

    // The modulation stays on the texture, which other quads share, so it is set for each draw,
    // white included.
    SDL_SetTextureColorMod(texture, ToByte(quad.tint.r), ToByte(quad.tint.g), ToByte(quad.tint.b));
    SDL_SetTextureAlphaMod(texture, ToByte(quad.tint.a));
    if (quad.rotation == 0.0f && flip == 0) {
        SDL_RenderCopyF(m_Renderer, texture, sourcePtr, &dest);
    } else {
        // SDL turns clockwise; our rotation is counter-clockwise on screen.
        const SDL_FPoint centre{quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
        // SDL measures the centre from the top left corner of `dest`, so the quad turns around its
        // `position`.
        SDL_RenderCopyExF(m_Renderer, texture, sourcePtr, &dest, -static_cast<double>(quad.rotation), &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++m_Stats.quads;
}

void SdlRenderer::FillRect(const RectF& rect, const Color color) {
    if (rect.Empty() || color.a <= 0.0f) return;
    Flush(); // SDL draws this one: the quads before it land first
    SDL_SetRenderDrawColor(m_Renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(m_Renderer, &r);
    ++m_Stats.quads;
}

void SdlRenderer::DrawLine(const Vec2 from, const Vec2 to, const Color color, const float width) {
    if (color.a <= 0.0f) return;
    if (width <= 1.0f) {
        Flush();
        SDL_SetRenderDrawColor(m_Renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        SDL_RenderDrawLineF(m_Renderer, from.x, from.y, to.x, to.y);
        ++m_Stats.quads;
        return;
    }
    // A thick line is a rotated quad from `from` along the segment.
    const Vec2 d = to - from;
    QuadDraw quad;
    // From (10, 10) to (10, 30) with width 4 gives a 20x4 quad with rotation -90, which DrawQuad
    // passes to SDL as 90 clockwise, so it points down. The pivot (0, 0.5) spreads the thickness
    // evenly on both sides of the segment.
    quad.position = from;
    quad.size = {d.Length(), width};
    quad.pivot = {0.0f, 0.5f};
    quad.rotation = -std::atan2(d.y, d.x) * kRadToDeg; // y down on screen
    quad.tint = color;
    DrawQuad(quad);
}

void SdlRenderer::PushClip(const RectI& rect) {
    // Each entry is already cut to the one below it, so a nested clip cannot widen its parent and
    // only the top entry has to be applied.
    m_Clips.push_back(m_Clips.empty() ? rect : Intersect(m_Clips.back(), rect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // A pop without a matching push leaves the stack empty and drawing unclipped.
    if (!m_Clips.empty()) m_Clips.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (m_Clips.empty()) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const RectI& c = m_Clips.back();
    // SDL reads an empty clip rectangle as "no clip"; a 0-size clip must hide everything.
    const SDL_Rect r = c.Empty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(m_Renderer, &r);
}

// Reads the whole output of the renderer, whose size can differ from Width() and Height(). Queued
// quads are drawn first, as SDL does not know of them.
std::optional<PixelImage> SdlRenderer::ReadPixels() {
    Flush();
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &w, &h) != 0 || w <= 0 || h <= 0) return std::nullopt;
    PixelImage image(w, h);
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        Log::Error(std::string("SdlRenderer: cannot read pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

} // namespace lumora
