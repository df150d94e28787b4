// One data folder serves one game: a second process on a folder that a
// running game holds says who holds it and stops with its own exit status,
// touching no stored value; once the holder is gone the folder is free.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

constexpr int kExitDataFolderInUse = 3; // as README states

// Holds the folder's lock as a running game does: the lock file, locked, with the holder's id in it.
class HeldFolder {
public:
    explicit HeldFolder(const std::string& folder)
        : m_Fd(::open((folder + "/lumora.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        m_Held = m_Fd >= 0 && ::flock(m_Fd, LOCK_EX | LOCK_NB) == 0 &&
                 ::write(m_Fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
    }
    ~HeldFolder() {
        if (m_Fd >= 0) ::close(m_Fd);
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    [[nodiscard]] bool Held() const { return m_Held; }

private:
    int m_Fd;
    bool m_Held = false;
};

TEST(DataFolderScenarioTest, ASecondGameOnAHeldFolderNamesTheHolderAndStopsWithoutTouchingIt) {
    Scenario s;
    s.Probe(1, "pop");
    {
        const std::string folder = s.Dir() + "/data"; // the folder the harness hands the game
        std::filesystem::create_directories(folder);
        const HeldFolder holder(folder);
        ASSERT_TRUE(holder.Held());
        const ScenarioResult r = s.Run();
        EXPECT_EQ(r.exitCode, kExitDataFolderInUse) << r.stderrText;
        EXPECT_NE(r.stderrText.find("in use by process " + std::to_string(::getpid())), std::string::npos)
            << r.stderrText;
        EXPECT_TRUE(r.probes.empty()) << "no frame ran";
        EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.db")) << "no store was opened";
    }
    const ScenarioResult free = s.Run();
    EXPECT_EQ(free.exitCode, 0) << free.stderrText;
    EXPECT_FALSE(free.probes.empty());
}

} // namespace
} // namespace lumora::test
