/*
 * Runs the end of a match in two phases that share timeCount. While it is above zero, the restart
 * button offers a rewarded video; once it reaches zero, GameoverSetting has the final layout up
 * and the same button closes the popup. OnRevive sets m_resart before closing, and OnClose reads
 * it to choose between keeping the board and reloading the active scene. The end-of-match action
 * waits in the static s_callback from Show until the popup is destroyed.
 */
#include "game/popups/gameover/GameOverPopUp.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"
#include "game/ad/AdMgr.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora {


GameOverPopUp* GameOverPopUp::Show(PopAction _callback) {
    // Checked before the action is stored, so a refused call leaves the showing popup's s_callback
    // untouched.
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
    m_RestartGameButton = view::Find<Object>(root, kClassName, "m_RestartGameButton");
    m_CloseGameButton = view::Find<Object>(root, kClassName, "m_CloseGameButton");
    btnRestart = view::Find<Object>(root, kClassName, "btnRestart");
    btnNor = view::Find<Object>(root, kClassName, "btnNor");
    bg = view::Find<Object>(root, kClassName, "bg");
    LocalText = view::Find<Text>(root, kClassName, "LocalText");
    LocalScoreText = view::Find<Text>(root, kClassName, "LocalScoreText");
    TimeCountText = view::Find<Text>(root, kClassName, "TimeCountText");
    HighestScoreText = view::Find<Text>(root, kClassName, "HighestScoreText");
    m_ScoreCaption = view::Find<Object>(root, kClassName, "ScoreCaption");
}

void GameOverPopUp::Awake() {
    PopUp::Awake();
    SetInstance(this);
    FindViewElements();
    view::OnClick(m_RestartGameButton, [this] { OnRestartButton(); });
    view::OnClick(m_CloseGameButton, [this] { OnClose(); });

    // The first layout belongs to the revive offer: the countdown is visible, while the score, its
    // caption and the background stay hidden until GameoverSetting.
    GameDataManager& data = GameDataManager::Instance();
    view::SetActive(btnRestart, true);
    view::SetActive(btnNor, false);
    view::SetActive(bg, false);
    view::SetActive(LocalText, false);
    view::SetLabel(LocalScoreText, std::to_string(data.score.Value()));
    view::SetLabel(HighestScoreText, Localization::Get("GameOver/Highest") + std::to_string(data.highestScore.Value()));
    view::SetActive(LocalScoreText, false);
    view::SetActive(TimeCountText, true);
    view::SetActive(m_ScoreCaption, false);
    // The durian count that the server's user record sets.
    view::SetLabel(LocalText, Localization::Get("GameOver/Durian") + std::to_string(data.maxFruitNumber.Value()));
    FinderAndReyunEvent::Instance().AppOperation("PlayGame", "", "Fail", "", "", "App_Fail");

    if (data.OnlineEarningSwitch.Value()) {
        StartRoutine(ReviveCountdown());
    } else {
        // Without the earning switch there is no offer. Zero must be set here, because
        // OnRestartButton would otherwise still ask for a video.
        timeCount = 0;
        GameoverSetting();
    }
    FinderAndReyunEvent::Instance().AppFunShow("ResurgenceRewardButton", "");
    AdMgr::Instance().ShowNativeAd();
}

Routine GameOverPopUp::ReviveCountdown() {
    // Real time: the board and game time may be paused behind the popup.
    while (true) {
        view::SetLabel(TimeCountText, std::to_string(timeCount));
        co_await WaitRealtime{1.0f};
        // Tested before the decrement, so the labels run 5, 4, 3, 2, 1 for a second each. At 1 the
        // test fails, timeCount drops to 0 and the loop ends without showing "0".
        const bool more = timeCount > 1;
        --timeCount;
        if (!more) break;
    }
    GameoverSetting();
}

