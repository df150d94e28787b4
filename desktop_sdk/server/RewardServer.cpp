#include "desktop_sdk/server/RewardServer.h"

// Placeholder body so that the bridge can link while the server is written;
// every request is refused.
namespace lumora::desktop {

struct RewardServer::Impl {};

RewardServer::RewardServer(const std::string& /*dbPath*/, const nlohmann::json& /*settings*/, std::string& error)
    : m_Impl(std::make_unique<Impl>()) {
    error = "reward server not built";
}
RewardServer::~RewardServer() = default;
void RewardServer::SetNow(std::int64_t /*unixSeconds*/) {}
void RewardServer::SetSeed(std::uint64_t /*seed*/) {}
void RewardServer::SetSettings(const nlohmann::json& /*settings*/) {}
ServerAnswer RewardServer::Handle(const ServerRequest& request) {
    return {request.method + "_Finish", R"({"code":-1,"msg":"reward server not built"})"};
}
nlohmann::json RewardServer::Snapshot() const { return nlohmann::json::object(); }

} // namespace lumora::desktop
