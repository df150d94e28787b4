// Merge resolution: the queue of merge groups, the pairing of a group into
// fruits of the next size, the feedback of every merge and the durian flight.
#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "engine/core/Object.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/core/Services.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/BackupMgr.h"
#include "game/data/DataUser.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/ComboManager.h"
#include "game/fruit/board/EffectManager.h"
#include "game/fruit/board/ScoreManager.h"
#include "game/fruit/board/VibrationController.h"
#include "game/fruit/special/CollectionControl.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

// How long the merge routine may go without resolving a group before a new
// request restarts it, seconds of wall-clock time.
constexpr double kStalledCompoundSeconds = 2.0;
// ArriveBigFly starts the report before it raises durianCount, so the wait lets that durian, and
// others landing within it, be counted.
constexpr float kDurianReportDelay = 0.5f;

const char* TrueFalse(const bool value) { return value ? "True" : "False"; }

// The user-info manager's `newflag` (bit 3 of the user record's flag): while it
// is set the guide's durian opens no new-player gift. False until a user record arrives.
bool UserNewFlag() { return UserInfoManager::Instance().NewFlag(); }

// A set Ref is not enough: the fruit or the object carrying it may already be marked destroyed, so
// both are asked.
bool Alive(const Ref<Fruit>& fruit) {
    return fruit && !fruit->IsDestroyed() && !fruit->GetObject().IsDestroyed();
}

} // namespace

bool FruitManager::OnBoard(const Fruit* fruit) const {
    // The null test comes first so that an empty Ref in the list cannot match a null fruit. The
    // match is by identity, not by type or id.
    return fruit != nullptr &&
           std::any_of(m_FruitList.begin(), m_FruitList.end(), [fruit](const Ref<Fruit>& f) { return f.Get() == fruit; });
}

// ---- the queue ---------------------------------------------------------------------

void FruitManager::OnCompoundAction(const FruitListPtr& fruits) {
    // Queued before the checks below, so the group is kept whichever way they go: a running
    // routine picks it up on its next pass, a new one drains it with the rest.
    fruitsListQueue.push_back(fruits);
    const double elapsed = Services::GetClock().UnixSeconds() - lastCompoundTime;
    Log::Info("FruitManager:OnCompoundAction 距离上次合成的时间" + std::to_string(elapsed));
    // The running flag alone cannot be relied on, because a routine stopped during its wait never
    // clears it. With the last group resolved at 100.0, a request at 101.5 only queues, while one
    // at 102.5 replaces the routine even though the flag is still set.
    if (compoundCoroutining && elapsed <= kStalledCompoundSeconds) {
        Log::Info("FruitManager:OnCompoundAction 无法开启水果合成，因为上个合成未结束？？" + std::to_string(elapsed));
        return;
    }
    Log::Info(std::string("FruitManager:OnCompoundAction 开启水果合成 compundCoroutine == false+bool:") +
              TrueFalse(compoundCoroutining));
    // A stalled routine might still wake up; stopping it keeps two routines from draining the same
    // queue.
    StopRoutine(compoundCoroutine);
    if (!m_Host) {
        Log::Error("FruitManager:host==null, merges cannot run");
        return;
    }
    compoundCoroutine = m_Host->StartRoutine(OnCompound());
}

// Resolves one group per interval, oldest first. The queue is tested again after each wait, so
// groups added meanwhile are handled by this same run.
Routine FruitManager::OnCompound() {
    compoundCoroutining = true;
    Log::Info("FruitManager:OnCompound fruitsListQueue.Count:" + std::to_string(fruitsListQueue.size()));
    while (!fruitsListQueue.empty()) {
        // Copied before the pop, because front() refers to the element that pop_front() destroys.
        const FruitListPtr group = fruitsListQueue.front();
        fruitsListQueue.pop_front();
        CompoundHandle(group);
        // Stamped after every group, not once per run, so a long queue does not look stalled to
        // OnCompoundAction.
        lastCompoundTime = Services::GetClock().UnixSeconds();
        co_await WaitSeconds{GameConfig::FRUIT_COMPOUND_INTERVAL_TIME};
    }
    Log::Info("FruitManager:OnCompound 关闭水果合成携程");
    // Cleared only after the wait that follows the last group. A request during that wait
    // therefore just queues, and the loop still finds it.
    compoundCoroutining = false;
    BackupMgr::SetIsHaveNoCompuoned(true);
}

