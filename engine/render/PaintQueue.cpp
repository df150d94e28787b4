#include "engine/render/PaintQueue.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/render/SpriteCache.h"

namespace lumora {
namespace {

// Pictures asked for (their sprites wait on screen) come before those queued
// ahead of their first use.
std::deque<std::string> s_Asked;
std::deque<std::string> s_Ahead;
bool s_Deferred = false;
std::size_t s_PixelsPerFrame = 0;
int s_AtOnce = 0;

// The scenes with a pump; a scene's systems own its token, so a cleared or
// destroyed scene (whose address a new one may take) reads as expired.
std::map<const Scene*, std::weak_ptr<int>>& Pumps() {
    static std::map<const Scene*, std::weak_ptr<int>> pumps;
    return pumps;
}

} // namespace

void PaintQueue::Defer(const std::size_t pixelsPerFrame) {
    s_Deferred = true;
    s_PixelsPerFrame = pixelsPerFrame;
}

void PaintQueue::StopDeferring() {
    s_Deferred = false;
    s_PixelsPerFrame = 0;
}

bool PaintQueue::Deferring() { return s_Deferred && s_AtOnce == 0; }

void PaintQueue::PaintLater(const std::string_view name) {
    if (!Contains(name)) s_Ahead.emplace_back(name);
}

void PaintQueue::Add(std::string name) {
    const auto ahead = std::find(s_Ahead.begin(), s_Ahead.end(), name);
    if (ahead != s_Ahead.end()) s_Ahead.erase(ahead);
    if (std::find(s_Asked.begin(), s_Asked.end(), name) == s_Asked.end()) s_Asked.push_back(std::move(name));
}

void PaintQueue::Remove(const std::string_view name) {
    for (std::deque<std::string>* list : {&s_Asked, &s_Ahead}) {
        const auto it = std::find(list->begin(), list->end(), name);
        if (it != list->end()) list->erase(it);
    }
}

bool PaintQueue::Contains(const std::string_view name) {
    return std::find(s_Asked.begin(), s_Asked.end(), name) != s_Asked.end() ||
           std::find(s_Ahead.begin(), s_Ahead.end(), name) != s_Ahead.end();
}

std::size_t PaintQueue::Count() { return s_Asked.size() + s_Ahead.size(); }

const std::string& PaintQueue::Next() { return s_Asked.empty() ? s_Ahead.front() : s_Asked.front(); }

void PaintQueue::PopNext() {
    std::deque<std::string>& list = s_Asked.empty() ? s_Ahead : s_Asked;
    list.pop_front();
}

std::size_t PaintQueue::MakeNext() {
    const std::string name = Next();
    PopNext();
    // A painter that asks for another picture gets it whole.
    const PaintingAtOnce atOnce;
    return SpriteCache::MakeQueued(name);
}

int PaintQueue::Pump() {
    if (Count() == 0 || (s_Deferred && s_PixelsPerFrame == 0)) return 0;
    const bool deferred = s_Deferred;
    const std::size_t budget = s_PixelsPerFrame;
    std::size_t spent = 0;
    bool first = true;
    int made = 0;
    while (Count() > 0) {
        if (deferred && !first && spent >= budget) break;
        if (deferred && SpriteCache::PaintsInBands(Next())) {
            // A picture painted in bands takes what is left of the frame's share.
            const std::string name = Next();
            const PaintingAtOnce atOnce;
            const SpriteCache::Step step = SpriteCache::LandRows(name, budget - spent);
            spent += step.cost;
            first = false;
            if (!step.landed) break;
            Remove(name);
            ++made;
            continue;
        }
        if (deferred && !first) {
            // A picture of unknown size counts as a whole frame's share: it is
            // made first in a frame, never after others.
            const std::optional<std::size_t> estimate = SpriteCache::PixelsToMake(Next());
            if (spent + estimate.value_or(budget) > budget) break;
        }
        spent += MakeNext();
        first = false;
        ++made;
    }
    return made;
}

bool PaintQueue::PaintNext() {
    if (Count() == 0) return false;
    static_cast<void>(MakeNext());
    return true;
}

void PaintQueue::PaintAll() {
    while (Count() > 0) static_cast<void>(MakeNext());
}

void PaintQueue::Clear() {
    s_Asked.clear();
    s_Ahead.clear();
    StopDeferring();
}

void PaintQueue::Install(Scene& scene) {
    auto& pumps = Pumps();
    if (const auto it = pumps.find(&scene); it != pumps.end() && !it->second.expired()) return;
    std::erase_if(pumps, [](const auto& entry) { return entry.second.expired(); });
    auto token = std::make_shared<int>(0);
    pumps[&scene] = token;
    scene.AddSystem(FramePhase::PostLateUpdate, [token] { static_cast<void>(Pump()); });
}

PaintQueue::PaintingAtOnce::PaintingAtOnce() { ++s_AtOnce; }
PaintQueue::PaintingAtOnce::~PaintingAtOnce() { --s_AtOnce; }

} // namespace lumora
