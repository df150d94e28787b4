// Creation of fruits, the choice of the next size and the pointer handling.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRaycaster.h"
#include "game/data/ExchangeData.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/GameManager.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/special/SpecialFruitManager.h"

namespace lumora {

// ---- spawn wait ----------------------------------------------------------------

void FruitManager::StartSpawnWait() {
    if (!m_Host) {
        Log::Error("FruitManager:host==null, no fruit can be spawned");
        return;
    }
    // SpawnPoint() is read now, not after the wait, so the fruit appears where the point lay when
    // the wait was requested.
    spawnRandomFruitCoroutine = m_Host->StartRoutine(SpawnRandomFruit(SpawnPoint(), m_SpawnFruitPosTrans));
}

// The arguments are copies because the coroutine outlives the call that made it; the parent is a
// Ref, resolved only after the wait. m_IsCanSpawn is false meanwhile, which keeps a pointer
// release from starting a second wait.
Routine FruitManager::SpawnRandomFruit(const Vec3 pos, const Ref<Object> parent) {
    m_IsCanSpawn = false;
    m_startIsCanSpawn = true;
    Log::Info("随机生成");
    co_await WaitSeconds{GameConfig::FRUIT_SPAWN_INTERVAL_TIME};
    // The match can end during the wait. The routine then leaves without a fruit and without
    // opening m_IsCanSpawn again.
    if (GameManager::Instance().GameOver()) co_return;
    CreateFruit(GetFruitType(), pos, parent.Get());
    // Cleared only after the creation: until then m_CurFruit may still be the dropped fruit, which
    // must not be moved or dropped again.
    m_IsFalled = false;
    m_IsCanSpawn = true;
    m_startIsCanSpawn = false;
}

// ---- creation --------------------------------------------------------------------

void FruitManager::CreateFruit(const FruitSeriesType type, const Vec3 pos, Object* parent) {
    const FruitSpecialType special = m_SpecialFruitManager != nullptr ? m_SpecialFruitManager->GetSpecialType(false) : nomal;
    Log::Info("FruitManager:初始生成的 掉落水果：" + FruitSeriesTypeName(type) +
              " SpecialType:" + std::string(special == Fragment ? "Fragment" : "nomal"));
    m_CurFruit = SpawnFruit(type, special, pos, parent, false);
    // Raised after GetFruitType has read it, so a size is looked up under the count of earlier
    // spawns: the fifth fruit after a count of 4 is looked up under 4.
    GameDataManager::Instance().spawnFruitTime += 1;
    ExchangeData& exchange = ExchangeData::Instance();
    if (exchange.OpenExchange()) exchange.exchangeSpawnFruitTime.SetValue(exchange.exchangeSpawnFruitTime.Value() + 1);
}

Fruit* FruitManager::SpawnFruit(const FruitSeriesType fruitSeriesType, const FruitSpecialType fruitSpecialType,
                                const Vec3 pos, Object* parent) {
    return SpawnFruit(fruitSeriesType, fruitSpecialType, pos, parent, false);
}

Fruit* FruitManager::SpawnFruit(const FruitSeriesType fruitSeriesType, const FruitSpecialType fruitSpecialType,
                                const Vec3 pos, Object* parent, const bool isCompound) {
    // The enum value indexes both the template list and fruitScaleStart, so both must keep the
    // order of the sizes. An invalid size, a short list or an empty path gives null before
    // anything is created.
    const auto index = static_cast<std::size_t>(fruitSeriesType);
    if (!IsFruitSize(fruitSeriesType) || index >= m_FuritTemplateList.size() ||
        m_FuritTemplateList[index].path.empty()) {
        Log::Error("FruitManager:SpawnFruit 没有水果模板 " + FruitSeriesTypeName(fruitSeriesType));
        return nullptr;
    }
    Object* object = Resources::Instantiate(m_FuritTemplateList[index].path, parent);
    Fruit* fruit = object != nullptr ? object->GetComponent<Fruit>() : nullptr;
    if (fruit == nullptr) {
        Log::Error("FruitManager:SpawnFruit 模板没有 Fruit " + m_FuritTemplateList[index].path);
        // An instance without the component would otherwise stay in the scene with nothing
        // tracking it.
        if (object != nullptr) Object::Destroy(object);
        return nullptr;
    }
    // The callback holds this manager as a raw pointer, so the manager has to outlive its use by
    // the fruit.
    fruit->Init([this](const FruitListPtr& fruits) { OnCompoundAction(fruits); }, fruitSpecialType);
    GameDataManager& data = GameDataManager::Instance();
    if (isCompound) {
        // A merge result falls at once, while a held fruit waits for DropCurFruit. The largest
        // size is only raised here, and not during the guide: from Seven_7 a merged Eleven_11
        // raises it, another Seven_7 does not.
        fruit->Fall();
        if (!FirstPrefabricatedFruitGuide() && data.maxFruitType < fruitSeriesType) {
            data.maxFruitType = fruitSeriesType;
            Log::Info("FruitManager:最大水果类型：" + FruitSeriesTypeName(fruitSeriesType));
        }
    }
    spawnTime += 1;
    object->SetPosition({pos.x, pos.y, 0.0f});
    const float scale = fruitScaleStart[index] * data.GetFruitScale();
    object->SetLocalScale({scale, scale, scale});
    fruit->id = spawnTime;
    m_FruitList.emplace_back(fruit);
    return fruit;
}

// ---- size choice -------------------------------------------------------------------

namespace {

// The index drawn from the weights, or none when the weights give no size.
std::optional<FruitSeriesType> PickByWeight(const std::vector<int>& weights) {
    long long total = 0;
    for (const int w : weights) total += w;
    // The 64-bit sum is capped to the int range for the draw. With all weights 0, r and the
    // running sum both stay 0, so the loop passes over each index and no size results.
    const int r = total > 0 ? Random::Range(0, static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()))) : 0;
    long long running = 0;
    std::optional<FruitSeriesType> result;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // Weights 2, 0, 3 give running sums 2, 2, 5: r = 1 picks index 0, while r = 2 passes over
        // indexes 0 and 1 and picks index 2.
        if (r >= running) continue;
        if (i >= static_cast<std::size_t>(SUM_COUNT)) {
            Log::Error("权重数组超限！");
            continue;
        }
        return static_cast<FruitSeriesType>(i);
    }
    return result;
}

} // namespace

