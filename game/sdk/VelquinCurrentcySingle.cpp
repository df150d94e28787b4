/*
 * Forwards each login operation through Target(), which picks the owned native object or a shared
 * plain INativeLoginManager. The forwarding methods therefore need no null check of their own.
 * Arguments and the two boolean answers pass through unchanged.
 */
#include "game/sdk/VelquinCurrentcySingle.h"

#include <utility>

#include "game/sdk/NativeBridgeHost.h"

namespace lumora {

// Delegates to the other constructor, so a host-made login manager gets the same getInstance()
// call as one handed in.
VelquinCurrentcySingle::VelquinCurrentcySingle() : VelquinCurrentcySingle(NativeBridgeHost::CreateLoginManager()) {}

VelquinCurrentcySingle::VelquinCurrentcySingle(std::unique_ptr<INativeLoginManager> plugin)
    : m_Plugin(std::move(plugin)) {
    // Runs once per wrapper, before a caller can reach any forwarded operation; a null plugin is
    // skipped.
    if (m_Plugin) m_Plugin->getInstance();
}

VelquinCurrentcySingle::~VelquinCurrentcySingle() = default;

INativeLoginManager& VelquinCurrentcySingle::Target() const {
    // One fallback object serves all wrappers without a plugin. It is static because Target()
    // returns a reference that must outlive the call.
    static INativeLoginManager none;
    return m_Plugin ? *m_Plugin : none;
}

void VelquinCurrentcySingle::init(const std::string& appSecret) { Target().init(appSecret); }
void VelquinCurrentcySingle::registerAccount() { Target().registerAccount(); }
void VelquinCurrentcySingle::login() { Target().login(); }
void VelquinCurrentcySingle::notifyZone(const std::string& serverId, const std::string& serverName,
                                        const std::string& roleId, const std::string& roleName) {
    Target().notifyZone(serverId, serverName, roleId, roleName);
}
void VelquinCurrentcySingle::createRole(const std::string& role, const std::string& roleId) {
    Target().createRole(role, roleId);
}
void VelquinCurrentcySingle::setAccountListener() { Target().setAccountListener(); }
void VelquinCurrentcySingle::getUserInfo() { Target().getUserInfo(); }
bool VelquinCurrentcySingle::isLogin() { return Target().isLogin(); }
void VelquinCurrentcySingle::logout() { Target().logout(); }
bool VelquinCurrentcySingle::isRealNameAuth() { return Target().isRealNameAuth(); }
void VelquinCurrentcySingle::exit() { Target().exit(); }
void VelquinCurrentcySingle::destroy() { Target().destroy(); }

} // namespace lumora
