#pragma once
// A text label: UTF-8 text with optional rich-text tags (see RichText.h),
// font family, size and style, nine-anchor alignment, wrapping, line spacing,
// and best fit (the largest size in [min, max] that fits the rectangle).
// Its mesh has four vertices per drawn character (see TextMesh.h); labels
// that mark up their text (links) derive from it and override the text that
// is meshed and the finished mesh.
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMesh.h"

namespace lumora {

class Text : public Graphic {
public:
    Text();

    [[nodiscard]] const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    [[nodiscard]] const std::string& Font() const { return m_Settings.family; }
    void SetFont(std::string family);
    [[nodiscard]] int FontSize() const { return m_Settings.fontSize; }
    void SetFontSize(int size);
    [[nodiscard]] FontStyle GetFontStyle() const { return m_Settings.style; }
    void SetFontStyle(FontStyle style);
    [[nodiscard]] TextAnchor Alignment() const { return m_Settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    [[nodiscard]] bool RichTextEnabled() const { return m_RichText; }
    void SetRichText(bool enabled);
    [[nodiscard]] float LineSpacing() const { return m_Settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    [[nodiscard]] HorizontalWrapMode HorizontalOverflow() const { return m_Settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    [[nodiscard]] VerticalWrapMode VerticalOverflow() const { return m_Settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    [[nodiscard]] bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit);
    [[nodiscard]] int MinSize() const { return m_MinSize; }
    [[nodiscard]] int MaxSize() const { return m_MaxSize; }
    void SetBestFitRange(int minSize, int maxSize);
    void SetColor(Color color) override;

    // The size the text is drawn at (the best-fit size when best fit is on).
    [[nodiscard]] int FontSizeUsed();
    // Width of the text on one line per '\n' at the font size, tags removed.
    [[nodiscard]] float PreferredWidth();
    // Height of the text wrapped at the rectangle's width.
    [[nodiscard]] float PreferredHeight();
    // Whether the text as laid out stays inside the rectangle: no line wider, the lines
    // kept no taller, nothing cut (a label that must shrink or wrap more shows it here).
    [[nodiscard]] bool TextInsideRect();
    // The characters shown (tags removed, white space kept).
    [[nodiscard]] const std::u32string& VisibleText();
    [[nodiscard]] const TextMesh& Mesh();
    // Forces the mesh to be built again on next use.
    void SetVerticesDirty() { m_Dirty = true; }

    void Draw(const UiDrawContext& context) override;

protected:
    // The text that is meshed (a link label swaps in its coloured text).
    [[nodiscard]] virtual std::string MeshSourceText() const { return m_Text; }
    // Last step of every mesh build.
    virtual void ModifyMesh(TextMesh& /*mesh*/) {}
    // The size of the build in progress, for ModifyMesh (FontSizeUsed would build again).
    [[nodiscard]] int SizeUsedInBuild() const { return m_SizeUsed; }
    [[nodiscard]] const TextSettings& Settings() const { return m_Settings; }

private:
    void Rebuild();
    [[nodiscard]] bool MeshOutdated() const;

    std::string m_Text;
    TextSettings m_Settings;
    bool m_RichText = true;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    bool m_Dirty = true;
    UiRect m_BuiltRect{};
    const IFontProvider* m_BuiltFonts = nullptr;
    int m_SizeUsed = 0;
    bool m_Inside = true;
    std::vector<RichChar> m_Chars;
    std::u32string m_Visible;
    TextMesh m_Mesh;
};

} // namespace lumora
