#pragma once
// The board manager that owns the fruits: set-up from the fruit templates,
// the held fruit (spawn wait, size choice, aiming and dropping), pausing,
// rescaling, removal, merge resolution with its feedback and the durian
// flight, and the first-play guide's board side.
//
// Split across FruitManager.cpp (set-up, hooks, pausing, removal),
// FruitManagerSpawn.cpp (creation, size choice, pointer handling),
// FruitManagerMerge.cpp (queue, pairing, feedback, durian),
// FruitManagerPacing.cpp (merge rewards and interstitial pacing) and
// FruitManagerGuide.cpp (first-play guide).
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/base/FruitTypes.h"
#include "game/data/FirstTimeFlag.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/ManagerList.h"
#include "game/sdk/VelquinAdTypes.h"

namespace lumora {

class Object;
class Component;
class Camera;
class EffectManager;
class AudioManager;
class ScoreManager;
class MainUIManager;
class SpecialFruitManager;
class GuideFruit;
class VelquinCurrentcyAdSingle;

// A loaded fruit template: its resource path and the local x scale of its root.
struct FruitTemplate {
    std::string path;
    FruitSeriesType type = One_1;
    float scaleX = 1.0f;
};

class FruitManager {
public:
    FruitManager();
    FruitManager(const FruitManager&) = delete;
    FruitManager& operator=(const FruitManager&) = delete;
    ~FruitManager();

    // Board manager life cycle. Collaborators, in order: host component,
    // EffectManager, AudioManager, ScoreManager, MainUIManager, SpecialFruitManager.
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);
    void Update();
    void Destroy();

    // --- Fruits and the held fruit.
    [[nodiscard]] const std::vector<Ref<Fruit>>& M_FruitList() const { return m_FruitList; }
    [[nodiscard]] Fruit* CurFruit() const { return m_CurFruit.Get(); }
    Fruit* SpawnFruit(FruitSeriesType fruitSeriesType, FruitSpecialType fruitSpecialType, Vec3 pos, Object* parent);
    Fruit* SpawnFruit(FruitSeriesType fruitSeriesType, FruitSpecialType fruitSpecialType, Vec3 pos, Object* parent,
                      bool isCompound);
    void CreateFruit(FruitSeriesType type, Vec3 pos, Object* parent);
    [[nodiscard]] FruitSeriesType GetFruitType();
    // World position of the spawn point (the origin without one).
    [[nodiscard]] Vec3 SpawnPoint() const;
    void DestroyFruit(Fruit* fruit);

    // --- Pointer handling.
    // True while the stored popup flag says a popup is open.
    [[nodiscard]] bool PopUp() const;
    // At least one touch is down and the first touch is over a UI element.
    [[nodiscard]] bool RayUI() const;
    void UpdateFruitOperation();
    void UpdateCurFuritPos();
    [[nodiscard]] Vec3 ClampFruitPos(Vec3 pos) const;

    // --- Pausing and the end of the match.
    void StopAll();
    void StartAll();
    void OnGameOver();

    // --- Value-change hooks.
    void ScaleOnChanged();
    void PopOnValueChanged(bool value);
    void WithdrawalMainPopOnValueChanged(bool value);
    void LoadFinshOnChanged(int value);
    void SlotProgressOnValueChanged(int value);
    void ClickNoThanksTimeOnValueChanged(int value);

    // --- Diagnostic operations: replace the held fruit.
    void ReCreateFruit(FruitSeriesType fruitType);
    void CreateRandomFruit();
    void CreateNextFruit();

    // --- Merge resolution.
    void OnCompoundAction(const FruitListPtr& fruits);
    void CompoundHandle(const FruitListPtr& fruits);
    void CompoundEffect(Vec3 pos, FruitSeriesType fruitSeriesType);
    void CompoundAudio(FruitSeriesType compoundFruitType);
    void CompoundVibration();
    void CompoundScore(FruitSeriesType colFruitId);
    void CompoundCombo(Fruit* fruit, Vec3 pos);
    void ComboOverEffect(Vec3 pos, int comboTimes);
    void BigFly(Fruit* fruit);

    // --- Merge rewards and interstitial pacing.
    // The merge reward check; true when it started a reward delay.
    bool Reward();
    void loadAD();
    void Inter(int n, FruitSeriesType compoundFruitType);
    void LoadInterAD();
    // An interstitial asked for by the pacing is on screen (the board stays paused).
    [[nodiscard]] static bool InterstitialOnScreen() { return s_interstitialOnScreen; }
    // For tests: the process-wide pacing state as at start-up.
    static void ResetPacingForTests();
    // The interstitial unit every pacing rule shows.
    static constexpr const char* kInterId = "IV";

    // --- First-play guide.
    void FirstGuide();
    // Shrinks the layout (under the spawn point) to a box narrower than the
    // one it was placed for; a wider box leaves it as it is.
    void FitGuideToBox(GuideFruit& guide) const;
    void FixFirstGuideFinishBug();
    [[nodiscard]] bool FirstPrefabricatedFruitGuide() const { return m_firstPrefabricatedFruitGuide.Value(); }
    void SetFirstPrefabricatedFruitGuide(bool value) const { m_firstPrefabricatedFruitGuide.SetValue(value); }

