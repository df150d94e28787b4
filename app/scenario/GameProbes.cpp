#include "app/scenario/GameProbes.h"

#include "app/scenario/ScenarioRunner.h"

namespace lumora::app {

void RegisterGameProbes(ScenarioRunner& /*runner*/) {
    // The match's probes (fruits, score, warning_line, board) and call operations land with the match.
}

} // namespace lumora::app
