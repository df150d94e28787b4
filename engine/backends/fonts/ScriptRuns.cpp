/*
 * Looks ahead for the first character with a script of its own, then walks the text and cuts it
 * wherever another script begins. The runs come in text order, touch each other and cover the
 * whole text; neutral characters never cause a cut.
 */
#include "engine/backends/fonts/ScriptRuns.h"

#include <hb.h>

namespace lumora {
namespace {

bool OwnsNoScript(const hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

} // namespace

std::vector<ScriptRun> SplitScripts(const std::u32string_view text) {
    std::vector<ScriptRun> runs;
    if (text.empty()) return runs;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t current = HB_SCRIPT_COMMON;
    for (const char32_t c : text) { // the script a leading neutral part takes
        const hb_script_t script = hb_unicode_script(unicode, c);
        if (!OwnsNoScript(script)) {
            current = script;
            break;
        }
    }
    // A text of neutral characters alone keeps HB_SCRIPT_COMMON and yields one run.
    runs.push_back({0, 0, static_cast<std::uint32_t>(current)});
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, text[i]);
        if (!OwnsNoScript(script) && script != current) {
            // For two Latin letters, a space and three Thai letters this closes 0 to 3, the space
            // included; the second run ends up as 3 to 6.
            runs.back().end = static_cast<int>(i);
            if (runs.back().end > runs.back().begin) {
                runs.push_back({static_cast<int>(i), 0, static_cast<std::uint32_t>(script)});
            } else {
                runs.back().script = static_cast<std::uint32_t>(script);
            }
            current = script;
        }
    }
    runs.back().end = static_cast<int>(text.size());
    return runs;
}

} // namespace lumora
