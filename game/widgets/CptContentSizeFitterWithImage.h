#pragma once
// A label beside an optional icon that grows with its text until it would
// overflow its container (`rectParent`, less `paddingX` on each side and the
// icon), then keeps that width and lets the font shrink (best fit) instead.
// Sits on the label's object.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lumora {

class CptContentSizeFitterWithImage : public ContentSizeFitter {
public:
    Ref<Text> text;
    Ref<RectTransform> rectParent;
    Ref<Image> childImage;
    float paddingX = 5.0f;
    float snapToImage = 0.0f;        // gap between the icon and the text, measured at creation
    Vec2 iniAnchoredPosition{};      // the label's place while the icon shows

    // Fits to the new text from scratch (preferred width, best fit off).
    void SetValue(std::string str);
    void SetActiveChildImage(bool active);

    [[nodiscard]] Vec2 iniAnchoredPosition_WithoutImage() const { return {0.0f, iniAnchoredPosition.y}; }
    [[nodiscard]] float maxTextSize() const;
    [[nodiscard]] bool IsOverSize() const;

    void Awake() override;

protected:
    void OnRectSizeChanged() override;

private:
    [[nodiscard]] bool ImageShown() const;
    [[nodiscard]] RectTransform* Label() const;
};

} // namespace lumora
