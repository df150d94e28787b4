#include "game/ui/MainUIManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/guide/TutorialControl.h"
#include "game/sdk/PersistentSingleton.h"

namespace lumora {
namespace {

// The component of a bound object, or null with an error line naming the field.
template <typename T>
T* BoundComponent(const Ref<Object>& object, const char* field) {
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) Log::Error(std::string("MainUIManager: ") + field + " " + object->Name() + " lacks its component");
    return component;
}

Vec3 CentreOf(const RectTransform* rect) {
    if (rect == nullptr) return {};
    const Vec2 centre = rect->ScreenRect().Center();
    return {centre.x, centre.y, 0.0f};
}

} // namespace

Vec3 MainUIManager::DurianScreenPoint() const {
    const Image* icon = durian.Get();
    return CentreOf(icon != nullptr ? &icon->Rect() : nullptr);
}

Vec3 MainUIManager::ProgressScreenPoint() const { return CentreOf(progressTrans.Get()); }

void MainUIManager::Awake() {
    if (!m_Bindings) return;
    const Bindings& b = *m_Bindings;
    if (b.scoreText) scoreText = BoundComponent<Text>(b.scoreText, "scoreText");
    if (b.maxFruitNumberText) maxFruitNumberText = BoundComponent<Text>(b.maxFruitNumberText, "maxFruitNumberText");
    if (b.durian) durian = BoundComponent<Image>(b.durian, "durian");
    if (b.progressTrans) progressTrans = BoundComponent<RectTransform>(b.progressTrans, "progressTrans");
    if (b.tutorialCan) tutorialCan = b.tutorialCan;
    const Ref<Object>& tutorialObject = b.tutorial ? b.tutorial : b.tutorialCan;
    if (tutorialObject) tutorial = BoundComponent<TutorialControl>(tutorialObject, "tutorial");
    m_Bindings.reset();
}

void MainUIManager::Start() {
    GameDataManager& data = GameDataManager::Instance();
    Tokens tokens;
    tokens.score = data.score.OnValueChanged.Subscribe([this](const int value) { OnValueChanged(value); });
    tokens.maxFruitNumber =
        data.maxFruitNumber.OnValueChanged.Subscribe([this](const int value) { OnValueChanged(value); });
    tokens.onlineEarningSwitch =
        data.OnlineEarningSwitch.OnValueChanged.Subscribe([this](const bool value) { OnValueChangedBool(value); });
    m_Tokens = tokens;
    OnValueChanged(0);
    OnValueChangedBool(false);
}

void MainUIManager::OnDestroy() {
    if (!m_Tokens) return;
    // At the end of the run the data manager may already be gone.
    if (GameDataManager* const data = PersistentSingleton<GameDataManager>::Existing()) {
        data->score.OnValueChanged.Unsubscribe(m_Tokens->score);
        data->maxFruitNumber.OnValueChanged.Unsubscribe(m_Tokens->maxFruitNumber);
        data->OnlineEarningSwitch.OnValueChanged.Unsubscribe(m_Tokens->onlineEarningSwitch);
    }
    m_Tokens.reset();
}

void MainUIManager::OnValueChanged(const int /*value*/) {
    // Every refresh re-reads the stored values.
    const GameDataManager& data = GameDataManager::Instance();
    if (Text* const label = scoreText.Get()) {
        label->SetText(std::to_string(data.score.Value()));
    } else {
        Log::Error("scoreText==null");
    }
    if (Text* const label = maxFruitNumberText.Get()) label->SetText(std::to_string(data.maxFruitNumber.Value()));
}

void MainUIManager::OnValueChangedBool(const bool /*value*/) {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value()) return;
    if (Object* const overlay = tutorialCan.Get()) overlay->SetActive(true);
}

} // namespace lumora
