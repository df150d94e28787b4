// The write-ahead log is folded back into the file off the writing thread, and
// stays bounded however long the writes go on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/store/SqliteDatabase.h"
#include "tests/engine/store/TempDir.h"

namespace lumora {
namespace {

constexpr std::uintmax_t kPage = 4096;

class WalCheckpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Path = m_Dir.File("prefs.db");
        auto opened = SqliteDatabase::Open(m_Path, Durability::ProcessKill);
        ASSERT_NE(opened.store, nullptr) << opened.message;
        m_Db = std::move(opened.store);
    }
    // Each write is its own commit: at least one page of the log.
    void WriteBurst(const int from, const int count) {
        for (int i = from; i < from + count; ++i) {
            ASSERT_TRUE(m_Db->Write("key" + std::to_string(i % 500), SqliteCell(m_Padding + std::to_string(i))));
        }
    }
    // Waits (a while at most) until the thread has copied the whole log.
    bool WaitForFoldedLog() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!m_Db->Checkpointer().CaughtUp()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    [[nodiscard]] std::uintmax_t LogSize() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(m_Path + "-wal", error);
        return error ? 0 : size;
    }
    void ExpectLastValuesAfterReopen(const int writes) {
        m_Db.reset();
        auto reopened = SqliteDatabase::Open(m_Path, Durability::ProcessKill);
        ASSERT_NE(reopened.store, nullptr) << reopened.message;
        for (int last = writes - 500; last < writes; ++last) {
            const auto cell = reopened.store->Read("key" + std::to_string(last % 500));
            ASSERT_TRUE(cell.has_value());
            EXPECT_EQ(std::get<std::string>(*cell), m_Padding + std::to_string(last));
        }
    }

    const testing::TempDir m_Dir;
    std::string m_Path;
    std::unique_ptr<SqliteDatabase> m_Db;
    const std::string m_Padding = std::string(100, 'x');
};

// As the game writes: bursts (a merge, a reward) with frames in between.
TEST_F(WalCheckpointTest, PausedWritesAreFoldedBackByTheThreadAlone) {
    constexpr int kBurst = WalCheckpointer::kThresholdPages + 200;
    for (int round = 0; round < 6; ++round) {
        WriteBurst(round * kBurst, kBurst);
        ASSERT_TRUE(WaitForFoldedLog()) << "round " << round;
    }
    EXPECT_GE(m_Db->Checkpointer().CheckpointsRun(), 6u);
    EXPECT_EQ(m_Db->Checkpointer().WriterFolds(), 0u) << "no write paid for a checkpoint";
    // Left alone (SQLite's own checkpoints are off) the log would hold all 7,200 commits.
    EXPECT_LT(LogSize(), 3 * WalCheckpointer::kThresholdPages * kPage);
    ExpectLastValuesAfterReopen(6 * kBurst);
}

// Writes that never pause outrun the thread: the writer folds the log itself.
TEST_F(WalCheckpointTest, WritesThatNeverPauseStillKeepTheLogBounded) {
    constexpr int kWrites = WalCheckpointer::kWriterFoldPages * 2;
    WriteBurst(0, kWrites);
    EXPECT_LT(LogSize(), 2 * WalCheckpointer::kWriterFoldPages * kPage);
    ExpectLastValuesAfterReopen(kWrites);
}

TEST_F(WalCheckpointTest, ShortRunsLeaveTheLogAlone) {
    WriteBurst(0, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(m_Db->Checkpointer().CheckpointsRun(), 0u);
    EXPECT_EQ(m_Db->Checkpointer().WriterFolds(), 0u);
}

} // namespace
} // namespace lumora
