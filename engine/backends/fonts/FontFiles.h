#pragma once
// Where the font files of each family live: the game's own resources first
// ("Fonts/<family>.ttf"), then the system's font folders (Debian packages
// fonts-dejavu-core, fonts-noto-core, fonts-thai-tlwg-ttf).
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace lumora {

class FontFiles {
public:
    // The existing files for a family, best first; empty when none is installed.
    [[nodiscard]] static std::vector<std::string> Find(std::string_view family, FontStyle style);
    // Whether the name is one of the known families.
    [[nodiscard]] static bool IsKnownFamily(std::string_view family);
    // The families tried, in order, for codepoints the requested one lacks.
    [[nodiscard]] static const std::vector<std::string>& FallbackFamilies();
};

} // namespace lumora
