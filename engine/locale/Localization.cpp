/*
 * Keeps the text tables of the languages in memory and answers key lookups from them. Load fills
 * one table per JSON file, and the lookups go through Find, first with the current language and
 * then with English. The tables and the chosen language sit in one shared state, and either can
 * change without the other. FormatText uses none of that state and works on any pattern it is
 * given.
 */
#include "engine/locale/Localization.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace lumora {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocaleState {
    // The transparent comparator lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, Table, std::less<>> tables;
    std::string language = Localization::kFallbackLanguage;
};

// Built on the first call, so it can be used while other static objects are still being set up.
LocaleState& State() {
    static LocaleState state;
    return state;
}

// The result points into the table itself and holds only until Load or Clear drops that table. An
// empty text counts as found, so it does not fall back to English.
const std::string* Find(const std::string_view language, const std::string_view key) {
    const LocaleState& state = State();
    const auto table = state.tables.find(language);
    if (table == state.tables.end()) return nullptr;
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

const std::string* FindWithFallback(const std::string_view key) {
    if (const std::string* const text = Find(State().language, key)) return text;
    return Find(Localization::kFallbackLanguage, key);
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    // The "e" flag closes the file on exec, so a child process does not inherit it.
    std::FILE* const file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) return false;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
    // fread gives 0 both at the end of the file and on a failure; only ferror tells them apart,
    // and it must be asked before fclose.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

bool ReadTable(const std::filesystem::path& path, Table& table) {
    std::string text;
    std::string error;
    const bool read = ReadWholeFile(path, text);
    const std::optional<Json::Value> json = read ? Json::Parse(text, &error) : std::nullopt;
    if (!read) error = "cannot be read";
    if (json.has_value() && !json->is_object()) error = "is not a JSON object of key -> text";
    // One check covers the cases above: whichever of them failed has left its reason in error.
    if (!error.empty()) {
        Log::Error("localisation table " + path.string() + " " + error + "; it is left out");
        return false;
    }
    std::size_t skipped = 0;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) {
            table.insert_or_assign(key, value.get<std::string>());
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        Log::Warning("localisation table " + path.string() + ": " + std::to_string(skipped) +
                     " entries are not texts and are left out");
    }
    // An object without any text still succeeds: {"a": 1} is one skipped entry and an empty table,
    // and the language then counts as present.
    return true;
}

} // namespace

bool Localization::Load(const std::string& root) {
    LocaleState& state = State();
    // The old tables go first, so a failed load leaves none of them behind. The chosen language is
    // kept.
    state.tables.clear();
    const std::filesystem::path folder = std::filesystem::path(root) / "Localization";
    std::error_code error;
    // A folder that cannot be opened sets error and gives an end iterator, so the loop body does
    // not run and the error is reported below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        Table table;
        // The file name without its extension becomes the language name: "Malay.json" is found as
        // "Malay".
        if (ReadTable(entry.path(), table)) state.tables.insert_or_assign(entry.path().stem().string(), std::move(table));
    }
    if (error) Log::Error("localisation tables cannot be read from " + folder.string() + ": " + error.message());
    if (!HasLanguage(kFallbackLanguage)) {
        // Skipped when the folder itself failed, which has already been logged.
        if (!error) Log::Error("localisation: no English table in " + folder.string() + "; keys show as themselves");
        return false;
    }
    return true;
}

void Localization::Clear() { State().tables.clear(); }

void Localization::SetLanguage(const std::string_view language) {
    // Stored even without a table, so a later Load that brings the table takes effect without
    // another call.
    State().language = std::string(language);
    if (!HasLanguage(language)) {
        Log::Warning("localisation: no table for \"" + std::string(language) + "\"; English texts are shown");
    }
}

const std::string& Localization::Language() { return State().language; }

bool Localization::HasLanguage(const std::string_view language) {
    return State().tables.find(language) != State().tables.end();
}

bool Localization::Has(const std::string_view key) { return FindWithFallback(key) != nullptr; }

std::string Localization::Get(const std::string_view key) {
    const std::string* const text = FindWithFallback(key);
    return text != nullptr ? *text : std::string(key);
}

// Goes over the pattern once and never over the inserted arguments, so an argument holding "{0}"
// is written as it is. "{0}/{1}" with "3" and "10" gives "3/10".
std::string Localization::FormatText(const std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are taken before placeholders: "{{0}}" gives "{0}", not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            std::size_t index = 0;
            const char* const first = pattern.data() + i + 1;
            // Without a closing brace the range is empty, so the parse fails and the brace is
            // copied as text.
            const char* const last = pattern.data() + (close == std::string_view::npos ? i + 1 : close);
            const auto [end, code] = std::from_chars(first, last, index);
            // The whole text between the braces must be an index in range. With two arguments
            // "{}", "{0x}", "{-1}" and "{2}" all fail here; their brace is copied below and the
            // rest follows as plain characters.
            if (close != std::string_view::npos && first != last && code == std::errc() && end == last &&
                index < args.size()) {
                out += args[index];
                // The loop's own ++i then steps past the closing brace.
                i = close;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

} // namespace lumora
