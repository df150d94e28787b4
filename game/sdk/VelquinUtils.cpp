#include "game/sdk/VelquinUtils.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/data/NumberText.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

std::string VelquinUtils::FirebaseOnlineParameters(const std::string& key, const std::string& defaultValue) {
    VelquinCurrentcyAdSingle bridge;
    std::string answer = bridge.getCloudParam(key);
    Log::Info("Firebase 获取的在线参数key为：" + key + "  value为：" + answer);
    if (!answer.empty()) return answer;
    Log::Info("Firebase 获取的在线参数 " + key + " 是空，返回默认值:" + defaultValue);
    return defaultValue;
}

std::string VelquinUtils::OnlineParametersStringByFirebase(const std::string& key, const std::string& defaultValue) {
    return FirebaseOnlineParameters(key, defaultValue);
}

int VelquinUtils::OnlineParametersIntByFirebase(const std::string& key, const std::string& defaultValue) {
    const std::optional<int> value = TryParseInt32(FirebaseOnlineParameters(key, defaultValue));
    if (value) return *value;
    Log::Info("Firebase: OnlineParametersInt TryParse error use default:0, key : " + key);
    return 0;
}

bool VelquinUtils::On(const std::string& key, const std::string& defaultValue) {
    return On(std::string_view(FirebaseOnlineParameters(key, defaultValue)));
}

bool VelquinUtils::On(const std::string_view text) { return text == "on" || text == "1"; }

std::string VelquinUtils::FirebaseOnlineParameters(const VelquinOnlineParam& param) {
    return FirebaseOnlineParameters(param.Key, param.DefaultValue);
}
std::string VelquinUtils::OnlineParametersStringByFirebase(const VelquinOnlineParam& param) {
    return OnlineParametersStringByFirebase(param.Key, param.DefaultValue);
}
int VelquinUtils::OnlineParametersIntByFirebase(const VelquinOnlineParam& param) {
    return OnlineParametersIntByFirebase(param.Key, param.DefaultValue);
}
bool VelquinUtils::On(const VelquinOnlineParam& param) { return On(param.Key, param.DefaultValue); }

} // namespace lumora
