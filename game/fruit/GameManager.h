#pragma once
// The match driver: a process-wide object that owns one instance of each
// board manager, finds the board's scene objects, initialises and updates the
// managers in a fixed order and then judges the board (warning line and game
// over). A restart reloads the match scene; the driver survives and is rebuilt.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fruit/JudgeMemo.h"
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;
class Component;
class Fruit;
class FruitManager;
class LineManager;
class EffectManager;
class AudioManager;
class ScoreManager;
class UIManager;
class MainUIManager;
class SpecialFruitManager;

class GameManager {
public:
    [[nodiscard]] static GameManager& Instance();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager();

    [[nodiscard]] FruitManager* M_FruitManager() const { return m_FruitManager.get(); }
    [[nodiscard]] LineManager* M_LineManager() const { return m_LineManager.get(); }
    [[nodiscard]] EffectManager* M_EffectManager() const { return m_EffectManager.get(); }
    [[nodiscard]] AudioManager* M_AudioManager() const { return m_AudioManager.Get(); }
    [[nodiscard]] ScoreManager* M_ScoreManager() const { return m_ScoreManager.get(); }
    [[nodiscard]] UIManager* M_UIManager() const { return m_UIManager.get(); }
    [[nodiscard]] SpecialFruitManager* M_SpecialFruitManager() const { return m_SpecialFruitManager.get(); }
    [[nodiscard]] bool GameOver() const { return m_IsGameOVer; }
    [[nodiscard]] Component* Host() const { return m_Host.Get(); }
    [[nodiscard]] Object* WorldTrans() const { return m_WorldTrans.Get(); }
    [[nodiscard]] Object* UITrans() const { return m_UITrans.Get(); }
    [[nodiscard]] Object* Warningline() const { return m_Warningline.Get(); }
    [[nodiscard]] Object* SpawnFruitPosTrans() const { return m_SpawnFruitPosTrans.Get(); }
    [[nodiscard]] float WarningTimer() const { return m_WarningTimer; }
    [[nodiscard]] float OverTimer() const { return m_OverTimer; }
    // The board has asked for the game-over screen since the match began.
    [[nodiscard]] bool GameOverRequested() const { return m_GameOverRequested; }

    // Public, read by popups.
    Ref<MainUIManager> m_MainUIManager;
    Vec3 oriWarningLinePos{};
    // Raised each time the board asks for the game-over screen; the popup
    // that answers it calls SetIsover() when the player ends the match.
    Event<> OnGameOverRequested;

    // Scene moments, forwarded by GameStart.
    void Awake(Component& host);
    void Start();
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);
    void Update();
    void Destroy();

    [[nodiscard]] bool IsGameOverWarning() const;
    [[nodiscard]] bool IsJudgeGameOver() const;
    void ForceChangeWaveHight();
    void RebackOriWaveHight();
    void OnGameOver();
    void SetIsover();

private:
    GameManager();
    void FindSceneObjects();
    void JudgeBoard();
    // IsGameOverWarning and IsJudgeGameOver, answered again without a scan while nothing they read changed.
    bool JudgeWarning();
    bool JudgeOver();

    std::unique_ptr<FruitManager> m_FruitManager;
    std::unique_ptr<LineManager> m_LineManager;
    std::unique_ptr<EffectManager> m_EffectManager;
    Ref<AudioManager> m_AudioManager;
    std::unique_ptr<ScoreManager> m_ScoreManager;
    std::unique_ptr<UIManager> m_UIManager;
    std::unique_ptr<SpecialFruitManager> m_SpecialFruitManager;
    Ref<Object> m_WorldTrans;
    Ref<Object> m_UITrans;
    Ref<Object> m_Warningline;
    Ref<Object> m_SpawnFruitPosTrans;
    Ref<Component> m_Host;
    bool m_IsGameOVer = false;
    bool m_GameOverRequested = false;
    float m_WarningTimer = 0.0f;
    float m_OverTimer = 0.0f;
    JudgeMemo m_WarningScan;
    JudgeMemo m_OverScan;
};

} // namespace lumora
