#pragma once
// The wrapper of the SDK's login manager: one native object, one operation per
// native method. Nothing in the game builds one today; without a native login
// manager every call does nothing and the queries answer false.
#include <memory>
#include <string>

#include "game/sdk/INativeLoginManager.h"

namespace lumora {

class VelquinCurrentcySingle {
public:
    // Takes a login manager from NativeBridgeHost, if the platform has one.
    VelquinCurrentcySingle();
    explicit VelquinCurrentcySingle(std::unique_ptr<INativeLoginManager> plugin);
    VelquinCurrentcySingle(const VelquinCurrentcySingle&) = delete;
    VelquinCurrentcySingle& operator=(const VelquinCurrentcySingle&) = delete;
    ~VelquinCurrentcySingle();

    [[nodiscard]] bool HasNativeObject() const { return m_Plugin != nullptr; }

    void init(const std::string& appSecret);
    void registerAccount();
    void login();
    void notifyZone(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                    const std::string& roleName);
    void createRole(const std::string& role, const std::string& roleId);
    void setAccountListener();
    void getUserInfo();
    [[nodiscard]] bool isLogin();
    void logout();
    [[nodiscard]] bool isRealNameAuth();
    void exit();
    void destroy();

private:
    [[nodiscard]] INativeLoginManager& Target() const;

    std::unique_ptr<INativeLoginManager> m_Plugin;
};

} // namespace lumora
