/*
 * Sets up a match's fruit board, pauses and resumes it, and takes it down again. Init loads the
 * templates, finds the scene objects, takes the other managers and subscribes to value changes;
 * Destroy undoes this. Popups, the withdrawal page, the unlock manager and the end of the match
 * all pause through StopAll, which sets one stop flag and disables the fruits in m_FruitList.
 * Resuming also depends on s_interstitialOnScreen, so a closing popup cannot start the board under
 * an interstitial.
 */
#include "game/fruit/FruitManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/GuideFruit.h"
#include "game/fruit/PacingMarks.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/EffectManager.h"
#include "game/fruit/board/ScoreManager.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "game/popups/core/PopFlags.h"
#include "game/popups/core/PopManager.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/ui/MainUIManager.h"

namespace lumora {

// Keeps one token per subscription, because unsubscribing needs the token that Subscribe returned.
// A null m_Hooks means that nothing is subscribed.
struct FruitManager::HookTokens {
    Event<>::Token scale = 0;
    Event<bool>::Token pop = 0;
    Event<int>::Token slotProgress = 0;
    Event<int>::Token slotProgressMax = 0;
    Event<int>::Token clickNoThanks = 0;
    Event<int>::Token loadFinish = 0;
    Event<bool>::Token withdrawalMainPop = 0;
};

// Starts from the current time, so elapsed time since the last merge is not counted from zero Unix
// seconds.
FruitManager::FruitManager() : lastCompoundTime(Services::GetClock().UnixSeconds()) {}

FruitManager::~FruitManager() {
    // The combo window runs on the data manager, which outlives this object.
    StopRoutine(comboCoroutine);
    // The subscribed lambdas capture this, so they must be gone before the object is.
    UnsubscribeHooks();
}

// The order matters. The spawn point and camera must be found before the screen limits are
// computed, the host must be taken before the spawn wait starts, and the HUD anchors need both the
// camera and the UI manager.
void FruitManager::Init(Object* worldTrans, Object* /*uiTrans*/, const ManagerList& manager) {
    m_FuritTemplateList.clear();
    m_FruitList.clear();
    spawnTime = 0;
    m_startIsCanSpawn = false;
    LoadFruitTemplates();
    FindBoardObjects(worldTrans);
    ComputeScreenLimits();
    TakeCollaborators(manager);
    StartSpawnWait();
    SubscribeHooks();
    // The unlock manager sits below the match and pauses it through this hook.
    UnlockFruitMgr::Instance().pauseMatch = [this] { StopAll(); };
    FindHudAnchors();
    // The guide path is stored only when the guide is due and its template exists.
    if (FirstPrefabricatedFruitGuide()) {
        if (Resources::HasTemplate(LumoraConfig::GUIDE_FRUIT_PREFAB_PATH)) {
            m_GuideFruitRes = LumoraConfig::GUIDE_FRUIT_PREFAB_PATH;
        } else {
            Log::Error(std::string("FruitManager:") + LumoraConfig::GUIDE_FRUIT_PREFAB_PATH + " == null");
        }
    }
}

void FruitManager::LoadFruitTemplates() {
    // Indexed by size: a missing template leaves an empty entry for its own
    // size only, so every other size still spawns its own fruit.
    m_FuritTemplateList.resize(SUM_COUNT);
    // The enum value doubles as the index here and in fruitScaleStart, so the sizes must stay
    // contiguous.
    for (int size = One_1; size < SUM_COUNT; ++size) {
        const auto type = static_cast<FruitSeriesType>(size);
        const std::string name = FruitSeriesTypeName(type);
        Log::Info("FruitManager:加载水果模板 " + name);
        const std::string path = LumoraConfig::FRUIT_PREFAB_PATH + name;
        FruitTemplate& entry = m_FuritTemplateList[static_cast<std::size_t>(size)];
        entry.type = type;
        const std::optional<float> scale = TemplateScaleX(path);
        if (!scale) {
            Log::Error("FruitManager:水果模板不存在 " + path);
            continue;
        }
        // Set only after the scale was read, so a non-empty path means the template could be
        // instantiated.
        entry.path = path;
        entry.scaleX = *scale;
        // Keeps the unscaled template size, which ScaleOnChanged multiplies by the current factor.
        fruitScaleStart[static_cast<std::size_t>(size)] = *scale;
    }
}

std::optional<float> FruitManager::TemplateScaleX(const std::string& path) {
    if (!Resources::HasTemplate(path)) return std::nullopt;
    // Built once under an inactive holder: its components never wake.
    Object& holder = Object::Create("__FruitTemplateProbe");
    holder.SetActive(false);
    Object* probe = Resources::Instantiate(path, &holder);
    const std::optional<float> scale = probe != nullptr ? std::optional<float>(probe->LocalScale().x) : std::nullopt;
    // Destroys the probe along with its holder. The scale has already been copied out, so the
    // result does not depend on the probe.
    Object::Destroy(&holder);
    return scale;
}

void FruitManager::FindBoardObjects(Object* worldTrans) {
    // Cleared first, so that a failed lookup cannot leave references to the previous match's
    // scene.
    m_SpawnFruitPosTrans = nullptr;
    m_MainCameraTrans = nullptr;
    m_MainCamera = nullptr;
    if (worldTrans == nullptr) {
        Log::Error("FruitManager:worldTrans==null");
        return;
    }
    m_SpawnFruitPosTrans = worldTrans->FindChild(LumoraConfig::SPAWN_FRUIT_POS_TRANS_PATH);
    m_MainCameraTrans = worldTrans->FindChild(LumoraConfig::Main_Camera_TRANS_PATH);
    if (!m_SpawnFruitPosTrans) Log::Error("FruitManager:SpawnFruitPos==null");
    if (m_MainCameraTrans) m_MainCamera = m_MainCameraTrans->GetComponent<Camera>();
    if (!m_MainCamera) Log::Error("FruitManager:Main Camera==null");
}

// Converts a screen point to the world point at the same camera depth as the reference. The depth
// in screen.z is ignored, and without a camera the screen point comes back unchanged.
Vec3 FruitManager::ScreenToWorldAtDepth(const Vec3 screen, const Vec3 reference) const {
    if (!m_MainCamera) return screen;
    // With a perspective camera the same pixel maps to a different x at each depth, so the depth
    // must come from the plane the fruits are on.
    const float depth = m_MainCamera->WorldToScreenPoint(reference).z;
    return m_MainCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

// Answers the world origin when the spawn object was not found, so callers need no null check.
Vec3 FruitManager::SpawnPoint() const {
    return m_SpawnFruitPosTrans ? m_SpawnFruitPosTrans->Position() : Vec3{};
}

// Projects the left and right screen edges onto the spawn point's depth. On a screen 1080 pixels
// wide, pixels 0 and 1080 become the two world limits; without a camera the limits are 0 and 1080
// themselves.
void FruitManager::ComputeScreenLimits() {
    const Vec3 reference = SpawnPoint();
    m_FruitXLeftLimitValue = ScreenToWorldAtDepth({0.0f, 0.0f, 0.0f}, reference).x;
    m_FruitXRightLimitValue = ScreenToWorldAtDepth({static_cast<float>(Screen::Width()), 0.0f, 0.0f}, reference).x;
}

// The list is read by position, so whoever builds it must keep this order: host, effects, audio,
// score, main UI, special fruits.
void FruitManager::TakeCollaborators(const ManagerList& manager) {
    m_Host = ManagerAt<Component>(manager, 0);
    m_EffectManager = ManagerAt<EffectManager>(manager, 1);
    m_AudioManager = ManagerAt<AudioManager>(manager, 2);
    m_ScoreManager = ManagerAt<ScoreManager>(manager, 3);
    m_MainUIManager = ManagerAt<MainUIManager>(manager, 4);
    m_SpecialFruitManager = ManagerAt<SpecialFruitManager>(manager, 5);
    if (!m_Host) Log::Error("FruitManager:host==null, timed work cannot run");
}

void FruitManager::SubscribeHooks() {
    // Makes a repeated Init harmless: without it the old tokens would be lost and each change
    // would be handled twice.
    UnsubscribeHooks();
    GameDataManager& data = GameDataManager::Instance();
    m_Hooks = std::make_unique<HookTokens>();
    m_Hooks->scale = data.ScaleChanged.Subscribe([this] { ScaleOnChanged(); });
    m_Hooks->pop = PopFlags::Pop().OnValueChanged.Subscribe([this](const bool v) { PopOnValueChanged(v); });
    m_Hooks->slotProgress =
        data.slotProgressCumulative.OnValueChanged.Subscribe([this](const int v) { SlotProgressOnValueChanged(v); });
    // A new target that the bar already reaches (a spin's user record) offers the slot too, so the
    // gauge never stands above its target without the invitation.
    m_Hooks->slotProgressMax = data.slotProgressMax.OnValueChanged.Subscribe(
        [this](int) { SlotProgressOnValueChanged(GameDataManager::Instance().slotProgressCumulative.Value()); });
    m_Hooks->clickNoThanks =
        data.clickNoThanksTime.OnValueChanged.Subscribe([this](const int v) { ClickNoThanksTimeOnValueChanged(v); });
    m_Hooks->loadFinish = data.loadFinish.OnValueChanged.Subscribe([this](const int v) { LoadFinshOnChanged(v); });
    m_Hooks->withdrawalMainPop = PopFlags::WithdrawalMainPop().OnValueChanged.Subscribe(
        [this](const bool v) { WithdrawalMainPopOnValueChanged(v); });
}

void FruitManager::UnsubscribeHooks() {
    // Lets SubscribeHooks, Destroy and the destructor all call this in any order; the second call
    // finds nothing to do.
    if (!m_Hooks) return;
    // The popup flags live for the process; the data manager may already be gone.
    PopFlags::Pop().OnValueChanged.Unsubscribe(m_Hooks->pop);
    PopFlags::WithdrawalMainPop().OnValueChanged.Unsubscribe(m_Hooks->withdrawalMainPop);
    // Looks for a data manager that already exists instead of calling Instance(), since this can
    // run during shutdown.
    if (GameDataManager* data = PersistentSingleton<GameDataManager>::Existing()) {
        data->ScaleChanged.Unsubscribe(m_Hooks->scale);
        data->slotProgressCumulative.OnValueChanged.Unsubscribe(m_Hooks->slotProgress);
        data->slotProgressMax.OnValueChanged.Unsubscribe(m_Hooks->slotProgressMax);
        data->clickNoThanksTime.OnValueChanged.Unsubscribe(m_Hooks->clickNoThanks);
        data->loadFinish.OnValueChanged.Unsubscribe(m_Hooks->loadFinish);
    }
    m_Hooks.reset();
}

// Places the durian and progress bar in world space at the fruits' depth. An anchor whose UI
// element is absent keeps its earlier value.
void FruitManager::FindHudAnchors() {
    const MainUIManager* ui = m_MainUIManager.Get();
    if (ui == nullptr) {
        Log::Error("FruitManager:m_MainUIManager==null, the HUD anchors stay at the world origin");
        return;
    }
    const Vec3 reference = SpawnPoint();
    if (ui->durian) durianPos = ScreenToWorldAtDepth(ui->DurianScreenPoint(), reference);
    if (ui->progressTrans) progressPos = ScreenToWorldAtDepth(ui->ProgressScreenPoint(), reference);
}

void FruitManager::Update() { UpdateFruitOperation(); }

bool FruitManager::PopUp() const { return PopFlags::Pop().Value(); }

void FruitManager::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
    // The empty handle makes later boolean tests read as "not running", which ResumeSpawnWait
    // relies on to start the wait again.
    handle = RoutineHandle{};
}

// ---- pausing ---------------------------------------------------------------

void FruitManager::StopAll() {
    // The pause is a flag, not a count. However many sources have paused the board, one StartAll
    // resumes it.
    if (stop) {
        Log::Info("FruitManager:已经暂停游戏了");
        return;
    }
    Log::Info("FruitManager:StopAll() 暂停游戏");
    stop = true;
    for (const Ref<Fruit>& fruit : m_FruitList) {
        if (fruit) fruit->DisableFruit();
    }
}

void FruitManager::StartAll() {
    Log::Info("FruitManager:取消暂停游戏");
    stop = false;
    for (const Ref<Fruit>& fruit : m_FruitList) {
        // A fruit whose m_fall is still false stays static with its collider off, so resuming does
        // not drop a fruit that has not been released.
        if (fruit && fruit->m_fall) fruit->EnableFruit();
    }
}

// ---- value-change hooks ------------------------------------------------------

void FruitManager::ScaleOnChanged() {
    Log::Info("FruitManager:ScaleOnChanged()!!!!");
    const float factor = GameDataManager::Instance().GetFruitScale();
    for (const Ref<Fruit>& fruit : m_FruitList) {
        if (!fruit) {
            Log::Error("FruitManager:FruitManager ScaleOnChanged (fruit==null)");
            continue;
        }
        // Multiplies the template's scale, not the current one, so repeated changes do not build
        // up. A base of 0.5 with factor 1.2 gives 0.6, and factor 1 afterwards gives 0.5 again.
        const float s = fruitScaleStart[static_cast<std::size_t>(fruit->FruitType())] * factor;
        fruit->GetObject().SetLocalScale({s, s, s});
    }
}

void FruitManager::PopOnValueChanged(const bool value) {
    if (value) {
        // Stops the wait under the same m_startIsCanSpawn condition that ResumeSpawnWait uses to
        // restart it. The physics pause below applies either way.
        if (m_startIsCanSpawn && spawnRandomFruitCoroutine) {
            StopRoutine(spawnRandomFruitCoroutine);
            Log::Info("FruitManager:暂停水果生成");
        }
        Log::Info("FruitManager:弹窗的时候暂停全部物理效果");
        StopAll();
        return;
    }
    if (s_interstitialOnScreen) {
        // The interstitial's end resumes the board.
        Log::Info("FruitManager:弹窗结束，但插屏仍在播放");
        return;
    }
    ResumeSpawnWait();
    Log::Info("FruitManager:弹窗结束，开启全部物理效果");
    StartAll();
}

void FruitManager::ResumeSpawnWait() {
    // A wait stopped by a popup starts again in full.
    if (!spawnRandomFruitCoroutine && m_startIsCanSpawn) {
        Log::Info("FruitManager:开启水果生成");
        StartSpawnWait();
    }
}

// Pauses only the fruits; unlike a popup it leaves the spawn wait alone.
void FruitManager::WithdrawalMainPopOnValueChanged(const bool value) {
    if (value) {
        StopAll();
    } else if (!s_interstitialOnScreen) {
        StartAll();
    }
}

void FruitManager::LoadFinshOnChanged(const int value) {
    // Progress that reached its target during loading was ignored by the check in
    // SlotProgressOnValueChanged, so it is judged again here.
    SlotProgressOnValueChanged(GameDataManager::Instance().slotProgressCumulative.Value());
    if (value == 1) FirstGuide();
}

void FruitManager::SlotProgressOnValueChanged(const int value) {
    const GameDataManager& data = GameDataManager::Instance();
    if (data.loadFinish.Value() != 1) return;
    const int max = data.slotProgressMax.Value();
    // A target of 0 means there is none; without the first test a fresh 0 of 0 would open the
    // popup. With a target of 100, progress 99 does nothing and 100 shows it.
    if (max > 0 && value >= max) PopManager::Instance().Show(PopType::SlotGuidePopUp, {});
}

// ---- removal and the end of the match ------------------------------------------

void FruitManager::DestroyFruit(Fruit* fruit) {
    if (fruit == nullptr) return;
    // Fragment fruits are counted by the special fruit manager, so removing one must lower that
    // count. The test above zero keeps it from going negative.
    if (fruit->M_FruitSpecialType() == Fragment && m_SpecialFruitManager != nullptr) {
        if (m_SpecialFruitManager->M_senceNum() > 0) {
            m_SpecialFruitManager->DecreaseSenceNum();
        } else {
            Log::Error("FruitManager:if(m_SpecialFruitManager.M_senceNum<0)");
        }
    }
    // Read before the object is destroyed, because the log line at the end still needs them.
    const std::int32_t fruitId = fruit->id;
    const FruitSeriesType type = fruit->FruitType();
    Object::Destroy(&fruit->GetObject());
    // Compares addresses without touching the fruit, and also drops entries whose fruit is already
    // gone.
    std::erase_if(m_FruitList, [fruit](const Ref<Fruit>& entry) { return entry.Get() == fruit || !entry; });
    Log::Info("FruitManager:destroy id:" + std::to_string(fruitId) + "  " + FruitSeriesTypeName(type));
}

void FruitManager::OnGameOver() {
    // The merge interstitial starts afresh in the next match.
    PacingMarks::ResetForNewMatch();
    // Freezes the pile but keeps the fruits and the list; Destroy removes them later.
    StopAll();
    UnlockFruitMgr::Instance().Clear();
}

void FruitManager::Destroy() {
    // The hook captured this in Init, so it is cleared before the match goes away.
    UnlockFruitMgr::Instance().pauseMatch = nullptr;
    if (Object* spawn = m_SpawnFruitPosTrans.Get()) {
        // Runs from the last child to the first, so a child leaving the list does not shift those
        // still to be visited.
        for (std::size_t i = spawn->ChildCount(); i > 0; --i) Object::Destroy(spawn->Child(i - 1));
    }
    // The combo routine runs on the data manager and would go on after the match if it were not
    // stopped here. Its running flag is reset with it.
    StopRoutine(comboCoroutine);
    compoundCoroutining = false;
    m_FruitList.clear();
    m_FuritTemplateList.clear();
    m_CurFruit = nullptr;
    m_SpawnFruitPosTrans = nullptr;
    m_Host = nullptr;
    m_EffectManager = nullptr;
    m_AudioManager = nullptr;
    UnsubscribeHooks();
}

// ---- diagnostic operations ------------------------------------------------------

void FruitManager::ReCreateFruit(const FruitSeriesType fruitType) {
    // A frozen current fruit has already dropped and belongs to the pile, so it must not be
    // replaced.
    if (m_CurFruit && m_CurFruit->freeze) {
        Log::Error("不能销毁已经下落的fruit");
        return;
    }
    // While a spawn is in progress a second one would leave two fruits at the spawn point.
    if (!m_IsCanSpawn) {
        Log::Error("正在有球生成中，不能销毁");
        return;
    }
    if (!IsFruitSize(fruitType)) {
        Log::Error("FruitManager:ReCreateFruit 水果类型无效 " + FruitSeriesTypeName(fruitType));
        return;
    }
    // The old fruit goes first, through DestroyFruit, so that m_FruitList and the fragment count
    // stay correct.
    if (m_CurFruit) DestroyFruit(m_CurFruit.Get());
    CreateFruit(fruitType, SpawnPoint(), m_SpawnFruitPosTrans.Get());
}

void FruitManager::CreateRandomFruit() { ReCreateFruit(static_cast<FruitSeriesType>(Random::Range(One_1, Eleven_11))); }

// GetFruitType runs before the checks in ReCreateFruit, so it is called even when the request is
// then refused.
void FruitManager::CreateNextFruit() { ReCreateFruit(GetFruitType()); }

} // namespace lumora
