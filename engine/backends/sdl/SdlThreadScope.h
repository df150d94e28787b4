#pragma once
// For a thread that SDL did not make and that calls SDL: gives back SDL's
// per-thread data (its error text) when the thread's work ends, as SDL does
// only for its own threads.
#include <SDL_thread.h>

namespace lumora {

class SdlThreadScope {
public:
    SdlThreadScope() = default;
    ~SdlThreadScope() { SDL_TLSCleanup(); }
    SdlThreadScope(const SdlThreadScope&) = delete;
    SdlThreadScope& operator=(const SdlThreadScope&) = delete;
};

} // namespace lumora
