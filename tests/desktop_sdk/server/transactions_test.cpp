// A request changes the account whole or not at all, and what was answered is
// on disk: after a reopen and after the process dies without closing.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/desktop_sdk/server/ServerFixture.h"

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

TEST_F(ServerTest, AnUnusableDatabaseAnswersErrorsAndNeverCrashes) {
    std::string error;
    desktop::RewardServer server((m_Folder / "no" / "such" / "folder" / "x.db").string(), Json::object(), error);
    EXPECT_FALSE(error.empty());
    const desktop::ServerAnswer answer = server.Handle({"queryUserInfo", {{"scene", "s"}}});
    EXPECT_EQ(answer.callback, "queryUserInfo_Finish");
    EXPECT_TRUE(IsError(Json::parse(answer.text)));
    EXPECT_EQ(server.Snapshot(), Json::object());
}

} // namespace
} // namespace lumora::test
