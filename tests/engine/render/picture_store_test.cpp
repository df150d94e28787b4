// Painted pictures kept between runs: a stored picture comes back whole, and a
// file of another painter version, another name, or a damaged file is never used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/PictureStore.h"
#include "engine/render/SpriteCache.h"
#include "tests/engine/store/TempDir.h"

namespace lumora::test {
namespace {

// Builds a small picture whose properties mostly differ from one another, so that a lost or
// swapped field shows after loading: width and height are unequal, so are the two pivot values,
// and each pixel has its own colour. Pixel (2, 1), for example, is {80, 90, 7, 200}.
SpritePtr Picture() {
    PixelImage pixels(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            pixels.Set(x, y, {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 90), 7, 200});
        }
    }
    auto texture = std::make_shared<Texture>(std::move(pixels), "tex", TextureFilter::Nearest);
    return std::make_shared<Sprite>(texture, RectF{0, 0, 3, 2}, Vec2{0.25f, 0.75f}, 120.0f, SpriteBorder{1, 0, 1, 0},
                                    "Board/Panel");
}

class PictureStoreTest : public ::testing::Test {
protected:
    // SpriteCache is static and outlives the test, so stores left in it would serve later tests
    // from this test's folder. This body runs before m_Store and m_Dir are destroyed.
    ~PictureStoreTest() override {
        SpriteCache::SetPictureStore(nullptr);
        SpriteCache::SetShippedPictures(nullptr);
        SpriteCache::Clear();
    }
    // Must stay declared before m_Store, whose path is built from it: members are initialised in
    // order of declaration.
    lumora::testing::TempDir m_Dir;
    PictureStore m_Store{m_Dir.Path() + "/pictures"};
};

TEST_F(PictureStoreTest, a_stored_picture_comes_back_with_its_pixels_and_geometry) {
    const SpritePtr painted = Picture();
    ASSERT_TRUE(m_Store.Save("Board/Panel", "v1", *painted));
    const SpritePtr loaded = m_Store.Load("Board/Panel", "v1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Board/Panel");
    EXPECT_EQ(loaded->Rect(), painted->Rect());
    // Compared exactly, not nearly: storing must not round the geometry.
    EXPECT_EQ(loaded->Pivot().x, 0.25f);
    EXPECT_EQ(loaded->Pivot().y, 0.75f);
    EXPECT_EQ(loaded->PixelsPerUnit(), 120.0f);
    EXPECT_EQ(loaded->Border(), painted->Border());
    EXPECT_EQ(loaded->GetTexture()->Filter(), TextureFilter::Nearest);
    EXPECT_EQ(loaded->GetTexture()->Name(), "tex");
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(loaded->GetTexture()->Pixels().At(x, y), painted->GetTexture()->Pixels().At(x, y));
    }
}

TEST_F(PictureStoreTest, a_file_is_used_only_for_its_own_version_and_name) {
    ASSERT_TRUE(m_Store.Save("Board/Panel", "v1", *Picture()));
    EXPECT_EQ(m_Store.Load("Board/Panel", "v2"), nullptr);
    EXPECT_EQ(m_Store.Load("Board/Panel", ""), nullptr);
    EXPECT_EQ(m_Store.Load("Board/Other", "v1"), nullptr);
}

TEST_F(PictureStoreTest, damaged_files_read_as_absent) {
    ASSERT_TRUE(m_Store.Save("p", "v1", *Picture()));
    const std::string file = m_Store.FileOf("p");
    const auto size = std::filesystem::file_size(file);
    for (const auto cut : {std::uintmax_t{0}, std::uintmax_t{4}, size / 2, size - 1}) {
        // Saves a whole file again for each cut. Resizing the already shortened file to a greater
        // length would pad it with zeros instead of leaving a true beginning of the picture.
        ASSERT_TRUE(m_Store.Save("p", "v1", *Picture()));
        std::filesystem::resize_file(file, cut);
        EXPECT_EQ(m_Store.Load("p", "v1"), nullptr) << "cut to " << cut;
    }
    ASSERT_TRUE(m_Store.Save("p", "v1", *Picture()));
    // Extra bytes at the end count as damage too. The temporary stream closes at the end of this
    // statement, so the bytes are in the file before Load reads it.
    std::ofstream(file, std::ios::binary | std::ios::app) << "more";
    EXPECT_EQ(m_Store.Load("p", "v1"), nullptr);
}

