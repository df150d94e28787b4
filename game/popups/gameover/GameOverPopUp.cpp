#include "game/popups/gameover/GameOverPopUp.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopKinds.h"

namespace lumora {

namespace {

template <typename T>
Ref<T> FindIn(Object& root, const char* name) {
    Object* found = root.FindDescendant(name);
    if (found == nullptr) {
        Log::Error(std::string(GameOverPopUp::kClassName) + ": the view lacks " + name);
        return {};
    }
    if constexpr (std::is_same_v<T, Object>) {
        return Ref<Object>(found);
    } else {
        return Ref<T>(found->GetComponent<T>());
    }
}

void OnClick(const Ref<Object>& button, std::function<void()> action) {
    if (Object* object = button.Get()) {
        if (auto* clickable = object->GetComponent<Button>()) clickable->OnClick().Subscribe(std::move(action));
    }
}

} // namespace

GameOverPopUp* GameOverPopUp::Show(PopAction _callback) {
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    s_callback = std::move(_callback);
    return CreateView(kResourcePath);
}

void GameOverPopUp::RegisterKind() {
    PopKinds::Register(PopType::GameOverPopUp,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* { return Show(PopArgAction(args, 0)); }});
}

void GameOverPopUp::FindViewElements() {
    Object& root = GetObject();
    m_RestartGameButton = FindIn<Object>(root, "m_RestartGameButton");
    m_CloseGameButton = FindIn<Object>(root, "m_CloseGameButton");
    btnRestart = FindIn<Object>(root, "btnRestart");
    btnNor = FindIn<Object>(root, "btnNor");
    bg = FindIn<Object>(root, "bg");
    LocalText = FindIn<Text>(root, "LocalText");
    LocalScoreText = FindIn<Text>(root, "LocalScoreText");
    TimeCountText = FindIn<Text>(root, "TimeCountText");
    HighestScoreText = FindIn<Text>(root, "HighestScoreText");
}

void GameOverPopUp::SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.Get()) shown->SetText(text);
}

void GameOverPopUp::SetActive(const Ref<Object>& object, const bool active) {
    if (Object* shown = object.Get()) shown->SetActive(active);
}

void GameOverPopUp::Awake() {
    PopUp::Awake();
    SetInstance(this);
    FindViewElements();
    OnClick(m_RestartGameButton, [this] { OnRestartButton(); });
    OnClick(m_CloseGameButton, [this] { OnClose(); });

    GameDataManager& data = GameDataManager::Instance();
    SetActive(btnRestart, true);
    SetActive(btnNor, false);
    SetActive(bg, false);
    if (LocalText) SetActive(Ref<Object>(&LocalText->GetObject()), false);
    SetLabel(LocalScoreText, std::to_string(data.score.Value()));
    SetLabel(HighestScoreText, Localization::Get("GameOver/Highest") + std::to_string(data.highestScore.Value()));
    if (LocalScoreText) LocalScoreText->GetObject().SetActive(false);
    if (TimeCountText) TimeCountText->GetObject().SetActive(true);
    // The durian count that the server's user record sets.
    SetLabel(LocalText, Localization::Get("GameOver/Durian") + std::to_string(data.maxFruitNumber.Value()));
    // Still to be wired: AppOperation("PlayGame", "", "Fail", "", "", "App_Fail") (analytics reports).

    if (data.OnlineEarningSwitch.Value()) {
        StartRoutine(ReviveCountdown());
    } else {
        timeCount = 0;
        GameoverSetting();
    }
    // Still to be wired: AppFunShow("ResurgenceRewardButton", "") (analytics reports) and
    // showing the native advert (NativeAd).
}

Routine GameOverPopUp::ReviveCountdown() {
    // Real time: the board and game time may be paused behind the popup.
    while (true) {
        SetLabel(TimeCountText, std::to_string(timeCount));
        co_await WaitRealtime{1.0f};
        const bool more = timeCount > 1;
        --timeCount;
        if (!more) break;
    }
    GameoverSetting();
}

void GameOverPopUp::GameoverSetting() {
    GameDataManager& data = GameDataManager::Instance();
    data.GameOver();
    SetLabel(HighestScoreText, Localization::Get("GameOver/Highest") + std::to_string(data.highestScore.Value()));
    SetActive(btnRestart, false);
    SetActive(btnNor, true);
    if (LocalText) LocalText->GetObject().SetActive(true);
    SetActive(bg, true);
    SetLabel(TimeCountText, std::to_string(data.score.Value()));
    SetActive(m_CloseGameButton, false);
    if (LocalScoreText) LocalScoreText->GetObject().SetActive(true);
    if (TimeCountText) TimeCountText->GetObject().SetActive(false);
}

void GameOverPopUp::OnRestartButton() {
    GameManager::Instance().RebackOriWaveHight();
    if (timeCount <= 0) {
        // Still to be wired: AppOperation("PlayGame", "", "Restart", "", "", "App_Restart") (analytics reports).
        OnClose();
        return;
    }
    // Still to be wired: AdEvent("ResurgenceRewardButton", "", "ResurgenceReward", "Reward") (analytics
    // reports), then a rewarded video through VelquinRewardAd with an empty position whose reward logs
    // "给奖励，并且关闭" and calls OnRevive() (rewarded-video front).
}

void GameOverPopUp::OnRevive() {
    m_resart = true;
    OnClose();
    FruitManager* fruits = GameManager::Instance().M_FruitManager();
    if (fruits == nullptr) return;
    // The held fruit (the list's last entry) stays; copy: destroying edits the list.
    const std::vector<Ref<Fruit>> list = fruits->M_FruitList();
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        Fruit* fruit = list[i].Get();
        if (fruit == nullptr || fruit->IsDestroyed()) continue;
        const Vec3 local = fruit->GetObject().LocalPosition();
        if (local.y <= kReviveCutHeight) continue;
        fruits->CompoundAudio(fruit->FruitType());
        fruits->CompoundVibration();
        fruits->CompoundEffect(fruit->GetObject().Position(), fruit->FruitType());
        fruits->DestroyFruit(fruit);
    }
}

void GameOverPopUp::OnClose() {
    if (IsDestroyed() || !GetObject().ActiveSelf()) return; // closed once already
    PopUp::OnClose();
    if (s_callback) {
        if (m_resart) {
            // Still to be wired: hide the native advert (NativeAd).
            return;
        }
        const PopAction callback = s_callback;
        callback();
    }
    if (!m_resart && Scene::HasCurrent()) Scene::Current().LoadScene(Scene::Current().ActiveSceneName());
    // Still to be wired: hide the native advert (NativeAd).
}

void GameOverPopUp::OnDestroy() {
    if (Instance() == this) {
        ClearInstance();
        s_callback = nullptr;
    }
}

} // namespace lumora
