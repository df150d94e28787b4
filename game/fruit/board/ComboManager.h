#pragma once
// The combo word: a process-wide component that shows the picture of the
// word for a combo count for 2 s, and answers the picture of the count.
// Pictures are indexed from a combo of 2; longer combos use the last one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace lumora {

class Image;

class ComboManager : public Component {
public:
    // The live component, or a new one from the template "ComboManager"
    // (built in code when the template is missing); kept for the process.
    [[nodiscard]] static ComboManager& Instance();

    std::vector<SpritePtr> flowerWordImages;
    std::vector<SpritePtr> timesImages;
    // The screen image that shows the word (hidden while no word shows); by
    // default on a canvas of its own above the HUD, never catching taps.
    Ref<Image> flowerWordImage;
    RoutineHandle hideFlowerWordCoroutine;

    // Nothing for 0; otherwise shows the word and hides it 2 s later.
    void ShowFlowerWord(int times);
    // The count picture for `times`; none for 0 or with no pictures.
    [[nodiscard]] SpritePtr GetTimeSprite(int times) const;
    // Index into a picture list of `count` entries for a combo of `times`:
    // times - 2 while it is below count, else the last index (-1 when empty).
    [[nodiscard]] static int PictureIndex(int times, int count);

    static constexpr float kWordSeconds = 2.0f;
    // Sorting order of the word's own canvas: above the HUD, below popups' own orders.
    static constexpr int kCanvasSortingOrder = 50;

    // The object whose Image becomes `flowerWordImage` on waking.
    void SetWordImageHolder(Object* holder) { m_WordImageHolder = holder; }

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Object> m_WordImageHolder;
    Routine HideFlowerWord();
    // Makes the word display when the template gave none.
    void EnsureWordDisplay();
};

} // namespace lumora
