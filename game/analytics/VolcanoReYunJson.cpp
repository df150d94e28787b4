/*
 * Writes report fields as compact JSON text and wraps them in the array form.
 */
#include "game/analytics/VolcanoReYunJson.h"

namespace lumora {

std::string SafeDump(const nlohmann::ordered_json& json) {
    // The indent of -1 keeps the text on one line, and false leaves non-ASCII characters
    // unescaped. The default error handler would throw on invalid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string VolcanoReYunJson::Text() const { return "[" + SafeDump(values) + "]"; }

} // namespace lumora
