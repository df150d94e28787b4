#pragma once
// Drawing a frame of the scene off screen (headless screenshots, benchmarks).
#include <memory>
#include <string>
#include <vector>

namespace lumora {
class Scene;
}

namespace lumora::app {

class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual bool Draw(Scene& scene) = 0;
    // The last drawn frame as PNG, written behind the caller's back (ScreenshotWriter):
    // false at once when the file cannot be made; how each write ended comes later.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
    // The pictures finished since the last call: the path, or an error line.
    struct Finished {
        std::string path;
        std::string error; // empty when written
    };
    [[nodiscard]] virtual std::vector<Finished> TakeFinished() = 0;
    // Waits until every picture asked for is written.
    virtual void WaitForAll() = 0;
};

// The software renderer of the screen's size; nullptr when it cannot be made.
std::unique_ptr<FrameDrawer> MakeOffscreenDrawer();

} // namespace lumora::app
