/*
 * Maps resource names to files and keeps the loaded objects, all in one process-wide State. A
 * request first goes to Lookup; on a miss the Cached template resolves the name against the roots
 * in order, runs the loader and hands the result to Store. Changing the roots empties the cache,
 * since the same name may then stand for another file. Nothing here locks, so calls from several
 * threads need outside ordering.
 */
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"

#include <system_error>
#include <unordered_map>

namespace engine {

namespace {

struct State {
    std::vector<std::filesystem::path> roots;
    std::unordered_map<std::string, std::shared_ptr<void>> cache;
    std::string scratchKey; // reused so that a cache hit allocates nothing
};

// Built on first use, so it also works when called during static initialisation.
State& S() {
    static State state;
    return state;
}

// Joins type, name and variant with newlines, so "a" with variant "bc" differs from "ab" with "c".
// The result refers to the shared scratch string and is overwritten by the next call; use it at
// once.
const std::string& KeyOf(std::type_index type, std::string_view name, std::string_view variant) {
    std::string& key = S().scratchKey;
    key.assign(type.name());
    key.push_back('\n');
    key.append(name);
    key.push_back('\n');
    key.append(variant);
    return key;
}

std::filesystem::path ExecutableFolder() {
    // This link exists on Linux; elsewhere the read fails and the working directory stands in.
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

} // namespace

void Resources::SetSearchPath(std::vector<std::filesystem::path> roots) {
    S().roots = std::move(roots);
    ClearCache();
}

void Resources::AddOverlay(std::filesystem::path root) {
    S().roots.insert(S().roots.begin(), std::move(root));
    ClearCache();
}

const std::vector<std::filesystem::path>& Resources::SearchPath() {
    return S().roots;
}

void Resources::UseDefaultRoots() {
    std::filesystem::path build = ExecutableFolder().parent_path();
    std::vector<std::filesystem::path> roots;
    // An installed copy keeps its content beside the program's prefix, so it runs from any folder.
    std::filesystem::path installed = build / "share" / "grimhollow";
    std::error_code error;
    if (std::filesystem::is_directory(installed / "assets", error)) {
        SetSearchPath({installed / "assets", installed / "generated"});
        return;
    }
    // For /work/build/bin/program this tries /work/build/assets, then /work/assets, and stops at
    // the first hit. When none exists, only the generated folder is searched.
    for (auto folder = build; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets", error)) {
            roots.push_back(folder / "assets");
            break;
        }
        // The root folder is its own parent, so without this check the climb would never end.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    roots.push_back(build / "generated");
    SetSearchPath(std::move(roots));
}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    // Whole components are compared: "a/../b" is refused, "a..b" is allowed.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("resources: refused '{}': names must be relative and stay inside the resource folders",
                   name);
        return std::nullopt;
    }
    for (const auto& root : S().roots) {
        std::error_code error;
        auto candidate = root / name;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view name) {
    // Find already logs a refused name, so the miss is logged only for names that passed.
    bool safe = IsSafeName(name);
    auto found = Find(name);
    if (!found && safe) {
        Log::Error("resources: '{}' not found in any of {} resource folders", name, S().roots.size());
    }
    return found;
}

void Resources::ClearCache() {
    S().cache.clear();
}

std::shared_ptr<void>* Resources::Lookup(std::type_index type, std::string_view name,
                                         std::string_view variant) {
    auto found = S().cache.find(KeyOf(type, name, variant));
    // Null means never tried, whereas a pointer to an empty shared_ptr is a remembered failure.
    // The pointer is valid until the entry is removed, as by ClearCache.
    return found == S().cache.end() ? nullptr : &found->second;
}

void Resources::Store(std::type_index type, std::string_view name, std::string_view variant,
                      std::shared_ptr<void> object) {
    // The key is built afresh because the loader may itself have loaded resources and overwritten
    // the scratch string. The map stores its own copy.
    S().cache.insert_or_assign(KeyOf(type, name, variant), std::move(object));
}

} // namespace engine
