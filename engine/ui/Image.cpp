/*
 * Turns an image's sprite, type and fill settings into textured quads and draws them. Draw asks
 * Pieces for fresh quads each time; Pieces fits the rectangle, hands it to the builder for the
 * type and lets ModifyPieces have the last word. Local rectangles have y running up while sprite
 * rectangles count texture rows downwards, so vertical cuts are mirrored between the two. Only a
 * partial radial fill keeps a result between draws: a masked texture in m_Radial, remade when one
 * of its inputs changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/RadialMask.h"

namespace lumora {
namespace {
// Fill changes finer than this do not remake the radial picture.
constexpr float kRadialSteps = 720.0f;
constexpr int kPlainRadialSize = 64;
} // namespace

// The masked texture together with the inputs it was made from. The sprite is held only to compare
// its address, so the cache does not keep it alive.
struct Image::RadialCache {
    const Sprite* sprite = nullptr;
    std::uint64_t textureVersion = 0;
    int step = -1;
    int origin = 0;
    bool clockwise = true;
    TexturePtr texture;
};

// Defined here, where RadialCache is complete: the unique_ptr to it cannot be destroyed from the
// header's forward declaration.
Image::Image() = default;
Image::~Image() = default;

void Image::SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }

// There is no upper cap. Horizontal and vertical fills test only for origin 1, so any other value
// acts as left or bottom.
void Image::SetFillOrigin(const int origin) { m_FillOrigin = std::max(0, origin); }

void Image::SetFillAmount(const float amount) { m_FillAmount = Clamp(amount, 0.0f, 1.0f); }

// CanvasUnitsPerPixel divides by the multiplier, so zero and negative values fall back to 1.
void Image::SetPixelsPerUnitMultiplier(const float multiplier) {
    m_PixelsPerUnitMultiplier = multiplier > 0.0f ? multiplier : 1.0f;
}

// Scales the slice borders only. At 200 pixels per unit and multiplier 1 this is 0.5, so a 20
// pixel border is drawn 10 units wide.
float Image::CanvasUnitsPerPixel() const {
    if (!m_Sprite) return 1.0f;
    return kReferencePixelsPerUnit / (m_Sprite->PixelsPerUnit() * m_PixelsPerUnitMultiplier);
}

// Leaves the multiplier out, as that changes borders and not the picture's size: 300x150 pixels at
// 200 per unit give 150x75.
Vec2 Image::NativeSize() const {
    if (!m_Sprite) return {};
    const float unit = kReferencePixelsPerUnit / m_Sprite->PixelsPerUnit();
    return {m_Sprite->Rect().w * unit, m_Sprite->Rect().h * unit};
}

void Image::SetNativeSize() {
    if (!m_Sprite) return;
    RectTransform& rect = Rect();
    // Bringing the anchors together first makes the size delta the whole size, not an addition to
    // a stretched one.
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

// The element's rectangle, fitted to the sprite's aspect when asked.
UiRect Image::DrawRect() const {
    UiRect r = Rect().Rect();
    if (!m_PreserveAspect || !m_Sprite || m_Type == ImageType::Sliced) return r;
    const float spriteAspect = m_Sprite->Rect().h > 0.0f ? m_Sprite->Rect().w / m_Sprite->Rect().h : 1.0f;
    if (r.height <= 0.0f || spriteAspect <= 0.0f) return r;
    const float rectAspect = r.width / r.height;
    // The sprite is fitted inside and centred. In a 200x100 rectangle, aspect 4 gives height 50
    // with y moved by 25; aspect 1 gives width 100 with x moved by 50.
    if (spriteAspect > rectAspect) {
        const float h = r.width / spriteAspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    } else {
        const float w = r.height * spriteAspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    }
    return r;
}

// Without a sprite the quad has no texture and an empty source, which leaves a plain coloured
// rectangle.
void Image::AddSimple(std::vector<ImagePiece>& out, const UiRect& rect) const {
    const Texture* texture = m_Sprite ? m_Sprite->GetTexture().get() : nullptr;
    const RectF source = m_Sprite ? m_Sprite->Rect() : RectF{};
    out.push_back({rect, source, texture});
}

void Image::AddSliced(std::vector<ImagePiece>& out, const UiRect& rect) const {
    if (!m_Sprite || !m_Sprite->Border().Any()) {
        AddSimple(out, rect);
        return;
    }
    const SpriteBorder& b = m_Sprite->Border();
    const RectF s = m_Sprite->Rect();
    const float unit = CanvasUnitsPerPixel();
    float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
    // Borders wider than the rectangle shrink together.
    if (left + right > rect.width && left + right > 0.0f) {
        // Only the drawn bands shrink; the source bands keep their full pixels. Borders of 30 and
        // 30 in a width of 40 become 20 and 20, leaving no middle column.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bottom, rect.YMax() - top, rect.YMax()};
    // Texture rows run down: the bottom band is at the end of the sprite rectangle.
    const float us[4] = {s.x, s.x + b.left, s.x + s.w - b.right, s.x + s.w};
    // Runs against ys so that equal indices meet at the same edge. With s.y 0, height 100, bottom
    // 10 and top 20 this is 100, 90, 20, 0, and row 0 reads 10 rows from 90.
    const float vs[4] = {s.y + s.h, s.y + s.h - b.bottom, s.y + b.top, s.y};
    const Texture* texture = m_Sprite->GetTexture().get();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !m_FillCenter) continue;
            const UiRect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const RectF source{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            // A side without a border makes an empty band. It must be skipped, since an empty
            // source would stand for the whole texture.
            if (local.width <= 0.0f || local.height <= 0.0f || source.w <= 0.0f || source.h <= 0.0f) continue;
            out.push_back({local, source, texture});
        }
    }
}

// Cuts the picture instead of squeezing it: the straight fills shorten the quad and its source by
// the same share. It is not const because the radial fill may remake its cache.
void Image::AddFilled(std::vector<ImagePiece>& out, const UiRect& rect) {
    const float f = m_FillAmount;
    if (f <= 0.0f) return;
    const Texture* texture = m_Sprite ? m_Sprite->GetTexture().get() : nullptr;
    const RectF s = m_Sprite ? m_Sprite->Rect() : RectF{};
    const bool hasSource = m_Sprite != nullptr;
    switch (m_FillMethod) {
        case FillMethod::Horizontal: {
            const bool fromRight = m_FillOrigin == static_cast<int>(FillOrigin::Right);
            UiRect local = rect;
            local.width = rect.width * f;
            // From the right, the quad keeps its right edge: width 200 at 0.25 becomes 50 wide,
            // moved by 150. The source moves alike.
            if (fromRight) local.x = rect.XMax() - local.width;
            RectF source = s;
            if (hasSource) {
                source.w = s.w * f;
                if (fromRight) source.x = s.x + s.w - source.w;
            }
            out.push_back({local, source, texture});
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = m_FillOrigin == static_cast<int>(FillOrigin::Top);
            UiRect local = rect;
            local.height = rect.height * f;
            if (fromTop) local.y = rect.YMax() - local.height;
            RectF source = s;
            if (hasSource) {
                source.h = s.h * f;
                if (!fromTop) source.y = s.y + s.h - source.h; // the bottom of the picture
            }
            out.push_back({local, source, texture});
            return;
        }
        case FillMethod::Radial360: break;
    }
    // A full circle needs no mask, so the sprite is drawn directly.
    if (f >= 1.0f) {
        AddSimple(out, rect);
        return;
    }
    if (texture != nullptr && texture->IsPending()) return; // nothing to mask yet: drawn once painted
    // One step is half a degree. Fills of 0.25 and 0.2503 both round to step 180 and share one
    // masked texture.
    const int step = static_cast<int>(std::lround(f * kRadialSteps));
    if (!m_Radial) m_Radial = std::make_unique<RadialCache>();
    RadialCache& cache = *m_Radial;
    // The version catches a texture whose pixels changed while the sprite stayed the same.
    const std::uint64_t version = texture != nullptr ? texture->Version() : 0;
    if (!cache.texture || cache.sprite != m_Sprite.get() || cache.textureVersion != version || cache.step != step ||
        cache.origin != m_FillOrigin || cache.clockwise != m_FillClockwise) {
        const RadialSweep sweep{static_cast<float>(step) / kRadialSteps, m_FillOrigin, m_FillClockwise};
        PixelImage pixels = texture != nullptr ? MaskRadial(texture->Pixels(), s, sweep)
                                               : MaskRadial(PixelImage(kPlainRadialSize, kPlainRadialSize,
                                                                       Rgba8{255, 255, 255, 255}),
                                                            {}, sweep);
        // A picture of the same size goes into the existing texture, so an animated fill does not
        // create a new one at each step.
        if (cache.texture && cache.texture->Width() == pixels.Width() && cache.texture->Height() == pixels.Height()) {
            cache.texture->Update(std::move(pixels));
        } else {
            cache.texture = Texture::FromPixels(std::move(pixels), "radial fill");
        }
        cache.sprite = m_Sprite.get();
        cache.textureVersion = version;
        cache.step = step;
        cache.origin = m_FillOrigin;
        cache.clockwise = m_FillClockwise;
    }
    // The masked texture is drawn whole, hence the empty source. The piece only borrows it from
    // the cache.
    out.push_back({rect, RectF{}, cache.texture.get()});
}

// The pieces hold raw texture pointers, so use them before the sprite or the fill changes.
std::vector<ImagePiece> Image::Pieces() {
    std::vector<ImagePiece> pieces;
    const UiRect rect = DrawRect();
    switch (m_Type) {
        case ImageType::Simple: AddSimple(pieces, rect); break;
        case ImageType::Sliced: AddSliced(pieces, rect); break;
        case ImageType::Filled: AddFilled(pieces, rect); break;
    }
    ModifyPieces(pieces, rect);
    return pieces;
}

void Image::Draw(const UiDrawContext& context) {
    const Color color = DrawColor();
    for (const ImagePiece& piece : Pieces()) DrawUiPiece(context, GetObject(), piece.local, piece.texture, piece.source, color);
}

} // namespace lumora