FruitSeriesType FruitManager::GetFruitType() {
    GameDataManager& data = GameDataManager::Instance();
    // A size laid down for this spawn count takes precedence over the weighted draw.
    if (const auto first = data.FirstFruitFor(data.spawnFruitTime)) return *first;
    Log::Info("FruitManager:GetFruitType : GameDataManager.Instance.maxFruitType" + FruitSeriesTypeName(data.maxFruitType));
    const FruitWeightRow* row = data.GetWeightDic();
    if (row == nullptr || !row->contains(data.maxFruitType)) {
        // With no weights for the current largest size, the search climbs to the next larger size
        // that has some and stores it as the new largest. If only Seven_7 has weights and the
        // largest is One_1, it becomes Seven_7. A null row skips the loop and yields One_1.
        std::optional<FruitSeriesType> found;
        for (int size = data.maxFruitType; row != nullptr && size <= Eleven_11; ++size) {
            if (row->contains(static_cast<FruitSeriesType>(size))) {
                found = static_cast<FruitSeriesType>(size);
                break;
            }
        }
        if (!found) {
            Log::Error("FruitManager:权重概率获得的水果类型为 null ");
            return One_1;
        }
        data.maxFruitType = *found;
    }
    if (const auto picked = PickByWeight(row->at(data.maxFruitType))) return *picked;
    Log::Error("FruitManager:权重概率获得的水果类型为 null ");
    return One_1;
}

// ---- pointer handling ----------------------------------------------------------------

bool FruitManager::RayUI() const {
    // Only the first touch is tested; without a touch, as with a mouse, the answer is false.
    return Input::TouchCount() > 0 && UIRaycaster::IsPointerOverUI(Input::GetTouch(0).position);
}

void FruitManager::UpdateFruitOperation() {
    if (Input::PointerPressed()) {
        checkFall = false;
        if (!PopUp() && !RayUI() && m_CurFruit && !m_IsFalled) checkFall = true;
        return;
    }
    if (Input::PointerHeld()) {
        // Each held frame withdraws the permission to drop, and only UpdateCurFuritPos grants it
        // again. Sliding onto the UI therefore cancels the drop unless the pointer comes back
        // before the release.
        checkFall = false;
        if (PopUp() || RayUI()) return;
        if (m_Host) m_Host->StartRoutine(HideTutorial());
        UpdateCurFuritPos();
        return;
    }
    if (!Input::PointerReleased()) return;
    if (PopUp() || RayUI()) return;
    if (m_CurFruit) {
        if (stop) {
            Log::Info("FruitManager:Stoping , stop to fall  !!!");
            return;
        }
        if (!checkFall) {
            Log::Info("FruitManager:上一步的点击非水果移动 ");
            return;
        }
        DropCurFruit();
    }
    // Reached after a drop, or when the current fruit no longer exists, for instance after a
    // merge.
    if (m_IsCanSpawn) StartSpawnWait();
}

// The caller must have checked m_CurFruit, which is used here without a test.
void FruitManager::DropCurFruit() {
    m_IsFalled = true;
    if (m_Host) m_Host->StartRoutine(HideTutorial());
    m_CurFruit->Fall();
    if (m_AudioManager) m_AudioManager->PlayLaunchSound();
}

void FruitManager::UpdateCurFuritPos() {
    Fruit* fruit = m_CurFruit.Get();
    if (fruit == nullptr || m_IsFalled) return;
    if (FirstPrefabricatedFruitGuide()) {
        Log::Info("FruitManager:引导中，不能移动");
    } else if (m_MainCamera) {
        const Vec2 pointer = Input::PointerPosition();
        const Vec3 world = ScreenToWorldAtDepth({pointer.x, pointer.y, 0.0f}, fruit->GetObject().Position());
        fruit->GetObject().SetPosition(ClampFruitPos(world));
    }
    // Also set during the guide: the fruit keeps its place there but still drops on release.
    checkFall = true;
}

Vec3 FruitManager::ClampFruitPos(Vec3 pos) const {
    const Fruit* fruit = m_CurFruit.Get();
    if (fruit == nullptr) return pos;
    const float r = fruit->GetRadiusByScale();
    // With the left limit at -3 and a radius of 0.5, x = -2.8 puts the edge at -3.3, so x becomes
    // -2.5. The right limit is tested last and wins if the fruit is wider than the gap.
    if (m_FruitXLeftLimitValue > pos.x - r) pos.x = m_FruitXLeftLimitValue + r;
    if (m_FruitXRightLimitValue < pos.x + r) pos.x = m_FruitXRightLimitValue - r;
    pos.y = fruit->GetObject().Position().y;
    return pos;
}

} // namespace lumora
