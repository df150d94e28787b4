// The game binary: a desktop window, or the headless scenario host.
#include <iostream>
#include <string>
#include <vector>

#include "app/DesktopHost.h"
#include "app/HeadlessHost.h"
#include "app/Options.h"
#include "app/PicturePainting.h"

// Turns the command line into one run and returns its exit code. Help is tested before missing
// options, so asking for it ends with 0 on standard output, while a failed parse ends with 2 on
// standard error.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = lumora::app::ParseOptions(args);
    if (parsed.help) {
        std::cout << lumora::app::UsageText();
        return 0;
    }
    if (!parsed.options) {
        std::cerr << "lumora: " << parsed.error << '\n' << lumora::app::UsageText();
        return 2;
    }
    // Pictures to paint take precedence over the headless switch.
    if (!parsed.options->paintPictures.empty()) return lumora::app::RunPaintPictures(*parsed.options);
    return parsed.options->headless ? lumora::app::RunHeadless(*parsed.options)
                                    : lumora::app::RunDesktop(*parsed.options);
}
