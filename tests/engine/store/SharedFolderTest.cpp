// Stores in folders shared with other processes and users: several first
// launches at once, and files the process may read but not write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

// Starts `count` processes that wait at one gate, then each run `body`;
// answers how many exited with status 0.
template <typename Body>
int RunTogether(const int count, const Body& body) {
    // Answers -1 when the pipe cannot be made, which matches no expected count, so the calling
    // test fails. The pipe carries no data: its closing is the start signal.
    int gate[2];
    if (pipe(gate) != 0) return -1;
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            // Each child drops its inherited write end. A read reports the end of a pipe only once
            // every write end is closed, so a child keeping its own copy would wait forever.
            close(gate[1]);
            char byte = 0;
            (void)!read(gate[0], &byte, 1); // returns when the parent closes the gate
            // _exit ends the child here, without returning into the fork loop or running the exit
            // handlers and static destructors it inherited from the parent.
            _exit(body() ? 0 : 1);
        }
        children.push_back(child);
    }
    close(gate[0]);
    // Closed only after the last fork, so all children are released together rather than in the
    // order they were made.
    close(gate[1]);
    int succeeded = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and so counts as failed.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) ++succeeded;
    }
    return succeeded;
}

TEST(SharedFolderTest, ProcessesOpeningAFreshFolderAtOnceAllGetTheirFiles) {
    constexpr int kProcesses = 16;
    for (int trial = 0; trial < 5; ++trial) {
        // A new folder for each trial, since only the first opening has files to create; five
        // trials give the race more chances to show.
        const testing::TempDir dir;
        const std::string data = dir.File("data");
        const int opened = RunTogether(kProcesses, [&] {
            Log::SetStderr(false);
            int errors = 0;
            // Counts errors as well as the result of Open, so a launch that works but logs an
            // error still fails.
            Log::AddSink([&](const LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
            if (!Prefs::Open(data, PrefsOptions{})) return false;
            // The process id makes the key different in each child, so the processes share the
            // file but not an entry.
            Prefs::Plain().SetInt("launch" + std::to_string(getpid()), 1);
            Prefs::Secure().SetInt("launch" + std::to_string(getpid()), 1);
            return errors == 0;
        });
        EXPECT_EQ(opened, kProcesses) << "trial " << trial;
    }
}

// Runs body in a child process as an ordinary user, since root may write any file.
void ExpectAsUnprivileged(const std::function<bool()>& body) {
    const int ok = RunTogether(1, [&] {
        // The group goes first: once the user id is no longer root, the process may not change its
        // group. A run that is not root keeps its own ids.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
        return body();
    });
    EXPECT_EQ(ok, 1);
}

TEST(SharedFolderTest, AReadOnlyStoreFileIsFoundAtOpenAndLeftAlone) {
    // The body runs in a forked child, where a failed expectation would not reach the parent's
    // test result. It therefore answers with a bool and prints the values itself.
    ExpectAsUnprivileged([] {
        char pattern[] = "/tmp/lumora-readonly-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return false;
        const std::string dir = pattern;
        const std::string path = dir + "/" + Prefs::kPlainFile;
        Log::SetStderr(false);
        std::vector<std::string> errors;
        Log::AddSink([&](const LogLevel level, const std::string_view text) {
            if (level == LogLevel::Error && text.find(Prefs::kPlainFile) != std::string_view::npos) {
                errors.emplace_back(text);
            }
        });
        const std::string key(64, 'c');
        PrefsOptions options;
        options.secureKeyHex = key;
        if (!Prefs::Open(dir, options)) return false;
        Prefs::Plain().SetInt("lumorascore", 7);
        Prefs::UseMemory();
        // The order matters: 7 is written while the file is writable, then the mode drops, then
        // the bytes are kept for comparison with those after the second opening.
        chmod(path.c_str(), 0400);
        const std::string before = testing::ReadFileText(path);

        const bool persistent = Prefs::Open(dir, options);
        // The default -1 is expected, not the stored 7, while the loop below must leave 19, its
        // last value. Together with the unchanged bytes this shows writes that last within the run
        // but never reach the file.
        const int readBack = Prefs::Plain().GetInt("lumorascore", -1);
        for (int i = 0; i < 20; ++i) Prefs::Plain().SetInt("lumorascore", i); // no line per write
        const int kept = Prefs::Plain().GetInt("lumorascore");
        Prefs::UseMemory();
        const bool untouched = testing::ReadFileText(path) == before;
        std::system(("rm -rf " + dir).c_str());
        if (persistent || readBack != -1 || kept != 19 || !untouched || errors.size() != 1 ||
            errors[0].find("read-only") == std::string::npos) {
            std::fprintf(stderr, "persistent %d readBack %d kept %d untouched %d errors %zu: %s\n", persistent,
                         readBack, kept, untouched, errors.size(), errors.empty() ? "" : errors[0].c_str());
            return false;
        }
        return true;
    });
}

} // namespace
} // namespace lumora
