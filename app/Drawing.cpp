/*
 * Renders scenes into an off-screen SDL software target and hands the pixels to a
 * ScreenshotWriter. Draw must come before SavePng, which works on the last drawn frame.
 * TakeFinished then passes on how earlier writes ended, and WaitForAll blocks until none is
 * pending.
 */
#include "app/Drawing.h"

#include "app/ScreenshotWriter.h"

#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

namespace lumora::app {
namespace {

class SoftwareDrawer final : public FrameDrawer {
public:
    explicit SoftwareDrawer(std::unique_ptr<SdlSoftwareTarget> target) : m_Target(std::move(target)) {}
    bool Draw(Scene& scene) override {
        SceneRenderer::RenderFrame(scene, m_Target->Renderer());
        m_Drawn = true;
        return true;
    }
    bool SavePng(const std::string& path, std::string& error) override {
        if (!m_Drawn) {
            error = "nothing drawn yet";
            return false;
        }
        return m_Writer.Write(path, m_Target->CopyRgb(), error);
    }
    std::vector<Finished> TakeFinished() override {
        std::vector<Finished> finished;
        for (ScreenshotWriter::Outcome& outcome : m_Writer.TakeFinished()) {
            // An empty error is the mark of success, so the outcome's own text is passed on just
            // for a failed write.
            finished.push_back({std::move(outcome.path), outcome.written ? std::string() : std::move(outcome.error)});
        }
        return finished;
    }
    void WaitForAll() override { m_Writer.WaitForAll(); }

private:
    std::unique_ptr<SdlSoftwareTarget> m_Target;
    ScreenshotWriter m_Writer;
    bool m_Drawn = false;
};

} // namespace

std::unique_ptr<FrameDrawer> MakeOffscreenDrawer() {
    // The size is read once, here: Screen must have its size (BootEngine sets it) before this
    // call.
    auto target = SdlSoftwareTarget::Create(Screen::Width(), Screen::Height());
    if (!target) return nullptr;
    return std::make_unique<SoftwareDrawer>(std::move(target));
}

} // namespace lumora::app
