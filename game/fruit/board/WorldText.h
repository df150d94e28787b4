#pragma once
// One line of text drawn in the world at its object's position (centred),
// in the font's pixels scaled by the object's scale: the score mark.
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/WorldDrawable.h"

namespace lumora {

class WorldText : public WorldDrawable {
public:
    [[nodiscard]] const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    // Height of a capital in world units at scale 1.
    [[nodiscard]] float Size() const { return m_Size; }
    void SetSize(float size) { m_Size = size > 0.0f ? size : m_Size; }
    // A darker copy drawn under the text, offset down-right, for contrast.
    void SetOutline(Color color) { m_Outline = color; }

    void Draw(IRenderer& renderer, const Camera& camera) override;

private:
    std::string m_Text;
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_Outline{0.0f, 0.0f, 0.0f, 0.0f};
    float m_Size = 0.6f;
    // The font at the last drawn pixel size (sizes are rounded to steps).
    FontHandle m_Font{};
    int m_FontPixels = 0;
};

} // namespace lumora
