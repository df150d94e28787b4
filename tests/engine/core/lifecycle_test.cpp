/*
 * Pins down when component hooks run and when objects come, go and can be found. A recording
 * component appends each hook call to one shared list, and the tests compare that list with the
 * exact sequence expected, clearing it between steps to look at one step alone. Time advances only
 * through the fixture's fixed-length frames. Destruction has two stages throughout: Destroy marks
 * the target, and the end of a phase, reached by a frame or by FlushDestroyed, carries it out.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

// Shared by the recorders of a test, so the order of calls between different components shows too.
std::vector<std::string> g_Calls;

// Logs each hook as "tag.Hook"; the tag tells recorders apart when a test uses several.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : m_Tag(std::move(tag)) {}
    void Awake() override { g_Calls.push_back(m_Tag + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(m_Tag + ".OnEnable"); }
    void Start() override { g_Calls.push_back(m_Tag + ".Start"); }
    void Update() override { g_Calls.push_back(m_Tag + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(m_Tag + ".LateUpdate"); }
    void FixedUpdate() override { g_Calls.push_back(m_Tag + ".FixedUpdate"); }
    void OnDisable() override { g_Calls.push_back(m_Tag + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(m_Tag + ".OnDestroy"); }

private:
    std::string m_Tag;
};

class LifecycleTest : public SceneTest {
protected:
    // Emptied on entry rather than on exit, because tearing down the previous test's scene happens
    // after its body and can still add calls.
    LifecycleTest() { g_Calls.clear(); }
};

TEST_F(LifecycleTest, HooksRunInHostEngineOrder) {
    Object& o = Object::Create("a");
    o.AddComponent<Recorder>();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_Calls.clear();
    Frames(2); // 2/60 s: one fixed step of 0.02 s falls in the second frame
    // Start comes once, before the first Update. In the second frame the fixed step runs ahead of
    // Update.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update",
                                                 "r.LateUpdate"}));
    g_Calls.clear();
    Object::Destroy(&o);
    EXPECT_TRUE(g_Calls.empty()) << "destruction waits for the end of the phase";
    m_Scene.FlushDestroyed();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndDeactivationDisables) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    // The child's own switch stays on; only the parent hides it. Its Awake therefore waits, and
    // turning the parent on is enough to run it.
    Object& child = Object::Create("child", &parent);
    child.AddComponent<Recorder>();
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_Calls.clear();
    parent.SetActive(false);
    // The object was hidden again before any frame ran, so its Start never came.
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.OnDisable"})) << "inactive objects get no Start or Update";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButStartsWhenEnabled) {
    Object& o = Object::Create("a");
    auto& r = o.AddComponent<Recorder>();
    // Awake, OnEnable and OnDisable have been logged by now; the clear below drops them so that
    // only calls made by frames are seen.
    r.SetEnabled(false);
    g_Calls.clear();
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{}));
    r.SetEnabled(true);
    Frames(1);
    // Start was still owed from the time the component was disabled, so it comes in the first
    // enabled frame, ahead of Update.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// Waiting components are looked at again only after a change that can let
// them start; each kind of such change must still start them.
TEST_F(LifecycleTest, ComponentsWaitingForFramesStartOnTheChangeThatFreesThem) {
    // Counts the Start calls of one tag, so that a second Start would fail the checks as well.
    const auto started = [](const std::string& tag) {
        return std::count(g_Calls.begin(), g_Calls.end(), tag + ".Start");
    };
    Object& hidden = Object::Create("hidden");
    Object& shown = Object::Create("shown");
    auto& r = shown.AddComponent<Recorder>();
    r.SetEnabled(false);
    hidden.SetActive(false);
    Object::Create("child", &hidden).AddComponent<Recorder>("c");
    // Several frames pass so that both components have been skipped before anything changes: c
    // waits for its parent, r for its own switch.
    Frames(3);
    EXPECT_EQ(started("c") + started("r"), 0);
    hidden.SetActive(true);
    Frames(1);
    EXPECT_EQ(started("c"), 1) << "shown after frames of waiting, it did not start";
    // More idle frames, so that r is again passed over before it is enabled and does not profit
    // from the change made for c.
    Frames(2);
    r.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(started("r"), 1) << "enabled after frames of waiting, it did not start";
}

TEST_F(LifecycleTest, LookupByNameAndChildren) {
    Object& world = Object::Create("World");
    Object& line = Object::Create("Warningline", &world);
    Object& deep = Object::Create("btnOK", &line);
    EXPECT_EQ(Object::Find("World"), &world);
    EXPECT_EQ(Object::Find("btnOK"), &deep);
    EXPECT_EQ(world.FindChild("Warningline"), &line);
    // A slash steps down one level per name, each step looking only at direct children.
    EXPECT_EQ(world.FindChild("Warningline/btnOK"), &deep);
    EXPECT_EQ(world.FindChild("btnOK"), nullptr) << "child lookup is not a deep search";
    EXPECT_EQ(world.FindDescendant("btnOK"), &deep);
    line.SetActive(false);
    EXPECT_EQ(Object::Find("btnOK"), nullptr) << "global lookup sees only active objects";
    // Unlike Find, the search below a given object also returns inactive ones.
    EXPECT_EQ(world.FindDescendant("btnOK"), &deep);
}

TEST_F(LifecycleTest, ReferencesReadAbsentOnceDestructionTakesEffect) {
    Object& o = Object::Create("fruit");
    Object::Create("badge", &o);
    Ref<Object> ref(&o);
    // Refs to the object, to its component and to its child are taken before the destruction, to
    // show that destroying the parent empties all three.
    Ref<Recorder> comp(&o.AddComponent<Recorder>());
    Ref<Object> child(o.FindChild("badge"));
    Object::Destroy(&o);
    EXPECT_TRUE(ref) << "still present until the end of the phase";
    EXPECT_TRUE(o.IsDestroyed());
    m_Scene.FlushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(child) << "children go with their parent";
    EXPECT_EQ(ref.Get(), nullptr);
}

// A component whose Component part does not sit at the start of the object.
struct Tagged {
    // The virtual function and the data member give this base storage of its own, so in LateBase
    // the Component part starts at a later address.
    virtual ~Tagged() = default;
    int tag = 7;
};
// The order of the bases matters: with Component first there would be no offset to lose.
class LateBase : public Tagged, public Component {};

TEST_F(LifecycleTest, ReferencesConvertedAndCopiedReadTheSameTargetUntilItGoes) {
    Object& o = Object::Create("host");
    LateBase& late = o.AddComponent<LateBase>();
    const Ref<LateBase> ref(&late);
    // The conversion must adjust the pointer as a cast to Component* does; reusing the raw address
    // would point at the Tagged part.
    const Ref<Component> base = ref;
    EXPECT_EQ(ref.Get(), &late);
    EXPECT_EQ(base.Get(), static_cast<Component*>(&late)) << "the converted reference lost the base's offset";
    Ref<Component> copy = base;
    // Resetting a copy clears that copy alone; the reference it came from still reads the target.
    copy.Reset();
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(base.Get(), static_cast<Component*>(&late));
    Object::Destroy(&o);
    m_Scene.FlushDestroyed();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(base.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    Object& o = Object::Create("a");
    auto& r = o.AddComponent<Recorder>();
    Ref<Recorder> ref(&r);
    Object::Destroy(&r);
    // A whole frame carries out the removal here, without an explicit FlushDestroyed.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Object::Find("a"), &o);
}

TEST_F(LifecycleTest, SceneReloadRebuildsAllButKeptObjects) {
    int builds = 0;
    // Runs once per load, so the builds counter shows when a load really happened.
    m_Scene.RegisterScene("Match", [&](Scene& scene) {
        ++builds;
        scene.CreateObject("World").AddComponent<Recorder>("w");
    });
    Object& keeper = Object::Create("GameManager");
    keeper.AddComponent<Recorder>("k");
    Object::DontDestroyOnLoad(&keeper);
    // Builds at once, taking builds to 1, whereas LoadScene below only notes the request and the
    // next frame takes it to 2.
    m_Scene.LoadSceneNow("Match");
    // Tells the first World from its replacement, since a lookup by name finds either one.
    Ref<Object> firstWorld(Object::Find("World"));
    g_Calls.clear();
    m_Scene.LoadScene("Match");
    EXPECT_EQ(builds, 1) << "a load requested during a frame waits for its end";
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(firstWorld);
    EXPECT_NE(Object::Find("World"), nullptr);
    EXPECT_EQ(Object::Find("GameManager"), &keeper);
    // The old World is destroyed once, and the kept object's recorder is not destroyed at all.
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "w.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "k.OnDestroy"), 0);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            // The flag limits this to one spawn; without it the second frame would add another
            // recorder and more calls to the log.
            if (!m_Done) Object::Create("spawned").AddComponent<Recorder>("s");
            m_Done = true;
        }
        bool m_Done = false;
    };
    Object::Create("spawner").AddComponent<Spawner>();
    Frames(1);
    // Awake and OnEnable run inside AddComponent, in the middle of the spawner's Update, but the
    // new component gets no Start, Update or LateUpdate in that same frame.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    g_Calls.clear();
    Frames(1);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"s.Start", "s.Update", "s.LateUpdate"}));
}

} // namespace
} // namespace lumora::test
