#pragma once
// The scene: owns every object (roots and their subtrees), runs the component
// life cycle and the frame phases, applies destruction at the end of each
// phase, and loads scenes (destroying everything not kept across loads, then
// running the scene's builder).
//
// Frame, in order:
//   PreUpdate systems (input)
//   fixed steps due: FixedUpdate, FixedStep systems (physics step and contact reports)
//   AfterFixedSteps systems (physics shows bodies between their last two steps)
//   Start of new components, Update, routines, timers
//   LateUpdate, PostLateUpdate systems (tweens, UI layout)
//   pending scene load
// Drawing happens after the frame, by the host.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ChangedObjects.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace lumora {

enum class FrameHook : unsigned; // Component.h
enum class FramePhase { PreUpdate, FixedStep, AfterFixedSteps, PostLateUpdate };

class Scene {
public:
    using System = std::function<void()>;
    using Builder = std::function<void(Scene&)>;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene that game code reaches through Object::Create / Object::Find.
    [[nodiscard]] static Scene& Current();
    [[nodiscard]] static bool HasCurrent();
    static void SetCurrent(Scene* scene);

    Object& CreateObject(std::string name, Object* parent = nullptr);
    void Destroy(Object* object);
    void Destroy(Component* component);
    [[nodiscard]] Object* Find(std::string_view name) const;
    void KeepAcrossLoads(Object* object);
    [[nodiscard]] const std::vector<std::shared_ptr<Object>>& Roots() const { return m_Roots; }

    // Systems are engine services run at a phase (physics, tweens, input).
    int AddSystem(FramePhase phase, System system);
    void RemoveSystem(int id);

    // Scenes by name; LoadScene takes effect at the end of the frame.
    void RegisterScene(const std::string& name, Builder builder);
    void LoadScene(const std::string& name);
    // Loads at once (start-up, tests).
    void LoadSceneNow(const std::string& name);
    [[nodiscard]] const std::string& ActiveSceneName() const { return m_ActiveScene; }

    // One whole frame of `unscaledDelta` seconds of real time.
    void Frame(float unscaledDelta);
    // Runs fixed steps only (used by Frame; public for benchmarks).
    void FixedSteps();
    // How far game time has gone past the last fixed step, as a fraction of a step [0, 1).
    [[nodiscard]] float FixedStepFraction() const;
    // Applies pending destruction now.
    void FlushDestroyed();
    // Destroys every object, kept ones included (shutdown, tests).
    void Clear();

    // Life-cycle plumbing used by Object and Component.
    void OnAttached(Component& component);
    void OnActivationChanged(Object& object, bool wasActive);
    void OnComponentEnabledChanged(Component& component);
    void Reparent(Object& object, Object* parent, bool worldPositionStays);
    void MoveSibling(Object& object, std::size_t index);
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutinesOf(Component& host);
    [[nodiscard]] std::size_t RoutineCount() const { return m_Routines.size(); }

    // Change marks for caches over the scene (the UI's root canvases and layout).
    // The hierarchy version changes whenever objects or components come, go,
    // move in the hierarchy, change order, activation or enabling; values are
    // never reused, not even by another scene.
    [[nodiscard]] std::uint64_t HierarchyVersion() const { return m_HierarchyVersion; }
    // The transform clock of the last change to a watched object's transform.
    [[nodiscard]] std::uint64_t WatchedTransformVersion() const { return m_WatchedTransformVersion; }
    void NoteWatchedTransform(const std::uint64_t clock, const Object& object) {
        m_WatchedTransformVersion = clock;
        m_LayoutChanges.Note(object);
    }
    // The UI elements whose placement may have changed since the layout pass
    // last cleared the list: watched transforms moved and RectTransform
    // settings changed (the rectangles' own mark is RectTransform::LayoutVersion).
    void NoteLayoutChange(const Object& object) { m_LayoutChanges.Note(object); }
    // Mutable: the layout pass reads the scene as const and clears the list.
    [[nodiscard]] ChangedObjects& LayoutChanges() const { return m_LayoutChanges; }

private:
    void RunSystems(FramePhase phase);
    void RunStarts();
    void RunPhase(FrameHook hook);
    void TickRoutines();
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void ActivateTree(Object& object);
    void DeactivateTree(Object& object);
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    std::shared_ptr<Object> Detach(Object& object);
    std::vector<std::shared_ptr<Object>>& SiblingsOf(const Object& object);
    void ForgetBehaviour(Component& component);
    void CompactBehaviours();
    void Restructured();

    std::vector<std::shared_ptr<Object>> m_Roots;
    // Per frame hook (FrameHook's bit order), the components with that hook of
    // their own, in registration order; nulls compacted after phases.
    std::array<std::vector<Component*>, 3> m_Behaviours;
    std::vector<Component*> m_PendingStart;
    std::vector<Component*> m_StartScratch;
    std::uint64_t m_StartsCheckedAt = 0; // the hierarchy version at the last look at m_PendingStart
    std::vector<Object*> m_DestroyQueue;
    std::vector<Component*> m_ComponentDestroyQueue;
    std::vector<std::shared_ptr<detail::RoutineState>> m_Routines;
    struct SystemEntry {
        int id;
        FramePhase phase;
        System system;
    };
    // A deque: systems added while one runs leave the running one in place.
    std::deque<SystemEntry> m_Systems;
    int m_SystemsRunning = 0;       // nesting depth of RunSystems
    bool m_SystemsRemoved = false;  // entries emptied while running, erased afterwards
    int m_NextSystemId = 0;
    std::map<std::string, Builder> m_Builders;
    std::string m_ActiveScene;
    std::string m_PendingLoad;
    bool m_HasPendingLoad = false;
    double m_FixedAccumulator = 0.0;
    bool m_BehavioursDirty = false;
    std::uint64_t m_HierarchyVersion = 0;
    std::uint64_t m_WatchedTransformVersion = 0;
    mutable ChangedObjects m_LayoutChanges;
};

} // namespace lumora
