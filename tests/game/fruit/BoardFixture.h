#pragma once
// A small match scene: "World" with "SpawnFruitPos", "Main Camera",
// "Warningline" and a floor, an empty "UI", and the start-up object, over
// fruit templates and fruit tables written to a temporary resource root.
// Empty stores, no native SDK unless a test installs the stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitComponents.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/fruit/board/BoardComponents.h"
#include "game/fruit/special/SpecialComponents.h"
#include "game/popups/core/PopFlags.h"
#include "game/scenes/GameStart.h"
#include "game/sdk/NativeBridgeHost.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {

// Radius of every template's collider before scaling; the template scale of size i.
inline constexpr float kTemplateRadius = 0.5f;
inline float TemplateScale(const int size) { return 0.5f + 0.15f * static_cast<float>(size); }

// Names parameterised cases after their `name` field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& p) const {
        return p.param.name;
    }
};

// Writes files under a fresh temporary folder and removes it afterwards.
class TempResources {
public:
    TempResources() {
        static int serial = 0;
        m_Root = std::filesystem::temp_directory_path() /
                 ("lumora-fruit-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(m_Root);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = m_Root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    [[nodiscard]] std::string Root() const { return m_Root.string(); }

private:
    std::filesystem::path m_Root;
};

// One fruit template: body, circle collider, fruit, hidden badge child and the fly-away animator.
inline nlohmann::json FruitTemplateJson(const FruitSeriesType size) {
    const std::string name = FruitSeriesTypeName(size);
    return {
        {"name", name},
        {"scale", TemplateScale(size)},
        {"components",
         nlohmann::json::array({
             {{"type", "Rigidbody2D"}},
             {{"type", "CircleCollider2D"}, {"radius", kTemplateRadius}},
             {{"type", "Fruit"}, {"m_FruitSeriesType", name}, {"m_Fragment", "Badge"}},
             {{"type", "CollectionControl"}, {"timeToCentre", 0.2}, {"timeCentreWait", 0.1}, {"timeToCollect", 0.2}},
         })},
        {"children", nlohmann::json::array({{{"name", "Badge"}, {"active", false},
                                             {"components", nlohmann::json::array({{{"type", "Fragment"}}})}}})},
    };
}

// The weight table used unless a test writes its own: row 0 spawns One_1 and Two_2 evenly.
inline const char* kDefaultWeights = R"({"0": {"One_1": [1, 1], "Two_2": [1, 1], "Three_3": [1, 1]}})";
inline const char* kDefaultScales = R"({"0": 1.0})";

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() {
        Time::Reset();
        Timers::CancelAll();
        Input::Reset();
        Log::SetStderr(false);
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        Scene::SetCurrent(&m_Scene);
        Prefs::UseMemory();
        NativeBridgeHost::SetFactory(nullptr);
        GameStart::first = false;
        FruitManager::ResetPacingForTests();
        // A returning player unless a test asks for the first-play guide.
        SetGuidePending(false);
        RegisterTemplateComponents();
        m_InputSystem = Input::Install(m_Scene);
    }
    ~BoardFixture() override {
        m_Scene.Clear();
        Timers::CancelAll();
        Input::Reset();
        Scene::SetCurrent(nullptr);
        NativeBridgeHost::SetFactory(nullptr);
        Prefs::UseMemory();
        GameStart::first = false;
    }

    static void SetGuidePending(const bool pending) {
        Prefs::Plain().SetInt("lumorafirstPrefabricatedFruitGuide", pending ? 1 : 0);
    }

    static void RegisterTemplateComponents() {
        RegisterFruitComponents();
        RegisterSpecialComponents();
        RegisterBoardComponents();
        if (!ComponentRegistry::Has("Rigidbody2D")) {
            ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& body, const nlohmann::json&,
                                                                       const TemplateContext&) {
                body.SetSharedMaterial(std::make_shared<PhysicsMaterial2D>());
            });
        }
        if (!ComponentRegistry::Has("CircleCollider2D")) {
            ComponentRegistry::Register<CircleCollider2D>(
                "CircleCollider2D", [](CircleCollider2D& collider, const nlohmann::json& p, const TemplateContext&) {
                    collider.SetRadius(PropFloat(p, "radius", 0.5f));
                });
        }
    }

    // Writes the templates (all sizes unless told otherwise) and the tables, then builds the scene.
    void WriteResources(const std::string& weights = kDefaultWeights, const std::string& scales = kDefaultScales,
                        const std::vector<FruitSeriesType>& missing = {}) {
        for (int size = One_1; size < SUM_COUNT; ++size) {
            const auto type = static_cast<FruitSeriesType>(size);
            if (std::find(missing.begin(), missing.end(), type) != missing.end()) continue;
            m_Files.Write("Prefabs/Fruits/" + FruitSeriesTypeName(type) + ".json", FruitTemplateJson(type).dump());
        }
        for (const char* effect : {"OldCompound", "Score", "Compound", "Circle", "Combo", "Foot"}) {
            const nlohmann::json effectTemplate = {
                {"name", std::string("Effect") + effect},
                {"components", nlohmann::json::array({{{"type", "Effect"}, {"effectType", effect}}})}};
            m_Files.Write(std::string("Prefabs/Effect") + effect + ".json", effectTemplate.dump());
        }
        m_Files.Write("Text/FruitWeight.json", weights);
        m_Files.Write("Text/FruitJson.json", scales);
        Resources::SetRoot(m_Files.Root());
    }

    // The board: camera at the origin (half height 5), spawn point at y 4,
    // warning line at y 3, floor top at y -4.
    void BuildScene() {
        Object& world = Object::Create("World");
        Object& camera = Object::Create("Main Camera", &world);
        camera.SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<Camera>();
        Object::Create("SpawnFruitPos", &world).SetPosition({0.0f, 4.0f, 0.0f});
        Object::Create("Warningline", &world).SetPosition({0.0f, 3.0f, 0.0f});
        Object& floor = Object::Create("Floor", &world);
        floor.SetPosition({0.0f, -4.5f, 0.0f});
        floor.AddComponent<BoxCollider2D>(Vec2{20.0f, 1.0f});
        Object::Create("UI");
        Object::Create("GameStart").AddComponent<GameStart>();
    }

    // Resources and scene, then one frame so that the match starts.
    void StartMatch(const std::string& weights = kDefaultWeights) {
        WriteResources(weights);
        BuildScene();
        Frame();
    }

    void Frame() { m_Scene.Frame(1.0f / 60.0f); }
    void Play(const float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    static GameManager& Driver() { return GameManager::Instance(); }
    static FruitManager& Fruits() { return *GameManager::Instance().M_FruitManager(); }
    static GameDataManager& DataMgr() { return GameDataManager::Instance(); }

    // A fruit of the board list, placed and released (enabled, falling).
    static Fruit& Drop(const FruitSeriesType size, const Vec3 at, const FruitSpecialType special = nomal) {
        Fruit* fruit = Fruits().SpawnFruit(size, special, at, Fruits().m_SpawnFruitPosTrans.Get(), true);
        EXPECT_NE(fruit, nullptr);
        return *fruit;
    }
    // A fruit held still where it is placed: enabled but locked, so that it touches without moving.
    static Fruit& Place(const FruitSeriesType size, const Vec3 at) {
        Fruit& fruit = Drop(size, at);
        fruit.Body()->SetConstraints(RigidbodyConstraints2D::FreezeAll);
        return fruit;
    }

    // The recorded bridge calls of one operation ("coinReward"), in order.
    [[nodiscard]] static std::vector<std::string> CallsOf(const std::vector<std::string>& calls, const std::string& name) {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call == name || call.starts_with(name + "|")) found.push_back(call);
        }
        return found;
    }

    [[nodiscard]] static int CountOf(const FruitSeriesType size) {
        int n = 0;
        for (const auto& fruit : Fruits().M_FruitList()) {
            if (fruit && !fruit->GetObject().IsDestroyed() && fruit->FruitType() == size) ++n;
        }
        return n;
    }

    // Screen pixels (top-left origin, as the input feed takes them) of a world point.
    [[nodiscard]] static Vec2 FramePixelOf(const Vec3 world) {
        const Vec3 p = Camera::Main()->WorldToScreenPointTopLeft(world);
        return {p.x, p.y};
    }
    void Tap(const Vec3 world) {
        const Vec2 p = FramePixelOf(world);
        Input::FeedPress(p.x, p.y);
        Frame();
        Input::FeedRelease(p.x, p.y);
        Frame();
    }

    TempResources m_Files;
    Scene m_Scene;
    int m_InputSystem = 0;
};

} // namespace lumora::test