// ---- one group ----------------------------------------------------------------------

void FruitManager::CompoundHandle(const FruitListPtr& fruits) {
    if (!fruits) {
        Log::Error("FruitManager:fruits==null");
        return;
    }
    if (fruits->empty()) {
        Log::Error("FruitManager:fruits.Count<1");
        return;
    }
    // First pass: count the living entries and put strays back on the board before anything is
    // merged or removed.
    int usable = 0;
    for (const Ref<Fruit>& fruit : *fruits) {
        if (!Alive(fruit)) {
            Log::Error("FruitManager:本该合成的水果已不存在");
            continue;
        }
        if (!OnBoard(fruit.Get())) {
            Log::Error("FruitManager:本该合成，!m_FruitList.Contains(fruits[i])");
            // Without this the second pass would skip the fruit at its OnBoard test, although it
            // was counted as usable.
            m_FruitList.push_back(fruit);
            Log::Error("FruitManager:重新加入 m_FruitList");
        }
        ++usable;
    }
    // A pair needs two living fruits. A lone survivor is not removed; its merge state is reset and
    // it stays on the board.
    if (usable < 2) {
        for (const Ref<Fruit>& fruit : *fruits) {
            if (!Alive(fruit)) continue;
            Log::Error("FruitManager:本该合成，but n<2 ");
            fruit->ResetCompound();
        }
        return;
    }
    // Each entry but the last starts one pair with the next. An entry that
    // cannot start a pair (the last, or one whose next entry is gone) leaves
    // the board only if it went into the pair before it: a merged fruit never
    // stays beside its result, an unmerged one stays.
    bool mergedWithPrevious = false;
    // Would wrap around on an empty list, which the early return above rules out.
    const std::size_t last = fruits->size() - 1;
    // Pairs overlap, so n living fruits of a mergeable size give n - 1 results when every spawn
    // succeeds. For A, B, C: j = 0 merges A with B and removes A, j = 1 merges B with C and
    // removes B, j = 2 only removes C.
    for (std::size_t j = 0; j <= last; ++j) {
        // The flag is saved and cleared up front, so each early continue below leaves it false and
        // the following entry is not taken for an already merged one.
        const bool pairedBefore = mergedWithPrevious;
        mergedWithPrevious = false;
        const Ref<Fruit> fruit = (*fruits)[j];
        if (!OnBoard(fruit.Get())) {
            Log::Error("FruitManager:!m_FruitList.Contains(fruits[i])");
            continue;
        }
        if (!Alive(fruit)) {
            Log::Error("FruitManager:fruits[i]==null");
            continue;
        }
        if (j == last) {
            if (pairedBefore) {
                DestroyFruit(fruit.Get());
            } else {
                // Reached when the pair before it was not made, for example because the fruits
                // already have the largest size.
                fruit->ResetCompound();
            }
            continue;
        }
        if (!Alive((*fruits)[j + 1])) {
            Log::Error("FruitManager:fruits[i+1]==null");
            if (pairedBefore) DestroyFruit(fruit.Get());
            continue;
        }
        mergedWithPrevious = MergePair(*fruits, j, usable);
    }
    Log::Info("FruitManager:合成完了，All:" + std::to_string(m_FruitList.size()));
}

