/*
 * Appends one record per draw or clip call, in call order, and answers queries by scanning that
 * list. BeginFrame empties the list and the clip stack; EndFrame leaves them alone, so a frame can
 * be examined until the next one begins.
 */
#include "engine/backends/headless/RecordingRenderer.h"

namespace lumora {

void RecordingRenderer::BeginFrame(const Color clear) {
    m_Clear = clear;
    m_Calls.clear();
    m_Clips.clear();
}

void RecordingRenderer::DrawQuad(const QuadDraw& quad) {
    Call call;
    call.kind = Kind::Quad;
    call.quad = quad;
    // The name is copied so that QuadsOf can match it without following a texture pointer that may
    // no longer be valid.
    call.textureName = quad.texture != nullptr ? quad.texture->Name() : std::string();
    call.color = quad.tint;
    m_Calls.push_back(std::move(call));
}

void RecordingRenderer::FillRect(const RectF& rect, const Color color) {
    Call call;
    call.kind = Kind::Rect;
    call.rect = rect;
    call.color = color;
    m_Calls.push_back(std::move(call));
}

void RecordingRenderer::DrawLine(const Vec2 from, const Vec2 to, const Color color, float /*width*/) {
    Call call;
    call.kind = Kind::Line;
    call.from = from;
    call.to = to;
    call.color = color;
    m_Calls.push_back(std::move(call));
}

void RecordingRenderer::PushClip(const RectI& rect) {
    // The stack holds clips already intersected with those outside them, so popping one brings
    // back the outer clip without recomputing.
    m_Clips.push_back(m_Clips.empty() ? rect : Intersect(m_Clips.back(), rect));
    Call call;
    call.kind = Kind::PushClip;
    call.clip = m_Clips.back();
    m_Calls.push_back(std::move(call));
}

void RecordingRenderer::PopClip() {
    // A pop on an empty stack changes no clip but is still recorded, so an unbalanced pop shows up
    // in the calls.
    if (!m_Clips.empty()) m_Clips.pop_back();
    Call call;
    call.kind = Kind::PopClip;
    m_Calls.push_back(std::move(call));
}

FrameStats RecordingRenderer::Stats() const {
    FrameStats stats;
    for (const auto& call : m_Calls) {
        // Rectangles and lines count as quads too; clip changes do not.
        if (call.kind == Kind::Quad || call.kind == Kind::Rect || call.kind == Kind::Line) ++stats.quads;
    }
    return stats;
}

std::vector<QuadDraw> RecordingRenderer::QuadsOf(const std::string& textureName) const {
    std::vector<QuadDraw> quads;
    for (const auto& call : m_Calls) {
        if (call.kind == Kind::Quad && call.textureName == textureName) quads.push_back(call.quad);
    }
    return quads;
}

} // namespace lumora
