/*
 * Checks that pictures handed to the screenshot writer reach the disk unchanged and that each
 * result is reported. Write answers false for what it can tell at once; a failure met later
 * arrives as an outcome from TakeFinished. The cases that read outcomes call WaitForAll first, so
 * that no picture is still pending. The fixture gives each case an empty folder and deletes it
 * afterwards.
 */
#include "app/ScreenshotWriter.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace lumora::app {
namespace {

namespace fs = std::filesystem;

// A frame whose every pixel differs from its neighbours, so a lossy or shifted
// write cannot pass.
RgbFrame Stripes(const int width, const int height) {
    RgbFrame frame{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits: at x = 36, y = 22 the sum 274 is stored as 18.
            frame.rgb.push_back(static_cast<std::uint8_t>(x * 7 + y));
            frame.rgb.push_back(static_cast<std::uint8_t>(y * 13));
            frame.rgb.push_back(static_cast<std::uint8_t>((x ^ y) * 3));
        }
    }
    return frame;
}

class ScreenshotWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process and case: cases run in parallel processes.
        m_Dir = fs::temp_directory_path() / ("lumora_shots_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path m_Dir;
};

TEST_F(ScreenshotWriterTest, PicturesAreWrittenLosslesslyInTheOrderAsked) {
    // A row of 37 pixels is 111 bytes, not a multiple of four, so a mistake with row padding would
    // show up in the comparison.
    const RgbFrame frame = Stripes(37, 23);
    // Declared outside the block so the outcomes outlive the writer, which is gone before the
    // files are read back.
    std::vector<ScreenshotWriter::Outcome> finished;
    {
        ScreenshotWriter writer;
        std::string error;
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(writer.Write((m_Dir / ("shot" + std::to_string(i) + ".png")).string(), frame, error)) << error;
        }
        writer.WaitForAll();
        finished = writer.TakeFinished();
        EXPECT_TRUE(writer.TakeFinished().empty()) << "each outcome is handed over once";
    }
    ASSERT_EQ(finished.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(finished[static_cast<std::size_t>(i)].path, (m_Dir / ("shot" + std::to_string(i) + ".png")).string());
        EXPECT_TRUE(finished[static_cast<std::size_t>(i)].written) << finished[static_cast<std::size_t>(i)].error;
    }

    SDL_Surface* const loaded = IMG_Load((m_Dir / "shot4.png").string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout; three bytes per pixel in R, G, B order
    // match the frame.
    SDL_Surface* const rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    ASSERT_EQ(rgb->w, 37);
    ASSERT_EQ(rgb->h, 23);
    for (int y = 0; y < rgb->h; ++y) {
        // SDL may pad rows, so each one is found through `pitch`, while the frame is packed: its
        // row 2 starts at byte 222.
        const auto* const row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        ASSERT_TRUE(std::equal(row, row + 37 * 3, frame.rgb.begin() + y * 37 * 3)) << "row " << y;
    }
    SDL_FreeSurface(rgb);
}

TEST_F(ScreenshotWriterTest, AFolderThatIsNotThereFailsAtOnce) {
    ScreenshotWriter writer;
    std::string error;
    EXPECT_FALSE(writer.Write((m_Dir / "missing" / "shot.png").string(), Stripes(4, 4), error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;
    writer.WaitForAll();
    // A picture refused by Write is reported through its return value alone and leaves no outcome
    // behind.
    EXPECT_TRUE(writer.TakeFinished().empty());
}

TEST_F(ScreenshotWriterTest, AWriteThatFailsLaterIsReported) {
    // On Linux this device opens normally but fails each write for lack of space, so Write accepts
    // the picture and the failure comes afterwards.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    ScreenshotWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Write("/dev/full", Stripes(64, 64), error)) << error;
    writer.WaitForAll();
    const auto finished = writer.TakeFinished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].written);
    EXPECT_NE(finished[0].error.find("/dev/full"), std::string::npos) << finished[0].error;
    EXPECT_TRUE(fs::exists("/dev/full")) << "a device named as the file is never removed";
}

// Nothing calls WaitForAll here: leaving the block runs the destructor, which has to finish all
// four pictures before it returns, as they are loaded right after. Each holds 180000 bytes of
// pixels, which makes it likelier that some are still queued at that point.
TEST_F(ScreenshotWriterTest, DestroyingTheWriterFinishesEveryQueuedPicture) {
    {
        ScreenshotWriter writer;
        std::string error;
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(writer.Write((m_Dir / (std::to_string(i) + ".png")).string(), Stripes(300, 200), error));
    }
    for (int i = 0; i < 4; ++i) {
        SDL_Surface* const loaded = IMG_Load((m_Dir / (std::to_string(i) + ".png")).string().c_str());
        EXPECT_NE(loaded, nullptr) << i << ": " << IMG_GetError();
        // SDL_FreeSurface accepts null, so a picture that failed to load does not stop the loop
        // from checking the others.
        SDL_FreeSurface(loaded);
    }
}

} // namespace
} // namespace lumora::app
