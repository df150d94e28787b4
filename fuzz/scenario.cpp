// Scenario scripts from outside: any bytes go through the parser and the
// runner's checks (no game runs). Neither may crash, hang or read out of bounds,
// and a refused script always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/scenario/GameProbes.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Log.h"

namespace {

lumora::app::ScenarioRunner& Runner() {
    static std::ostringstream out;
    static lumora::app::ScenarioRunner* const runner = [] {
        lumora::Log::SetEnabled(false);
        auto* made = new lumora::app::ScenarioRunner(out);
        lumora::app::RegisterGameProbes(*made);
        return made;
    }();
    return *runner;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto script = lumora::app::ScenarioScript::Parse(in, error);
    if (!script) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& line : script->lines) {
        if (line.at < 0 || line.at > lumora::app::ScenarioScript::kMaxFrame) std::abort();
    }
    if (!Runner().Load(std::move(*script), error) && error.empty()) std::abort();
    return 0;
}
