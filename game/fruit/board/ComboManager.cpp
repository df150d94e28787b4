#include "game/fruit/board/ComboManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/board/ProcessComponent.h"

namespace lumora {
namespace {

Ref<ComboManager>& Known() {
    static Ref<ComboManager> known;
    return known;
}

// The word sits in the upper part of the screen: canvas units above the centre.
// The word's centre as a share of the screen's height from the bottom: high in
// the box on every shape, below the HUD's top bar even on squat screens.
constexpr float kWordHeightShare = 0.77f;
constexpr float kPopSeconds = 0.35f;
constexpr float kFadeSeconds = 0.25f;

} // namespace

ComboManager& ComboManager::Instance() {
    return ProcessComponent<ComboManager>::Get(Known(), "ComboManager", "ComboManager");
}

int ComboManager::PictureIndex(const int times, const int count) {
    if (count <= 0) return -1;
    const int index = times - 2;
    if (index >= count) return count - 1;
    // Counts below 2 have no picture of their own; the first one serves.
    return index < 0 ? 0 : index;
}

void ComboManager::Awake() {
    Known() = Ref<ComboManager>(this);
    if (flowerWordImages.empty()) flowerWordImages = BoardPictures::ComboWordSprites();
    if (timesImages.empty()) timesImages = BoardPictures::ComboTimesSprites();
    if (!flowerWordImage && m_WordImageHolder) flowerWordImage = m_WordImageHolder->GetComponent<Image>();
    EnsureWordDisplay();
}

void ComboManager::OnDestroy() {
    if (Known().Get() == this) Known().Reset();
}

void ComboManager::EnsureWordDisplay() {
    if (!flowerWordImage) {
        Object& canvasObject = Object::Create("FlowerWordCanvas", &GetObject());
        canvasObject.AddComponent<Canvas>().SetSortingOrder(kCanvasSortingOrder);
        Object& display = Object::Create("FlowerWord", &canvasObject);
        RectTransform& rect = display.AddComponent<RectTransform>();
        rect.SetAnchors({0.5f, kWordHeightShare}, {0.5f, kWordHeightShare});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        Image& image = display.AddComponent<Image>();
        image.SetRaycastTarget(false);
        flowerWordImage = Ref<Image>(&image);
    }
    flowerWordImage->GetObject().SetActive(false);
}

void ComboManager::ShowFlowerWord(const int times) {
    if (times == 0) return;
    const int index = PictureIndex(times, static_cast<int>(flowerWordImages.size()));
    Image* image = flowerWordImage.Get();
    if (index < 0 || image == nullptr) {
        Log::Error("ComboManager:ShowFlowerWord no word picture or image for " + std::to_string(times));
        return;
    }
    image->SetSprite(flowerWordImages[static_cast<std::size_t>(index)]);
    image->SetNativeSize();
    // A short pop to its own size; it fades out just before it hides.
    Object& display = image->GetObject();
    Tweens::Kill(&display);
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    display.SetLocalScale({0.5f, 0.5f, 1.0f});
    display.SetActive(true);
    Tween::Scale(display, Vec3{1.0f, 1.0f, 1.0f}, kPopSeconds).SetEase(Ease::OutBack);
    Tween::To(
        *image, [](Image& i) { return i.GetColor().a; },
        [](Image& i, const float a) {
            Color c = i.GetColor();
            c.a = a;
            i.SetColor(c);
        },
        0.0f, kFadeSeconds)
        .SetDelay(kWordSeconds - kFadeSeconds)
        .SetEase(Ease::InQuad);
    StopRoutine(hideFlowerWordCoroutine);
    hideFlowerWordCoroutine = StartRoutine(HideFlowerWord());
}

Routine ComboManager::HideFlowerWord() {
    co_await WaitSeconds{kWordSeconds};
    if (Image* image = flowerWordImage.Get()) image->GetObject().SetActive(false);
}

SpritePtr ComboManager::GetTimeSprite(const int times) const {
    if (times == 0) return nullptr;
    const int index = PictureIndex(times, static_cast<int>(timesImages.size()));
    return index < 0 ? nullptr : timesImages[static_cast<std::size_t>(index)];
}

} // namespace lumora
