#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/sdk/NativeBridgeHost.h"
#include "game/sdk/VelquinCurrentcySingle.h"

namespace lumora::test {
namespace {

// The wrapper owns this object, so a test can't ask it anything afterwards. It therefore writes
// into a list that belongs to the fixture and must outlive it.
class RecordingLoginManager final : public INativeLoginManager {
public:
    explicit RecordingLoginManager(std::vector<std::string>& calls) : m_Calls(calls) {}
    void getInstance() override { m_Calls.emplace_back("getInstance"); }
    void init(const std::string& appSecret) override { m_Calls.push_back("init|" + appSecret); }
    void registerAccount() override { m_Calls.emplace_back("register"); }
    void notifyZone(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                    const std::string& roleName) override {
        m_Calls.push_back("notifyZone|" + serverId + "|" + serverName + "|" + roleId + "|" + roleName);
    }
    void createRole(const std::string& role, const std::string& roleId) override {
        m_Calls.push_back("createRole|" + role + "|" + roleId);
    }
    // Answers true to differ from the wrapper's fallback of false. It records nothing, so isLogin
    // leaves no entry in the list.
    bool isLogin() override { return true; }

private:
    std::vector<std::string>& m_Calls;
};

class LoginManager : public ::testing::Test {
protected:
    // The factory set below captures the fixture, so it must be gone before the fixture is.
    ~LoginManager() override { NativeBridgeHost::SetLoginManagerFactory(nullptr); }
    std::vector<std::string> calls;
};

TEST_F(LoginManager, WithoutTheNativeClassEveryCallDoesNothing) {
    NativeBridgeHost::SetLoginManagerFactory(nullptr);
    VelquinCurrentcySingle login;
    EXPECT_FALSE(login.HasNativeObject());
    login.init("secret");
    login.notifyZone("1", "zone", "7", "hero");
    EXPECT_FALSE(login.isLogin());
    EXPECT_FALSE(login.isRealNameAuth());
}

TEST_F(LoginManager, TheNativeObjectIsAskedForItsInstanceAndGetsArgumentsInOrder) {
    NativeBridgeHost::SetLoginManagerFactory([this] { return std::make_unique<RecordingLoginManager>(calls); });
    VelquinCurrentcySingle login;
    login.init("secret");
    login.registerAccount();
    login.notifyZone("1", "zone", "7", "hero");
    login.createRole("mage", "7");
    EXPECT_TRUE(login.isLogin());
    // "getInstance" comes first although the test never calls it: the wrapper asks for the
    // instance itself, ahead of init.
    EXPECT_EQ(calls, (std::vector<std::string>{"getInstance", "init|secret", "register", "notifyZone|1|zone|7|hero",
                                               "createRole|mage|7"}));
}

} // namespace
} // namespace lumora::test