    // --- State (read by the match driver, the line manager, popups and tools).
    std::vector<FruitTemplate> m_FuritTemplateList;
    std::array<float, SUM_COUNT> fruitScaleStart{};
    std::vector<Ref<Fruit>> m_FruitList;
    Ref<Object> m_SpawnFruitPosTrans;
    Ref<Object> m_MainCameraTrans;
    Ref<Camera> m_MainCamera;
    EffectManager* m_EffectManager = nullptr;
    Ref<AudioManager> m_AudioManager;
    ScoreManager* m_ScoreManager = nullptr;
    Ref<MainUIManager> m_MainUIManager;
    SpecialFruitManager* m_SpecialFruitManager = nullptr;
    Ref<Component> m_Host;
    Ref<Fruit> m_CurFruit;
    float m_FruitXLeftLimitValue = 0.0f;
    float m_FruitXRightLimitValue = 0.0f;
    bool m_IsFalled = false;
    bool m_IsCanSpawn = false;
    bool m_startIsCanSpawn = false;
    RoutineHandle spawnRandomFruitCoroutine;
    int spawnTime = 0;
    bool checkFall = false;
    bool stop = false;
    Vec3 durianPos{};
    Vec3 progressPos{};

    // Merge queue and feedback state.
    std::deque<FruitListPtr> fruitsListQueue;
    RoutineHandle compoundCoroutine;
    bool compoundCoroutining = false;
    // Wall-clock Unix seconds of the last resolved group.
    double lastCompoundTime = 0.0;
    bool startComboTimes = false;
    int combo = 0;
    RoutineHandle comboCoroutine;
    bool firstFruitGuideEleven_11 = false;
    int durianCount = 0;
    std::unique_ptr<VelquinCurrentcyAdSingle> m_currAdSingle;
    // Merges made outside the first-play guide; read by the merge reward pacing.
    static inline int compoundTimes = 0;

    // Merge rewards and interstitial pacing; process-wide, they survive scene reloads.
    static inline bool inDelayTime = false;
    static inline bool compoundInterTimerStarted = false;
    static inline bool couldShowCompoundInterByTime = false;
    static inline bool firstReward = true;

    // First-play guide.
    Ref<GuideFruit> m_GuideFruit;
    // Path of the layout template; empty until loaded at set-up.
    std::string m_GuideFruitRes;
    RoutineHandle avoidFirstGuideBugCoroutine;
    const std::string m_firstPrefabricatedFruitGuideStr = "firstPrefabricatedFruitGuide";

private:
    // The local x scale of a template's root, or none when it is missing.
    [[nodiscard]] static std::optional<float> TemplateScaleX(const std::string& path);
    [[nodiscard]] bool OnBoard(const Fruit* fruit) const;
    void LoadFruitTemplates();
    void FindBoardObjects(Object* worldTrans);
    void ComputeScreenLimits();
    void TakeCollaborators(const ManagerList& manager);
    void SubscribeHooks();
    void UnsubscribeHooks();
    void FindHudAnchors();
    [[nodiscard]] Vec3 ScreenToWorldAtDepth(Vec3 screen, Vec3 reference) const;
    void StartSpawnWait();
    // Starts the spawn wait again when a popup stopped it.
    void ResumeSpawnWait();
    void DropCurFruit();
    // Merges entries j and j + 1 of the group into one fruit of the next size; false when nothing was made.
    bool MergePair(const FruitList& fruits, std::size_t j, int usable);
    void ArriveBigFly(const Ref<Fruit>& fruit);
    // Pauses the board and shows the pacing's interstitial at position; the board
    // resumes when it fails or closes and no other cause of a pause holds.
    void ShowPacedInterstitial(const std::string& position);
    static void OnPacedInterstitialStatus(VelquinIntersitialStatus status);
    void ResumeAfterInterstitial();
    // Something on screen that a merge interstitial must not cover.
    [[nodiscard]] bool InterstitialBlocked() const;
    void StopRoutine(RoutineHandle& handle);

    Routine SpawnRandomFruit(Vec3 pos, Ref<Object> parent);
    Routine OnCompound();
    Routine ComboWindow(Ref<Fruit> fruit, int times);
    Routine PostDurian(std::string durianTypeStr);
    Routine AvoidFirstGuideBug();
    // Asks the popup manager for the reward video popup at a video position, with no reward yet.
    static void ShowVideoPopUp(const std::string& position);
    void StartRewardDelay();
    Routine CompoundXRewardDelayTime();
    static Routine CompoundInterByTime();
    Routine HideTutorial();

    const FirstTimeFlag m_firstPrefabricatedFruitGuide{"firstPrefabricatedFruitGuide", "FruitManager:"};
    // The reward video popup's first-video mark (the same stored value).
    const FirstTimeFlag m_firstVideo{"firstVideo"};
    static inline bool s_interstitialOnScreen = false;
    // Subscriptions to the stored values and the data manager, by token.
    struct HookTokens;
    std::unique_ptr<HookTokens> m_Hooks;
};

} // namespace lumora
