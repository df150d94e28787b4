// The box's pictures painted for a measured size are kept like the other painted
// pictures: a later launch reads them from the shipped pictures or the player's
// cache instead of painting, a damaged or missing file is painted again, and the
// common screens' sizes are among the shipped ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/PictureStore.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/ScenePictures.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Each test asks ScenePictures for the background at this size and then looks in the stores under
// the name on the next line. The two constants must change together: 10 units x 40 is 400 and 15 x
// 40 is 600. With only one of them changed, the tests would look for an entry that the painter
// does not write.
constexpr Vec2 kBoxSize{10.0f, 15.0f}; // 400 x 600 pixels at the board's 40 per unit
constexpr const char* kSizedName = "Board/Background@400x600";

// A picture no painter makes: seeing it back proves the file was read.
SpritePtr Marker() {
    // At 3 x 2 pixels the marker cannot be mistaken for the 400 x 600 background, so comparing
    // Rect() alone tells a read picture from a painted one.
    auto texture = std::make_shared<Texture>(PixelImage(3, 2), kSizedName);
    return std::make_shared<Sprite>(texture, RectF{0, 0, 3, 2}, Vec2{0.5f, 0.5f}, 40.0f, SpriteBorder{}, kSizedName);
}

// Needs no match scene, only the sprite cache, which is shared by the whole process. A test
// arranges files through m_Shipped and m_Player, calls Launch(), paints, and then inspects the
// same two folders.
class BoardPictureStoreTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the shared cache lets go of its stores
    // while the temporary folder still exists, and the next test starts without them.
    ~BoardPictureStoreTest() override {
        SpriteCache::SetPictureStore(nullptr);
        SpriteCache::SetShippedPictures(nullptr);
        SpriteCache::Clear();
    }
    // What a process does at start-up: a fresh sprite cache over the two stores.
    void Launch() {
        // Drops the sprites held in memory; otherwise a second launch could be answered from there
        // and would say nothing about the files.
        SpriteCache::Clear();
        // The cache gets its own copies of the stores. They work on the same folders as the
        // members, so a file saved through one is found through the other.
        SpriteCache::SetShippedPictures(std::make_shared<PictureStore>(m_Shipped));
        SpriteCache::SetPictureStore(std::make_shared<PictureStore>(m_Player));
        ScenePictures::Register();
    }
    // Must stay above the two stores: members are built in the order declared, and both paths
    // below come from m_Dir.Path().
    lumora::testing::TempDir m_Dir;
    PictureStore m_Shipped{m_Dir.Path() + "/shipped"};
    PictureStore m_Player{m_Dir.Path() + "/player"};
};

TEST_F(BoardPictureStoreTest, a_second_launch_reads_the_picture_the_first_painted) {
    Launch();
    const SpritePtr painted = ScenePictures::PaintForSize("Board/Background", kBoxSize);
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->Rect(), (RectF{0, 0, 400, 600}));
    // Save and load both take the painter version, so the test passes the current one, just as it
    // does when it saves the marker.
    const SpritePtr stored = m_Player.Load(kSizedName, ScenePictures::PainterVersion());
    ASSERT_NE(stored, nullptr) << "the first launch keeps what it painted";
    // Pixel (200, 300) is the middle of the 400 x 600 picture; one match there shows that the file
    // holds painted content and not only the right shape.
    EXPECT_EQ(stored->GetTexture()->Pixels().At(200, 300), painted->GetTexture()->Pixels().At(200, 300));

    // Replaces the painted file with the marker, so the next result names its source: 3 x 2 was
    // read from the file, 400 x 600 was painted anew.
    ASSERT_TRUE(m_Player.Save(kSizedName, ScenePictures::PainterVersion(), *Marker()));
    Launch();
    const SpritePtr again = ScenePictures::PaintForSize("Board/Background", kBoxSize);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Rect(), Marker()->Rect()) << "the second launch painted instead of reading its cache";
}

TEST_F(BoardPictureStoreTest, the_shipped_picture_comes_before_the_players_cache) {
    // Only the shipped folder is filled, and before the launch; the player's folder is still
    // empty, so a 3 x 2 result can come from nowhere else.
    ASSERT_TRUE(m_Shipped.Save(kSizedName, ScenePictures::PainterVersion(), *Marker()));
    Launch();
    const SpritePtr read = ScenePictures::PaintForSize("Board/Background", kBoxSize);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Rect(), Marker()->Rect());
    EXPECT_FALSE(std::filesystem::exists(m_Player.FileOf(kSizedName))) << "a shipped picture is not copied";
}

