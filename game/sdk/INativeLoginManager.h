#pragma once
// The maker's second native class, the login manager. Plain arguments, neutral
// answers (nothing done, false) so a platform overrides only what it serves.
#include <string>

namespace lumora {

class INativeLoginManager {
public:
    INativeLoginManager() = default;
    INativeLoginManager(const INativeLoginManager&) = delete;
    INativeLoginManager& operator=(const INativeLoginManager&) = delete;
    virtual ~INativeLoginManager() = default;

    // The class method the native side expects once per object; its result is unused.
    virtual void getInstance() {}
    virtual void init(const std::string& /*appSecret*/) {}
    virtual void registerAccount() {} // the native "register"; renamed only because register is a C++ keyword
    virtual void login() {}
    virtual void notifyZone(const std::string& /*serverId*/, const std::string& /*serverName*/,
                            const std::string& /*roleId*/, const std::string& /*roleName*/) {}
    virtual void createRole(const std::string& /*role*/, const std::string& /*roleId*/) {}
    virtual void setAccountListener() {}
    virtual void getUserInfo() {}
    virtual bool isLogin() { return false; }
    virtual void logout() {}
    virtual bool isRealNameAuth() { return false; }
    virtual void exit() {}
    virtual void destroy() {}
};

} // namespace lumora
