/*
 * Boots the engine just to paint its pictures into a side folder, then moves that folder over the
 * target, and separately works out where a run finds the pictures it ships with. Painting needs
 * the booted engine and the fonts, and the engine is shut down again before any folder is swapped.
 */
#include "app/PicturePainting.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/Boot.h"
#include "engine/backends/sdl/SdlServices.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureStore.h"
#include "engine/render/SpriteCache.h"

namespace lumora::app {

std::string ShippedPicturesFolder() {
    // A variable set to an empty string counts as unset, so the search goes on to the binary's
    // folder.
    if (const char* env = std::getenv("LUMORA_PICTURES"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory; a failed read gives an empty path instead of throwing.
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || binary.empty()) return {};
    return (binary.parent_path() / "pictures").string();
}

int RunPaintPictures(const Options& options) {
    namespace fs = std::filesystem;
    const fs::path target(options.paintPictures);
    // Painted aside and swapped in, so that a failed step leaves the last good folder.
    const fs::path aside = target.string() + ".new";
    std::error_code ec;
    // Clears what an interrupted run left behind; a folder that does not exist is no error here.
    fs::remove_all(aside, ec);

    Scene scene;
    std::string error;
    if (!BootEngine(options, scene, error)) {
        std::cerr << "lumora: " << error << '\n';
        return 2;
    }
    SpriteCache::SetPictureStore(nullptr); // paint every picture, read none back
    SpriteCache::SetShippedPictures(nullptr);
    SdlServices::Install(); // the fonts the words are painted from; no sound device
    const int stored = SpriteCache::PaintEveryVersioned(PictureStore(aside.string()));
    Shutdown(scene);

    if (stored == 0) {
        std::cerr << "lumora: no picture could be painted into " << aside.string() << '\n';
        return 2;
    }
    // A rename cannot replace a folder that has files in it, so the old one goes first.
    fs::remove_all(target, ec);
    fs::rename(aside, target, ec);
    if (ec) {
        std::cerr << "lumora: cannot move " << aside.string() << " to " << target.string() << ": " << ec.message() << '\n';
        return 2;
    }
    if (!options.quiet) std::cout << "lumora: " << stored << " pictures painted into " << target.string() << '\n';
    return 0;
}

} // namespace lumora::app
