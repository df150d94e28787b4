#pragma once
// Attribution records: what the Adjust client reports, and the flat forms the
// game hands to the SDK.
#include <optional>
#include <string>

namespace lumora {

// An attribution as the Adjust client gives it.
struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
};

struct VelquinAdjustAttribution {
    std::string trackerToken;
    std::string adgroup;
    std::string creative;
    std::string adid;
    std::string clickLabel;
    std::string network;
    std::string trackerName;

    [[nodiscard]] static VelquinAdjustAttribution From(const AdjustAttribution& attribution);
    // One flat object, members in the order above.
    [[nodiscard]] std::string ToJson() const;
};

// The attribution with its cost, as a Finder profile would carry it.
struct VelquinAdjustFinder {
    std::string adjust_trackerToken;
    std::string adjust_adgroup;
    std::string adjust_creative;
    std::string adjust_adid;
    std::string adjust_clickLabel;
    std::string adjust_network;
    std::string adjust_trackerName;
    std::string adjust_campaign;
    std::string adjust_costType;
    // Set only when the attribution carries a cost amount.
    std::optional<float> adjust_costAmount;
    std::string adjust_costCurrency;
    std::string version;
};

} // namespace lumora
