// Writes the board's synthesised sounds into a folder (default resources/Audio).
//   make-sounds [--force] [folder]
#include <cstdio>
#include <string>

#include "game/fruit/board/BoardSounds.h"

int main(int argc, char** argv) {
    bool force = false;
    // The default is built from the source folder set at compile time, so it does not depend on
    // the working directory.
    std::string folder = std::string(LUMORA_SOURCE_DIR) + "/resources/Audio";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--force") {
            force = true;
        } else if (arg == "--help" || arg == "-h") {
            std::puts("make-sounds [--force] [folder]: writes the board's sounds as WAV files (missing ones unless --force)");
            return 0;
        } else {
            // Any other argument is taken as the folder, and the last one given wins.
            folder = arg;
        }
    }
    const int written = lumora::BoardSounds::WriteFiles(folder, force);
    // A negative count means failure, while 0 files written still counts as success.
    if (written < 0) return 1;
    std::printf("%d sound file(s) written to %s\n", written, folder.c_str());
    return 0;
}