// One way to spoil a stored file. The plain function pointer accepts the lambdas below because
// they capture nothing, and name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct Damage {
    const char* name;
    void (*apply)(const std::string& file);
};

class BoardPictureDamageTest : public BoardPictureStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(BoardPictureDamageTest, a_stored_picture_that_cannot_be_read_is_painted_and_stored_again) {
    Launch();
    const SpritePtr first = ScenePictures::PaintForSize("Board/Background", kBoxSize);
    ASSERT_NE(first, nullptr);
    GetParam().apply(m_Player.FileOf(kSizedName));
    // Proves that the damage took effect: if the store still accepted the file, the repaint
    // checked below would never be needed.
    ASSERT_EQ(m_Player.Load(kSizedName, ScenePictures::PainterVersion()), nullptr);

    Launch();
    const SpritePtr again = ScenePictures::PaintForSize("Board/Background", kBoxSize);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Rect(), first->Rect());
    // Samples the first and last pixels, the middle and a point near a corner; 399 and 599 are the
    // highest valid indices for 400 x 600.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{200, 300}, std::pair{399, 599}, std::pair{30, 10}}) {
        EXPECT_EQ(again->GetTexture()->Pixels().At(x, y), first->GetTexture()->Pixels().At(x, y)) << x << "," << y;
    }
    EXPECT_NE(m_Player.Load(kSizedName, ScenePictures::PainterVersion()), nullptr) << "painted again and kept";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoardPictureDamageTest,
    ::testing::Values(Damage{"missing", [](const std::string& file) { std::filesystem::remove(file); }},
                      Damage{"cut_short",
                             [](const std::string& file) {
                                 // Half the bytes remain, so the file still exists and begins as
                                 // it was saved; the store has to notice the missing rest.
                                 const auto size = std::filesystem::file_size(file);
                                 std::filesystem::resize_file(file, size / 2);
                             }},
                      Damage{"overwritten", [](const std::string& file) { std::ofstream(file, std::ios::trunc) << "junk"; }}),
    [](const ::testing::TestParamInfo<Damage>& each) { return std::string(each.param.name); });

struct ScreenShape {
    std::string name;
    int width;
    int height;
};

// Uses the real match instead of the fixture above, because the sizes under test come from the box
// as laid out on a given screen.
class ShippedBoardSizesTest : public MatchSceneFixture, public ::testing::WithParamInterface<ScreenShape> {};

// The shipped sizes are written by hand; a change to the box's layout must renew them,
// or every launch at that screen paints again.
TEST_P(ShippedBoardSizesTest, the_box_pictures_of_a_common_screen_are_shipped) {
    // Has to come before LoadMatch(): the base constructor has set the reference screen, and the
    // box would otherwise be laid out for that.
    Screen::SetSize(GetParam().width, GetParam().height);
    LoadMatch();
    Frame();
    const auto shipped = ScenePictures::ShippedSizes();
    for (const char* part : {"BoxBackground", "Floor", "Warningline"}) {
        const auto* renderer = WorldChild(part).GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr) << part;
        ASSERT_NE(renderer->GetSprite(), nullptr) << part;
        const std::string name = renderer->GetSprite()->Name();
        EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(),
                                [&name](const ScenePictures::ShippedSize& size) {
                                    // Rebuilds the sized name from its parts: "Board/Background",
                                    // 400 and 600 give "Board/Background@400x600", so a difference
                                    // of one pixel counts as not shipped.
                                    return name == std::string(size.name) + "@" + std::to_string(size.width) + "x" +
                                                       std::to_string(size.height);
                                }))
            << part << " is painted as " << name << ", which is not shipped";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShippedBoardSizesTest,
                         ::testing::Values(ScreenShape{"phone_9_by_16", 1080, 1920}, ScreenShape{"phone_9_by_20", 1080, 2400},
                                           ScreenShape{"tablet_3_by_4", 1536, 2048}, ScreenShape{"small_9_by_16", 540, 960}),
                         [](const ::testing::TestParamInfo<ScreenShape>& each) { return each.param.name; });

} // namespace
} // namespace lumora::test
