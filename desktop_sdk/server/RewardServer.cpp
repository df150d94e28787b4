/*
 * Routes each named request to its handler and wraps it in one database transaction, so an answer
 * and the writes behind it stand or fall together. Handle finds the route, checks the arguments,
 * runs the handler, then commits or rolls back as the reply asks. Settings, time and random source
 * live in Impl and reach the handlers through a RequestContext built for each request. When
 * opening the database fails the object still exists and answers requests with a server fault.
 */
#include "desktop_sdk/server/RewardServer.h"

#include <chrono>
#include <exception>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/GoodsCatalogue.h"
#include "desktop_sdk/server/HumanVerification.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/RequestArgs.h"
#include "desktop_sdk/server/RewardGrants.h"
#include "desktop_sdk/server/ServerAnswers.h"
#include "desktop_sdk/server/ServerDatabase.h"
#include "desktop_sdk/server/ServerRandom.h"
#include "desktop_sdk/server/ServerSettings.h"
#include "desktop_sdk/server/SlotDraws.h"
#include "desktop_sdk/server/WithdrawalOrders.h"
#include "engine/core/Log.h"

namespace lumora::desktop {
namespace {

using Handler = std::function<Reply(const RequestContext&, RequestArgs&)>;

struct Route {
    // The name returned with the answer, which need not follow the method's: queryWithdrawList
    // answers as withDrawList_Finish.
    const char* callback;
    Handler handler;
    // The answer from the stored values alone, for when the request's own
    // writes cannot be made (a read-only database, a full disk): none for a
    // request whose answer stands only once written.
    Handler unwritten = nullptr;
};

// Built on the first call and shared afterwards, so the iterators and callback pointers that
// Handle takes from it stay valid.
const std::map<std::string, Route, std::less<>>& Routes() {
    static const std::map<std::string, Route, std::less<>> routes{
        {"queryUserInfo",
         {"queryUserInfo_Finish",
          [](const RequestContext& c, RequestArgs&) {
              const Account account = LoadAccount(c);
              SaveAccount(c, account); // keeps the new active day
              return Reply{UserInfoRecord(c, account)};
          },
          // The active day is bookkeeping: the record is answered without it.
          [](const RequestContext& c, RequestArgs&) { return Reply{UserInfoRecord(c, LoadAccount(c)), false}; }}},
        {"queryGoods",
         {"queryGoods_Finish", [](const RequestContext& c, RequestArgs&) { return Reply{GoodsAnswer(c, LoadAccount(c))}; }}},
        {"coinReward", {"coinReward_Finish", CoinReward}},
        // The bridge sends unlock reports as coinReward; the name is taken too.
        {"UnlockFruit", {"coinReward_Finish", CoinReward}},
        {"querySlots", {"querySlots_Finish", QuerySlots}},
        {"withDraw", {"withDraw_Finish", Withdraw}},
        {"queryWithdrawList",
         {"withDrawList_Finish", [](const RequestContext& c, RequestArgs&) { return WithdrawHistory(c); }}},
        {"showVerify", {"verify_Finish", [](const RequestContext& c, RequestArgs&) { return Verify(c); }}},
    };
    return routes;
}

// Runs handler in a read transaction that is never committed; none when even reading fails.
std::optional<Reply> AnswerUnwritten(const Handler& handler, const RequestContext& context, RequestArgs& args) {
    try {
        // The caller must have ended its own transaction first; Handle rolls back before it comes
        // here.
        context.db.BeginRead();
        Reply reply = handler(context, args);
        context.db.Rollback();
        return reply;
    } catch (const std::exception& failure) {
        context.db.Rollback();
        Log::Error(std::string("reward server: the stored values cannot be read either: ") + failure.what());
        return std::nullopt;
    }
}

std::int64_t WallClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

struct RewardServer::Impl {
    std::unique_ptr<ServerDatabase> db;
    ServerSettings settings;
    // Taken once at construction and moved only by SetNow, so day limits and countdowns stand
    // still between those calls.
    std::int64_t now = WallClock();
    ServerRandom random;
    std::string openError;

    // Lines already said: a later change of the settings names only what is newly wrong.
    std::set<std::string> saidSettingsErrors;

