#pragma once
// The reports to the Volcano Engine "Finder" service through the SDK: one
// event name and a flat map of fields in a fixed order per report. Reports
// are fire-and-forget. One reporter for the run, with one bridge wrapper.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "game/base/PersistentSingleton.h"

namespace lumora {

class VelquinCurrentcyAdSingle;
struct VolcanoReYunJson;

class FinderAndReyunEvent final : public Component {
public:
    static constexpr const char* kObjectName = "FinderAndReyunEvent";
    [[nodiscard]] static FinderAndReyunEvent& Instance() { return PersistentSingleton<FinderAndReyunEvent>::Instance(); }

    FinderAndReyunEvent();
    ~FinderAndReyunEvent() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    void AdEvent(const std::string& name, const std::string& from, const std::string& come, const std::string& adType);
    void AppFunClick(const std::string& name, const std::string& from);
    void AppFunShow(const std::string& name, const std::string& extras);
    void AppOperation(const std::string& name, const std::string& from, const std::string& action,
                      const std::string& data, const std::string& extras, const std::string& appname);
    // The ad operations read "AdSourceId", "From", "price_int", "price_string"
    // and "currency" from the SDK's ad JSON; without the members they need
    // they send nothing and answer false. An empty come or adType means the
    // stored ad-source tag.
    bool APPAdsShow(const nlohmann::ordered_json& adSource, const std::string& come = "",
                    const std::string& adType = "");
    bool APPAdsClick(const nlohmann::ordered_json& adSource, const std::string& come = "",
                     const std::string& adType = "");
    void AppAdsReward(const nlohmann::ordered_json& adSource);
    void FinderNetErrorEvent(const std::string& scene, const std::string& interfaceName, int result,
                             const std::string& extras, int duration);
    void FinderDesignEvent(const std::string& eventName);
    void FinderWithdrawRebateEvent(const std::string& eventName, const std::string& id);
    void FinderAbnormal(const std::string& eventName, const std::string& reason);
    void FinderVideoDEvent(const std::string& eventName, const std::string& style, const std::string& id, int coin,
                           int count);
    // ReYun key event: the map gains "ryattrs" (its own text) and the device
    // facts the SDK knows, then goes to reyunKeyEvent.
    void setEvent(const std::string& eventName, nlohmann::ordered_json values);

private:
    void Send(const VolcanoReYunJson& report);
    std::unique_ptr<VelquinCurrentcyAdSingle> m_Bridge;
};

} // namespace lumora
