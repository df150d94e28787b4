#pragma once
// Resources by path under the resources folder: templates of object trees
// (".json" data files, see Template.h), text resources and file paths for
// pictures and sounds. A missing resource answers empty/null, never throws.
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class Object;

class Resources {
public:
    // The folder that holds resources/ data (default: the source tree's resources).
    static void SetRoot(std::string root);
    [[nodiscard]] static const std::string& Root();

    // A text resource by name: "FruitWeight" reads resources/Text/FruitWeight.json
    // (or .txt). Empty optional when absent.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view name);
    // Full file path of a resource file if it exists ("Sprites/apple.png").
    [[nodiscard]] static std::optional<std::string> FilePath(std::string_view relative);

    // Whether a template exists at "Prefabs/Fruits/Seven_7".
    [[nodiscard]] static bool HasTemplate(std::string_view path);
    // Creates the object tree of a template under parent (or as a root); nullptr
    // and an error line when the template is missing or broken.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);
};

} // namespace lumora
