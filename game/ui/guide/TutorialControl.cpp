#include "game/ui/guide/TutorialControl.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"
#include "game/base/PersistentSingleton.h"
#include "game/data/GameDataMgr.h"

namespace lumora {
namespace {

void SetActive(const Ref<Object>& object, const bool active) {
    if (Object* const target = object.Get()) target->SetActive(active);
}

} // namespace

void TutorialControl::Awake() {
    const bool earning = GameDataManager::Instance().OnlineEarningSwitch.Value();
    SetActive(goBg, earning);
    SetActive(goTitle, earning);
}

void TutorialControl::Start() {
    m_switchToken = GameDataManager::Instance().OnlineEarningSwitch.OnValueChanged.Subscribe(
        [this](const bool value) { OnlineEarningSwitchOnChanged(value); });
    OnlineEarningSwitchOnChanged(GameDataManager::Instance().OnlineEarningSwitch.Value());
}

void TutorialControl::OnDestroy() {
    m_fade.Kill();
    if (!m_switchToken) return;
    // At the end of the run the data manager may already be gone.
    if (GameDataManager* const data = PersistentSingleton<GameDataManager>::Existing()) {
        data->OnlineEarningSwitch.OnValueChanged.Unsubscribe(*m_switchToken);
    }
    m_switchToken.reset();
}

void TutorialControl::Hide() { FadeTo(0.0f, Ease::InQuad); }

void TutorialControl::Show() { FadeTo(1.0f, Ease::Linear); }

void TutorialControl::OnlineEarningSwitchOnChanged(const bool value) {
    if (!value) GetObject().SetActive(false);
}

void TutorialControl::FadeTo(const float alpha, const Ease ease) {
    CanvasGroup* const group = Group();
    if (group == nullptr) return;
    // The board asks again on every frame the pointer is held: a fade already
    // heading there keeps its pace instead of starting over.
    if (m_fade.IsActive() && m_fadeTarget == alpha) return;
    m_fade.Kill();
    m_fadeTarget = alpha;
    m_fade = UiTween::Fade(*group, alpha, kFadeSeconds).SetEase(ease);
}

CanvasGroup* TutorialControl::Group() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    return canvasGroup.Get();
}

} // namespace lumora
