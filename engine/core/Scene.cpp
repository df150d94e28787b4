/*
 * Owns the object tree and drives it frame by frame: PreUpdate systems, fixed steps, Start,
 * Update, routines, timers, LateUpdate, then a requested scene load. Attaching, activating and
 * enabling feed a pending-start list and one list of component pointers per hook, which the phases
 * walk by index. Destroy marks its target and queues it; FlushDestroyed, run after phases and
 * systems, makes the callbacks and takes the target out of the tree. Structural changes stamp the
 * scene with a fresh hierarchy version, and RunStarts skips its work while that version stands
 * still. The flags m_Awoken, m_EnabledCalled and m_Started keep the callbacks paired and in order.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"

namespace lumora {
namespace {

// The hooks in FrameHook's bit order, as the phase lists are kept.
constexpr std::array<void (Component::*)(), 3> kHookCalls{&Component::Update, &Component::LateUpdate,
                                                          &Component::FixedUpdate};
// Index 0, 1 or 2 gives bit 1, 2 or 4; RunPhase goes the other way by counting trailing zeros.
FrameHook HookAt(const std::size_t index) { return static_cast<FrameHook>(1u << index); }

Scene* s_Current = nullptr;
// Shared by all scenes, so two scenes cannot hold the same version and a changed number means a
// changed hierarchy.
std::uint64_t s_HierarchyClock = 0;
constexpr int kMaxFixedStepsPerFrame = 8; // keeps a long stall from spiralling
// Slack in seconds for rounding: a sum of frame times that falls a hair short of a step or wake
// time still counts as having reached it.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

// The first scene made becomes the current one; a later one takes over through SetCurrent or its
// own Frame.
Scene::Scene() {
    Restructured();
    if (s_Current == nullptr) s_Current = this;
}

// Clears before giving up s_Current, so OnDestroy handlers can still reach this scene through
// Current().
Scene::~Scene() {
    Clear();
    if (s_Current == this) s_Current = nullptr;
}

// Needs a current scene, as it dereferences the pointer unchecked; ask HasCurrent() where there
// may be none.
Scene& Scene::Current() { return *s_Current; }
bool Scene::HasCurrent() { return s_Current != nullptr; }
void Scene::SetCurrent(Scene* scene) { s_Current = scene; }

void Scene::Restructured() { m_HierarchyVersion = ++s_HierarchyClock; }

// The caller gets a plain reference while ownership goes to the parent's child list or the roots.
// Moving the shared pointer leaves the object where it is, so the reference taken beforehand stays
// valid.
Object& Scene::CreateObject(std::string name, Object* parent) {
    Restructured();
    auto object = std::make_shared<Object>(std::move(name));
    object->m_Scene = this;
    Object& ref = *object;
    if (parent != nullptr) {
        object->m_Parent = parent;
        parent->m_Children.push_back(std::move(object));
    } else {
        m_Roots.push_back(std::move(object));
    }
    return ref;
}

// The m_Destroyed check keeps an object from being queued twice. Descendants are not marked here;
// DestroyNow reaches them at the flush.
void Scene::Destroy(Object* object) {
    if (object == nullptr || object->m_Destroyed) return;
    object->m_Destroyed = true;
    Restructured();
    m_DestroyQueue.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (component == nullptr || component->m_Destroyed) return;
    component->m_Destroyed = true;
    Restructured();
    // A remembered GetComponent answer may still point at this component; dropping it makes the
    // next search skip the destroyed one.
    if (component->m_Object != nullptr) component->m_Object->ForgetLookups();
    m_ComponentDestroyQueue.push_back(component);
}

namespace {
// Checks an object before its children, and those before its next sibling. An inactive or
// destroyed object hides its whole subtree, even children that are active themselves.
Object* FindIn(const std::vector<std::shared_ptr<Object>>& list, const std::string_view name) {
    for (const auto& o : list) {
        if (o->IsDestroyed() || !o->ActiveSelf()) continue;
        if (o->Name() == name) return o.get();
        if (Object* found = FindIn(o->Children(), name)) return found;
    }
    return nullptr;
}
} // namespace

Object* Scene::Find(const std::string_view name) const { return FindIn(m_Roots, name); }

void Scene::KeepAcrossLoads(Object* object) {
    if (object->m_Parent != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->m_Name);
        return;
    }
    object->m_Persistent = true;
}

int Scene::AddSystem(const FramePhase phase, System system) {
    const int id = ++m_NextSystemId;
    m_Systems.push_back({id, phase, std::move(system)});
    return id;
}

void Scene::RemoveSystem(const int id) {
    if (m_SystemsRunning == 0) {
        std::erase_if(m_Systems, [id](const SystemEntry& e) { return e.id == id; });
        return;
    }
    // A system may remove itself or another while running: marked now (its
    // function may be the one running), erased after.
    for (SystemEntry& e : m_Systems) {
        if (e.id != id) continue;
        // Id 0 marks an entry as removed: RunSystems skips it and erases it when the outermost
        // pass ends.
        e.id = 0;
        m_SystemsRemoved = true;
    }
}

void Scene::RegisterScene(const std::string& name, Builder builder) { m_Builders[name] = std::move(builder); }

// Only notes the name; Frame does the load at its end. A second call before then replaces the
// first.
void Scene::LoadScene(const std::string& name) {
    m_PendingLoad = name;
    m_HasPendingLoad = true;
}

void Scene::LoadSceneNow(const std::string& name) {
    const auto it = m_Builders.find(name);
    if (it == m_Builders.end()) {
        Log::Error("LoadScene: no scene named " + name);
        return;
    }
    const auto roots = m_Roots;
    for (const auto& root : roots) {
        if (!root->m_Persistent) Destroy(root.get());
    }
    // The old objects leave the hierarchy before the builder runs, so a lookup by name while
    // building cannot find them.
    FlushDestroyed();
    m_ActiveScene = name;
    it->second(*this);
}

// ---- life cycle ----------------------------------------------------------

void Scene::OnAttached(Component& component) {
    Restructured();
    // Joins the phase lists even on an inactive object; RunPhase passes over it until it is
    // started and enabled.
    if (component.HasFrameHooks() && component.WantsUpdate()) {
        for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
            if (component.HasFrameHook(HookAt(i))) m_Behaviours[i].push_back(&component);
        }
    }
    if (!component.m_Object->ActiveInHierarchy()) return; // Awake waits for activation
    // Set before the call, so that an activation triggered from inside Awake does not awaken the
    // component again.
    component.m_Awoken = true;
    component.Awake();
    // Checked after Awake, which may itself have disabled or destroyed the component.
    if (component.m_Enabled && !component.m_Destroyed) {
        component.m_EnabledCalled = true;
        component.OnEnable();
    }
    // Queued even when disabled: RunStarts puts it back until it can start.
    m_PendingStart.push_back(&component);
}

void Scene::ActivateTree(Object& object) {
    // Walks a copy, since Awake and OnEnable may add components and so reallocate the list. Those
    // added meanwhile are handled by OnAttached.
    const auto components = object.m_Components;
    for (const auto& c : components) {
        if (c->m_Destroyed) continue;
        if (!c->m_Awoken) {
            c->m_Awoken = true;
            c->Awake();
            if (!c->m_Started) m_PendingStart.push_back(c.get());
        }
        if (c->m_Enabled && !c->m_EnabledCalled && !c->m_Destroyed) {
            c->m_EnabledCalled = true;
            c->OnEnable();
        }
    }
    const auto children = object.m_Children;
    for (const auto& child : children) {
        // A child switched off by itself stays inactive under an active parent, so its subtree is
        // left alone.
        if (child->m_ActiveSelf && !child->m_Destroyed) ActivateTree(*child);
    }
}

void Scene::DeactivateTree(Object& object) {
    const auto components = object.m_Components;
    for (const auto& c : components) {
        // Routines are ended, not paused: activating the object again does not bring them back.
        StopRoutinesOf(*c);
        // OnDisable goes just to components that had OnEnable. m_Awoken and m_Started stay set, so
        // a later activation repeats OnEnable but neither Awake nor Start.
        if (c->m_EnabledCalled) {
            c->m_EnabledCalled = false;
            c->OnDisable();
        }
    }
    const auto children = object.m_Children;
    for (const auto& child : children) {
        if (child->m_ActiveSelf) DeactivateTree(*child);
    }
}

// The caller passes the state in the hierarchy from before its change. Switching an object on
// under an inactive parent leaves that state false on both sides, so no callbacks run.
void Scene::OnActivationChanged(Object& object, const bool wasActive) {
    Restructured();
    const bool isActive = object.ActiveInHierarchy();
    if (isActive == wasActive) return;
    if (isActive) {
        ActivateTree(object);
    } else {
        DeactivateTree(object);
    }
}

void Scene::OnComponentEnabledChanged(Component& component) {
    Restructured();
    // Nothing to call yet: ActivateTree reads m_Enabled when the object becomes active.
    if (!component.m_Object->ActiveInHierarchy()) return;
    if (component.m_Enabled && !component.m_EnabledCalled) {
        if (!component.m_Awoken) {
            component.m_Awoken = true;
            component.Awake();
        }
        component.m_EnabledCalled = true;
        component.OnEnable();
        // May add an entry that is already waiting; RunStarts checks m_Started, so Start still
        // runs once.
        if (!component.m_Started) m_PendingStart.push_back(&component);
    } else if (!component.m_Enabled && component.m_EnabledCalled) {
        // Unlike deactivating the object, disabling a component stops none of its routines here.
        component.m_EnabledCalled = false;
        component.OnDisable();
    }
}

// ---- hierarchy -------------------------------------------------------------

std::vector<std::shared_ptr<Object>>& Scene::SiblingsOf(const Object& object) {
    // The list that owns the object: its parent's children, or the roots when it has no parent.
    return object.m_Parent != nullptr ? object.m_Parent->m_Children : m_Roots;
}

// Takes the object out of its owning list but leaves m_Parent as it was. The copy made before the
// erase keeps the object alive; null means it was not in the list.
std::shared_ptr<Object> Scene::Detach(Object& object) {
    auto& list = SiblingsOf(object);
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return nullptr;
    auto owned = *it;
    list.erase(it);
    return owned;
}

void Scene::Reparent(Object& object, Object* parent, const bool worldPositionStays) {
    if (parent == object.m_Parent) return;
    // The walk starts at the new parent itself, so this also refuses making an object its own
    // parent. A cycle would make every walk up the parents endless.
    for (const Object* p = parent; p != nullptr; p = p->m_Parent) {
        if (p == &object) {
            Log::Error("SetParent: an object cannot become a child of its own descendant: " + object.m_Name);
            return;
        }
    }
    const bool wasActive = object.ActiveInHierarchy();
    // World values have to be read while the old parent is still set, as they are worked out
    // through it.
    const Vec3 worldPosition = object.Position();
    const float worldRotation = object.Rotation();
    auto owned = Detach(object);
    if (!owned) return;
    Restructured();
    object.m_Parent = parent;
    object.TouchScale(); // its world transform and scale follow another parent now
    if (parent != nullptr) {
        parent->m_Children.push_back(std::move(owned));
        // LoadSceneNow looks at roots alone, so from here on the new root decides whether the
        // object survives a load.
        object.m_Persistent = false;
    } else {
        m_Roots.push_back(std::move(owned));
    }
    // Position and rotation are restored, the scale is not: under a parent of another scale the
    // object's world size changes.
    if (worldPositionStays) {
        object.SetPosition(worldPosition);
        object.SetRotation(worldRotation);
    }
    OnActivationChanged(object, wasActive);
}

void Scene::MoveSibling(Object& object, const std::size_t index) {
    auto& list = SiblingsOf(object);
    auto owned = Detach(object);
    if (!owned) return;
    Restructured();
    // The index counts after the object has been taken out: in A, B, C, moving A to 1 gives B, A,
    // C. An index past the end, such as 9, is cut to 2 and gives B, C, A.
    const std::size_t at = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

// ---- destruction -----------------------------------------------------------

void Scene::DestroyComponentNow(Component& component) {
    StopRoutinesOf(component);
    if (component.m_EnabledCalled) {
        component.m_EnabledCalled = false;
        component.OnDisable();
    }
    // A component that was never awoken, as on an object that was never active, gets no OnDestroy.
    if (component.m_Awoken) component.OnDestroy();
    component.m_Destroyed = true;
    if (component.m_Object != nullptr) component.m_Object->ForgetLookups();
    ForgetBehaviour(component);
    // Emptied rather than erased; RunStarts skips null entries and drops them.
    std::replace(m_PendingStart.begin(), m_PendingStart.end(), &component, static_cast<Component*>(nullptr));
    m_BehavioursDirty = true;
}

// Tears down a subtree from the top: this object's components are all disabled before the first
// gets OnDestroy, and the children follow. Detaching and releasing are left to FlushDestroyed.
void Scene::DestroyNow(Object& object) {
    Restructured();
    object.m_Destroyed = true;
    const bool active = object.ActiveInHierarchy();
    const auto components = object.m_Components;
    for (const auto& c : components) {
        StopRoutinesOf(*c);
        if (active && c->m_EnabledCalled) {
            c->m_EnabledCalled = false;
            c->OnDisable();
        }
    }
    for (const auto& c : components) {
        if (c->m_Awoken) c->OnDestroy();
        c->m_Destroyed = true;
        c->m_EnabledCalled = false;
    }
    // Done once all components are marked, so that answers remembered during the OnDestroy
    // handlers go too.
    object.ForgetLookups();
    const auto children = object.m_Children;
    for (const auto& child : children) DestroyNow(*child);
    for (const auto& c : components) {
        ForgetBehaviour(*c);
        std::replace(m_PendingStart.begin(), m_PendingStart.end(), c.get(), static_cast<Component*>(nullptr));
    }
    m_BehavioursDirty = true;
}

void Scene::FlushDestroyed() {
    // Handlers of OnDestroy may destroy more: loop until nothing is queued.
    while (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty()) {
        // The queue is emptied before any handler runs, so a Destroy made by a handler lands in a
        // fresh queue for the next pass. Components go before objects because both queues hold
        // plain pointers, and releasing an object could free a component queued beside it.
        const auto components = std::exchange(m_ComponentDestroyQueue, {});
        for (Component* c : components) {
            Object* owner = c->m_Object;
            if (owner == nullptr) continue;
            // RemoveComponent gives up the object's ownership; this reference keeps the component
            // alive until the end of the iteration.
            const auto keep = c->shared_from_this();
            DestroyComponentNow(*c);
            owner->RemoveComponent(c);
        }
        const auto objects = std::exchange(m_DestroyQueue, {});
        std::vector<std::shared_ptr<Object>> released;
        for (Object* o : objects) {
            // A child of an object destroyed in this batch is already gone with its parent.
            bool ancestorQueued = false;
            // With a parent and its child both queued, the child is skipped whichever came first,
            // and DestroyNow on the parent reaches it. Otherwise its OnDestroy would run twice.
            for (const Object* p = o->m_Parent; p != nullptr && !ancestorQueued; p = p->m_Parent) {
                ancestorQueued = std::find(objects.begin(), objects.end(), p) != objects.end();
            }
            if (ancestorQueued) continue;
            DestroyNow(*o);
            // Held until the whole batch is done: later entries are plain pointers, and the walk
            // above still reads their parents.
            if (auto owned = Detach(*o)) released.push_back(std::move(owned));
        }
        // Releasing the last owners expires every Ref to the subtree.
        released.clear();
    }
    if (m_BehavioursDirty) CompactBehaviours();
}

// Empties the component's slots without shifting the others; CompactBehaviours then closes the
// gaps in one pass, however many components went.
void Scene::ForgetBehaviour(Component& component) {
    for (std::size_t i = 0; i < m_Behaviours.size(); ++i) {
        if (!component.HasFrameHook(HookAt(i))) continue;
        std::replace(m_Behaviours[i].begin(), m_Behaviours[i].end(), &component, static_cast<Component*>(nullptr));
    }
}

void Scene::CompactBehaviours() {
    for (auto& list : m_Behaviours) std::erase(list, nullptr);
    m_BehavioursDirty = false;
}

// Persistent objects go as well, unlike in a scene load.
void Scene::Clear() {
    const auto roots = m_Roots;
    for (const auto& root : roots) Destroy(root.get());
    FlushDestroyed();
    m_Routines.clear();
    m_PendingStart.clear();
    if (m_SystemsRunning == 0) {
        m_Systems.clear();
    } else {
        for (SystemEntry& e : m_Systems) e.id = 0; // from inside a system: erased once it returns
        m_SystemsRemoved = true;
    }
}

// ---- routines ----------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& host, Routine routine) {
    if (!host.m_Object->ActiveInHierarchy()) {
        Log::Error("StartRoutine: the host object is inactive: " + host.m_Object->m_Name);
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = routine.Release();
    state->host = &host;
    // A default-made or moved-from Routine has no coroutine to run and gives an empty handle.
    if (!state->handle) return {};
    RoutineHandle handle(state);
    // Drops handles of ended routines, so a host that starts many over its life does not gather
    // them without end.
    std::erase_if(host.m_Routines, [](const RoutineHandle& h) { return !h.IsRunning(); });
    host.m_Routines.push_back(handle);
    m_Routines.push_back(state);
    Resume(state); // runs synchronously up to its first wait
    return handle;
}

void Scene::StopRoutinesOf(Component& host) {
    const auto routines = std::exchange(host.m_Routines, {});
    for (const auto& h : routines) h.Stop();
}

// Runs the coroutine to its next wait or its end. The wait is reset first, so a kind left from the
// previous wait cannot linger.
void Scene::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    if (state->finished || !state->handle) return;
    state->handle.promise().wait = RoutineWait::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The routine may have been marked finished while it ran. Its frame is destroyed only here,
    // after resume has returned, because destroying a coroutine that is not suspended is
    // undefined.
    if (state->handle.done() || state->finished) {
        state->finished = true;
        state->handle.destroy();
        state->handle = nullptr;
    }
}

void Scene::TickRoutines() {
    // The count is fixed up front: routines started by a resumed one have already run to their
    // first wait and are next looked at in the following tick.
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a routine that starts another may reallocate m_Routines.
        const auto state = m_Routines[i];
        if (state->finished || !state->handle) continue;
        auto& promise = state->handle.promise();
        bool due = false;
        switch (promise.wait) {
        case RoutineWait::None: due = true; break;
        case RoutineWait::GameSeconds: due = Time::GameTime() + kTimeEpsilon >= promise.wakeAt; break;
        case RoutineWait::RealSeconds: due = Time::RealTime() + kTimeEpsilon >= promise.wakeAt; break;
        // Strictly greater: a wakeAt of 10 is not due at frame count 10 but at 11.
        case RoutineWait::NextFrame: due = static_cast<double>(Time::FrameCount()) > promise.wakeAt; break;
        // The condition is asked once per tick; an empty one counts as met.
        case RoutineWait::Until: due = !promise.until || promise.until(); break;
        }
        if (due) Resume(state);
    }
    std::erase_if(m_Routines, [](const auto& s) { return s->finished; });
}

// ---- frame -------------------------------------------------------------------

void Scene::RunSystems(const FramePhase phase) {
    // No copy of the list: systems added meanwhile wait for the next phase of
    // their kind, removed ones are skipped.
    const std::size_t count = m_Systems.size();
    // A depth rather than a flag: if passes nest, only the outermost may erase entries.
    ++m_SystemsRunning;
    for (std::size_t i = 0; i < count && i < m_Systems.size(); ++i) {
        const SystemEntry& entry = m_Systems[i];
        if (entry.phase != phase || entry.id == 0) continue;
        entry.system();
        // Flushed after each system, so the next one no longer meets what this one destroyed.
        FlushDestroyed();
    }
    if (--m_SystemsRunning == 0 && m_SystemsRemoved) {
        m_SystemsRemoved = false;
        std::erase_if(m_Systems, [](const SystemEntry& e) { return e.id == 0; });
    }
}

void Scene::RunStarts() {
    // A waiting component can start only once something was added, enabled
    // or activated, and each of those changes the hierarchy version.
    if (m_PendingStart.empty() || m_HierarchyVersion == m_StartsCheckedAt) {
        FlushDestroyed();
        return;
    }
    // Noted before any Start runs, so a change made by a Start leaves the version ahead and the
    // next frame checks again.
    m_StartsCheckedAt = m_HierarchyVersion;
    // Two buffers taking turns: the components that keep waiting cost no allocation.
    std::vector<Component*>& pending = m_StartScratch;
    pending.clear();
    // m_PendingStart is now empty and takes what the Start calls below add; those components wait
    // for the next frame.
    std::swap(pending, m_PendingStart);
    for (Component* c : pending) {
        if (c == nullptr || c->m_Started || c->m_Destroyed) continue;
        if (!c->IsActiveAndEnabled()) {
            m_PendingStart.push_back(c); // starts when it is enabled
            continue;
        }
        c->m_Started = true;
        c->Start();
    }
    FlushDestroyed();
}

void Scene::RunPhase(const FrameHook hook) {
    // The hook's bit becomes its list index: bit 4 has two trailing zeros and picks list 2,
    // FixedUpdate.
    const auto index = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hook)));
    void (Component::*const call)() = kHookCalls[index];
    // By index: components added meanwhile are appended (and wait for the next frame).
    const std::vector<Component*>& list = m_Behaviours[index];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Requiring m_Started keeps every frame hook from running before the component's Start.
        if (c == nullptr || !c->m_Started || !c->m_EnabledCalled || c->m_Destroyed) continue;
        (c->*call)();
    }
    FlushDestroyed();
}

// Turns uneven frame times into whole steps and carries the rest over. With a step of 0.02 and a
// delta of 0.05, two steps run and 0.01 stays for the next frame.
void Scene::FixedSteps() {
    m_FixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    while (m_FixedAccumulator + kTimeEpsilon >= step && steps < kMaxFixedStepsPerFrame) {
        m_FixedAccumulator -= step;
        ++steps;
        Time::SetInFixedStep(true);
        RunPhase(FrameHook::FixedUpdate);
        RunSystems(FramePhase::FixedStep);
        Time::SetInFixedStep(false);
    }
    // At the limit the remaining time is dropped, not caught up: with a step of 0.02 and a delta
    // of 0.5, eight steps cover 0.16 and the other 0.34 is lost to the simulation.
    if (steps == kMaxFixedStepsPerFrame) m_FixedAccumulator = 0.0;
}

// How far time has moved towards the next fixed step: 0.01 left over at a step of 0.02 gives 0.5.
// The clamp matters because the tolerance in FixedSteps can leave the accumulator slightly below
// zero.
float Scene::FixedStepFraction() const {
    const double step = Time::FixedDeltaTime();
    if (step <= 0.0) return 0.0f;
    return static_cast<float>(std::clamp(m_FixedAccumulator / step, 0.0, 1.0));
}

void Scene::Frame(const float unscaledDelta) {
    SetCurrent(this);
    Time::BeginFrame(unscaledDelta);
    RunSystems(FramePhase::PreUpdate);
    // Comes before RunStarts, so a component started in this frame gets its first FixedUpdate in a
    // later one, but its first Update in this one.
    FixedSteps();
    RunSystems(FramePhase::AfterFixedSteps);
    RunStarts();
    RunPhase(FrameHook::Update);
    TickRoutines();
    FlushDestroyed();
    Timers::Tick();
    FlushDestroyed();
    RunPhase(FrameHook::LateUpdate);
    RunSystems(FramePhase::PostLateUpdate);
    if (m_HasPendingLoad) {
        // Cleared before loading, so a LoadScene called by the builder stays pending for the next
        // frame.
        m_HasPendingLoad = false;
        LoadSceneNow(m_PendingLoad);
    }
}

} // namespace lumora
