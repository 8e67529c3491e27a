/*
 * Runs the frame loop and owns the scenes, prefab builders and queues behind it. Step drives each
 * frame in a fixed order, calling phase handlers and component hooks through WorldAccess, which
 * keeps the sorted list of running components. Scene and prefab builders run inside a BuildScope,
 * which holds back activation until the outermost scope closes; then OnCreated and OnEnabled run,
 * and OnStart follows in RunStarts. Destruction is marked at once but normally carried out late in
 * Step, while unloading a scene deletes its objects directly. The state is shared through the
 * single World, so hooks may re-enter most of this code, and the lists are arranged around that.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/WorldAccess.h"

#include <algorithm>
#include <map>

namespace engine {

struct WorldImpl {
    struct Handler {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> call;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    // For an unload request the mode is not used.
    struct SceneRequest {
        int index;
        bool unload;
        LoadMode mode;
        std::function<void()> done;
    };
    struct PrefabRequest {
        std::string path;
        Ref<Transform> parent;
        // Tells a request made without a parent from one whose parent has since died; both have an
        // empty reference by the time they are processed.
        bool hasParent;
        std::function<void(GameObject*)> done;
    };

    std::vector<Handler> handlers;
    int lastHandler = 0;
    std::map<int, SceneEntry> sceneRegistry;
    std::vector<std::unique_ptr<Scene>> scenes;
    // The scene that new objects join while a builder runs; null outside builds, when the active
    // scene is used. It does not own the scene.
    Scene* buildTarget = nullptr;
    // The transparent comparator allows lookup by string_view without building a string.
    std::map<std::string, PrefabBuilder, std::less<>> prefabs;
    std::vector<SceneRequest> sceneRequests;
    std::vector<PrefabRequest> prefabRequests;

    // Components whose OnEnabled has run, ordered by (class order, creation sequence). Entries of
    // components that leave while the list is walked become null and are swept afterwards.
    std::vector<Component*> running;
    // Components enabled during a walk, held here until SweepRunning merges them into the sorted
    // list.
    std::vector<Component*> joining;
    // The number of walks in progress, since a hook can start another one. The running list
    // changes size only at 0.
    int walking = 0;
    // The last number handed out. The first is 1, because 0 on a component means it has none yet.
    std::uint64_t sequence = 0;

    // Weak references, because a component can be deleted between being enabled and its first
    // start.
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> pendingActivation;
    // Game time not yet consumed by fixed steps, carried from frame to frame.
    double fixedAccumulator = 0;
};

namespace {

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}

constexpr int MaxFixedStepsPerFrame = 5; // beyond this the simulation slows down instead of spiralling

} // namespace

// ---------------------------------------------------------------------------------------------------------
// World

World::World() : impl_(std::make_unique<WorldImpl>()) {
    // This scene comes first in the list, so the destructor, which removes from the back, deletes
    // the kept objects last.
    impl_->scenes.push_back(std::make_unique<Scene>(-1, "KeptAcrossLoads"));
}

World::~World() {
    impl_->running.clear();
    impl_->joining.clear();
    // Scenes go in reverse order of loading.
    while (!impl_->scenes.empty()) {
        impl_->scenes.pop_back();
    }
}

World& World::Get() {
    if (!Instance()) {
        Instance().reset(new World());
    }
    return *Instance();
}

// Routines are dropped first, while the components that own them still exist.
void World::Reset() {
    Routines::Clear();
    Instance().reset();
    Time::Reset();
}

// Contains a throwing hook: the error is logged under the component's type and hook name, and the
// caller carries on with the next component.
void World::Guard(const Component& component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(std::string(component.TypeName()) + "." + hook, error.what());
    } catch (...) {
        Log::Exception(std::string(component.TypeName()) + "." + hook, "unknown exception");
    }
}

// The order is a contract for components. Starts run before fixed steps and updates, so OnStart
// precedes a component's first OnUpdate; routines resume after OnUpdate; OnLateUpdate sees the
// results of the animation handlers. Destruction follows the end-of-frame routines, so objects
// destroyed during the frame still exist while it is drawn.
void World::Step(double realNow) {
    Time::BeginFrame(realNow, maxFrameDelta);
    WorldAccess::RunHandlers(FramePhase::Input);
    WorldAccess::ProcessSceneRequests();
    WorldAccess::RunHandlers(FramePhase::SceneLoads);
    WorldAccess::RunStarts();
    WorldAccess::FixedSteps();
    WorldAccess::ForRunning("OnUpdate", [](Component& c) { c.OnUpdate(); });
    Routines::StepAll(false);
    WorldAccess::RunHandlers(FramePhase::Update);
    WorldAccess::RunHandlers(FramePhase::Animation);
    WorldAccess::ForRunning("OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });
    WorldAccess::RunHandlers(FramePhase::LateUpdate);
    WorldAccess::RunHandlers(FramePhase::Render);
    Routines::StepAll(true);
    WorldAccess::ProcessDestroys();
    WorldAccess::RunHandlers(FramePhase::EndOfFrame);
}

int World::AddPhaseHandler(FramePhase phase, std::function<void()> handler, int order) {
    int id = ++impl_->lastHandler;
    auto& handlers = impl_->handlers;
    // Keeps the list sorted by phase, then order. upper_bound places a new handler after its
    // equals, so handlers with orders 0, 0 and 10 in one phase keep their order of registration
    // within the 0s.
    auto at = std::upper_bound(handlers.begin(), handlers.end(), std::make_pair(phase, order),
                               [](const std::pair<FramePhase, int>& key, const WorldImpl::Handler& h) {
                                   return key.first != h.phase ? key.first < h.phase : key.second < h.order;
                               });
    handlers.insert(at, {id, phase, order, std::move(handler)});
    return id;
}

void World::RemovePhaseHandler(int id) {
    for (auto& handler : impl_->handlers) {
        if (handler.id == id) {
            handler.call = nullptr; // swept lazily: the list may be being walked
        }
    }
}

void World::RegisterScene(int index, std::string name, SceneBuilder builder) {
    impl_->sceneRegistry[index] = {std::move(name), std::move(builder)};
}

bool World::HasScene(int index) const {
    return impl_->sceneRegistry.contains(index);
}

// Only queues the request; the scene is built when ProcessSceneRequests runs in Step. LoadScene
// below builds before it returns.
void World::LoadSceneAsync(int index, LoadMode mode, std::function<void()> onLoaded) {
    impl_->sceneRequests.push_back({index, false, mode, std::move(onLoaded)});
}

Scene& World::LoadScene(int index, LoadMode mode) {
    return WorldAccess::BuildScene(index, mode);
}

void World::UnloadSceneAsync(int index, std::function<void()> onUnloaded) {
    impl_->sceneRequests.push_back({index, true, LoadMode::Additive, std::move(onUnloaded)});
}

Scene* World::FindScene(int index) const {
    for (auto& scene : impl_->scenes) {
        if (scene->Index() == index) {
            return scene.get();
        }
    }
    return nullptr;
}

// Returns a separate list, so a caller such as BuildScene can unload scenes while going through
// it. The scene with index -1 is included.
std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (auto& scene : impl_->scenes) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

// Without a chosen active scene, the earliest loaded one other than -1 serves. The untitled scene
// is not stored as active, so later calls find it through the loop, and the next scene built
// becomes the active one.
Scene& World::ActiveScene() {
    if (activeScene_ != nullptr) {
        return *activeScene_;
    }
    for (auto& scene : impl_->scenes) {
        if (scene->Index() != -1) {
            return *scene;
        }
    }
    // Objects made before any scene (tests, boot) live in an untitled scene.
    impl_->scenes.push_back(std::make_unique<Scene>(-2, "Untitled"));
    return *impl_->scenes.back();
}

// Moves the whole hierarchy, since only roots are owned by a scene: passing a child keeps its root
// and siblings too. No hooks run, as nothing changes its activity.
void World::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    Scene& kept = *FindScene(-1);
    if (root->scene_ == &kept) {
        return;
    }
    auto& from = root->scene_->roots_;
    auto found = std::find_if(from.begin(), from.end(), [&](const auto& r) { return r.get() == root; });
    kept.roots_.push_back(std::move(*found));
    from.erase(found);
    root->Visit(true, [&](const GameObject& o) {
        const_cast<GameObject&>(o).scene_ = &kept;
        return true;
    });
}

void World::RegisterPrefab(std::string path, PrefabBuilder builder) {
    impl_->prefabs[std::move(path)] = std::move(builder);
}

bool World::HasPrefab(std::string_view path) const {
    return impl_->prefabs.find(path) != impl_->prefabs.end();
}

GameObject* World::Instantiate(std::string_view path, Transform* parent) {
    return WorldAccess::BuildPrefab(path, parent);
}

void World::InstantiateAsync(std::string path, Transform* parent, std::function<void(GameObject*)> onDone) {
    impl_->prefabRequests.push_back(
        {std::move(path), Ref<Transform>(parent), parent != nullptr, std::move(onDone)});
}

GameObject* World::FindObject(std::string_view objectName, bool includeInactive) const {
    GameObject* found = nullptr;
    for (auto& scene : impl_->scenes) {
        for (auto& root : scene->roots_) {
            root->Visit(includeInactive, [&](const GameObject& object) {
                // The loops over scenes and roots go on after a hit, so the null test is what
                // keeps the first match.
                if (found == nullptr && object.name == objectName && !object.IsDestroying()) {
                    found = const_cast<GameObject*>(&object);
                }
                return found == nullptr;
            });
        }
    }
    return found;
}

// The visitor runs inside loops over the live lists, so it must not add or remove scenes, roots or
// components. Queueing a destroy is fine, as that only sets marks until later.
void World::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (auto& scene : impl_->scenes) {
        for (auto& root : scene->roots_) {
            root->Visit(includeInactive, [&](const GameObject& object) {
                for (auto& component : object.components_) {
                    if (!component->destroying_) {
                        visit(*component);
                    }
                }
                return true;
            });
        }
    }
}

// Goes through ForRunning, so components that have not started yet do not hear of it.
void World::SendApplicationPause(bool paused) {
    WorldAccess::ForRunning("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendQuit() {
    WorldAccess::ForRunning("OnQuit", [](Component& c) { c.OnQuit(); });
}

World::BuildScope::BuildScope() {
    ++World::Get().impl_->buildDepth;
}

// Only the outermost scope activates. A prefab built inside a scene builder takes the depth from 1
// to 2 and back to 1, and its objects wait until the scene's own scope brings it to 0. Hooks
// therefore first run when the whole build is in place.
World::BuildScope::~BuildScope() {
    WorldImpl& state = *World::Get().impl_;
    if (--state.buildDepth > 0) {
        return;
    }
    // Activation may build more (a component that instantiates a prefab in OnCreated): loop until settled.
    while (!state.pendingActivation.empty()) {
        // The batch is taken out first, because a hook that builds something opens and closes its
        // own scope, which runs this loop again on the same member.
        auto pending = std::move(state.pendingActivation);
        state.pendingActivation.clear();
        for (auto& object : pending) {
            if (object && object->ActiveInHierarchy()) {
                WorldAccess::Activate(*object);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// WorldAccess: activation and the frame lists

WorldImpl& WorldAccess::State() {
    return *World::Get().impl_;
}

// Both keys must stay fixed while a component is in the running list, since the binary searches
// depend on them. The sequence number breaks ties, so no two joined components compare equal.
bool WorldAccess::RunsBefore(const Component* a, const Component* b) {
    if (a->order_ != b->order_) {
        return a->order_ < b->order_;
    }
    return a->sequence_ < b->sequence_;
}

// The sequence number is given once and kept, so a component that is disabled and enabled again
// returns to its old place: number 2 goes back between 1 and 3 of the same order. During a walk it
// waits in joining, because an insertion would shift the indices the walk uses.
void WorldAccess::Join(Component& component) {
    WorldImpl& state = State();
    if (component.sequence_ == 0) {
        component.sequence_ = ++state.sequence;
    }
    if (state.walking > 0) {
        state.joining.push_back(&component);
        return;
    }
    auto at = std::upper_bound(state.running.begin(), state.running.end(), &component, RunsBefore);
    state.running.insert(at, &component);
}

void WorldAccess::Leave(Component& component) {
    WorldImpl& state = State();
    // Covers a component enabled and disabled within the same walk; without this the sweep would
    // add it to the list although it is disabled.
    std::replace(state.joining.begin(), state.joining.end(), &component, static_cast<Component*>(nullptr));
    // While a hook walks the list, entries that left earlier are null and the list cannot be searched
    // by order (deactivating an object from its own update disables several components at once).
    auto at = state.walking > 0
                  ? std::find(state.running.begin(), state.running.end(), &component)
                  : std::lower_bound(state.running.begin(), state.running.end(), &component, RunsBefore);
    if (at == state.running.end() || *at != &component) {
        at = std::find(state.running.begin(), state.running.end(), &component);
    }
    if (at == state.running.end()) {
        return;
    }
    if (state.walking > 0) {
        *at = nullptr;
    } else {
        state.running.erase(at);
    }
}

// Runs only after the last walk has ended. Nulls go first, because RunsBefore dereferences the
// entries it compares.
void WorldAccess::SweepRunning() {
    WorldImpl& state = State();
    std::erase(state.running, nullptr);
    auto joining = std::move(state.joining);
    state.joining.clear();
    for (Component* component : joining) {
        if (component != nullptr) {
            auto at = std::upper_bound(state.running.begin(), state.running.end(), component, RunsBefore);
            state.running.insert(at, component);
        }
    }
}

template <class Hook>
void WorldAccess::ForRunning(const char* name, Hook hook) {
    WorldImpl& state = State();
    ++state.walking;
    // The list keeps its length during a walk, as Join and Leave hold back insertions and
    // removals. An entry can turn null at any step, so each one is read afresh.
    for (std::size_t i = 0; i < state.running.size(); ++i) {
        Component* component = state.running[i];
        if (component == nullptr || !component->started_ || component->destroying_) {
            continue;
        }
        try {
            hook(*component);
        } catch (const std::exception& error) {
            Log::Exception(std::string(component->TypeName()) + "." + name, error.what());
        } catch (...) {
            Log::Exception(std::string(component->TypeName()) + "." + name, "unknown exception");
        }
    }
    // An inner walk leaves the nulls in place, since the outer one still counts on its index.
    if (--state.walking == 0) {
        SweepRunning();
    }
}

// Takes a snapshot, so hooks may change the hierarchy while the caller works through it. The
// Transform is left out and so gets neither OnCreated nor OnEnabled from Activate.
void WorldAccess::CollectSubtree(GameObject& root, std::vector<Component*>& out) {
    root.Visit(false, [&](const GameObject& object) {
        for (auto& component : object.components_) {
            if (component.get() != object.transform_ && !component->destroying_) {
                out.push_back(component.get());
            }
        }
        return true;
    });
}

// Works in two passes, so that each component in the subtree has had OnCreated before the first
// OnEnabled. Calling it twice for the same object does no harm: created_ and enabledHookRan_ stop
// the hooks from repeating.
void WorldAccess::Activate(GameObject& root) {
    std::vector<Component*> components;
    CollectSubtree(root, components);
    for (Component* component : components) {
        if (!component->created_) {
            // Set before the call, so a nested activation started by OnCreated does not run it
            // again.
            component->created_ = true;
            World::Guard(*component, "OnCreated", [&] { component->OnCreated(); });
        }
    }
    for (Component* component : components) {
        // Checked again here, because an OnCreated in the first pass may have disabled, destroyed
        // or deactivated this component.
        if (component->enabled_ && !component->destroying_ && component->owner_->ActiveInHierarchy()) {
            Enable(*component);
        }
    }
}

void WorldAccess::Deactivate(GameObject& root) {
    // The root is already inactive, so walk its subtree as if it were not.
    std::vector<Component*> components;
    root.Visit(true, [&](const GameObject& object) {
        for (auto& component : object.components_) {
            if (component->enabledHookRan_) {
                components.push_back(component.get());
            }
        }
        return true;
    });
    for (Component* component : components) {
        Disable(*component);
        // Disable does not stop routines by itself, so it is done here.
        Routines::StopAllOf(component);
    }
}

void WorldAccess::Enable(Component& component) {
    if (component.enabledHookRan_ || Building()) {
        // During a build the owner is queued instead, and Activate comes back here once the scope
        // has closed.
        if (Building()) {
            DeferActivation(*component.owner_);
        }
        return;
    }
    // Set before the hook, so an OnEnabled that disables its own component gets a matching
    // OnDisabled. The start queue may then hold the component twice after it is enabled again;
    // RunStarts ignores the second entry through started_.
    component.enabledHookRan_ = true;
    Join(component);
    if (!component.started_) {
        State().startQueue.emplace_back(&component);
    }
    World::Guard(component, "OnEnabled", [&] { component.OnEnabled(); });
}

void WorldAccess::Disable(Component& component) {
    if (!component.enabledHookRan_) {
        return;
    }
    // Cleared before the hook, so a nested call returns early and each OnEnabled is paired with
    // one OnDisabled.
    component.enabledHookRan_ = false;
    Leave(component);
    World::Guard(component, "OnDisabled", [&] { component.OnDisabled(); });
}

bool WorldAccess::Building() {
    return State().buildDepth > 0;
}

void WorldAccess::DeferActivation(GameObject& object) {
    State().pendingActivation.emplace_back(&object);
}

Scene& WorldAccess::CreationScene() {
    WorldImpl& state = State();
    return state.buildTarget != nullptr ? *state.buildTarget : World::Get().ActiveScene();
}

// Marks the whole subtree at once, so walks and searches skip it for the rest of the frame, while
// the memory stays valid until DestroyNow. A second call for the same object returns early.
void WorldAccess::QueueDestroy(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    object.Visit(true, [](const GameObject& o) {
        auto& mutableObject = const_cast<GameObject&>(o);
        mutableObject.destroying_ = true;
        for (auto& component : mutableObject.components_) {
            component->destroying_ = true;
        }
        return true;
    });
    State().destroyQueue.emplace_back(&object);
}

void WorldAccess::QueueDestroy(Component& component) {
    // An object keeps its Transform for life, so a request to destroy it alone is ignored.
    if (component.destroying_ || &component == component.owner_->transform_) {
        return;
    }
    component.destroying_ = true;
    State().componentDestroyQueue.emplace_back(&component);
}

void WorldAccess::RunStarts() {
    WorldImpl& state = State();
    // The queue is taken out, so a component enabled by another's OnStart waits for the next
    // frame; ForRunning skips it until then.
    auto queue = std::move(state.startQueue);
    state.startQueue.clear();
    for (auto& component : queue) {
        // A component disabled before its first frame is queued again when it is next enabled.
        if (component && !component->started_ && component->enabledHookRan_ && !component->destroying_) {
            // Set before the call, so an OnStart that throws is not retried and the component
            // still receives updates.
            component->started_ = true;
            World::Guard(*component, "OnStart", [&] { component->OnStart(); });
        }
    }
}

void WorldAccess::FixedSteps() {
    WorldImpl& state = State();
    state.fixedAccumulator += Time::Delta();
    int steps = 0;
    while (state.fixedAccumulator >= Time::FixedDelta() && Time::FixedDelta() > 0) {
        state.fixedAccumulator -= Time::FixedDelta();
        // Reached on the sixth pass: a frame of 0.13 at a fixed delta of 0.02 runs five steps and
        // drops the rest, so the backlog does not grow into later frames.
        if (steps++ == MaxFixedStepsPerFrame) {
            state.fixedAccumulator = 0;
            break;
        }
        Time::EnterFixedStep();
        RunHandlers(FramePhase::BeforeFixed);
        ForRunning("OnFixedUpdate", [](Component& c) { c.OnFixedUpdate(); });
        RunHandlers(FramePhase::FixedStep);
        Time::LeaveFixedStep();
    }
}

void WorldAccess::RunHandlers(FramePhase phase) {
    auto& handlers = State().handlers;
    // By index: a handler may add handlers; those wait for the phase's next run.
    std::size_t count = handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (handlers[i].phase != phase || !handlers[i].call) {
            continue;
        }
        // A copy, because the handler may remove itself or add others, which would clear or move
        // the stored function while it runs.
        auto call = handlers[i].call;
        try {
            call();
        } catch (const std::exception& error) {
            Log::Exception("frame handler", error.what());
        }
    }
    std::erase_if(handlers, [](const WorldImpl::Handler& handler) { return !handler.call; });
}

void WorldAccess::DestroyNow(GameObject& object) {
    if (object.ActiveInHierarchy()) {
        bool wasActive = object.activeSelf_;
        // Switched off for the duration, so OnDisabled hooks see the object as inactive, then put
        // back.
        object.activeSelf_ = false;
        Deactivate(object);
        object.activeSelf_ = wasActive;
    }
    // By now the whole subtree has had OnDisabled. Only components that had OnCreated get
    // OnDestroyed, and clearing the flag first keeps it to one call.
    object.Visit(true, [](const GameObject& o) {
        for (auto& component : o.components_) {
            Routines::StopAllOf(component.get());
            if (component->created_) {
                component->created_ = false;
                World::Guard(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
            }
        }
        return true;
    });
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == &object; });
    if (found != siblings.end()) {
        auto owned = std::move(*found); // deleted at the end of this scope, after leaving the list
        siblings.erase(found);
    }
}

// Components go before objects, so one queued on its own is already gone from its owner's list
// when that owner is destroyed. Each round takes the queues out, and whatever the hooks add is
// handled in the next round; after 16 rounds the rest stays queued for the next call.
void WorldAccess::ProcessDestroys() {
    WorldImpl& state = State();
    // OnDestroyed may destroy more; bounded so that a pathological chain cannot hang the frame.
    for (int round = 0; round < 16; ++round) {
        if (state.destroyQueue.empty() && state.componentDestroyQueue.empty()) {
            return;
        }
        auto components = std::move(state.componentDestroyQueue);
        state.componentDestroyQueue.clear();
        for (auto& component : components) {
            if (!component) {
                continue;
            }
            Disable(*component);
            if (component->created_) {
                World::Guard(*component, "OnDestroyed", [&] { component->OnDestroyed(); });
            }
            auto& list = component->owner_->components_;
            std::erase_if(list, [&](const auto& c) { return c.get() == component.Get(); });
        }
        auto objects = std::move(state.destroyQueue);
        state.destroyQueue.clear();
        for (auto& object : objects) {
            // A descendant of an object destroyed in this pass goes with it.
            bool ancestorGoes = false;
            // With a child and its parent both queued, the child is skipped here and deleted with
            // the parent. If the parent came first, the child's reference is already empty.
            for (GameObject* up = object ? object->parent_ : nullptr; up != nullptr; up = up->parent_) {
                ancestorGoes = ancestorGoes || up->destroying_;
            }
            if (object && !ancestorGoes) {
                DestroyNow(*object);
            }
        }
    }
}

// In single mode the old scenes are gone before the builder runs. An unknown index is logged and
// still yields an empty scene, so the returned reference is valid. If the builder throws, what it
// had built stays and is activated.
Scene& WorldAccess::BuildScene(int index, LoadMode mode) {
    WorldImpl& state = State();
    World& world = World::Get();
    if (mode == LoadMode::Single) {
        for (Scene* scene : world.LoadedScenes()) {
            if (scene->Index() != -1) {
                UnloadNow(*scene);
            }
        }
    }
    auto entry = state.sceneRegistry.find(index);
    std::string name = entry != state.sceneRegistry.end() ? entry->second.name : "Missing";
    state.scenes.push_back(std::make_unique<Scene>(index, name));
    Scene& scene = *state.scenes.back();
    if (entry == state.sceneRegistry.end()) {
        Log::Error("No scene has build index {}", index);
        return scene;
    }
    Scene* previousTarget = state.buildTarget;
    state.buildTarget = &scene;
    {
        World::BuildScope scope;
        try {
            entry->second.builder();
        } catch (const std::exception& error) {
            Log::Exception("Scene " + name, error.what());
        }
        // Restored before the scope closes, so objects created by activation hooks do not follow
        // this build's target.
        state.buildTarget = previousTarget;
    }
    if (mode == LoadMode::Single || world.activeScene_ == nullptr) {
        world.activeScene_ = &scene;
    }
    return scene;
}

// Does not wait for the end of the frame. QueueDestroy sets the marks that hooks can see, and
// DestroyNow removes the root from the list, which is what ends the loop. The queued reference is
// empty by the time ProcessDestroys meets it.
void WorldAccess::UnloadNow(Scene& scene) {
    WorldImpl& state = State();
    World& world = World::Get();
    while (!scene.roots_.empty()) {
        GameObject& root = *scene.roots_.back();
        QueueDestroy(root);
        DestroyNow(root);
    }
    if (world.activeScene_ == &scene) {
        // Cleared before the scene is deleted, so that ActiveScene falls back to another one
        // instead of returning a dangling reference.
        world.activeScene_ = nullptr;
    }
    std::erase_if(state.scenes, [&](const auto& s) { return s.get() == &scene; });
}

GameObject* WorldAccess::BuildPrefab(std::string_view path, Transform* parent) {
    WorldImpl& state = State();
    auto found = state.prefabs.find(path);
    if (found == state.prefabs.end()) {
        Log::Error("No prefab at path \"{}\"", path);
        return nullptr;
    }
    Scene* previousTarget = state.buildTarget;
    if (parent != nullptr) {
        // Objects are created straight in the parent's scene, so SetParent has no scene change to
        // spread.
        state.buildTarget = &parent->gameObject().scene();
    }
    GameObject* root = nullptr;
    {
        World::BuildScope scope;
        try {
            root = &found->second();
            if (parent != nullptr) {
                // The local pose set by the builder is kept and now counts from the parent.
                // Activation is deferred, as the scope is still open.
                root->transform().SetParent(parent, false);
            }
        } catch (const std::exception& error) {
            Log::Exception("Prefab " + std::string(path), error.what());
        }
        state.buildTarget = previousTarget;
    }
    return root;
}

void WorldAccess::ProcessSceneRequests() {
    WorldImpl& state = State();
    World& world = World::Get();
    // Both queues are taken out before use, so a request made by a callback or hook is not added
    // to a list being walked. A scene request made here waits for the next call.
    auto requests = std::move(state.sceneRequests);
    state.sceneRequests.clear();
    for (auto& request : requests) {
        if (request.unload) {
            if (Scene* scene = world.FindScene(request.index)) {
                UnloadNow(*scene);
            }
        } else {
            Scene& scene = BuildScene(request.index, request.mode);
            world.sceneLoaded.Emit(scene);
        }
        // Also runs for an unload whose scene was not loaded. For a load it comes after
        // sceneLoaded.
        if (request.done) {
            request.done();
        }
    }
    // Comes after the scene requests, so a prefab without a parent lands in the scene that is
    // active once those are done.
    auto prefabs = std::move(state.prefabRequests);
    state.prefabRequests.clear();
    for (auto& request : prefabs) {
        if (request.hasParent && !request.parent) {
            continue; // the parent went away while the copy was pending
        }
        GameObject* object = BuildPrefab(request.path, request.parent.Get());
        if (request.done) {
            // Receives null when the path is unknown or the builder threw.
            request.done(object);
        }
    }
}

} // namespace engine
