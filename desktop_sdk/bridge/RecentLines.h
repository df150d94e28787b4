#pragma once
// Lines kept for a probe until it takes them. A window run may never probe,
// so only the newest kLimit are kept; the oldest give way (one warning).
#include <cstddef>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

class RecentLines {
public:
    static constexpr std::size_t kLimit = 10'000;

    explicit RecentLines(std::string what) : m_What(std::move(what)) {}

    void Push(nlohmann::json line);
    // Every kept line as one array, oldest first; starts afresh.
    [[nodiscard]] nlohmann::json Take();
    [[nodiscard]] std::size_t Size() const { return m_Lines.size(); }

private:
    std::string m_What;
    std::deque<nlohmann::json> m_Lines;
    bool m_Warned = false;
};

} // namespace lumora::desktop
