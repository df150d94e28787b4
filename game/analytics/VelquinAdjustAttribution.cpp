#include "game/analytics/VelquinAdjustAttribution.h"

#include <nlohmann/json.hpp>

namespace lumora {

VelquinAdjustAttribution VelquinAdjustAttribution::From(const AdjustAttribution& attribution) {
    return {attribution.trackerToken, attribution.adgroup,  attribution.creative,   attribution.adid,
            attribution.clickLabel,   attribution.network, attribution.trackerName};
}

std::string VelquinAdjustAttribution::ToJson() const {
    nlohmann::ordered_json json;
    json["trackerToken"] = trackerToken;
    json["adgroup"] = adgroup;
    json["creative"] = creative;
    json["adid"] = adid;
    json["clickLabel"] = clickLabel;
    json["network"] = network;
    json["trackerName"] = trackerName;
    // Text from outside may hold bytes that are not UTF-8: replace, never throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace lumora
