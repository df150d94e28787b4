#pragma once
// The controller of the main screen's HUD, on the UI root of the match
// scene. For now it holds the anchors the board reads (the largest-fruit
// icon `durian`, the progress anchor `progressTrans`, the tutorial overlay
// `tutorialCan` with its `tutorial`) and mirrors the stored `score` and
// `maxFruitNumber` into their labels; the entry buttons, gauges and the
// reward chest join it later.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumora {

class Image;
class RectTransform;
class Text;
class TutorialControl;

class MainUIManager : public Component {
public:
    Ref<Text> scoreText;
    Ref<Text> maxFruitNumberText;
    // Screen anchors: the board flies the largest fruit to `durian` and combo
    // effects to `progressTrans`.
    Ref<Image> durian;
    Ref<RectTransform> progressTrans;
    // The hand-tutorial overlay, shown while online earning is on and hidden by the board.
    Ref<Object> tutorialCan;
    Ref<TutorialControl> tutorial;

    // The HUD objects a template names; their components are taken when the
    // manager wakes (a template builds a parent's components before its children's).
    struct Bindings {
        Ref<Object> scoreText;
        Ref<Object> maxFruitNumberText;
        Ref<Object> durian;
        Ref<Object> progressTrans;
        Ref<Object> tutorialCan;
        Ref<Object> tutorial; // default: tutorialCan
    };
    void Bind(const Bindings& bindings) { m_Bindings = bindings; }

    // Centres of the anchors in screen pixels (origin bottom-left, y up), as
    // laid out now; the origin when the anchor is missing.
    [[nodiscard]] Vec3 DurianScreenPoint() const;
    [[nodiscard]] Vec3 ProgressScreenPoint() const;

    // Refresh of the numeric HUD from the stored values (the argument is not read).
    void OnValueChanged(int value);
    // Shows the tutorial overlay when online earning is on; never hides it.
    void OnValueChangedBool(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    struct Tokens {
        Event<int>::Token score = 0;
        Event<int>::Token maxFruitNumber = 0;
        Event<bool>::Token onlineEarningSwitch = 0;
    };
    std::optional<Tokens> m_Tokens;
    std::optional<Bindings> m_Bindings;
};

} // namespace lumora
