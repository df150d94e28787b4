#include "game/analytics/Impression.h"

#include "game/base/StaticStringsEvent.h"
#include "game/analytics/VelquinAnalyticsManager.h"

namespace lumora {

void Impression::OnEnable() { VelquinAnalyticsManager::DesignEvent(sort, StaticStringsEvent::Impression, position); }

} // namespace lumora
