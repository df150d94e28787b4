// The first-play layout as shipped ("Prefabs/GuideFruit" over the shipped
// fruit templates, in the shipped match scene): inside the box and below the
// warning band, frozen in place, and a chain that straight drops of the
// opening sequence carry up to the durian; on every portrait screen shape,
// the narrow ones shrinking the layout to their box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/bootstrap/EngineComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/GuideFruit.h"
#include "game/scenes/GameComponents.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/scenes/MatchScene.h"
#include "tests/game/fruit/BoardFixture.h"

namespace lumora::test {
namespace {

// Builds the match scene from its resources on several portrait screens and checks the starting
// layout of the first-play guide, first at rest and then under a series of drops. SetUp prepares
// the screen, the components and the scene and closes the loading popup, which leaves a board
// ready to play. The tests then read the live layout through LayoutFruits, measure walls and floor
// with InnerFace, and drop fruits with DropHeld. Merges change the shared scene, so the layout has
// to be looked up afresh after them.
struct GuideScreen {
    std::string name;
    int width;
    int height;
};

class GuideLayoutTest : public BoardFixture, public ::testing::WithParamInterface<GuideScreen> {
protected:
    void SetUp() override {
        // The size is set before the scene is built, because the box and the layout are fitted to
        // the screen.
        Screen::SetSize(GetParam().width, GetParam().height);
        Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
        if (!Resources::HasTemplate(LumoraConfig::GUIDE_FRUIT_PREFAB_PATH) ||
            !Resources::HasTemplate(kMatchSceneTemplate)) {
            GTEST_SKIP() << "the shipped layout or match scene is not in resources/ yet";
        }
        // Registration comes before BuildMatchScene, since templates name their components and the
        // types must be known by the time they are instantiated.
        RegisterEngineComponents();
        InstallEngineSystems(m_Scene);
        RegisterGameComponents();
        SetGuidePending(true);
        ASSERT_TRUE(BuildMatchScene());
        Frame();
        // The launch's loading is over: its popup closes and sets loadFinish.
        if (LoadingPopUp* loading = LoadingPopUp::Instance()) loading->OnClose();
        Frame();
        EXPECT_EQ(DataMgr().loadFinish.Value(), 1);
    }

