// A write that returned is kept when the process is killed right after it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/store/EncryptedKeyValueStore.h"
#include "engine/store/SecureKey.h"
#include "engine/store/SqliteKeyValueStore.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

// The key follows from the index, so the parent can rebuild it from the number that came through
// the pipe.
std::string KeyOf(const std::int32_t index) { return "burst" + std::to_string(index); }

// The child writes key after key and reports each returned write through the
// pipe; the parent kills it mid-burst and answers every reported index.
template <typename OpenStore>
std::vector<std::int32_t> KillMidBurst(const OpenStore& openStore, const int reportsBeforeKill) {
    // The pipe must exist before the fork so that both processes share it.
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The store is opened after the fork because an SQLite connection must not be carried from
        // one process into another.
        auto store = openStore();
        // _exit ends the child without running the exit handlers and static destructors it
        // inherited from the test program.
        if (!store) _exit(2);
        for (std::int32_t i = 0; i < 10000000; ++i) {
            store->SetInt(KeyOf(i), i);
            // The index is sent only after SetInt has returned, so a number in the pipe stands for
            // a finished write.
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
        _exit(0);
    }
    // While the parent held this end open, read would not see the end of the pipe after the
    // child's death and the loop would hang.
    close(fds[1]);
    std::vector<std::int32_t> reported;
    std::int32_t index = 0;
    while (read(fds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index)) {
        reported.push_back(index);
        // Equality sends the signal once. Reports already in the pipe are still read afterwards,
        // so the result can hold more than reportsBeforeKill entries.
        if (static_cast<int>(reported.size()) == reportsBeforeKill) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    // Once this returns the child is gone, along with its file locks, and the caller can reopen
    // the store.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before it was killed";
    return reported;
}

// 300 writes stay in the write-ahead log; 5000 cross the checkpoint threshold
// several times, so the kill may land while the log is folded back.
class PlainStoreKill : public ::testing::TestWithParam<int> {};

TEST_P(PlainStoreKill, EveryReportedWriteSurvivesAKillOfThePlainStore) {
    const testing::TempDir dir;
    const std::string path = dir.File("prefs.db");
    const int writes = GetParam();
    const auto reported = KillMidBurst([&] { return std::move(SqliteKeyValueStore::Open(path).store); }, writes);
    ASSERT_GE(reported.size(), static_cast<std::size_t>(writes));

    auto reopened = SqliteKeyValueStore::Open(path);
    ASSERT_NE(reopened.store, nullptr) << reopened.message;
    for (const std::int32_t index : reported) ASSERT_EQ(reopened.store->GetInt(KeyOf(index), -1), index);
}

INSTANTIATE_TEST_SUITE_P(StoreDurabilityTest, PlainStoreKill, ::testing::Values(300, 5000));

TEST(StoreDurabilityTest, EveryReportedWriteSurvivesAKillOfTheEncryptedStore) {
    const testing::TempDir dir;
    const std::string path = dir.File("secure.db");
    // Made before the fork, so the child and the reopening parent use the same key.
    const SecureKey key = SecureKey::Random();
    const auto reported =
        KillMidBurst([&] { return std::move(EncryptedKeyValueStore::Open(path, key).store); }, 300);
    ASSERT_GE(reported.size(), 300U);

    auto reopened = EncryptedKeyValueStore::Open(path, key);
    ASSERT_NE(reopened.store, nullptr) << reopened.message;
    for (const std::int32_t index : reported) ASSERT_EQ(reopened.store->GetInt(KeyOf(index), -1), index);
}

} // namespace
} // namespace lumora
