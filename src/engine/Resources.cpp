/*
 * Stores assets of every type in one map of untyped pointers, keyed by type and path together, so
 * one path can hold both a sprite and a template. The header's Register and Load pass the same
 * typeid(T) they cast with, which is what makes the cast back from void correct. Templates live in
 * the same map and are built from there by Instantiate.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace engine {
namespace {
using Key = std::pair<std::type_index, std::string>;

std::map<Key, std::shared_ptr<void>>& Registry() {
    static std::map<Key, std::shared_ptr<void>> registry;
    return registry;
}
ResetHook resetResources([] { Resources::Clear(); }, ResetPhase::Engine);
}  // namespace

void Resources::Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
    // Null is erased rather than stored, so PathsOf lists only paths that have an asset.
    if (!asset) {
        Registry().erase(Key{type, path});
        return;
    }
    Registry()[Key{type, path}] = std::move(asset);
}

std::shared_ptr<void> Resources::Get(std::type_index type, const std::string& path) {
    // find, not operator[], which would leave a null entry behind for each failed load.
    auto it = Registry().find(Key{type, path});
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> Resources::PathsOf(std::type_index type) {
    std::vector<std::string> out;
    for (const auto& [key, asset] : Registry())
        if (key.first == type) out.push_back(key.second);
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::RegisterTemplate(Template original) {
    // Copied out first: Register takes the path by reference, and original.name may be emptied
    // once original is moved from.
    std::string path = original.name;
    Register<Template>(path, std::move(original));
}

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto original = Load<Template>(path);
    // A registered template that tests false is refused just like a missing one.
    if (!original || !*original) {
        Log::Warn("Resources: no template named \"" + path + "\" to instantiate");
        return nullptr;
    }
    // Held by its own reference, so a template that re-registers itself while building stays alive.
    return engine::Instantiate(*original, parent);
}

void Resources::Clear() { Registry().clear(); }

GameObject* Instantiate(const std::string& path, GameObject* parent) { return Resources::Instantiate(path, parent); }

}  // namespace engine
