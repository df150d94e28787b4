#pragma once
// Painted pictures kept on disk between runs, so that start-up loads them
// instead of painting them again. One file per picture, named after it; the
// file holds the painter's version and the sprite's geometry beside the
// pixels, and is used only when the version matches exactly. A missing,
// damaged or outdated file reads as absent: the caller paints and stores anew.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace lumora {

class PictureStore {
public:
    explicit PictureStore(std::string folder) : m_Folder(std::move(folder)) {}

    [[nodiscard]] SpritePtr Load(std::string_view name, std::string_view version) const;
    // False (with a warning line) when the file cannot be written; the picture stays usable.
    bool Save(std::string_view name, std::string_view version, const Sprite& sprite) const;
    // The file of a picture: its name with every character outside [A-Za-z0-9_-] escaped,
    // so that a name never leaves the folder.
    [[nodiscard]] std::string FileOf(std::string_view name) const;

private:
    std::string m_Folder;
};

} // namespace lumora
