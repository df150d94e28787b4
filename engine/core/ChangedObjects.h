#pragma once
// A short list of the objects noted since it was last cleared, each once in a
// row, in the order noted. Past its capacity it keeps only "many": a reader
// then treats everything as changed. The entries are plain addresses: a reader
// may use them only while nothing was added to or removed from their scene
// since the list was cleared (the scene's hierarchy version is unchanged).
#include <cstddef>
#include <vector>

namespace lumora {

class Object;

class ChangedObjects {
public:
    static constexpr std::size_t kCapacity = 64;

    void Note(const Object& object) {
        if (m_Overflowed || (!m_Objects.empty() && m_Objects.back() == &object)) return;
        if (m_Objects.size() == kCapacity) {
            m_Overflowed = true;
            m_Objects.clear();
            return;
        }
        m_Objects.push_back(&object);
    }
    void Clear() {
        m_Objects.clear();
        m_Overflowed = false;
    }
    [[nodiscard]] const std::vector<const Object*>& Objects() const { return m_Objects; }
    [[nodiscard]] bool Overflowed() const { return m_Overflowed; }

private:
    std::vector<const Object*> m_Objects;
    bool m_Overflowed = false;
};

} // namespace lumora
