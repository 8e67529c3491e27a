#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

/// How one kind of resource is read from a file. Each loadable type specialises this next to its own
/// declaration (ModelData.h, SoundData.h, Pictures.h, ...). A loader reports its own failures through
/// Log and returns null; it never throws.
template <class T>
struct ResourceLoader;

/// Resource paths: a name such as "tables/zombies.json" or "models/zombie.glb" is looked up in a search
/// path of folders, first match wins. The defaults are the shipped `assets/` folder (hand-written data)
/// and the build's `generated/` folder (artgen output); the journey runner lays a fixture folder in
/// front of them with `--assets`.
///
/// A name that is absolute or holds a ".." component is refused and logged, so data can never reach
/// outside the roots. Loading is cached by type and name: the same name gives the same shared object
/// every time, failures included (they are logged once).
class Resources {
public:
    static void SetSearchPath(std::vector<std::filesystem::path> roots);
    /// Puts a folder in front of the search path (the `--assets` overlay). Clears the cache.
    static void AddOverlay(std::filesystem::path root);
    static const std::vector<std::filesystem::path>& SearchPath();
    /// The repository's `assets/` and the build's `generated/`, found from the running executable
    /// (`<build>/bin/program`): the build folder is the executable's parent's parent, and `assets/` is
    /// looked for in the build folder's ancestors.
    static void UseDefaultRoots();

    /// True when the name is relative and holds no "..": the only names Resolve will look up.
    static bool IsSafeName(std::string_view name);
    /// The file the name stands for, or nothing (refusals and misses are logged).
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
    /// Resolve without logging a miss (a refusal is still logged): for optional files.
    static std::optional<std::filesystem::path> Find(std::string_view name);

    /// The shared object loaded from `name`, or null when it is missing or malformed.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return Cached<T>(name, {},
                         [](const std::filesystem::path& file) { return ResourceLoader<T>::Load(file); });
    }
    /// Caches what `load` makes of the file under (type, name, variant); a variant tells apart several
    /// objects made from one file (an SVG rasterised at two sizes).
    template <class T, class F>
    static std::shared_ptr<T> Cached(std::string_view name, std::string_view variant, F&& load) {
        if (auto* hit = Lookup(typeid(T), name, variant)) {
            return std::static_pointer_cast<T>(*hit);
        }
        std::shared_ptr<T> loaded;
        if (auto file = Resolve(name)) {
            loaded = load(*file);
        }
        Store(typeid(T), name, variant, std::const_pointer_cast<std::remove_const_t<T>>(loaded));
        return loaded;
    }

    /// Forgets every cached object (holders keep theirs).
    static void ClearCache();

private:
    static std::shared_ptr<void>* Lookup(std::type_index type, std::string_view name,
                                         std::string_view variant);
    static void Store(std::type_index type, std::string_view name, std::string_view variant,
                      std::shared_ptr<void> object);
};

} // namespace engine
