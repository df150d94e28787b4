/*
 * Turns resource names into files under one root folder and builds object trees from JSON
 * templates. Instantiate gets the parsed template from a cache, creates the objects under an
 * inactive holder and collects their component lists on the way. Once the whole tree stands, the
 * components are created and the root moves to its real parent. Nested templates use the same
 * cache and builder. A build reads the cached JSON by pointer, so SetRoot must not be called while
 * one runs.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumora {
namespace {

std::string& RootSlot() {
    // The environment is read once, on first use, and an empty variable counts as unset.
    static std::string root = [] {
        if (const char* env = std::getenv("LUMORA_RESOURCES"); env != nullptr && *env != '\0') return std::string(env);
        return std::string(LUMORA_SOURCE_DIR) + "/resources";
    }();
    return root;
}

// Resource names are relative paths inside the root: no absolute paths, no "..".
bool IsSafeRelative(const std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    const std::filesystem::path p{std::string(relative)};
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, nlohmann::json, std::less<>>& TemplateCache() {
    static std::map<std::string, nlohmann::json, std::less<>> cache;
    return cache;
}

// Reads the file once and remembers the answer. A refused name, a missing file or bad JSON is
// stored as null, so later calls return nullptr without touching the disk until SetRoot clears the
// cache. The pointer stays valid while other templates are added, because map nodes do not move.
const nlohmann::json* LoadTemplate(const std::string_view path) {
    auto& cache = TemplateCache();
    if (const auto it = cache.find(path); it != cache.end()) return it->second.is_null() ? nullptr : &it->second;
    nlohmann::json parsed;
    if (IsSafeRelative(path)) {
        if (const auto text = ReadFile(std::filesystem::path(RootSlot()) / (std::string(path) + ".json"))) {
            // The false argument makes a syntax error give a discarded value instead of an
            // exception.
            parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) {
                Log::Error("template " + std::string(path) + " is not a JSON object");
                parsed = nullptr;
            }
        }
    }
    auto& slot = cache[std::string(path)];
    slot = std::move(parsed);
    return slot.is_null() ? nullptr : &slot;
}

// A single number fills all axes: 2 gives {2, 2, 2}. An array needs at least two entries, and a
// missing or non-numeric entry takes its axis from the fallback: [3, 4] with fallback {1, 1, 1}
// gives {3, 4, 1}.
Vec3 ReadVec3(const nlohmann::json& v, const Vec3 fallback) {
    if (v.is_number()) {
        const float s = v.get<float>();
        return {s, s, s};
    }
    if (!v.is_array() || v.size() < 2) return fallback;
    const auto at = [&](const std::size_t i, const float d) {
        return i < v.size() && v[i].is_number() ? v[i].get<float>() : d;
    };
    return {at(0, fallback.x), at(1, fallback.y), at(2, fallback.z)};
}

// A component list still to be created; components points into the cached template JSON.
struct PendingComponents {
    Object* object;
    const nlohmann::json* components;
};

Object* BuildTree(const nlohmann::json& node, Object* parent, std::vector<PendingComponents>& pending, int depth);

// Creates one node, then its children depth first. A node with "template" builds that template
// under the same parent and then applies its own fields on top, so they override the inner root's,
// while its components and children follow the inner ones. A child that fails is skipped and its
// siblings are still built.
Object* BuildNode(const nlohmann::json& node, Object* parent, std::vector<PendingComponents>& pending, const int depth) {
    // Children and nested templates each add one level, so a template that includes itself stops
    // at depth 33 instead of exhausting the stack.
    if (depth > 32) {
        Log::Error("template nesting is too deep (a template that includes itself?)");
        return nullptr;
    }
    Object* object = nullptr;
    if (const auto nested = node.find("template"); nested != node.end() && nested->is_string()) {
        const auto* inner = LoadTemplate(nested->get<std::string>());
        if (inner == nullptr) {
            Log::Error("template " + nested->get<std::string>() + " is missing");
            return nullptr;
        }
        object = BuildTree(*inner, parent, pending, depth + 1);
        if (object == nullptr) return nullptr;
    } else {
        object = &Scene::Current().CreateObject(node.value("name", std::string("Object")), parent);
    }
    if (const auto name = node.find("name"); name != node.end() && name->is_string()) object->SetName(*name);
    if (const auto p = node.find("position"); p != node.end()) object->SetLocalPosition(ReadVec3(*p, {}));
    if (const auto r = node.find("rotation"); r != node.end() && r->is_number()) object->SetLocalRotation(*r);
    if (const auto s = node.find("scale"); s != node.end()) object->SetLocalScale(ReadVec3(*s, {1, 1, 1}));
    if (const auto a = node.find("active"); a != node.end() && a->is_boolean() && parent != nullptr) {
        object->SetActive(a->get<bool>());
    }
    if (const auto c = node.find("components"); c != node.end() && c->is_array()) pending.push_back({object, &*c});
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const auto& child : *children) {
            if (child.is_object()) BuildNode(child, object, pending, depth + 1);
        }
    }
    return object;
}

Object* BuildTree(const nlohmann::json& node, Object* parent, std::vector<PendingComponents>& pending, const int depth) {
    return BuildNode(node, parent, pending, depth);
}

} // namespace

void Resources::SetRoot(std::string root) {
    RootSlot() = std::move(root);
    // The cached templates, remembered misses included, belong to the old root.
    TemplateCache().clear();
}

const std::string& Resources::Root() { return RootSlot(); }

std::optional<std::string> Resources::LoadText(const std::string_view name) {
    if (!IsSafeRelative(name)) return std::nullopt;
    const std::filesystem::path base = std::filesystem::path(RootSlot()) / "Text";
    // The first match wins; the empty suffix lets a caller give the full file name.
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = ReadFile(base / (std::string(name) + ext))) return text;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::FilePath(const std::string_view relative) {
    if (!IsSafeRelative(relative)) return std::nullopt;
    const auto path = std::filesystem::path(RootSlot()) / std::string(relative);
    // With an error_code, a file system error reads as an absent file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path.string();
}

bool Resources::HasTemplate(const std::string_view path) { return LoadTemplate(path) != nullptr; }

Object* Resources::Instantiate(const std::string_view path, Object* parent) {
    const auto* node = LoadTemplate(path);
    if (node == nullptr) {
        Log::Error("Resources: template not found: " + std::string(path));
        return nullptr;
    }
    // Build inactive, configure, then activate: Awake sees the template's values.
    Object& holder = Scene::Current().CreateObject("__template", parent);
    holder.SetActive(false);
    std::vector<PendingComponents> pending;
    Object* root = BuildNode(*node, &holder, pending, 0);
    // A null root means the chain of nested templates failed before creating an object, so only
    // the holder has to go.
    if (root == nullptr) {
        Object::Destroy(&holder);
        return nullptr;
    }
    const TemplateContext context(*root);
    // The whole tree exists by now, so a configure function can find an object by name even if the
    // template lists it later.
    for (const auto& entry : pending) {
        for (const auto& component : *entry.components) {
            if (!component.is_object()) continue;
            ComponentRegistry::Create(component.value("type", std::string()), *entry.object, component, context);
        }
    }
    // The flag is taken from the outermost node alone, so it also overrides what a nested template
    // set on this root.
    const bool rootActive = node->value("active", true);
    root->SetActive(rootActive);
    // The root has to leave the holder before the holder is destroyed.
    root->SetParent(parent, false);
    Object::Destroy(&holder);
    return root;
}

} // namespace lumora