// Expects both entries alive, as CompoundHandle has checked, since they are dereferenced untested.
// On success only entry j is removed; entry j + 1 stays for the caller, which pairs it again or
// removes it as the last.
bool FruitManager::MergePair(const FruitList& fruits, const std::size_t j, const int usable) {
    Fruit& a = *fruits[j];
    Fruit& b = *fruits[j + 1];
    Log::Info("FruitManager:合 All:" + std::to_string(m_FruitList.size()) + " compound count：" +
              std::to_string(fruits.size()) + " i:" + std::to_string(j) + " fruit id:" + std::to_string(a.id) +
              " type:" + FruitSeriesTypeName(a.FruitType()));
    // The front entry sets the size for the whole group; entry j's own type is used only when the
    // front Ref is empty.
    const Fruit* first = fruits.front().Get();
    const FruitSeriesType oldType = first != nullptr ? first->FruitType() : a.FruitType();
    // Must come before the + 1 below, which would otherwise step past the largest size.
    if (oldType >= Eleven_11) {
        Log::Error("FruitManager:最大的水果不能合成 " + FruitSeriesTypeName(oldType));
        return false;
    }
    const auto newType = static_cast<FruitSeriesType>(oldType + 1);
    UnlockFruitMgr::Instance().StartCountDownWhileCompound(newType);
    const Vec3 posA = a.GetObject().Position();
    const Vec3 posB = b.GetObject().Position();
    // The result takes the position with the smaller y, or a's on a tie.
    const Vec3 place = posA.y <= posB.y ? posA : posB;
    const FruitSpecialType special = m_SpecialFruitManager != nullptr ? m_SpecialFruitManager->GetSpecialType(true) : nomal;
    Fruit* merged = SpawnFruit(newType, special, place, m_SpawnFruitPosTrans.Get(), true);
    // Nothing has been removed yet, so a failed spawn leaves both source fruits on the board.
    if (merged == nullptr) {
        Log::Error("FruitManager:合成的水果生成失败 " + FruitSeriesTypeName(newType));
        return false;
    }
    // Only a's spin carries over to the result; b's is ignored.
    if (Rigidbody2D* from = a.Body(); from != nullptr) {
        if (Rigidbody2D* to = merged->Body()) to->SetAngularVelocity(from->AngularVelocity());
    }
    if (FirstPrefabricatedFruitGuide()) {
        GameDataManager::Instance().isShowReward = false;
        // One frozen parent is enough to keep the chain frozen. If neither is, the chain is broken
        // and the guide ends at once: the remaining frozen fruits below the largest size are
        // released and the guide flag is cleared.
        if (a.freeze || b.freeze) {
            merged->OnFreeze();
        } else {
            Log::Error("FruitManager:引导中合成的两个水果都没有冻住 id:" + std::to_string(a.id) + " id:" +
                       std::to_string(b.id));
            FixFirstGuideFinishBug();
        }
        // Restarted by each guide merge, so merges at 0 s and 1.5 s put the watchdog's end at 3.5
        // s, not 2 s.
        StopRoutine(avoidFirstGuideBugCoroutine);
        if (m_Host) avoidFirstGuideBugCoroutine = m_Host->StartRoutine(AvoidFirstGuideBug());
    } else {
        compoundTimes += 1;
    }
    // Has to follow the guide branch above: for the largest fruit it clears the guide flag, and
    // the merge that completes the guide would then be counted in compoundTimes.
    BigFly(merged);
    // Last use of a is above; its type, position, spin and freeze state have been read by now.
    DestroyFruit(&a);
    CompoundEffect(place, newType);
    CompoundAudio(newType);
    CompoundVibration();
    // Takes the old size, unlike the effect and sound calls, which take the new one.
    CompoundScore(oldType);
    CompoundCombo(merged, place);
    Reward();
    // usable is the living count of the whole group, so every pair of one group passes the same
    // number.
    Inter(usable, newType);
    return true;
}

// ---- feedback ------------------------------------------------------------------------

void FruitManager::CompoundEffect(const Vec3 pos, const FruitSeriesType fruitSeriesType) {
    if (m_EffectManager == nullptr) return;
    const Color white{};
    m_EffectManager->ShowEffect(white, pos, Vec3{}, EffectManager::EffectType::Compound, 0, fruitSeriesType);
    m_EffectManager->ShowEffect(white, pos, Vec3{}, EffectManager::EffectType::Circle, 0, fruitSeriesType);
}

