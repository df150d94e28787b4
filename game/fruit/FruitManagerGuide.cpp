// The board side of the first-play guide: the ready-made layout, the frozen
// chain's end and its watchdog, and hiding the tutorial overlay on touch.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GuideFruit.h"
#include "game/fruit/board/BoxGeometry.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/guide/TutorialControl.h"

namespace lumora {
namespace {

// The guide ends this long after the last guide merge unless the chain goes on.
constexpr float kGuideWatchdogSeconds = 2.0f;
// The overlay fades for 1 s; it leaves the screen after this.
constexpr float kTutorialRemoveSeconds = 1.5f;

} // namespace

void FruitManager::FirstGuide() {
    GameDataManager& data = GameDataManager::Instance();
    if (FirstPrefabricatedFruitGuide()) {
        const bool returningPlayer = data.maxFruitNumber.Value() > 0 || data.coinNumber.Value() > 0;
        SetFirstPrefabricatedFruitGuide(!returningPlayer);
    }
    if (FirstPrefabricatedFruitGuide()) {
        if (m_GuideFruitRes.empty()) {
            Log::Error("FruitManager:m_GuideFruitRes==null");
        } else if (Object* layout = Resources::Instantiate(m_GuideFruitRes)) {
            m_GuideFruit = layout->GetComponent<GuideFruit>();
            if (!m_GuideFruit) {
                Log::Error("FruitManager:" + m_GuideFruitRes + " 没有 GuideFruit");
                Object::Destroy(layout);
            }
        }
        data.isShowReward = false;
    }
    GuideFruit* guide = m_GuideFruit.Get();
    if (guide == nullptr) return;
    Object& layout = guide->GetObject();
    layout.SetParent(m_SpawnFruitPosTrans.Get(), false);
    layout.SetLocalPosition({0.0f, 0.0f, 0.0f});
    FitGuideToBox(*guide);
    for (const auto& child : layout.Children()) {
        if (!child->ActiveSelf()) continue;
        Fruit* fruit = child->GetComponent<Fruit>();
        if (fruit == nullptr) continue;
        spawnTime += 1;
        fruit->id = spawnTime;
        fruit->Fall();
        if (!OnBoard(fruit)) m_FruitList.emplace_back(fruit);
    }
}

void FruitManager::FitGuideToBox(GuideFruit& guide) const {
    Object& layout = guide.GetObject();
    const Object* spawn = layout.Parent();
    const Object* world = spawn != nullptr ? spawn->Parent() : nullptr;
    const std::optional<BoxGeometry> box = world != nullptr ? MeasureBox(*world) : std::nullopt;
    if (!box) {
        Log::Error("FruitManager:引导布局找不到箱子，保持原样");
        return;
    }
    if (guide.boxWidth <= 0.0f || box->InnerWidth() >= guide.boxWidth) return;
    // Shrunk about the floor under the spawn point, so the bottom row still
    // rests on the floor and the chain still lies under a straight drop.
    const float scale = box->InnerWidth() / guide.boxWidth;
    const Vec3 floorUnderSpawn = spawn->InverseTransformPoint({spawn->Position().x, box->floorTop, 0.0f});
    layout.SetLocalScale({scale, scale, 1.0f});
    layout.SetLocalPosition({floorUnderSpawn.x * (1.0f - scale), floorUnderSpawn.y * (1.0f - scale), 0.0f});
}

void FruitManager::FixFirstGuideFinishBug() {
    for (const Ref<Fruit>& fruit : m_FruitList) {
        if (!fruit || fruit->GetObject().IsDestroyed() || !fruit->GetObject().ActiveInHierarchy()) continue;
        if (!fruit->freeze || fruit->FruitType() == Eleven_11) continue;
        Log::Error("FruitManager:初始预制水果未被合成！fruit:" + FruitSeriesTypeName(fruit->FruitType()) +
                   " id:" + std::to_string(fruit->id));
        fruit->Unfreeze();
    }
    SetFirstPrefabricatedFruitGuide(false);
}

Routine FruitManager::AvoidFirstGuideBug() {
    co_await WaitSeconds{kGuideWatchdogSeconds};
    FixFirstGuideFinishBug();
}

Routine FruitManager::HideTutorial() {
    const MainUIManager* ui = m_MainUIManager.Get();
    if (ui == nullptr || !ui->tutorialCan) co_return;
    const Ref<Object> overlay = ui->tutorialCan;
    if (TutorialControl* control = ui->tutorial.Get()) control->Hide();
    co_await WaitSeconds{kTutorialRemoveSeconds};
    if (overlay) overlay->SetActive(false);
}

} // namespace lumora
