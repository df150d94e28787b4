/*
 * Runs one match: it owns most of the board's managers, passes them to one another, updates them
 * and judges the pile against the warning line. Awake must come first, as it creates the managers;
 * Start then finds the scene objects and calls Init. Each Update ends with the judge, which keeps
 * two timers and remembers its last scans. The end comes in two steps: a lasting overflow opens
 * the game-over popup, and the action given to that popup calls SetIsover, which stops further
 * updates.
 */
#include "game/fruit/GameManager.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/JudgeMemo.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/EffectManager.h"
#include "game/fruit/board/LineManager.h"
#include "game/fruit/board/ScoreManager.h"
#include "game/fruit/board/UIManager.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "game/popups/core/PopManager.h"
#include "game/ui/MainUIManager.h"

namespace lumora {
namespace {

constexpr const char* kTypeName = "GameManager";
// Where ForceChangeWaveHight puts the warning line: below any pile.
constexpr float kForcedWarningLineY = -3.0f;

// The fruits both tests look at, with their distance below the warning line.
// A fruit without a collider is reported and skipped.
// `memo`, if given, records what the scan read (see JudgeMemo).
template <typename Visit>
bool ForEachCountedFruit(const FruitManager& fruits, const float lineY, Visit visit, JudgeMemo* memo = nullptr) {
    // The distance is positive below the line: with the line at 4, a top at 2.8 gives 1.2 and a
    // top at 4.2 gives -0.2. The scan stops at the first fruit for which visit returns true.
    for (const Ref<Fruit>& ref : fruits.M_FruitList()) {
        Fruit* fruit = ref.Get();
        if (fruit == nullptr || fruit->GetObject().IsDestroyed() || !fruit->GetObject().ActiveInHierarchy()) {
            if (memo != nullptr) memo->Skipped(fruit);
            continue;
        }
        const CircleCollider2D* collider = fruit->Collider();
        if (collider == nullptr) {
            Log::Error(std::string(kTypeName) + ":水果没有碰撞体 id:" + std::to_string(fruit->id));
            if (memo != nullptr) memo->Spoil();
            continue;
        }
        if (!collider->Enabled()) {
            if (memo != nullptr) memo->Skipped(fruit);
            continue;
        }
        const float top = fruit->TopY();
        // Recorded before visit runs, so that the fruit that ends the scan is in the memo too.
        if (memo != nullptr) memo->Counted(*fruit);
        if (visit(*fruit, lineY - top)) return true;
    }
    return false;
}

// A scan's answer, from the memo while what it read holds, else scanned anew and remembered.
template <typename Visit>
bool ScanOrRecall(JudgeMemo& memo, const FruitManager& fruits, const Fruit* current, const float lineY, Visit visit) {
    // The visitor is not part of what the memo compares, so each memo must serve a single test:
    // m_WarningScan the warning, m_OverScan the overflow. Sharing one would return the answer to
    // the other question.
    if (memo.Holds(fruits.M_FruitList(), current, lineY)) return memo.Answer();
    memo.Begin(fruits.M_FruitList(), current, lineY);
    const bool answer = ForEachCountedFruit(fruits, lineY, visit, &memo);
    memo.End(answer);
    return answer;
}

} // namespace

GameManager& GameManager::Instance() {
    // Never discarded: the board's hooks into other process-wide objects must
    // not be torn down in the order of static destruction at exit.
    static GameManager* const instance = new GameManager();
    return *instance;
}

// Constructor and destructor are defined here, where the manager headers are included, because
// destroying a unique_ptr's object needs its complete type.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Awake(Component& host) {
    m_Host = &host;
    m_FruitManager = std::make_unique<FruitManager>();
    m_LineManager = std::make_unique<LineManager>();
    m_EffectManager = std::make_unique<EffectManager>();
    // The audio manager is a process-wide object, so it is only referred to here, not owned;
    // Destroy leaves it alone as well.
    m_AudioManager = &AudioManager::Instance();
    m_ScoreManager = std::make_unique<ScoreManager>();
    m_UIManager = std::make_unique<UIManager>();
    m_SpecialFruitManager = std::make_unique<SpecialFruitManager>();
}

void GameManager::Start() {
    Log::Info("GameManager Start");
    GameDataManager::Instance().GameDataStart();
    FindSceneObjects();
    m_MainUIManager = m_UITrans ? m_UITrans->GetComponent<MainUIManager>() : nullptr;
    if (!m_MainUIManager) Log::Error("GameManager:MainUIManager==null");
    Init(m_WorldTrans.Get(), m_UITrans.Get(), {});
}

