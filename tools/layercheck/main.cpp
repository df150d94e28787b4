// layer_check SOURCE_ROOT: holds every include of SOURCE_ROOT/game against the
// order of SOURCE_ROOT/game/layers.txt. Prints each finding as file:line and
// exits 1 when there is one; 2 when the rules cannot be read.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/layercheck/LayerCheck.h"
#include "tools/layercheck/LayerRules.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_check SOURCE_ROOT\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::ifstream in(root / "game" / "layers.txt");
    if (!in) {
        std::cerr << "layer_check: cannot read " << (root / "game" / "layers.txt").string() << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const lumora::layers::ParsedRules parsed = lumora::layers::ParseLayerRules(text.str(), "game/layers.txt");
    for (const std::string& error : parsed.errors) std::cerr << error << "\n";
    if (!parsed.errors.empty()) return 2;
    const lumora::layers::CheckResult result = lumora::layers::CheckIncludes(root, parsed.rules);
    for (const std::string& finding : result.findings) std::cerr << finding << "\n";
    std::cout << "layer_check: " << result.files << " files, " << result.includes << " includes of game/, "
              << parsed.rules.allowed.size() << " allowed exceptions, " << result.findings.size() << " findings\n";
    return result.findings.empty() ? 0 : 1;
}
