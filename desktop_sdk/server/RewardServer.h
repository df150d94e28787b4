#pragma once
// The desktop reward server: what the maker's server does for one account,
// behind a request-in, answer-out interface so that it could later sit
// behind a network endpoint. Its own SQLite database (never the game's
// preference store). Every request is one transaction: it changes the account
// whole or not at all, and an answered grant survives a killed process.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

// One request as the SDK received it from the game: the bridge method name
// ("queryUserInfo", "coinReward", "withDraw", ...) and its arguments by the
// bridge's own parameter names ({"eventId": ..., "random": ..., "adValue": ...,
// "adCurrency": ..., "amount": ..., "extraId": ..., "scene": ...}).
struct ServerRequest {
    std::string method;
    nlohmann::json args = nlohmann::json::object();
};

// The answer the SDK hands back: the callback name ("coinReward_Finish", ...)
// and the one text it carries (a record, an error form or a refusal).
struct ServerAnswer {
    std::string callback;
    std::string text;
};

class RewardServer {
public:
    // Opens (or creates) the database at dbPath; settings is the "server"
    // object of the stand-in's settings file (amounts, prices, odds, budgets;
    // missing keys take the defaults). On failure error is set and the server
    // answers every request with an error form.
    RewardServer(const std::string& dbPath, const nlohmann::json& settings, std::string& error);
    ~RewardServer();
    RewardServer(const RewardServer&) = delete;
    RewardServer& operator=(const RewardServer&) = delete;

    // Unix seconds used for registration, countdowns and days; the stand-in
    // passes the game clock so that headless runs stay deterministic.
    void SetNow(std::int64_t unixSeconds);
    // Seed of the slot draws and reward tokens.
    void SetSeed(std::uint64_t seed);
    // Replaces the settings live (the designer's file changed).
    void SetSettings(const nlohmann::json& settings);

    // One request, one answer. Unknown methods answer an error form.
    [[nodiscard]] ServerAnswer Handle(const ServerRequest& request);

    // The account and its orders, for the scenario runner's probe (payment
    // accounts masked).
    [[nodiscard]] nlohmann::json Snapshot() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace lumora::desktop
