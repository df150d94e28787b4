/*
 * Creates UI widgets by name from JSON properties and checks the resulting objects, as well as the
 * list of names the registry must know. Each test builds its elements in the scene first, then
 * passes one to the fixture's creator together with a context for the scene's canvas. That order
 * matters because properties such as "pages" and "next" refer to other elements by name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiTemplates.h"
#include "game/widgets/CptHint.h"
#include "game/widgets/CptLunBo.h"
#include "game/widgets/HyperlinkText.h"
#include "game/widgets/PageScrollRect.h"
#include "game/widgets/WidgetComponents.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class WidgetTemplates : public test::UiScene {
protected:
    WidgetTemplates() {
        RegisterUiComponents();
        RegisterWidgetComponents();
    }
    // Returns the base type, so callers cast to the expected class; a wrong type gives null and
    // the ASSERT_NE that follows ends the test.
    Component* Create(const char* type, Object& object, const nlohmann::json& properties) {
        return ComponentRegistry::Create(type, object, properties, TemplateContext(*m_Canvas));
    }
};

TEST_F(WidgetTemplates, EveryWidgetIsKnownByItsClassName) {
    for (const char* type : {"HyperlinkText", "HyperlinkText_Blue", "HyperlinkText_Yellow", "HyperlinkText_Support",
                             "UnderLineText", "ChildImage", "CptContentSizeFitterWithImage", "PageScrollRect",
                             "CptLunBo", "CptHint", "ScrollRect", "GridLayoutGroup", "ContentSizeFitter"}) {
        EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
    }
}

TEST_F(WidgetTemplates, PropertiesAreReadAndBadValuesKeepTheDefaults) {
    Object& label = Element("label", {100, 40}).GetObject();
    // No colour is passed, so the one in the expected markup comes from the registered name. The
    // link tag is replaced and only its text "x" remains inside the colour tag.
    auto* link = dynamic_cast<HyperlinkText*>(Create("HyperlinkText_Yellow", label, {{"text", "<a href=u>x</a>"},
                                                                                    {"fontSize", 30}}));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->FontSize(), 30);
    EXPECT_EQ(link->ColorAddedStr(), "<color=#E8BE41>x</color>");

    Object& strip = Element("strip", {100, 40}).GetObject();
    // Both values are unusable: -3 must end as speed 1 and "sideways" as toRight.
    auto* lunBo = dynamic_cast<CptLunBo*>(Create("CptLunBo", strip, {{"speed", -3}, {"dir", "sideways"}}));
    ASSERT_NE(lunBo, nullptr);
    EXPECT_EQ(lunBo->speed, 1U);
    EXPECT_EQ(lunBo->dir, DirType::toRight);
    static_cast<void>(Create("CptLunBo", Element("strip2", {1, 1}).GetObject(), {{"speed", 4}, {"dir", "toLeft"}}));

    Object& view = Element("view", {300, 200}).GetObject();
    // The pager's content needs a grid and its next button a Button, so both are attached before
    // the pager is created.
    Element("pages", {0, 200}, {}, &view).GetObject().AddComponent<GridLayoutGroup>();
    Element("next", {10, 10}).GetObject().AddComponent<Button>();
    auto* pager = dynamic_cast<PageScrollRect*>(
        Create("PageScrollRect", view, {{"content", "pages"}, {"nextButton", "next"}, {"prevButton", "view"},
                                        {"duration", 0.5}}));
    ASSERT_NE(pager, nullptr);
    EXPECT_TRUE(pager->content);
    EXPECT_TRUE(pager->nextButton);
    EXPECT_FALSE(pager->prevButton); // "view" has no button
    EXPECT_FLOAT_EQ(pager->duration, 0.5f);

    Object& hint = Element("hint", {1, 1}).GetObject();
    auto* self = dynamic_cast<CptHint*>(Create("CptHint", hint, {{"timerInterval", 3.5}, {"showOnAwake", true}}));
    ASSERT_NE(self, nullptr);
    EXPECT_FLOAT_EQ(self->timerInterval, 3.5f);
}

} // namespace
} // namespace lumora
