/*
 * Turns a family name and a style into the paths of font files that exist. The name, in whatever
 * case, picks a row of a fixed table, whose relative file names are tried under each system
 * folder; a file of that name among the game's resources goes ahead of them. No font is opened and
 * no result is kept, so each search looks at the disk again.
 */
#include "engine/backends/fonts/FontFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/resources/Resources.h"

namespace lumora {
namespace {

// Paths relative to a font folder, in order of preference. The views point at string literals, so
// they stay valid.
struct FamilyFiles {
    std::string_view family;
    std::vector<std::string_view> regular;
    std::vector<std::string_view> bold;
};

const std::vector<FamilyFiles>& Families() {
    static const std::vector<FamilyFiles> families{
        {"DejaVu Sans", {"dejavu/DejaVuSans.ttf"}, {"dejavu/DejaVuSans-Bold.ttf"}},
        {"Noto Sans", {"noto/NotoSans-Regular.ttf"}, {"noto/NotoSans-Bold.ttf"}},
        {"Thai",
         {"noto/NotoSansThai-Regular.ttf", "tlwg/Loma.ttf", "tlwg/Garuda.ttf", "tlwg/Kinnari.ttf"},
         {"noto/NotoSansThai-Bold.ttf", "tlwg/Loma-Bold.ttf", "tlwg/Garuda-Bold.ttf", "tlwg/Kinnari-Bold.ttf"}},
    };
    return families;
}

const std::vector<std::string_view>& FontFolders() {
    static const std::vector<std::string_view> folders{"/usr/share/fonts/truetype", "/usr/share/fonts/TTF",
                                                       "/usr/local/share/fonts"};
    return folders;
}

bool SameName(const std::string_view a, const std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const char x, const char y) {
               // tolower is undefined for negative values, so bytes above 0x7F go through unsigned
               // char first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const FamilyFiles* Known(const std::string_view family) {
    for (const auto& f : Families()) {
        if (SameName(f.family, family)) return &f;
    }
    return nullptr;
}

} // namespace

// Looks only at the table: true does not mean that a file is installed.
bool FontFiles::IsKnownFamily(const std::string_view family) { return Known(family) != nullptr; }

const std::vector<std::string>& FontFiles::FallbackFamilies() {
    static const std::vector<std::string> fallbacks{"DejaVu Sans", "Noto Sans", "Thai"};
    return fallbacks;
}

std::vector<std::string> FontFiles::Find(const std::string_view family, const FontStyle style) {
    std::vector<std::string> found;
    const std::string suffix = style == FontStyle::Bold ? "-Bold" : "";
    // Bold of Noto Sans is looked up as Fonts/Noto Sans-Bold.ttf, with the family spelled as the
    // caller gave it.
    if (const auto own = Resources::FilePath("Fonts/" + std::string(family) + suffix + ".ttf")) found.push_back(*own);
    if (const FamilyFiles* known = Known(family)) {
        const auto& files = style == FontStyle::Bold ? known->bold : known->regular;
        for (const auto file : files) {
            for (const auto folder : FontFolders()) {
                const std::filesystem::path path = std::filesystem::path(folder) / file;
                std::error_code ec;
                if (std::filesystem::is_regular_file(path, ec)) {
                    found.push_back(path.string());
                    // A file present in several folders is taken once, from the earliest; the next
                    // file name is still tried.
                    break;
                }
            }
        }
    }
    return found;
}

} // namespace lumora
