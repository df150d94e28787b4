#pragma once
// The mesh of a label: one quad of four vertices per drawn character, in the
// label's local space (y up, origin at the pivot), vertices in the order
// top-left, top-right, bottom-right, bottom-left. Tags and white space are
// not drawn characters and get no quads; each quad remembers which character
// of the visible text (tags removed) it shows. Labels that decorate their
// text (link underlines) may recolour vertices and add quads of their own
// (character index -1).
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace lumora {

class Texture;

class TextMesh {
public:
    static constexpr std::size_t kVerticesPerQuad = 4;

    struct Quad {
        const Texture* texture = nullptr; // null: a solid quad
        RectF source{};                   // texture pixels
        int charIndex = -1;
    };

    void Clear() {
        m_Positions.clear();
        m_Colors.clear();
        m_Quads.clear();
    }
    void AddQuad(const std::array<Vec2, 4>& corners, const Color color, const Quad& quad) {
        for (const Vec2& c : corners) {
            m_Positions.push_back(c);
            m_Colors.push_back(color);
        }
        m_Quads.push_back(quad);
    }

    [[nodiscard]] std::size_t VertexCount() const { return m_Positions.size(); }
    [[nodiscard]] std::size_t QuadCount() const { return m_Quads.size(); }
    [[nodiscard]] Vec2 Position(const std::size_t vertex) const { return m_Positions.at(vertex); }
    void SetPosition(const std::size_t vertex, const Vec2 position) { m_Positions.at(vertex) = position; }
    [[nodiscard]] Color VertexColor(const std::size_t vertex) const { return m_Colors.at(vertex); }
    void SetVertexColor(const std::size_t vertex, const Color color) { m_Colors.at(vertex) = color; }
    [[nodiscard]] const Quad& QuadAt(const std::size_t quad) const { return m_Quads.at(quad); }
    [[nodiscard]] const std::vector<Vec2>& Positions() const { return m_Positions; }
    // The first quad showing visible character `charIndex`, or -1.
    [[nodiscard]] int QuadOfChar(int charIndex) const {
        for (std::size_t i = 0; i < m_Quads.size(); ++i) {
            if (m_Quads[i].charIndex == charIndex) return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::vector<Vec2> m_Positions;
    std::vector<Color> m_Colors;
    std::vector<Quad> m_Quads;
};

} // namespace lumora
