/*
 * Checks that JSON templates and text files under a resource root turn into objects, components
 * and strings, and that bad input gives an error line. The fixture makes a temporary root,
 * registers Badge as a component type and collects error lines; tests then write a file, load it
 * by a path without its extension and look at the result. The root and the log sinks are shared
 * state, so the destructor undoes them before it deletes the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class Badge : public Component {
public:
    // Keeps the size as it was when Awake ran. A value of -1 would mean Awake never ran, and 0
    // that it ran before the template's size was applied.
    void Awake() override { m_AwakeSize = m_Size; }
    float m_Size = 0.0f;
    float m_AwakeSize = -1.0f;
    Object* m_Target = nullptr;
};

class ResourcesTest : public SceneTest {
protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    ResourcesTest() : m_Root(std::filesystem::temp_directory_path() / ("lumora_res_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_Root / "Prefabs" / "Fruits");
        std::filesystem::create_directories(m_Root / "Text");
        m_OldRoot = Resources::Root();
        Resources::SetRoot(m_Root.string());
        ComponentRegistry::Register<Badge>("Badge", [](Badge& b, const nlohmann::json& p, const TemplateContext& ctx) {
            b.m_Size = PropFloat(p, "size", 0.0f);
            // The target is given by name and looked up among the objects of the template.
            b.m_Target = ctx.Find(PropString(p, "target"));
        });
        // The sink captures this, so it has to be removed before m_Errors goes away; the
        // destructor does that first.
        m_Sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) m_Errors.emplace_back(text);
        });
    }
    ~ResourcesTest() override {
        Log::RemoveSink(m_Sink);
        Resources::SetRoot(m_OldRoot);
        std::filesystem::remove_all(m_Root);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(m_Root / relative) << text;
    }
    std::filesystem::path m_Root;
    std::string m_OldRoot;
    int m_Sink = 0;
    std::vector<std::string> m_Errors;
};

TEST_F(ResourcesTest, TemplateBuildsTreeWithConfiguredComponentsBeforeAwake) {
    Write("Prefabs/Fruits/Seven_7.json", R"({"name": "Seven_7", "scale": [0.5, 0.5, 1],
        "components": [{"type": "Badge", "size": 2.5, "target": "Fragment"}],
        "children": [{"name": "Fragment", "active": false, "position": [0, 1]}]})");
    Object& parent = Object::Create("World");
    // The component names a child that is listed after it, so the lookup works only if the
    // children exist before the component is configured.
    Object* fruit = Resources::Instantiate("Prefabs/Fruits/Seven_7", &parent);
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->Parent(), &parent);
    EXPECT_EQ(fruit->LocalScale().x, 0.5f);
    auto* badge = fruit->GetComponent<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->m_AwakeSize, 2.5f) << "Awake runs after the template's values are applied";
    ASSERT_NE(badge->m_Target, nullptr);
    EXPECT_EQ(badge->m_Target->Name(), "Fragment");
    EXPECT_FALSE(badge->m_Target->ActiveSelf());
    // A frame passes before the count, so an object whose removal was put off until then is not
    // counted.
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 1u) << "no helper object is left behind";
}

TEST_F(ResourcesTest, MissingOrBrokenTemplatesGiveAnErrorLineNotAnObject) {
    Write("Prefabs/Broken.json", "{ not json");
    // A file that is not there, one that is not JSON, and two paths that lead out of the root, by
    // a parent step and by an absolute path.
    const char* cases[] = {"Prefabs/Missing", "Prefabs/Broken", "../etc/passwd", "/etc/passwd"};
    for (const char* path : cases) {
        // Cleared for each path, so that every case must log an error of its own.
        m_Errors.clear();
        EXPECT_EQ(Resources::Instantiate(path), nullptr) << path;
        EXPECT_FALSE(m_Errors.empty()) << path;
    }
}

TEST_F(ResourcesTest, TextResourcesByNameAndUnknownComponentTypes) {
    Write("Text/FruitWeight.json", R"({"rows": []})");
    EXPECT_EQ(Resources::LoadText("FruitWeight").value_or(""), R"({"rows": []})");
    EXPECT_FALSE(Resources::LoadText("Nope").has_value());
    Write("Prefabs/Odd.json", R"({"name": "Odd", "components": [{"type": "NoSuchThing"}]})");
    Object* odd = Resources::Instantiate("Prefabs/Odd");
    ASSERT_NE(odd, nullptr) << "an unknown component is skipped, the object still builds";
    EXPECT_FALSE(m_Errors.empty());
}

} // namespace
} // namespace lumora::test
