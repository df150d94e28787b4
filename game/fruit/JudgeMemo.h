#pragma once
// What one of the judge's scans of the board found, and what it read on the
// way: the fruits it looked at (each with its transform stamp), the scenes'
// hierarchy versions and their physics worlds' versions, the line's height
// and the held fruit. While all of these hold and every fruit it looked at
// rested with its kept top, the same scan would read the same kept tops, skip
// the same fruits and find the same answer, so the answer is reused: a
// resting board costs the judge one look at each fruit's reference and stamp.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace lumora {

class Fruit;
class Object;
class Scene;

class JudgeMemo {
public:
    // The scan's answer if nothing it read has changed.
    [[nodiscard]] bool Holds(const std::vector<Ref<Fruit>>& fruits, const Fruit* current, float lineY) const;
    [[nodiscard]] bool Answer() const { return m_Answer; }

    // A scan begins: what it does not visit (after its answer) it never read.
    void Begin(const std::vector<Ref<Fruit>>& fruits, const Fruit* current, float lineY);
    // The scan passed by the list's entry `index`: skipped (`fruit` null or not counted) or looked at.
    void Skipped(const Fruit* fruit);
    void Counted(Fruit& fruit);
    // The scan cannot be kept (a fruit without a collider is reported each time).
    void Spoil() { m_Valid = false; }
    void End(bool answer);
    void Forget() { m_Valid = false; }

private:
    struct Seen {
        const Fruit* fruit;
        const Object* object; // null: skipped
        std::uint64_t stamp;
    };
    struct SceneSeen {
        const Scene* scene;
        std::uint64_t hierarchy;
        std::uint64_t physics;
    };
    void NoteScene(const Scene& scene);

    std::vector<Seen> m_Seen;
    std::vector<SceneSeen> m_Scenes;
    const void* m_List = nullptr;
    std::size_t m_Size = 0;
    const Fruit* m_Current = nullptr;
    float m_LineY = 0.0f;
    bool m_Answer = false;
    bool m_Valid = false;
};

} // namespace lumora
