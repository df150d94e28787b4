#pragma once
// The front door of design events and Adjust events. A design event goes to the
// back ends chosen by the log-type mask (the SDK event log in this build); an
// event may be sent once per install, remembered in the encrypted store.
#include <string>

#include "engine/core/Component.h"
#include "game/analytics/VelquinAdjustAttribution.h"
#include "game/analytics/VelquinLogType.h"

namespace lumora {

class VelquinAnalyticsManager final : public Component {
public:
    static constexpr const char* kObjectName = "VelquinAnalyticsManager";
    // Prefix of the keys that remember once-per-install Adjust events.
    static constexpr const char* adjustLogEventTokenStr = "AdjustLogEventToken_";

    // The one manager: known, else found in the scene (with a warning), else
    // made on a persistent object of its own.
    [[nodiscard]] static VelquinAnalyticsManager& Instance();
    [[nodiscard]] static VelquinAnalyticsManager* Existing();

    [[nodiscard]] static VelquinLogType LogType() { return s_logType; }
    // Tests choose other back ends; the game keeps VelquinSdk.
    static void SetLogType(VelquinLogType mask) { s_logType = mask; }

    static void DesignEvent(const std::string& sort, const std::string& type, const std::string& position,
                            bool onlyFirst = false, const std::string& extra = "");
    static void DesignEvent_ECPM(double ecpm, const std::string& currency, const std::string& eventToken);
    void AdjustLogEventToken(const std::string& eventToken, bool onlyFirst);
    void ReyunLogEventToken(const std::string& /*eventToken*/) {}
    // "sort:type:position", plus ":extra" when extra is not empty.
    [[nodiscard]] static std::string GetString(const std::string& sort, const std::string& type,
                                               const std::string& position, const std::string& extra = "");
    static void VelquinEventLog(const std::string& sort, const std::string& type, const std::string& position,
                                const std::string& extra);
    static void ReceiveAdJustData(const std::string& json);

    void InitAdjust();
    void AttributionChangedCallback(const AdjustAttribution& attribution);
    void Init() {}
    void InitUmeng() {}
    void InitGA() {}
    void InitFirebase() {}
    void LogFirstDeviceInfo() {}

    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    // True when key was already stored (logs so); otherwise stores it.
    static bool AlreadySent(const std::string& key);
    static void SendAdjustEvent(const std::string& token, const double* revenue, const std::string& currency);

    static inline VelquinLogType s_logType = VelquinLogType::VelquinSdk;
};

} // namespace lumora
