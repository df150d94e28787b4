#pragma once
// A picture in the UI: a sprite (or a plain colour without one) drawn over
// the element's rectangle as it is (Simple), as a nine-slice with unstretched
// borders (Sliced), or cut to a fill amount (Filled: horizontal, vertical, or
// a radial sweep of the full circle).
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace lumora {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 /
// Top 1; Radial360 Bottom 0 / Right 1 / Top 2 / Left 3.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// One drawn quad: where in the element's local space, and which part of the texture.
struct ImagePiece {
    UiRect local;
    RectF source; // texture pixels, origin top-left; empty = the whole texture
    const Texture* texture = nullptr;
};

class Image : public Graphic {
public:
    // Canvas units per sprite pixel at 100 pixels per unit.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    Image();
    ~Image() override;

    [[nodiscard]] const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);
    [[nodiscard]] ImageType Type() const { return m_Type; }
    void SetType(const ImageType type) { m_Type = type; }
    [[nodiscard]] FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(const FillMethod method) { m_FillMethod = method; }
    [[nodiscard]] int GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    // Clamped to [0, 1].
    [[nodiscard]] float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(const bool clockwise) { m_FillClockwise = clockwise; }
    [[nodiscard]] bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(const bool fill) { m_FillCenter = fill; }
    [[nodiscard]] bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(const bool preserve) { m_PreserveAspect = preserve; }
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // The sprite's size in canvas units (zero without a sprite).
    [[nodiscard]] Vec2 NativeSize() const;
    // Sizes the element to the sprite.
    void SetNativeSize();

    // The quads this image draws now.
    [[nodiscard]] std::vector<ImagePiece> Pieces();
    void Draw(const UiDrawContext& context) override;

protected:
    // Last step of Pieces: images that draw their own shape replace the quads.
    virtual void ModifyPieces(std::vector<ImagePiece>& /*pieces*/, const UiRect& /*rect*/) {}

private:
    [[nodiscard]] float CanvasUnitsPerPixel() const;
    [[nodiscard]] UiRect DrawRect() const;
    void AddSimple(std::vector<ImagePiece>& out, const UiRect& rect) const;
    void AddSliced(std::vector<ImagePiece>& out, const UiRect& rect) const;
    void AddFilled(std::vector<ImagePiece>& out, const UiRect& rect);

    SpritePtr m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1.0f;

    // The radial fill is drawn from a masked copy of the sprite, remade when the fill changes.
    struct RadialCache;
    std::unique_ptr<RadialCache> m_Radial;
};

} // namespace lumora
