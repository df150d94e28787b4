#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumora::app {

struct Options {
    bool headless = false;
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::optional<double> now; // start of the headless wall clock, Unix seconds
    std::string script;
    std::string bot;    // headless: a bot player's policy file (JSON), beside or instead of a script
    std::string events; // headless: write the run's events here (JSON Lines)
    long frames = -1; // stop after this frame; -1: until the script ends (headless) or the window closes
    std::string dataDir;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string language;
    std::string logFile;
    std::string screenshotDir; // where relative screenshot files go
    int drawEvery = 0;         // headless: also draw every N frames (0: only for screenshots)
    bool quiet = false;        // no log lines on stderr
    std::string scene = "Match"; // the first scene
    bool frameStats = false;     // print start-up and frame times at exit
    // The native SDK behind the bridge: "desktop" (the stand-in), "jni" (the
    // stand-in behind the JNI bridge on an in-process JVM) or "none" (no
    // native object, every call does nothing).
    std::string sdk = "desktop";
    std::string sdkConfig; // the stand-in's settings file; empty: desktop_sdk.json in the data folder
    std::string paintPictures; // paint every stored picture into this folder and stop (the build's step)
};

struct ParseResult {
    std::optional<Options> options;
    std::string error; // set when options is empty and the run must stop
    bool help = false;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

// The device language name that makes the game pick the given table
// ("Brazilian Portuguese" -> "Portuguese"); other names pass unchanged.
[[nodiscard]] std::string DeviceLanguageFor(const std::string& table);

} // namespace lumora::app