void FruitManager::CompoundAudio(const FruitSeriesType compoundFruitType) {
    if (!m_AudioManager) return;
    m_AudioManager->PlayCompoundSound();
    if (compoundFruitType == Eleven_11) m_AudioManager->PlayGatherSound();
}

void FruitManager::CompoundVibration() { VibrationController::Instance().playVibration(HapticTypes::Success); }

void FruitManager::CompoundScore(const FruitSeriesType colFruitId) {
    if (m_ScoreManager != nullptr) {
        // The old size's value is the bonus: merging two fruits of value 2 adds the base score
        // plus 2 and is reported below as size 4. The saturating add stops a huge score from
        // wrapping.
        m_ScoreManager->SetScore(
            SaturatingAdd(m_ScoreManager->Score(), GameConfig::COMPOUND_FRUIT_BASE_SCORE + colFruitId));
    }
    GameDataManager& data = GameDataManager::Instance();
    if (data.OnlineEarningSwitch.Value()) {
        data.slotProgressCumulative.SetValue(SaturatingAdd(data.slotProgressCumulative.Value(), 1));
    }
    // The new size counted from 1.
    FinderAndReyunEvent::Instance().AppOperation("PlayGame", "", "Compound", "", std::to_string(colFruitId + 2),
                                                 "App_Synthesis");
}

// The first merge opens a streak silently at 1; each merge inside the window raises the count and
// restarts the window. Three quick merges show combo effects for 2 and 3, then close once with 3.
void FruitManager::CompoundCombo(Fruit* fruit, const Vec3 pos) {
    GameDataManager& data = GameDataManager::Instance();
    if (startComboTimes) {
        combo += 1;
        if (m_EffectManager != nullptr) {
            m_EffectManager->ShowEffect(Color{}, pos, Vec3{}, EffectManager::EffectType::Combo, combo, SUM_COUNT);
        }
        FinderAndReyunEvent::Instance().AppOperation("PlayGame", "", "Combo", "", std::to_string(combo), "App_Combo");
    } else {
        startComboTimes = true;
        combo = 1;
    }
    StopRoutine(comboCoroutine);
    comboCoroutine = data.StartRoutine(ComboWindow(Ref<Fruit>(fruit), combo));
}

// Gets past its wait only if no further merge replaced it. The parameters are taken by value
// because they must outlive the call that started the routine.
Routine FruitManager::ComboWindow(const Ref<Fruit> fruit, const int times) {
    co_await WaitSeconds{GameDataManager::Instance().combo_wait_seconds};
    startComboTimes = false;
    // A single merge earns no word or sound, but the closing effect below still runs for it.
    if (times != 1) {
        ComboManager::Instance().ShowFlowerWord(times);
        if (m_AudioManager) m_AudioManager->PlayComboSound(times);
        Log::Info("FruitManager:需要触发连击效果了，连击次数为：" + std::to_string(times));
    }
    // The fruit can vanish during the wait, for instance a durian that ArriveBigFly has already
    // removed.
    if (Alive(fruit)) {
        ComboOverEffect(fruit->GetObject().Position(), times);
    } else {
        Log::Error("FruitManager:连击结束时水果已不存在");
    }
}

void FruitManager::ComboOverEffect(const Vec3 pos, const int comboTimes) {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value() || m_EffectManager == nullptr) return;
    m_EffectManager->ShowEffect(Color{}, pos, progressPos, EffectManager::EffectType::Foot, 0, SUM_COUNT);
    m_EffectManager->ShowEffect(Color{}, pos, Vec3{}, EffectManager::EffectType::Score, comboTimes, SUM_COUNT);
}

// ---- the durian ------------------------------------------------------------------------

