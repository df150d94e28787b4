/*
 * Starts a reward server for each test and fixes its clock and its random seed, so that answers
 * depend on the test's requests alone. Reward and Withdraw fill in the arguments of their requests
 * and go through Ask, which parses the text that Raw gets from the server. Raw itself keeps the
 * callback name for tests that check it. Open may be called again within a test: it replaces the
 * server but keeps the database file, so the account lives on under the new settings.
 */
#pragma once
// A reward server on a fresh database file in a folder of its own, with
// helpers that send one request and read its answer back as JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "desktop_sdk/server/RewardServer.h"

namespace lumora::test {

// A valid CPF (check digits match) and a valid random key.
inline constexpr const char* kGoodCpf = "52998224725";
inline constexpr const char* kGoodRandomKey = "123e4567-e89b-12d3-a456-426614174000";
// Counted in seconds, so a test reaches the next day by adding 86400.
inline constexpr std::int64_t kStartTime = 1'700'000'000;

class ServerTest : public ::testing::Test {
protected:
    // The test's name and the process id keep tests that run side by side out of each other's
    // database. A folder left by an earlier run is removed first, so that the account starts new.
    ServerTest() {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("lumora_server_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Open();
    }
    ~ServerTest() override {
        // The server goes first, so that its database is closed before the folder is deleted.
        m_Server.reset();
        std::filesystem::remove_all(m_Folder);
    }

    void Open(const nlohmann::json& settings = nlohmann::json::object()) {
        // The old server must let go of the database before the new one opens the same file.
        // Assigning directly would build the new one while the old one still lives.
        m_Server.reset();
        std::string error;
        m_Server = std::make_unique<desktop::RewardServer>(DbPath(), settings, error);
        ASSERT_TRUE(error.empty()) << error;
        // A new server gets the start time and the seed again, so a test that had moved the clock
        // must set it once more after Open.
        m_Server->SetNow(kStartTime);
        m_Server->SetSeed(7);
    }
    [[nodiscard]] std::string DbPath() const { return (m_Folder / "server.db").string(); }

    desktop::ServerAnswer Raw(const std::string& method, const nlohmann::json& args = nlohmann::json::object()) {
        return m_Server->Handle({method, args});
    }
    // Parsing throws on text that is not JSON, which fails the test.
    nlohmann::json Ask(const std::string& method, const nlohmann::json& args = nlohmann::json::object()) {
        return nlohmann::json::parse(Raw(method, args).text);
    }
    nlohmann::json Reward(const std::string& eventId, const std::string& random = "", const int amount = 0,
                          const int extraId = 0, const std::string& scene = "coinReward_incentive_ad") {
        return Ask("coinReward", {{"eventId", eventId}, {"random", random}, {"adValue", 0.01}, {"adCurrency", "USD"},
                                  {"amount", amount}, {"extraId", extraId}, {"scene", scene}});
    }
    nlohmann::json Withdraw(const int goodsId, const std::string& factory, const std::string& extra,
                            const std::string& category = "withdraw", const std::string& drawAccount = "") {
        return Ask("withDraw", {{"goodsId", goodsId}, {"fullName", ""}, {"drawAccount", drawAccount},
                                {"factory", factory}, {"extra", extra}, {"category", category},
                                {"scene", "withDraw_WithdrawalPhone"}});
    }
    // The form is returned as text, because extra carries a string and not a nested object.
    static std::string PixForm(const std::string& type, const std::string& key) {
        return nlohmann::json{{"pix_key_type", type}, {"pix_key", key}}.dump();
    }
    nlohmann::json Account() { return m_Server->Snapshot()["account"]; }
    static bool IsError(const nlohmann::json& answer) { return answer.contains("exception_data"); }

    std::filesystem::path m_Folder;
    std::unique_ptr<desktop::RewardServer> m_Server;
};

} // namespace lumora::test
