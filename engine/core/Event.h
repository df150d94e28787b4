#pragma once
// Multicast event: handlers run in subscription order; the same handler may be
// subscribed twice and then runs twice; Unsubscribe removes one subscription.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace lumora {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    // Returns a token that removes exactly this subscription.
    Token Subscribe(Handler handler) {
        const Token token = ++m_NextToken;
        m_Handlers.push_back({token, std::move(handler)});
        return token;
    }
    void Unsubscribe(const Token token) {
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
            if (it->token == token) {
                m_Handlers.erase(it);
                return;
            }
        }
    }
    // Handlers added or removed while invoking take effect on the next Invoke.
    void Invoke(Args... args) const {
        const auto snapshot = m_Handlers;
        for (const auto& entry : snapshot) entry.handler(args...);
    }
    void Clear() { m_Handlers.clear(); }
    [[nodiscard]] std::size_t Count() const { return m_Handlers.size(); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> m_Handlers;
    Token m_NextToken = 0;
};

} // namespace lumora
