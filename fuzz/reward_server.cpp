// The reward server's request entry: the first line is the method, the rest
// the JSON arguments. Whatever comes in, the answer is JSON on a callback, and
// the balances never go below zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "desktop_sdk/server/RewardServer.h"
#include "engine/core/Log.h"

namespace {

lumora::desktop::RewardServer& Server() {
    static lumora::desktop::RewardServer* const server = [] {
        lumora::Log::SetEnabled(false);
        std::string error;
        // A generous account, so that withdrawals get past the balance checks.
        auto* const created = new lumora::desktop::RewardServer(
            ":memory:", {{"initial_coin", 500000}, {"max_double_times", 100}}, error);
        if (!error.empty()) std::abort();
        created->SetNow(1'700'000'000);
        return created;
    }();
    return *server;
}

void Check(const bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const data, const std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    lumora::desktop::ServerRequest request;
    request.method = input.substr(0, newline);
    if (newline != std::string::npos) {
        request.args = nlohmann::json::parse(input.substr(newline + 1), nullptr, false);
        if (request.args.is_discarded()) request.args = nlohmann::json::object();
    }
    lumora::desktop::RewardServer& server = Server();
    const lumora::desktop::ServerAnswer answer = server.Handle(request);
    Check(!answer.callback.empty());
    const nlohmann::json parsed = nlohmann::json::parse(answer.text, nullptr, false);
    Check(!parsed.is_discarded());
    const nlohmann::json account = server.Snapshot()["account"];
    Check(account.is_object() && account["coin"].get<std::int64_t>() >= 0 && account["durian"].get<std::int64_t>() >= 0);
    Check(account["cash"].get<std::string>().front() != '-');
    return 0;
}
