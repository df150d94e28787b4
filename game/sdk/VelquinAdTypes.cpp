/*
 * Turns the two advert status enums into the text that logs write, one ToString overload per enum;
 * the views returned point at string literals, so they stay valid for the whole run.
 */
#include "game/sdk/VelquinAdTypes.h"

namespace lumora {

std::string_view ToString(const VelquinVideoStatus status) {
    switch (status) {
    case VelquinVideoStatus::NONET: return "NONET";
    case VelquinVideoStatus::NOREADY: return "NOREADY";
    case VelquinVideoStatus::SUCCESS: return "SUCCESS";
    case VelquinVideoStatus::FAIL: return "FAIL";
    case VelquinVideoStatus::CANCEL: return "CANCEL";
    case VelquinVideoStatus::SHOW: return "SHOW";
    case VelquinVideoStatus::CLOSE: return "CLOSE";
    }
    // Reached only by a number outside the enum, such as 9 cast to it.
    return "UNKNOWN";
}

std::string_view ToString(const VelquinIntersitialStatus status) {
    switch (status) {
    case VelquinIntersitialStatus::SHOW: return "SHOW";
    case VelquinIntersitialStatus::FAIL: return "FAIL";
    case VelquinIntersitialStatus::CLOSE: return "CLOSE";
    }
    return "UNKNOWN";
}

} // namespace lumora