void GameManager::FindSceneObjects() {
    m_WorldTrans = Object::Find(LumoraConfig::WORLD_PATH);
    m_UITrans = Object::Find(LumoraConfig::UI_PATH);
    // Reset before the search, so that a failed lookup leaves null rather than an object of an
    // earlier scene. Without the warning line both tests answer false.
    m_Warningline = nullptr;
    m_SpawnFruitPosTrans = nullptr;
    if (!m_WorldTrans) {
        Log::Error(std::string("GameManager:") + LumoraConfig::WORLD_PATH + "==null");
        return;
    }
    m_Warningline = m_WorldTrans->FindChild(LumoraConfig::WARNING_LINE_PATH);
    if (m_Warningline) {
        // RebackOriWaveHight restores this position, so it has to be read before
        // ForceChangeWaveHight moves the line.
        oriWarningLinePos = m_Warningline->Position();
    } else {
        Log::Error(std::string("GameManager:") + LumoraConfig::WARNING_LINE_PATH + "==null");
    }
    m_SpawnFruitPosTrans = m_WorldTrans->FindChild(LumoraConfig::SPAWN_FRUIT_POS_TRANS_PATH);
}

void GameManager::Init(Object* worldTrans, Object* uiTrans, const ManagerList& /*manager*/) {
    m_IsGameOVer = false;
    m_GameOverRequested = false;
    // Awake creates the managers together, so this one pointer stands for them all.
    if (!m_FruitManager) {
        Log::Error("GameManager:Init before the creation step");
        return;
    }
    m_ScoreManager->Init(worldTrans, uiTrans, {});
    m_EffectManager->Init(worldTrans, uiTrans, {});
    if (m_AudioManager) m_AudioManager->Init(worldTrans, uiTrans, {});
    // The score, effect and audio managers are initialised before they are handed over here. The
    // special fruit manager gets its own Init last, since it needs the fruit manager in turn.
    m_FruitManager->Init(worldTrans, uiTrans,
                         {m_Host.Get(), m_EffectManager.get(), m_AudioManager.Get(), m_ScoreManager.get(),
                          m_MainUIManager.Get(), m_SpecialFruitManager.get()});
    m_LineManager->Init(worldTrans, uiTrans, {m_FruitManager.get()});
    m_UIManager->Init(worldTrans, uiTrans, {m_ScoreManager.get()});
    m_SpecialFruitManager->Init(worldTrans, uiTrans, {m_Host.Get(), m_FruitManager.get()});
}

void GameManager::Update() {
    if (m_IsGameOVer || !m_FruitManager) return;
    m_FruitManager->Update();
    m_LineManager->Update();
    m_EffectManager->Update();
    if (m_AudioManager) m_AudioManager->Update();
    m_ScoreManager->Update();
    m_UIManager->Update();
    // Judged last, so that the scan sees the board as this update's managers left it.
    JudgeBoard();
}

void GameManager::Destroy() {
    if (m_FruitManager) {
        m_FruitManager->Destroy();
        m_LineManager->Destroy();
        m_EffectManager->Destroy();
        m_ScoreManager->Destroy();
        m_UIManager->Destroy();
    }
    m_IsGameOVer = false;
    m_WarningTimer = 0.0f;
    m_OverTimer = 0.0f;
    // The remembered scans describe fruits of the board being torn down and must not answer for
    // the next one.
    m_WarningScan.Forget();
    m_OverScan.Forget();
    m_WorldTrans = nullptr;
    m_UITrans = nullptr;
    m_Warningline = nullptr;
    m_SpawnFruitPosTrans = nullptr;
}

// ---- the board judge ------------------------------------------------------------

bool GameManager::IsGameOverWarning() const {
    // A fresh scan without the memo, which a const method could not fill. The condition has to
    // stay the same as in JudgeWarning.
    if (!m_FruitManager || !m_Warningline) return false;
    const Fruit* current = m_FruitManager->CurFruit();
    bool warning = false;
    ForEachCountedFruit(*m_FruitManager, m_Warningline->Position().y, [&](const Fruit& fruit, const float distance) {
        // The current fruit is left out, so it raises no warning by hanging near the line. For the
        // others a distance of 1.4 warns and exactly 1.5 does not.
        warning = &fruit != current && distance < GameConfig::GAME_OVER_WARNING_LINE_DISTANCE;
        return warning;
    });
    return warning;
}

