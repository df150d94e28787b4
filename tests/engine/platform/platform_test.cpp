/*
 * Tests the opening of web addresses and store pages, the launching of programs, and the desktop's
 * lack of haptics. The browser tests swap the launcher for one that records its arguments, so they
 * can check refusals, the exact command and the error lines without starting anything. Opener,
 * spawner and log sinks are static state that outlives a test, so what a test installs it also
 * takes out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Haptics.h"

namespace lumora::test {
namespace {

class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        Browser::SetOpener(nullptr);
        Browser::SetSpawner([this](const std::vector<std::string>& argv) {
            m_Spawned.push_back(argv);
            return true;
        });
        m_Sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) m_Errors.emplace_back(text);
        });
    }
    // The spawner and the sink both capture this, so both must go before the fixture does.
    ~BrowserTest() override {
        Log::RemoveSink(m_Sink);
        Browser::SetSpawner(nullptr);
    }
    std::vector<std::vector<std::string>> m_Spawned;
    std::vector<std::string> m_Errors;
    int m_Sink = 0;
};

TEST_F(BrowserTest, OnlyWebAddressesAndStorePagesAreOpened) {
    for (const char* refused : {"", "ftp://example.com", "file:///etc/passwd", "javascript:alert(1)",
                                "market://search?q=x", "market://details?id=", "market://details?id=a b",
                                "market://details?id=a;rm", "http://", "https:///path", "httpx://a", " http://a.com",
                                "http://a.com/\nrm -rf", "mailto:a@b.c"}) {
        EXPECT_FALSE(Browser::Open(refused)) << refused;
    }
    EXPECT_TRUE(m_Spawned.empty());
    // One error line for each of the 14 refused addresses.
    EXPECT_EQ(m_Errors.size(), 14u);
    EXPECT_TRUE(Browser::Open("https://example.com/privacy"));
    EXPECT_TRUE(Browser::Open("HTTP://EXAMPLE.COM"));
    EXPECT_TRUE(Browser::Open("market://details?id=com.example.game_2"));
    EXPECT_EQ(m_Spawned.size(), 3u);
}

TEST_F(BrowserTest, TheAddressIsOneArgumentOfXdgOpenEvenWithShellCharacters) {
    const std::string url = "https://example.com/a;touch /tmp/x&b=$(id)`id`|cat'\"";
    ASSERT_TRUE(Browser::Open(url));
    ASSERT_EQ(m_Spawned.size(), 1u);
    EXPECT_EQ(m_Spawned[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST_F(BrowserTest, AFailedLaunchIsReported) {
    // Replaces the fixture's recording spawner, so that the launch itself fails for an accepted
    // address.
    Browser::SetSpawner([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(Browser::Open("https://example.com"));
    EXPECT_EQ(m_Errors.size(), 1u);
}

TEST(BrowserSpawnTest, AMissingProgramDoesNotStart) {
    // Calls the launcher directly, not through the spawner; the second list has no program name at
    // all.
    EXPECT_FALSE(Browser::SpawnDetached({"lumora-no-such-program-anywhere"}));
    EXPECT_FALSE(Browser::SpawnDetached({}));
}

TEST(HapticsTest, TheDesktopHasNoHapticsAndIgnoresPulsesLoggingOnce) {
    Haptics::SetService(nullptr);
    int lines = 0;
    // Added after SetService, so only lines from the calls below count. It refers to the local
    // counter and must be removed before that goes.
    const int sink = Log::AddSink([&](LogLevel, std::string_view text) {
        if (text.find("Haptics") != std::string_view::npos) ++lines;
    });
    EXPECT_FALSE(Haptics::IsSupported());
    Haptics::Init();
    Haptics::Pulse(HapticTypes::Success);
    Haptics::Pulse(HapticTypes::Success);
    Haptics::Release();
    Log::RemoveSink(sink);
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace lumora::test