    // Replaces the settings whole; pointers into the old ones, such as those from FindGoods, do
    // not survive this.
    void ApplySettings(const nlohmann::json& json) {
        std::vector<std::string> errors;
        settings = ReadServerSettings(json, errors);
        for (const std::string& line : errors) {
            // insert() reports true only for a line not seen before, so an error that is corrected
            // and later returns is not logged again.
            if (saidSettingsErrors.insert(line).second) Log::Error(line);
        }
    }
};

RewardServer::RewardServer(const std::string& dbPath, const nlohmann::json& settings, std::string& error)
    : m_Impl(std::make_unique<Impl>()) {
    m_Impl->ApplySettings(settings);
    std::error_code ec;
    // Has to look before Open, which may write to the file. The error_code overloads do not throw,
    // and a missing file simply fails the first test without a message.
    if (std::filesystem::is_regular_file(dbPath, ec) && std::filesystem::file_size(dbPath, ec) == 0 && !ec) {
        // SQLite takes an empty file as a new database: whatever account it held is gone.
        Log::Error("reward server database " + dbPath + " is an empty file: a new account starts at the initial balance");
    }
    m_Impl->db = ServerDatabase::Open(dbPath, m_Impl->openError);
    // The constructor reports failure through `error` instead of throwing; Handle and Snapshot
    // therefore test db for null themselves.
    if (m_Impl->db == nullptr) {
        error = m_Impl->openError;
        Log::Error(error);
    }
}

RewardServer::~RewardServer() = default;

void RewardServer::SetNow(const std::int64_t unixSeconds) { m_Impl->now = unixSeconds; }
// With a fixed seed, the same sequence of requests draws the same random numbers.
void RewardServer::SetSeed(const std::uint64_t seed) { m_Impl->random.Seed(seed); }
void RewardServer::SetSettings(const nlohmann::json& settings) { m_Impl->ApplySettings(settings); }

// Answers every outcome, refusals and failures included, with a callback and a JSON body.
// Exceptions from the handler or from the transaction calls in the try block end in a server
// fault, unless the route can answer without writing.
ServerAnswer RewardServer::Handle(const ServerRequest& request) {
    const auto found = Routes().find(request.method);
    RequestArgs args(request.args);
    // Read straight from the JSON because the error answers below need the scene before the
    // arguments are checked. A scene of the wrong type becomes empty here and is refused further
    // down.
    const std::string scene = request.args.is_object() && request.args.contains("scene") &&
                                      request.args["scene"].is_string()
                                  ? request.args["scene"].get<std::string>()
                                  : std::string();
    const auto answer = [&](const char* const callback, const nlohmann::json& body) {
        return ServerAnswer{callback, body.dump()};
    };
    if (found == Routes().end()) {
        // Cuts the caller's text to 64 bytes so that a long method name cannot flood the log.
        Log::Error("reward server: unknown request \"" + request.method.substr(0, 64) + "\"");
        return ServerAnswer{request.method + "_Finish",
                            ErrorForm(kCodeUnknown, "This request is not known.", scene).dump()};
    }
    const char* const callback = found->second.callback;
    if (m_Impl->db == nullptr) {
        return answer(callback, ErrorForm(kCodeServerFault, "The server is not available.", scene));
    }
    (void)args.Text("scene");
    // The read above exists to make args note a scene of the wrong type, which is refused before a
    // transaction is opened.
    if (!args.Problem().empty()) {
        Log::Error("reward server: " + request.method + " refused: " + args.Problem());
        return answer(callback, ErrorForm(kCodeBadRequest, "The request could not be read.", scene));
    }
    // Mostly a view onto Impl's members, built per request so that changes made by SetNow or
    // SetSettings show from the next request on.
    const RequestContext context{*m_Impl->db, m_Impl->settings, m_Impl->now, m_Impl->random, scene};
    try {
        m_Impl->db->Begin();
        Reply reply = found->second.handler(context, args);
        // Checked again because arguments are read inside the handler, which need not test
        // Problem() itself; what it wrote on the strength of a misread value is undone.
        if (!args.Problem().empty()) {
            m_Impl->db->Rollback();
            Log::Error("reward server: " + request.method + " refused: " + args.Problem());
            return answer(callback, ErrorForm(kCodeBadRequest, "The request could not be read.", scene));
        }
        if (reply.commit) {
            // Commits before the answer is returned: if this throws, the catch below replies
            // instead, and the game is not told of a grant that was not stored.
            m_Impl->db->Commit();
            Log::Info("reward server: " + request.method + " (" + scene + ") answered");
        } else {
            // The game still receives the handler's body; only the writes made on the way to the
            // refusal are dropped.
            m_Impl->db->Rollback();
            Log::Warning("reward server: " + request.method + " (" + scene + ") refused: " + reply.body.dump());
        }
        return answer(callback, reply.body);
    } catch (const std::exception& failure) {
        // Must come before AnswerUnwritten, which opens a transaction of its own on the same
        // database.
        m_Impl->db->Rollback();
        Log::Error("reward server: " + request.method + " failed, nothing changed: " + failure.what());
        // Of the routes above only queryUserInfo has such an answer; requests that grant or pay go
        // on to the server fault.
        if (found->second.unwritten) {
            if (std::optional<Reply> reply = AnswerUnwritten(found->second.unwritten, context, args)) {
                Log::Warning("reward server: " + request.method + " (" + scene + ") answered from the stored values");
                return answer(callback, reply->body);
            }
        }
        return answer(callback, ErrorForm(kCodeServerFault, "The server could not finish this. Please try again.", scene));
    }
}

// Collects the account's state for inspection, using the same loading and formatting code as the
// requests. A missing database or a failed read gives an empty object, so callers must not count
// on the keys being there.
nlohmann::json RewardServer::Snapshot() const {
    if (m_Impl->db == nullptr) return nlohmann::json::object();
    const RequestContext context{*m_Impl->db, m_Impl->settings, m_Impl->now, m_Impl->random, ""};
    try {
        m_Impl->db->Begin();
        const Account account = LoadAccount(context);
        // Cash is given as formatted text, while double_spent_today is a plain number of coins;
        // the orders come from MaskedOrders.
        nlohmann::json snapshot{{"account", UserInfoRecord(context, account)},
                                {"reward_ad", account.rewardAd},
                                {"purse_cash", FormatMoney(account.purseMills, static_cast<int>(m_Impl->settings.decimals))},
                                {"double_spent_today", account.doubleSpent},
                                {"orders", MaskedOrders(context)}};
        // Looking changes nothing, not even a first account.
        m_Impl->db->Rollback();
        return snapshot;
    } catch (const std::exception& failure) {
        m_Impl->db->Rollback();
        Log::Error(std::string("reward server: cannot read the account: ") + failure.what());
        return nlohmann::json::object();
    }
}

} // namespace lumora::desktop