bool GameManager::IsJudgeGameOver() const {
    if (!m_FruitManager) {
        Log::Error("m_FruitManager==null");
        return false;
    }
    if (!m_Warningline) return false;
    bool over = false;
    ForEachCountedFruit(*m_FruitManager, m_Warningline->Position().y, [&](const Fruit& /*fruit*/, const float distance) {
        // A top exactly on the line counts as over. The current fruit is not left out here, but
        // JudgeBoard asks this only after another fruit has raised the warning.
        over = distance <= 0.0f;
        return over;
    });
    return over;
}

bool GameManager::JudgeWarning() {
    if (!m_FruitManager || !m_Warningline) return false;
    const Fruit* current = m_FruitManager->CurFruit();
    return ScanOrRecall(m_WarningScan, *m_FruitManager, current, m_Warningline->Position().y,
                        [&](const Fruit& fruit, const float distance) {
                            return &fruit != current && distance < GameConfig::GAME_OVER_WARNING_LINE_DISTANCE;
                        });
}

bool GameManager::JudgeOver() {
    if (!m_FruitManager) return IsJudgeGameOver(); // its error line
    if (!m_Warningline) return false;
    return ScanOrRecall(m_OverScan, *m_FruitManager, m_FruitManager->CurFruit(), m_Warningline->Position().y,
                        [](const Fruit& /*fruit*/, const float distance) { return distance <= 0.0f; });
}

void GameManager::JudgeBoard() {
    Object* line = m_Warningline.Get();
    // Both timers measure unbroken time. One update without a warning hides the line and resets
    // both, so 0.4 s of warning, a clear update and another 0.4 s do not show the line.
    if (!JudgeWarning()) {
        if (line != nullptr && line->ActiveSelf()) line->SetActive(false);
        m_OverTimer = 0.0f;
        m_WarningTimer = 0.0f;
        return;
    }
    m_WarningTimer += Time::DeltaTime();
    if (m_WarningTimer >= GameConfig::JUDGE_GAME_OVER_WARNING_TIME_LENGHT && line != nullptr && !line->ActiveSelf()) {
        line->SetActive(true);
    }
    // Dropping back below the line restarts only the three-second count; the warning goes on.
    if (!JudgeOver()) {
        m_OverTimer = 0.0f;
        return;
    }
    m_OverTimer += Time::DeltaTime();
    if (m_OverTimer < GameConfig::JUDGE_GAME_OVER_TIME_LENGHT) return;
    // An open popup postpones the end without resetting the timer, so if the pile is still over
    // the line when it closes, the next judgement ends the match at once.
    if (m_FruitManager->PopUp()) {
        if (const PopManager* popups = PopManager::Existing()) {
            for (const std::string& name : popups->PopNames()) {
                Log::Info(std::string(kTypeName) + "当前有界面弹出 无法 gameover:界面为：" + name);
            }
        }
        Log::Info(std::string(kTypeName) + "当前有界面弹出，无法 gameover");
        return;
    }
    Log::Info(std::string(kTypeName) + "OnGameOver();");
    OnGameOver();
}

// ---- warning line and the end of the match ------------------------------------------

void GameManager::ForceChangeWaveHight() {
    // Lowering the line makes the pile count as over it: a top at -1 gives -3 - (-1) = -2, which
    // meets both tests. The usual waiting times still apply.
    if (m_Warningline) m_Warningline->SetPosition({oriWarningLinePos.x, kForcedWarningLineY, oriWarningLinePos.z});
}

void GameManager::RebackOriWaveHight() {
    if (m_Warningline) m_Warningline->SetPosition(oriWarningLinePos);
}

void GameManager::OnGameOver() {
    // Set before the event and the popup, so their handlers already find the request recorded.
    // m_IsGameOVer stays false until the popup's action runs.
    m_GameOverRequested = true;
    OnGameOverRequested.Invoke();
    // The open popup sets "Pop", which pauses the board: the request is made once.
    PopManager::Instance().Show(PopType::GameOverPopUp, {PopAction([] { GameManager::Instance().SetIsover(); })});
}

void GameManager::SetIsover() {
    // Set first, so updates stop even when no managers exist. The current fruit may already be
    // gone, hence the test before it is disabled.
    m_IsGameOVer = true;
    if (!m_FruitManager) return;
    if (Fruit* current = m_FruitManager->CurFruit()) current->DisableFruit();
    m_FruitManager->OnGameOver();
    m_UIManager->OnGameOver();
    GameDataManager::Instance().GameOver();
}

} // namespace lumora
