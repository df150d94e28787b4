/*
 * Records what a board scan read, so that its answer can be reused while those readings stand. A
 * scan must call Begin, then Skipped or Counted once per entry in list order, then End, because
 * Holds pairs record i with list entry i. Counting a fruit whose top was not kept invalidates the
 * record until the next Begin.
 */
#include "game/fruit/JudgeMemo.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/fruit/Fruit.h"

namespace lumora {
namespace {

std::uint64_t PhysicsVersion(const Scene& scene) {
    const PhysicsWorld* world = PhysicsWorld::Find(scene);
    return world != nullptr ? world->Version() : 0;
}

} // namespace

bool JudgeMemo::Holds(const std::vector<Ref<Fruit>>& fruits, const Fruit* current, const float lineY) const {
    if (!m_Valid || fruits.data() != m_List || fruits.size() != m_Size || current != m_Current || lineY != m_LineY) {
        return false;
    }
    // Activation, enabling, destruction and new objects change the hierarchy;
    // a body woken, reshaped or stepped changes its world.
    for (const SceneSeen& seen : m_Scenes) {
        if (seen.scene->HierarchyVersion() != seen.hierarchy || PhysicsVersion(*seen.scene) != seen.physics) return false;
    }
    // Covers just the entries visited: a scan of ten fruits that answered at the third compares
    // entries 0 to 2.
    for (std::size_t i = 0; i < m_Seen.size(); ++i) {
        const Seen& seen = m_Seen[i];
        if (fruits[i].Get() != seen.fruit) return false;
        // Skipped entries carry no object, so only their identity is compared.
        if (seen.object != nullptr && seen.object->TransformStamp() != seen.stamp) return false;
    }
    return true;
}

void JudgeMemo::Begin(const std::vector<Ref<Fruit>>& fruits, const Fruit* current, const float lineY) {
    m_Seen.clear();
    m_Scenes.clear();
    m_List = fruits.data();
    m_Size = fruits.size();
    m_Current = current;
    m_LineY = lineY;
    m_Valid = true;
}

void JudgeMemo::NoteScene(const Scene& scene) {
    const bool known = std::any_of(m_Scenes.begin(), m_Scenes.end(), [&](const SceneSeen& s) { return s.scene == &scene; });
    // Versions date from the scene's first visit, so a change later in the scan makes Holds fail.
    if (!known) m_Scenes.push_back({&scene, scene.HierarchyVersion(), PhysicsVersion(scene)});
}

void JudgeMemo::Skipped(const Fruit* fruit) {
    m_Seen.push_back({fruit, nullptr, 0});
    if (fruit != nullptr && fruit->ObjectPtr() != nullptr) NoteScene(fruit->GetObject().GetScene());
}

void JudgeMemo::Counted(Fruit& fruit) {
    // Only a top the fruit kept (its body asleep) is read again unchanged.
    if (!fruit.TopKept()) m_Valid = false;
    const Object& object = fruit.GetObject();
    m_Seen.push_back({&fruit, &object, object.TransformStamp()});
    NoteScene(object.GetScene());
}

// Leaves m_Valid alone, so a spoiled scan stays unusable.
void JudgeMemo::End(const bool answer) { m_Answer = answer; }

} // namespace lumora