void GameOverPopUp::GameoverSetting() {
    GameDataManager& data = GameDataManager::Instance();
    data.GameOver();
    // Read again after GameOver(), so the label shows the best score as that call leaves it, not
    // the one from Awake.
    view::SetLabel(HighestScoreText, Localization::Get("GameOver/Highest") + std::to_string(data.highestScore.Value()));
    view::SetActive(btnRestart, false);
    view::SetActive(btnNor, true);
    view::SetActive(LocalText, true);
    view::SetActive(bg, true);
    view::SetLabel(TimeCountText, std::to_string(data.score.Value()));
    // Merges still resolving behind the revive offer may have raised the score
    // since the popup opened: the final state shows the score the best was taken from.
    view::SetLabel(LocalScoreText, std::to_string(data.score.Value()));
    view::SetActive(m_CloseGameButton, false);
    view::SetActive(LocalScoreText, true);
    view::SetActive(TimeCountText, false);
    view::SetActive(m_ScoreCaption, true);
}

void GameOverPopUp::OnRestartButton() {
    GameManager::Instance().RebackOriWaveHight();
    // Zero means the offer has ended: this press is a plain restart, and OnClose reloads the scene
    // because m_resart is still false.
    if (timeCount <= 0) {
        FinderAndReyunEvent::Instance().AppOperation("PlayGame", "", "Restart", "", "", "App_Restart");
        OnClose();
        return;
    }
    FinderAndReyunEvent::Instance().AdEvent("ResurgenceRewardButton", "", "ResurgenceReward", "Reward");
    // The video's reward arrives later, when the popup may already be gone, so the callback holds
    // a Ref and checks it instead of using a bare this.
    const Ref<GameOverPopUp> self(this);
    AdMgr::Instance().ShowRV(
        "",
        [self] {
            Log::Info("给奖励，并且关闭");
            if (GameOverPopUp* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) popup->OnRevive();
        },
        {}, {});
}

void GameOverPopUp::OnRevive() {
    // Must precede OnClose, which would otherwise run the end-of-match action and reload the
    // scene, losing the board being revived.
    m_resart = true;
    OnClose();
    FruitManager* fruits = GameManager::Instance().M_FruitManager();
    if (fruits == nullptr) return;
    // The held fruit (the list's last entry) stays; copy: destroying edits the list.
    const std::vector<Ref<Fruit>> list = fruits->M_FruitList();
    // Writing i + 1 < size() leaves out the last entry and also copes with an empty list, where
    // size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        Fruit* fruit = list[i].Get();
        if (fruit == nullptr || fruit->IsDestroyed()) continue;
        const Vec3 local = fruit->GetObject().LocalPosition();
        // A fruit exactly at the cut stays: -3.0 is kept, -2.9 is removed.
        if (local.y <= kReviveCutHeight) continue;
        // Sound, vibration and effect come before the removal, since they need the fruit's type
        // and position.
        fruits->CompoundAudio(fruit->FruitType());
        fruits->CompoundVibration();
        fruits->CompoundEffect(fruit->GetObject().Position(), fruit->FruitType());
        fruits->DestroyFruit(fruit);
    }
}

void GameOverPopUp::OnClose() {
    // Lets the action and the scene reload below run once, however many times closing is asked
    // for.
    if (ClosedAlready()) return;
    PopUp::OnClose();
    if (s_callback) {
        if (m_resart) {
            AdMgr::Instance().HideNativeAd();
            return;
        }
        // A copy is called, so the action stays intact while it runs even if s_callback is
        // replaced or cleared meanwhile.
        const PopAction callback = s_callback;
        callback();
    }
    if (!m_resart && Scene::HasCurrent()) Scene::Current().LoadScene(Scene::Current().ActiveSceneName());
    AdMgr::Instance().HideNativeAd();
}

void GameOverPopUp::OnDestroy() {
    // A late destroy of an older popup must not wipe the instance and action of a newer one.
    if (Instance() == this) {
        ClearInstance();
        s_callback = nullptr;
    }
}

} // namespace lumora
