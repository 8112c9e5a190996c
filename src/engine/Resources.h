#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Template.h"

namespace engine {

class GameObject;

// The registry of named assets that the game loads by resource path ("Animal/2358/2358a_1"): materials,
// sprites, sounds, object templates, and any authored asset type of the game's own. content/ registers them
// at start-up; the game loads them by path and type. Paths are matched exactly, case included: a path that
// is registered under another type, or not at all, answers none.
//
// Loaded assets are shared, not copied: a material changed through what Load answered is changed for
// everyone who loads it (the scene's sky is one such material).
class Resources {
public:
    // Registering again under a path replaces the asset; registering null removes it.
    template <typename T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        Put(typeid(T), path, std::static_pointer_cast<void>(std::move(asset)));
    }
    template <typename T>
    static void Register(const std::string& path, T asset) {
        Register<T>(path, std::make_shared<T>(std::move(asset)));
    }
    // A template is registered under its own name.
    static void RegisterTemplate(Template original);

    // The asset registered under `path` as a T, or null.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Get(typeid(T), path));
    }
    template <typename T>
    static bool Has(const std::string& path) {
        return Get(typeid(T), path) != nullptr;
    }
    // The paths registered as a T, sorted.
    template <typename T>
    static std::vector<std::string> Paths() {
        return PathsOf(typeid(T));
    }

    // Builds a copy of the template registered under `path` below `parent` (the scene root when null).
    // A missing template is logged and answers null.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

    // Forgets every asset (also done by ProcessState::ResetAll).
    static void Clear();

private:
    static void Put(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
    static std::shared_ptr<void> Get(std::type_index type, const std::string& path);
    static std::vector<std::string> PathsOf(std::type_index type);
};

// Copies the template registered under `path`; see Resources::Instantiate.
GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);

}  // namespace engine
