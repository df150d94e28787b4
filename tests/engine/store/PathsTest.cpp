/*
 * Checks where Paths puts the data folder and how it creates it. A folder chosen with SetDataDir
 * wins, then an absolute XDG_DATA_HOME, then a path under HOME. Environment changes sit in
 * ScopedEnv objects that undo themselves when the test ends, and TearDown drops the chosen folder,
 * which is static and would otherwise leak into the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "engine/core/Paths.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* const name, const char* const value) : m_Name(name) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_Old) {
            setenv(m_Name, m_Old->c_str(), 1);
        } else {
            // A variable that was not set before is removed again, not left behind empty.
            unsetenv(m_Name);
        }
    }
    // A copy would restore the variable a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

class PathsTest : public ::testing::Test {
protected:
    void TearDown() override { Paths::SetDataDir(""); }
};

TEST_F(PathsTest, TheDataFolderFollowsXdgDataHome) {
    const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(Paths::DataDir(), "/xdg/data/lumora");
}

TEST_F(PathsTest, WithoutXdgDataHomeTheFolderIsUnderTheHomeFolder) {
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    const ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Paths::DataDir(), "/home/player/.local/share/lumora");
}

TEST_F(PathsTest, ARelativeXdgDataHomeIsIgnored) {
    const ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
    const ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(Paths::DataDir(), "/home/player/.local/share/lumora");
}

TEST_F(PathsTest, AChosenFolderWinsUntilCleared) {
    const ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    Paths::SetDataDir("/tmp/chosen/");
    // The trailing slash is dropped, and no "lumora" is added to a chosen folder.
    EXPECT_EQ(Paths::DataDir(), "/tmp/chosen");
    Paths::SetDataDir("");
    EXPECT_EQ(Paths::DataDir(), "/xdg/data/lumora");
}

TEST_F(PathsTest, TheFolderIsMadePrivateOnDemand) {
    const testing::TempDir dir;
    // Neither "a" nor "b" exists yet, so the parents have to be created as well.
    Paths::SetDataDir(dir.File("a/b/lumora"));
    const std::optional<std::string> made = Paths::EnsureDataDir();
    ASSERT_TRUE(made.has_value());
    struct stat info{};
    ASSERT_EQ(stat(made->c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask leaves the permission bits: full access for the owner, none for others.
    EXPECT_EQ(info.st_mode & 0777U, 0700U);
    EXPECT_TRUE(Paths::EnsureDataDir().has_value()); // already there is fine
}

TEST_F(PathsTest, AFileInTheWayIsAnError) {
    const testing::TempDir dir;
    { std::FILE* const file = std::fopen(dir.File("taken").c_str(), "w"); std::fclose(file); }
    // The path exists but is a plain file, so no folder can be made there.
    Paths::SetDataDir(dir.File("taken"));
    EXPECT_FALSE(Paths::EnsureDataDir().has_value());
}

} // namespace
} // namespace lumora