    // Reads the direct children of the guide object at the time of the call. Children without a
    // Fruit are passed over, and the result is empty when there is no guide object.
    static std::vector<Fruit*> LayoutFruits() {
        std::vector<Fruit*> fruits;
        if (!Fruits().m_GuideFruit) return fruits;
        for (const auto& child : Fruits().m_GuideFruit->GetObject().Children()) {
            if (Fruit* fruit = child->GetComponent<Fruit>()) fruits.push_back(fruit);
        }
        return fruits;
    }
    // World x of the inner face of a wall, or of the floor's top (by its box collider).
    static float InnerFace(const char* name, const bool xAxis, const float towards) {
        Object* const object = Object::Find(name);
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void; the
        // return below keeps a missing object from being dereferenced.
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) return 0.0f;
        const BoxCollider2D* const box = object->GetComponent<BoxCollider2D>();
        const Vec3 at = object->Position();
        const Vec3 scale = object->LossyScale();
        if (box == nullptr) return xAxis ? at.x : at.y;
        const float half = 0.5f * (xAxis ? box->Size().x * scale.x : box->Size().y * scale.y);
        const float centre = xAxis ? at.x + box->Offset().x : at.y + box->Offset().y;
        // Only the sign of towards counts. A left wall centred at x = -5 with half width 0.5 and
        // towards 1 gives -4.5, its right-hand face; the right wall passes -1 to get its left-hand
        // face.
        return centre + std::copysign(half, towards);
    }
    // Taps the board; during the guide the held fruit stays where it spawned and drops straight down.
    void DropHeld() { Tap(Fruits().m_SpawnFruitPosTrans->Position() + Vec3{0.0f, -3.0f, 0.0f}); }
};

TEST_P(GuideLayoutTest, TheLayoutHoldsOneFrozenFruitOfEverySizeBelowTheDurian) {
    const std::vector<Fruit*> fruits = LayoutFruits();
    std::map<FruitSeriesType, int> sizes;
    for (Fruit* fruit : fruits) {
        ++sizes[fruit->FruitType()];
        EXPECT_TRUE(fruit->freeze) << FruitSeriesTypeName(fruit->FruitType());
        EXPECT_TRUE(fruit->M_fall());
        EXPECT_TRUE(fruit->GetObject().ActiveInHierarchy());
    }
    EXPECT_EQ(fruits.size(), 10u);
    for (int size = One_1; size < Eleven_11; ++size) {
        const auto type = static_cast<FruitSeriesType>(size);
        // Reading a missing size from the map yields 0, which fails the comparison instead of
        // throwing.
        EXPECT_EQ(sizes[type], 1) << FruitSeriesTypeName(type);
    }
}

TEST_P(GuideLayoutTest, TheLayoutSitsInsideTheBoxBelowTheWarningBand) {
    const float left = InnerFace("BorderLine_Left", true, 1.0f);
    const float right = InnerFace("BorderLine_Right", true, -1.0f);
    const float floor = InnerFace("Floor", false, 1.0f);
    const float warningBand =
        GameManager::Instance().Warningline()->Position().y - GameConfig::GAME_OVER_WARNING_LINE_DISTANCE;
    constexpr float kSlack = 0.02f;
    for (Fruit* fruit : LayoutFruits()) {
        const Vec3 at = fruit->GetObject().Position();
        // The world scale turns the collider's own radius into its size on the board, so a layout
        // shrunk for a narrow screen is measured as shrunk.
        const float r = fruit->Collider()->Radius() * fruit->GetObject().LossyScale().x;
        const std::string name = FruitSeriesTypeName(fruit->FruitType());
        EXPECT_GE(at.x - r, left - kSlack) << name;
        EXPECT_LE(at.x + r, right + kSlack) << name;
        EXPECT_GE(at.y - r, floor - kSlack) << name;
        // Walls and floor may be touched, hence the slack, but the top must stay strictly below
        // the band.
        EXPECT_LT(at.y + r, warningBand) << name << " would raise the warning line";
    }
}

TEST_P(GuideLayoutTest, FrozenFruitsStayPutAndNothingMergesBeforeTheFirstDrop) {
    std::vector<std::pair<Fruit*, Vec3>> before;
    for (Fruit* fruit : LayoutFruits()) before.emplace_back(fruit, fruit->GetObject().Position());
    // An empty layout would let the loop below pass without checking anything.
    ASSERT_FALSE(before.empty());
    Play(3.0f);
    for (const auto& [fruit, at] : before) {
        const Vec3 now = fruit->GetObject().Position();
        EXPECT_NEAR(now.x, at.x, 1e-4f) << FruitSeriesTypeName(fruit->FruitType());
        EXPECT_NEAR(now.y, at.y, 1e-4f) << FruitSeriesTypeName(fruit->FruitType());
    }
    EXPECT_EQ(LayoutFruits().size(), before.size()) << "no two layout fruits may touch and merge";
    EXPECT_TRUE(Fruits().FirstPrefabricatedFruitGuide());
}

TEST_P(GuideLayoutTest, StraightDropsOfTheOpeningSequenceSetOffAChainThatReachesTheDurian) {
    LogCapture log;
    // One dropped One_1 can be enough: it joins the layout's One_1 to make Two_2, that joins the
    // layout's Two_2, and after ten such merges the last pair makes Eleven_11. Later drops are
    // used if the chain stops earlier.
    const std::vector<FruitSeriesType> opening{One_1, Two_2, One_1, One_1, Two_2};
    bool durian = false;
    for (std::size_t drop = 0; drop < opening.size() && !durian; ++drop) {
        Play(GameConfig::FRUIT_SPAWN_INTERVAL_TIME + 0.2f);
        Fruit* held = Fruits().CurFruit();
        ASSERT_NE(held, nullptr) << "drop " << drop;
        EXPECT_EQ(held->FruitType(), opening[drop]) << "drop " << drop;
        DropHeld();
        ASSERT_TRUE(held->M_fall()) << "drop " << drop << ": the tap did not drop the held fruit";
        // Long enough for a whole chain: ten merges a queue step apart.
        for (int frame = 0; frame < 5 * 60 && !durian; ++frame) {
            Frame();
            durian = Fruits().firstFruitGuideEleven_11;
        }
    }
    EXPECT_TRUE(durian) << "the chain stopped before the durian";
    EXPECT_FALSE(Fruits().FirstPrefabricatedFruitGuide()) << "the durian ends the guide";
    // The log is searched by literal text, so these strings must change together with the
    // messages.
    EXPECT_TRUE(log.HasLine("FruitManager:引导已结束！"));
    EXPECT_FALSE(log.HasError("FruitManager:初始预制水果未被合成！")) << "every layout fruit was merged";
    for (const char* size : {"Two_2", "Five_5", "Eleven_11"}) {
        EXPECT_TRUE(log.HasLine(std::string(size) + " 冻上了，but 带碰撞")) << size << " made frozen from frozen fruits";
    }
}

TEST_P(GuideLayoutTest, TheBottomRowRestsOnTheFloor) {
    const float floor = InnerFace("Floor", false, 1.0f);
    // Starts far above the board, so an empty layout fails the check instead of passing.
    float lowest = 1e9f;
    for (Fruit* fruit : LayoutFruits()) {
        const float r = fruit->Collider()->Radius() * fruit->GetObject().LossyScale().x;
        lowest = std::min(lowest, fruit->GetObject().Position().y - r);
    }
    EXPECT_NEAR(lowest, floor, 0.05f) << "a shrunk layout must not hang above the floor";
}

// Width over height runs from about 0.43 (1080 / 2520) to 0.75 (1536 / 2048), so the layout is
// tried in a narrow and a wide box.
INSTANTIATE_TEST_SUITE_P(Screens, GuideLayoutTest,
                         ::testing::Values(GuideScreen{"reference_9_by_16", 1080, 1920},
                                           GuideScreen{"phone_9_by_20", 1080, 2400},
                                           GuideScreen{"phone_9_by_21", 1080, 2520},
                                           GuideScreen{"tablet_3_by_4", 1536, 2048}),
                         CaseName{});

} // namespace
} // namespace lumora::test
