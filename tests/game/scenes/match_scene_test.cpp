// The match scene as the game builds it: roots, board objects and HUD anchors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/locale/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/guide/TutorialControl.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using MatchSceneTest = MatchSceneFixture;

// The floor's top lies a little below -3, where the judge can be made to lower
// the warning line, so that any fruit resting on the floor reaches above it.
constexpr float kFloorTop = -3.25f;
constexpr float kViewTop = 4.75f + 10.0f;

Bounds2D BoxOf(Object& object) {
    auto* box = object.GetComponent<BoxCollider2D>();
    EXPECT_NE(box, nullptr) << object.Name();
    return box != nullptr ? box->Bounds() : Bounds2D{};
}

// Error lines other than the data manager's start-up note that online earning is on by default.
std::vector<std::string> UnexpectedErrors(const LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& line : log.errors) {
        if (line.find("默认开") == std::string::npos) errors.push_back(line);
    }
    return errors;
}

TEST_F(MatchSceneTest, the_scene_builds_without_an_error_line_and_its_parts_are_roots) {
    // With the game's texts, as the game loads them: the HUD reports a missing one.
    Localization::Load(std::string(LUMORA_SOURCE_DIR) + "/resources");
    Localization::SetLanguage("English");
    LogCapture log;
    LoadMatch();
    EXPECT_EQ(UnexpectedErrors(log), std::vector<std::string>{});
    for (const char* root : {"World", "UI", "GameStart"}) {
        Object* object = Object::Find(root);
        ASSERT_NE(object, nullptr) << root;
        EXPECT_EQ(object->Parent(), nullptr) << root;
    }
    Play(1.0f);
    EXPECT_EQ(UnexpectedErrors(log), std::vector<std::string>{});
    Localization::Clear();
}

TEST_F(MatchSceneTest, the_camera_shows_eleven_and_a_quarter_by_twenty_units) {
    LoadMatch();
    Camera* camera = WorldChild("Main Camera").GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
    EXPECT_FLOAT_EQ(camera->HalfWidth(), 5.625f);
}

TEST_F(MatchSceneTest, the_box_has_tall_walls_a_floor_and_the_board_lines) {
    LoadMatch();
    for (const char* wall : {"BorderLine_Left", "BorderLine_Right"}) {
        const Bounds2D bounds = BoxOf(WorldChild(wall));
        EXPECT_LT(bounds.min.y, kFloorTop) << wall;
        EXPECT_GT(bounds.max.y, kViewTop) << wall;
    }
    const Bounds2D floor = BoxOf(WorldChild("Floor"));
    EXPECT_NEAR(floor.max.y, kFloorTop, 1e-4f);
    EXPECT_LE(floor.min.x, -5.625f);
    EXPECT_GE(floor.max.x, 5.625f);
    EXPECT_NE(WorldChild("Floor").GetComponent<SpriteRenderer>(), nullptr);

    Object& warning = WorldChild("Warningline");
    EXPECT_FALSE(warning.ActiveSelf());
    EXPECT_FLOAT_EQ(warning.Position().y, 9.25f);
    EXPECT_FALSE(WorldChild("AimLine").ActiveSelf());
    EXPECT_FLOAT_EQ(WorldChild("SpawnFruitPos").Position().y, 11.25f);
}

TEST_F(MatchSceneTest, the_walls_stand_a_little_inside_the_screen_edges_once_the_match_starts) {
    LoadMatch();
    Frame();
    EXPECT_NEAR(WorldChild("BorderLine_Left").Position().x, -5.625f + 0.35f, 1e-4f);
    EXPECT_NEAR(WorldChild("BorderLine_Right").Position().x, 5.625f - 0.35f, 1e-4f);
    // The held fruit waits under the spawn point.
    Play(1.0f);
    EXPECT_EQ(WorldChild("SpawnFruitPos").ChildCount(), 1u);
}

TEST_F(MatchSceneTest, the_hud_controller_holds_its_anchors_on_the_ui_root) {
    LoadMatch();
    Object* ui = Object::Find("UI");
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->GetComponent<Canvas>(), nullptr);
    auto* hud = ui->GetComponent<MainUIManager>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->scoreText);
    EXPECT_TRUE(hud->maxFruitNumberText);
    EXPECT_TRUE(hud->durian);
    EXPECT_TRUE(hud->progressTrans);
    EXPECT_TRUE(hud->tutorialCan);
    EXPECT_TRUE(hud->tutorial);

    // Both anchors sit in the top bar, on screen.
    for (const Vec3 point : {hud->DurianScreenPoint(), hud->ProgressScreenPoint()}) {
        EXPECT_GT(point.x, 0.0f);
        EXPECT_LT(point.x, 1080.0f);
        EXPECT_GT(point.y, 1920.0f - 230.0f);
        EXPECT_LT(point.y, 1920.0f);
    }
    EXPECT_LT(hud->DurianScreenPoint().x, 540.0f);
}

TEST_F(MatchSceneTest, the_labels_show_the_stored_score_and_durian_count) {
    LoadMatch();
    Frame();
    auto* hud = Object::Find("UI")->GetComponent<MainUIManager>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->scoreText->GetText(), "0");
    GameDataManager::Instance().score.SetValue(1234);
    GameDataManager::Instance().maxFruitNumber.SetValue(3);
    EXPECT_EQ(hud->scoreText->GetText(), "1234");
    EXPECT_EQ(hud->maxFruitNumberText->GetText(), "3");
}

TEST_F(MatchSceneTest, the_tutorial_overlay_shows_its_parts_while_online_earning_is_on) {
    LoadMatch();
    Frame();
    auto* hud = Object::Find("UI")->GetComponent<MainUIManager>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(GameDataManager::Instance().OnlineEarningSwitch.Value());
    EXPECT_TRUE(hud->tutorialCan->ActiveInHierarchy());
    EXPECT_TRUE(hud->tutorialCan->FindChild("TutorialBg")->ActiveSelf());
    EXPECT_TRUE(hud->tutorialCan->FindChild("TutorialTitle")->ActiveSelf());
}

TEST_F(MatchSceneTest, the_hud_does_not_catch_touches_on_the_board) {
    LoadMatch();
    Frame();
    // A touch in the middle of the box, where the tutorial overlay lies, reaches the board.
    Input::FeedPress(540.0f, 900.0f);
    Frame();
    EXPECT_FALSE(GameManager::Instance().M_FruitManager()->RayUI());
    Input::FeedRelease(540.0f, 900.0f);
    Frame();
}

} // namespace
} // namespace lumora::test
