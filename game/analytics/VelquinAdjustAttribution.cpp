/*
 * Narrows an Adjust attribution to seven text fields and writes them as JSON; campaign and cost
 * are left out.
 */
#include "game/analytics/VelquinAdjustAttribution.h"

#include "game/analytics/VolcanoReYunJson.h"

namespace lumora {

// The values are matched by position, so they must follow the order in which the struct declares
// its members. All are strings, so a swapped pair would still compile.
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
    return SafeDump(json);
}

} // namespace lumora
