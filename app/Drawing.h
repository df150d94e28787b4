#pragma once
// Drawing a frame of the scene off screen (headless screenshots, benchmarks).
#include <memory>
#include <string>

namespace lumora {
class Scene;
}

namespace lumora::app {

class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual bool Draw(Scene& scene) = 0;
    // The last drawn frame as PNG.
    virtual bool SavePng(const std::string& path, std::string& error) = 0;
};

// The software renderer of the screen's size; nullptr when it cannot be made.
std::unique_ptr<FrameDrawer> MakeOffscreenDrawer();

} // namespace lumora::app
