#pragma once
// The controller of the main screen's HUD, on the UI root of the match
// scene. It mirrors the stored values of the match and the economy into
// labels and gauges, owns the entry buttons (settings, cash-out, reward
// chest), runs the reward chest's timer (fills over a server-tuned interval,
// rocks when full, opens the "Compound" offer on a tap) and applies the
// SDK's online-earning switch. It also holds the anchors the board reads:
// the largest-fruit icon `durian`, the progress anchor `progressTrans` and
// the tutorial overlay `tutorialCan` with its `tutorial`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Timer.h"

namespace lumora {

class Button;
class GaugeX;
class GetMoneyButtonContrl;
class Image;
class RectTransform;
class Text;
class TutorialControl;
class VelquinCurrentcyAdSingle;

// Filling: the timer runs, the button is not clickable. Full: the timer
// runs, the chest rocks and can be tapped. Paused: no timer, no rocking.
enum class ChestState { Paused, Filling, Full };

class MainUIManager : public Component {
public:
    // Labels.
    Ref<Text> scoreText;
    Ref<Text> maxFruitNumberText;
    Ref<Text> gaugeText;
    Ref<Text> progressText;
    Ref<Text> bubbleText;
    Ref<Text> bubbleGaugeText;
    // Entry buttons.
    Ref<Button> settingBtn;
    Ref<Button> getMoneyBtn;
    Ref<Button> m_chestButton;
    // The balance on the cash-out button: counts, plus-sign clip, money formats.
    Ref<GetMoneyButtonContrl> moneyButton;
    // Gauges: the slot progress and the coins against the next goods; the chest fill.
    Ref<GaugeX> gaugeX;
    Ref<GaugeX> bubbleGaugeX;
    Ref<Image> m_chestSlider;
    // The bubble gauge as a whole (track, fill, label), hidden without a coin target.
    Ref<Object> bubbleGauge;
    // The chest picture that rocks while the chest is full.
    Ref<Object> boxRock;
    // Screen anchors: the board flies the largest fruit to `durian` and combo
    // effects to `progressTrans`.
    Ref<Image> durian;
    Ref<RectTransform> progressTrans;
    // The hand-tutorial overlay, shown while online earning is on and hidden by the board.
    Ref<Object> tutorialCan;
    Ref<TutorialControl> tutorial;
    // The guide pointing at the cash-out button.
    Ref<Object> firstAchievementGuide;

    // The HUD objects a template names; their components are taken when the
    // manager wakes (a template builds a parent's components before its children's).
    struct Bindings {
        Ref<Object> scoreText;
        Ref<Object> maxFruitNumberText;
        Ref<Object> gaugeText;
        Ref<Object> progressText;
        Ref<Object> bubbleText;
        Ref<Object> bubbleGaugeText;
        Ref<Object> settingBtn;
        Ref<Object> getMoneyBtn;
        Ref<Object> chestButton;
        Ref<Object> gaugeX;
        Ref<Object> bubbleGaugeX;
        Ref<Object> bubbleGauge; // default: bubbleGaugeX
        Ref<Object> chestSlider;
        Ref<Object> boxRock;
        Ref<Object> durian;
        Ref<Object> progressTrans;
        Ref<Object> tutorialCan;
        Ref<Object> tutorial; // default: tutorialCan
        Ref<Object> firstAchievementGuide;
    };
    void Bind(const Bindings& bindings) { m_Bindings = bindings; }

    // The HUD of the running match, if any (the reward popups drive its chest).
    [[nodiscard]] static MainUIManager* Current();

    // Centres of the anchors in screen pixels (origin bottom-left, y up), as
    // laid out now; the origin when the anchor is missing.
    [[nodiscard]] Vec3 DurianScreenPoint() const;
    [[nodiscard]] Vec3 ProgressScreenPoint() const;
    // Where granted coins fly to: the shown icon of the cash-out button (the
    // button itself without one), in world units; none when it is not on screen.
    [[nodiscard]] std::optional<Vec3> MoneyButtonWorldPoint() const;
    // Where the chest button stands, as an offset from the canvas centre in
    // canvas units; none when the HUD has no chest.
    [[nodiscard]] std::optional<Vec2> ChestCanvasPosition() const;

    // Reward chest.
    void StartTimer_CompoundSlider();
    void StopTimer_CompoundSlider();
    void StopBoxProgress();
    void TimerListenChestProgress();
    [[nodiscard]] ChestState GetChestState() const { return m_ChestState; }

    // Value handlers: each re-reads the stored values and ignores its argument.
    void OnValueChanged(int value);
    void OnValueChangedString(const std::string& value);
    void OnValueChangedBool(bool value);
    void FirstAchievementOnValueChanged(bool value);
    void LoadFinshOnChanged(int value);
    void AndroidSDKOnOnlineEarningSwitchChangedAction(const std::string& value);

    // Buttons.
    void SettingButtonOnClick();
    void GetMoneyButtonOnClick();
    void ChestButtonOnClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    struct Subscriptions;
    void TakeBindings();
    void Subscribe();
    void Unsubscribe();
    void SetChestClickable(bool clickable);
    // Replaces m_currAdSingle by a fresh bridge object and returns it.
    VelquinCurrentcyAdSingle& FreshAdSingle();

    std::optional<Bindings> m_Bindings;
    std::shared_ptr<Subscriptions> m_Subscriptions;
    TimerHandle timerCoCompoundSlider;
    std::shared_ptr<VelquinCurrentcyAdSingle> m_currAdSingle;
    ChestState m_ChestState = ChestState::Paused;
    // Where the slot bar is moving to.
    float m_SlotTarget = 0.0f;
};

} // namespace lumora
