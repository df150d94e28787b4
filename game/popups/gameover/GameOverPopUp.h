#pragma once
// The end of a match: five seconds (real time) in which a rewarded video
// revives the board, then the final score, the best score and a restart that
// starts a new match.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Object;
class Text;

class GameOverPopUp : public PopUp, public PopUpClass<GameOverPopUp> {
public:
    static constexpr const char* kClassName = "GameOverPopUp";
    static constexpr const char* kResourcePath = "PopUpWeb/GameOverPopUPView";
    static constexpr int kReviveSeconds = 5;
    // Fruits above this local height vanish when the player revives.
    static constexpr float kReviveCutHeight = -3.0f;

    // Opens the popup with the match's end-of-match action; nullptr when it
    // is already showing.
    static GameOverPopUp* Show(PopAction _callback);
    // Registers the kind with the popup manager.
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnRestartButton();
    // The rewarded video was earned: keep the match, clear the top of the pile.
    void OnRevive();
    // The offer is over: the final score and a plain restart.
    void GameoverSetting();

    [[nodiscard]] int TimeCount() const { return timeCount; }
    [[nodiscard]] bool Revived() const { return m_resart; }

private:
    Routine ReviveCountdown();
    void FindViewElements();

    inline static PopAction s_callback;

    int timeCount = kReviveSeconds;
    bool m_resart = false;
    Ref<Object> m_RestartGameButton;
    Ref<Object> m_CloseGameButton;
    Ref<Object> btnRestart;
    Ref<Object> btnNor;
    Ref<Object> bg;
    Ref<Text> LocalText;
    Ref<Text> LocalScoreText;
    Ref<Text> TimeCountText;
    Ref<Text> HighestScoreText;
    // "Score" belongs to the final state only: over the countdown it read as "Score 4".
    Ref<Object> m_ScoreCaption;
};

} // namespace lumora
