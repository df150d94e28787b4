#pragma once
// A renderer that draws nothing and remembers every call of the frame: for
// tests of what a widget or the scene draws, without pixels or a display.
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace lumora {

class RecordingRenderer final : public IRenderer {
public:
    enum class Kind { Quad, Rect, Line, PushClip, PopClip };
    struct Call {
        Kind kind = Kind::Quad;
        QuadDraw quad{};  // Quad (texture pointer valid during the frame only)
        std::string textureName;
        RectF rect{};     // Rect
        Vec2 from{}, to{}; // Line
        RectI clip{};     // PushClip: the clip in effect after the push
        Color color{};
    };

    RecordingRenderer(int width, int height) : m_Width(width), m_Height(height) {}

    [[nodiscard]] int Width() const override { return m_Width; }
    [[nodiscard]] int Height() const override { return m_Height; }
    void BeginFrame(Color clear) override;
    void EndFrame() override { ++m_FramesEnded; }
    void DrawQuad(const QuadDraw& quad) override;
    void FillRect(const RectF& rect, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, Color color, float width) override;
    void PushClip(const RectI& rect) override;
    void PopClip() override;
    [[nodiscard]] FrameStats Stats() const override;

    [[nodiscard]] const std::vector<Call>& Calls() const { return m_Calls; }
    [[nodiscard]] Color ClearColor() const { return m_Clear; }
    [[nodiscard]] int FramesEnded() const { return m_FramesEnded; }
    // Quads drawn with a texture of this name, in order.
    [[nodiscard]] std::vector<QuadDraw> QuadsOf(const std::string& textureName) const;

private:
    int m_Width;
    int m_Height;
    Color m_Clear{};
    int m_FramesEnded = 0;
    std::vector<Call> m_Calls;
    std::vector<RectI> m_Clips;
};

} // namespace lumora