void FruitManager::BigFly(Fruit* fruit) {
    // Renewed before the type test, so ordinary merges replace it too; PostDurian uses whichever
    // one is current when it reports.
    m_currAdSingle = std::make_unique<VelquinCurrentcyAdSingle>();
    if (fruit == nullptr || fruit->FruitType() != Eleven_11) return;
    if (FirstPrefabricatedFruitGuide()) {
        // Remembered because the guide flag is cleared on the next line, while ArriveBigFly needs
        // the answer only when the flight ends.
        firstFruitGuideEleven_11 = true;
        SetFirstPrefabricatedFruitGuide(false);
        Log::Info("FruitManager:引导已结束！");
    } else {
        firstFruitGuideEleven_11 = false;
    }
    Log::Info("FruitManager:飞到中间放大，再飞到指定位置");
    CollectionControl* animator = fruit->collectionControl();
    // Returns before StopAll on purpose: with no flight there is no arrival to start the board
    // again.
    if (animator == nullptr) {
        Log::Error("FruitManager:fruit.collectionControl!=null");
        return;
    }
    StopAll();
    Log::Error(std::string("bigFly——前是否解锁：") + TrueFalse(UnlockFruitMgr::Instance().IsNewPlayer()));
    // Held as a Ref so the arrival can tell whether the fruit still exists.
    const Ref<Fruit> flying(fruit);
    animator->Fly([this, flying] { ArriveBigFly(flying); }, durianPos);
}

void FruitManager::ArriveBigFly(const Ref<Fruit>& fruit) {
    // An interstitial that came with this merge keeps the board paused until it ends.
    if (!s_interstitialOnScreen) StartAll();
    // A fruit that is already gone skips only its removal; the durian is still counted and
    // reported.
    if (Alive(fruit)) DestroyFruit(fruit.Get());
    GameDataManager& data = GameDataManager::Instance();
    // Lifts the hold that FirstGuide and the guide merges placed on this flag.
    data.isShowReward = true;
    std::string kind;
    if (firstFruitGuideEleven_11) {
        Log::Error("FruitManager:是新手引导的榴莲");
        const bool earning = data.OnlineEarningSwitch.Value();
        const bool newflag = UserNewFlag();
        Log::Error(std::string("FruitManager:OnlineEarningSwitch ") + TrueFalse(earning));
        Log::Error(TrueFalse(!newflag));
        // Either condition skips just the popup; the durian is reported as "newer_durian" both
        // ways.
        if (!earning || newflag) {
            Log::Info(std::string("FruitManager:OnlineEarningSwitch") + TrueFalse(earning) +
                      "  UserInfoManager.Instance.NewFlag" + TrueFalse(newflag));
        } else {
            ShowVideoPopUp("newflag");
            Log::Error("调用弹出新手奖励");
        }
        kind = "newer_durian";
    } else {
        Log::Info("FruitManager:不是新手引导合成的榴莲");
        UnlockFruitMgr::Instance().UnlockFinalFruit_OnEndBigFly();
        kind = "boom_durian";
    }
    // Zero means no report is pending. Durians landing at 0 s and 0.2 s share one report at 0.5 s
    // with a count of 2, under the kind of the first.
    if (durianCount == 0) {
        if (m_Host) {
            m_Host->StartRoutine(PostDurian(kind));
        } else {
            Log::Error("FruitManager:host==null, the durian report cannot be sent");
        }
    }
    durianCount += 1;
    DataUser::SetCountMaxFruit(DataUser::CountMaxFruit() + 1);
    FinderAndReyunEvent::Instance().AppOperation("PlayGame", "", "Collect", "", "", "App_CollectDurian");
}

Routine FruitManager::PostDurian(const std::string durianTypeStr) {
    co_await WaitSeconds{kDurianReportDelay};
    Log::Error(durianTypeStr + "  " + std::to_string(durianCount));
    if (!m_currAdSingle) m_currAdSingle = std::make_unique<VelquinCurrentcyAdSingle>();
    const std::string scene = durianTypeStr == "newer_durian" ? "coinReward_newer_durian" : "coinReward_boom_durian";
    m_currAdSingle->coinReward(durianTypeStr, "", 0.0, "", durianCount, 0, scene);
    // Lets the next durian start a new report.
    durianCount = 0;
}

} // namespace lumora
