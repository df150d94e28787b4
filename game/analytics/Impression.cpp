/*
 * Logs a design event through the analytics manager on every enable, repeats included.
 */
#include "game/analytics/Impression.h"

#include "game/analytics/VelquinAnalyticsManager.h"
#include "game/base/StaticStringsEvent.h"

namespace lumora {

void Impression::OnEnable() { VelquinAnalyticsManager::DesignEvent(sort, StaticStringsEvent::Impression, position); }

} // namespace lumora
