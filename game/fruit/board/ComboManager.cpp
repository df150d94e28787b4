#include "game/fruit/board/ComboManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/board/ProcessComponent.h"

namespace lumora {
namespace {

Ref<ComboManager>& Known() {
    static Ref<ComboManager> known;
    return known;
}

// The words are drawn for a view 10 units high; other views scale them.
constexpr float kReferenceOrthographicSize = 5.0f;
// Where the word shows: this share of the half view height above the centre.
constexpr float kWordHeightShare = 0.42f;
constexpr int kWordSortingOrder = 200;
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
    EnsureWordDisplay();
}

void ComboManager::OnDestroy() {
    if (Known().Get() == this) Known().Reset();
}

void ComboManager::EnsureWordDisplay() {
    if (!flowerWordImage) {
        Object& display = Object::Create("FlowerWord", &GetObject());
        SpriteRenderer& renderer = display.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(kWordSortingOrder);
        flowerWordImage = Ref<SpriteRenderer>(&renderer);
    }
    flowerWordImage->GetObject().SetActive(false);
}

void ComboManager::ShowFlowerWord(const int times) {
    if (times == 0) return;
    const int index = PictureIndex(times, static_cast<int>(flowerWordImages.size()));
    SpriteRenderer* image = flowerWordImage.Get();
    if (index < 0 || image == nullptr) {
        Log::Error("ComboManager:ShowFlowerWord no word picture or display for " + std::to_string(times));
        return;
    }
    image->SetSprite(flowerWordImages[static_cast<std::size_t>(index)]);
    Object& display = image->GetObject();
    float scale = 1.0f;
    if (const Camera* camera = Camera::Main()) {
        const Vec3 centre = camera->GetObject().Position();
        const float half = camera->OrthographicSize();
        display.SetPosition({centre.x, centre.y + half * kWordHeightShare, 0.0f});
        scale = half / kReferenceOrthographicSize;
    }
    // The picture at its own size, after a short pop; it fades just before it hides.
    Tweens::Kill(&display);
    Tweens::Kill(image);
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    display.SetLocalScale({scale * 0.5f, scale * 0.5f, 1.0f});
    display.SetActive(true);
    Tween::Scale(display, Vec3{scale, scale, 1.0f}, kPopSeconds).SetEase(Ease::OutBack);
    Tween::To(
        *image, [](SpriteRenderer& r) { return r.GetColor().a; },
        [](SpriteRenderer& r, const float a) {
            Color c = r.GetColor();
            c.a = a;
            r.SetColor(c);
        },
        0.0f, kFadeSeconds)
        .SetDelay(kWordSeconds - kFadeSeconds)
        .SetEase(Ease::InQuad);
    StopRoutine(hideFlowerWordCoroutine);
    hideFlowerWordCoroutine = StartRoutine(HideFlowerWord());
}

Routine ComboManager::HideFlowerWord() {
    co_await WaitSeconds{kWordSeconds};
    if (SpriteRenderer* image = flowerWordImage.Get()) image->GetObject().SetActive(false);
}

SpritePtr ComboManager::GetTimeSprite(const int times) const {
    if (times == 0) return nullptr;
    const int index = PictureIndex(times, static_cast<int>(timesImages.size()));
    return index < 0 ? nullptr : timesImages[static_cast<std::size_t>(index)];
}

} // namespace lumora
