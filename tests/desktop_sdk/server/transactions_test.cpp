// A request changes the account whole or not at all, and what was answered is
// on disk: after a reopen and after the process dies without closing.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "tests/desktop_sdk/server/ServerFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

using Json = nlohmann::json;

// Runs SQL on the server's file from outside, as a second connection.
void Exec(const std::string& path, const char* const sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const std::string text = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << text;
}

TEST_F(ServerTest, AFailingStepLeavesTheAccountAsItWas) {
    Open({{"initial_coin", 60000}});
    const Json before = m_Server->Snapshot();
    // The order row is written after the coins are taken: make that step fail.
    Exec(DbPath(), "CREATE TRIGGER refuse_orders BEFORE INSERT ON orders BEGIN SELECT RAISE(ABORT, 'disk says no'); END");

    const Json answer = Withdraw(1, "PIX", PixForm("CPF", kGoodCpf));
    ASSERT_TRUE(IsError(answer)) << answer.dump();
    EXPECT_EQ(answer["sceneParams"], "withDraw_WithdrawalPhone");
    const Json after = m_Server->Snapshot();
    EXPECT_EQ(after, before) << "coins, claims and remembered fields all roll back";
    EXPECT_EQ(Ask("queryGoods")["factories"]["list"][0]["extra_line"][0]["list"][1]["remember"], "");

    Exec(DbPath(), "DROP TRIGGER refuse_orders");
    const Json retried = Withdraw(1, "PIX", PixForm("CPF", kGoodCpf));
    EXPECT_EQ(retried["status"], 1) << retried.dump();
    EXPECT_EQ(Account()["coin"], 50000);
}

TEST_F(ServerTest, AGrantIsStillThereAfterTheServerIsOpenedAgain) {
    const Json granted = Reward("incentive_ad");
    ASSERT_FALSE(IsError(granted));
    const std::string token = granted["random"];
    Open();
    EXPECT_EQ(Account()["coin"], 300);
    // The doubling token outlives the process too, and still works once.
    EXPECT_EQ(Reward("incentive_ad", token)["amount"], 300);
    EXPECT_TRUE(IsError(Reward("incentive_ad", token)));
    EXPECT_EQ(Account()["coin"], 600);
}

TEST_F(ServerTest, AGrantAnsweredJustBeforeTheProcessDiesIsKept) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        // Never destroyed: the process ends with the file open and the log unmerged.
        auto* const server = new desktop::RewardServer(DbPath(), Json::object(), error);
        server->SetNow(kStartTime);
        const desktop::ServerAnswer answer = server->Handle({"coinReward", {{"eventId", "newer_gift"}}});
        const char ok = answer.text.find("exception_data") == std::string::npos ? '1' : '0';
        (void)!write(pipeEnds[1], &ok, 1);
        _exit(0);
    }
    close(pipeEnds[1]);
    char ok = 0;
    ASSERT_EQ(read(pipeEnds[0], &ok, 1), 1);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(ok, '1');

    Open();
    const Json account = Account();
    EXPECT_EQ(account["coin"], 1000);
    EXPECT_EQ(account["flag"].get<int>() & 8, 8) << "the gift's flag bit came with it";
    EXPECT_TRUE(IsError(Reward("newer_gift"))) << "and the gift is not given twice";
}

TEST_F(ServerTest, AUserRecordIsAnsweredFromWhatIsStoredWhenItsBookkeepingCannotBeWritten) {
    Open({{"initial_coin", 700}});
    ASSERT_EQ(Ask("queryUserInfo", {{"scene", "s"}})["coin"], 700); // the account exists
    // A full disk or a read-only file: every write fails.
    for (const char* const sql : {
             "CREATE TRIGGER no_update BEFORE UPDATE ON account BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
             "CREATE TRIGGER no_upsert BEFORE INSERT ON account BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
             "CREATE TRIGGER no_insert BEFORE INSERT ON tokens BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"}) {
        Exec(DbPath(), sql);
    }
    m_Server->SetNow(kStartTime + 2 * 86400); // a new active day to write
    const LogCapture log;
    const Json record = Ask("queryUserInfo", {{"scene", "init_VelquinAndroidInit"}});
    ASSERT_FALSE(IsError(record)) << record.dump();
    EXPECT_EQ(record["coin"], 700);
    EXPECT_TRUE(log.HasLine("answered from the stored values")) << "and it is said";
    const Json reward = Reward("newer_gift");
    EXPECT_TRUE(IsError(reward)) << "a grant stands only once written: " << reward.dump();
    EXPECT_EQ(Ask("queryUserInfo", {{"scene", "s"}})["coin"], 700);
}

TEST_F(ServerTest, AnEmptyDatabaseFileIsSaidToStartANewAccount) {
    m_Server.reset();
    std::filesystem::resize_file(DbPath(), 0);
    const LogCapture log;
    Open({{"initial_coin", 5}});
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& line) { return line.find("is an empty file") != std::string::npos; }),
              1);
    EXPECT_EQ(Ask("queryUserInfo", {{"scene", "s"}})["coin"], 5);
}

TEST_F(ServerTest, EachBadSettingIsSaidOnceHoweverOftenTheSettingsChange) {
    const LogCapture log;
    m_Server->SetSettings({{"decimals", 9}});
    m_Server->SetSettings({{"decimals", 9}, {"symbol", 1}});
    m_Server->SetSettings({{"decimals", 9}, {"symbol", 1}, {"initial_coin", 3}});
    const auto said = [&log](const char* const key) {
        return std::count_if(log.errors.begin(), log.errors.end(),
                             [key](const std::string& line) { return line.find(key) != std::string::npos; });
    };
    EXPECT_EQ(said("\"decimals\""), 1);
    EXPECT_EQ(said("\"symbol\""), 1);
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(ServerTest, AnUnusableDatabaseAnswersErrorsAndNeverCrashes) {
    std::string error;
    const LogCapture log;
    desktop::RewardServer server((m_Folder / "no" / "such" / "folder" / "x.db").string(), Json::object(), error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(log.errors.size(), 1U) << "said once";
    const desktop::ServerAnswer answer = server.Handle({"queryUserInfo", {{"scene", "s"}}});
    EXPECT_EQ(answer.callback, "queryUserInfo_Finish");
    EXPECT_TRUE(IsError(Json::parse(answer.text)));
    EXPECT_EQ(server.Snapshot(), Json::object());
}

} // namespace
} // namespace lumora::test
