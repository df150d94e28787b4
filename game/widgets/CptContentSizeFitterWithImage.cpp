/*
 * Fits a label's width to its text and moves it depending on whether the icon shows. Awake() must
 * measure the icon gap and the label's place first, because maxTextSize() and OnRectSizeChanged()
 * rely on them. SetValue() restarts the fitting for a new text; horizontalFit remembers whether
 * the label is still growing or already held at its limit.
 */
#include "game/widgets/CptContentSizeFitterWithImage.h"

#include "engine/core/Object.h"

namespace lumora {

RectTransform* CptContentSizeFitterWithImage::Label() const {
    const Text* label = text.Get();
    return label != nullptr ? &label->Rect() : nullptr;
}

bool CptContentSizeFitterWithImage::ImageShown() const {
    const Image* icon = childImage.Get();
    return icon != nullptr && icon->GetObject().ActiveSelf();
}

void CptContentSizeFitterWithImage::Awake() {
    if (!text) text = GetObject().GetComponent<Text>();
    if (const Image* icon = childImage.Get()) {
        const RectTransform& r = icon->Rect();
        snapToImage = r.Size().x - r.AnchoredPosition().x;
    }
    if (const RectTransform* label = Label()) iniAnchoredPosition = label->AnchoredPosition();
}

// A parent 200 wide, paddingX 5, an icon 30 wide and snapToImage 4 leave 200 - 10 - 34 = 156.
float CptContentSizeFitterWithImage::maxTextSize() const {
    const RectTransform* parent = rectParent.Get();
    float size = (parent != nullptr ? parent->Size().x : 0.0f) - 2.0f * paddingX;
    if (ImageShown()) size -= childImage->Rect().Size().x + snapToImage;
    return size;
}

bool CptContentSizeFitterWithImage::IsOverSize() const {
    const RectTransform* label = Label();
    return label != nullptr && label->Size().x > maxTextSize();
}

void CptContentSizeFitterWithImage::OnRectSizeChanged() {
    RectTransform* label = Label();
    if (label == nullptr) return;
    if (horizontalFit == FitMode::PreferredSize) {
        if (IsOverSize()) {
            label->SetSizeWithCurrentAnchors(false, maxTextSize());
            // Leaving PreferredSize makes later calls skip the width step, so the limit and best
            // fit stay until SetValue() sets the mode back.
            horizontalFit = FitMode::Unconstrained;
            text->SetBestFit(true);
        } else {
            label->SetSizeWithCurrentAnchors(false, text->PreferredWidth());
            text->SetBestFit(false);
        }
    }
    label->SetAnchoredPosition(ImageShown() ? iniAnchoredPosition : iniAnchoredPosition_WithoutImage());
}

void CptContentSizeFitterWithImage::SetValue(std::string str) {
    horizontalFit = FitMode::PreferredSize;
    if (Text* label = text.Get()) {
        label->SetBestFit(false);
        label->SetText(std::move(str));
    }
    ForceSizeCheck();
}

void CptContentSizeFitterWithImage::SetActiveChildImage(const bool active) {
    if (const Image* icon = childImage.Get()) icon->GetObject().SetActive(active);
    // Runs after the switch because ImageShown() decides both the width limit and the label's
    // position.
    OnRectSizeChanged();
}

} // namespace lumora