TEST_F(PictureStoreTest, names_never_leave_the_folder) {
    // Joining an absolute name to a folder with the path operator would replace the folder, and
    // ".." would climb out of it. FileOf must therefore map each name to a file directly in the
    // folder, and Load must find it again by the same name.
    for (const std::string name : {"../../escape", "/etc/passwd", "a/b", "x y"}) {
        const std::filesystem::path file = m_Store.FileOf(name);
        EXPECT_EQ(file.parent_path(), std::filesystem::path(m_Dir.Path() + "/pictures")) << name;
        ASSERT_TRUE(m_Store.Save(name, "v1", *Picture())) << name;
        EXPECT_NE(m_Store.Load(name, "v1"), nullptr) << name;
    }
}

TEST_F(PictureStoreTest, the_sprite_cache_paints_once_across_runs_and_only_versioned_pictures) {
    // The cache gets a copy that works on the same folder, so the test can look at the files
    // through m_Store.
    SpriteCache::SetPictureStore(std::make_shared<PictureStore>(m_Store));
    int painted = 0;
    const auto registerAll = [&](const std::string& version) {
        SpriteCache::RegisterPainter("kept", [&] { ++painted; return Picture(); }, version);
        SpriteCache::RegisterPainter("unversioned", [&] { ++painted; return Picture(); });
        // Here the version comes from a callback instead of a string. The counts and the absent
        // file below show that this picture is painted in each run and not stored.
        SpriteCache::RegisterVersionedPainter("no_source", [&] { ++painted; return Picture(); }, [] { return std::string(); });
    };
    const auto run = [&](const std::string& version) {
        // Forgets what is held in memory while the files stay, so the painters have to be
        // registered again.
        SpriteCache::Clear(); // a new process
        registerAll(version);
        for (const char* name : {"kept", "unversioned", "no_source"}) EXPECT_NE(SpriteCache::Get(name), nullptr);
    };
    // Only "kept" can be spared a painting, and only while its version stands: 3 paintings, then
    // 2, then 3 make 3, 5 and 8.
    run("v1");
    EXPECT_EQ(painted, 3);
    run("v1"); // the versioned picture comes from the store
    EXPECT_EQ(painted, 5);
    run("v2"); // a new painter version paints again
    EXPECT_EQ(painted, 8);
    // Without a version nothing could tell a stale file from a current one, so none is written.
    EXPECT_FALSE(std::filesystem::exists(m_Store.FileOf("unversioned")));
    EXPECT_FALSE(std::filesystem::exists(m_Store.FileOf("no_source")));
}

TEST_F(PictureStoreTest, shipped_pictures_are_read_first_and_never_written) {
    // A folder of its own beside the player's, so the checks can tell which of the two stores was
    // written.
    const PictureStore shipped(m_Dir.Path() + "/shipped");
    int painted = 0;
    const auto registerAll = [&](const std::string& version) {
        SpriteCache::Clear();
        SpriteCache::RegisterPainter("kept", [&] { ++painted; return Picture(); }, version);
        SpriteCache::RegisterPainter("unversioned", [&] { ++painted; return Picture(); });
    };

    // The build's step paints every versioned picture, whatever a store holds.
    registerAll("v1");
    // Returns how many pictures it painted. It writes to the store it is given, with none
    // installed in the cache, and passes over the unversioned painter.
    EXPECT_EQ(SpriteCache::PaintEveryVersioned(shipped), 1);
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(std::filesystem::exists(shipped.FileOf("unversioned")));

    SpriteCache::SetShippedPictures(std::make_shared<PictureStore>(shipped));
    SpriteCache::SetPictureStore(std::make_shared<PictureStore>(m_Store));
    registerAll("v1"); // a fresh install of the same build
    ASSERT_NE(SpriteCache::Get("kept"), nullptr);
    // Still the one painting of the build step: the picture was read from the shipped store.
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(std::filesystem::exists(m_Store.FileOf("kept"))) << "a shipped picture is not copied";

    // The shipped file holds v1 and no longer matches, so the painter runs once and the result
    // goes to the player's store.
    registerAll("v2"); // the painter changed since the pictures were shipped
    ASSERT_NE(SpriteCache::Get("kept"), nullptr);
    EXPECT_EQ(painted, 2);
    EXPECT_NE(m_Store.Load("kept", "v2"), nullptr) << "kept among the player's pictures";
    EXPECT_NE(shipped.Load("kept", "v1"), nullptr) << "the shipped picture is left as it was";
    registerAll("v2");
    ASSERT_NE(SpriteCache::Get("kept"), nullptr);
    // The shipped v1 is passed over again, but the player's store now has v2, so nothing is
    // painted.
    EXPECT_EQ(painted, 2);
}

} // namespace
} // namespace lumora::test
