#pragma once
// The stand-in's settings: a JSON file (comments allowed) that a designer
// edits. Online parameters, game-configuration values, the two fruit tables,
// answer latency, advert behaviour, standing faults and the reward server's
// own settings. Unset keys answer empty, so the game's built-in defaults apply.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

// A settings file larger than this, or nesting deeper, is refused whole.
inline constexpr long kMaxSettingsBytes = 1024 * 1024;
inline constexpr int kMaxSettingsDepth = 64;

class DesktopSettings {
public:
    // The defaults of the commented file written on first run.
    DesktopSettings();
    explicit DesktopSettings(nlohmann::json values);

    // Reads path; when it does not exist and writeDefault is set, writes the
    // commented default file there first. A file that is not a regular file,
    // is too large, is not UTF-8, nests too deep or does not parse leaves the
    // defaults and sets error (the file is never replaced). A key of the
    // wrong type or range, or unknown, keeps its default with one line in
    // Problems().
    static DesktopSettings Load(const std::string& path, bool writeDefault, std::string& error);
    // The commented default file's text.
    [[nodiscard]] static const char* DefaultFileText();

    // Values for the bridge's getters: text as written, numbers and objects
    // as their JSON text, absent or null as empty.
    [[nodiscard]] std::string CloudParam(const std::string& key) const;
    [[nodiscard]] std::string GameConfigParam(const std::string& key) const;
    [[nodiscard]] std::string FruitWeightTable() const;
    [[nodiscard]] std::string FruitScaleTable() const;

    [[nodiscard]] double Number(const char* group, const char* key, double fallback) const;
    [[nodiscard]] bool Flag(const char* key, bool fallback) const;
    [[nodiscard]] std::string Text(const char* group, const char* key, const std::string& fallback) const;
    [[nodiscard]] const nlohmann::json& Values() const { return m_Values; }
    // One line per key of the file that was left out (see Load).
    [[nodiscard]] const std::vector<std::string>& Problems() const { return m_Problems; }

    // Sets one value by a dotted path ("cloud.LOGSwitch", "adverts.fillRate");
    // missing objects on the way are made. False and error for an empty path,
    // a key the stand-in does not know, a value of the wrong type or range, or
    // a path through a value that is not an object.
    bool Set(const std::string& dottedPath, const nlohmann::json& value, std::string& error);

private:
    nlohmann::json m_Values;
    std::vector<std::string> m_Problems;
};

} // namespace lumora::desktop
