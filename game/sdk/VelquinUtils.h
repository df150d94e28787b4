#pragma once
// Shared helpers of the SDK layer: the readers of the online parameters. Each
// read asks the SDK afresh through a new bridge wrapper; an empty answer gives
// the parameter's default.
#include <string>
#include <string_view>

#include "game/data/online/VelquinOnlineParam.h"

namespace lumora {

class VelquinUtils {
public:
    // The text of the parameter, or the default when the SDK answers empty.
    [[nodiscard]] static std::string FirebaseOnlineParameters(const std::string& key, const std::string& defaultValue);
    [[nodiscard]] static std::string OnlineParametersStringByFirebase(const std::string& key,
                                                                      const std::string& defaultValue);
    // The text read as a 32-bit integer; 0 when it is not one (the default is
    // not used then: it only stands in for an empty answer).
    [[nodiscard]] static int OnlineParametersIntByFirebase(const std::string& key, const std::string& defaultValue);
    // The switch reading: true exactly for "on" or "1" (case-sensitive).
    [[nodiscard]] static bool On(const std::string& key, const std::string& defaultValue);
    [[nodiscard]] static bool On(std::string_view text);

    // The same reads for a declared parameter.
    [[nodiscard]] static std::string FirebaseOnlineParameters(const VelquinOnlineParam& param);
    [[nodiscard]] static std::string OnlineParametersStringByFirebase(const VelquinOnlineParam& param);
    [[nodiscard]] static int OnlineParametersIntByFirebase(const VelquinOnlineParam& param);
    [[nodiscard]] static bool On(const VelquinOnlineParam& param);
};

} // namespace lumora
