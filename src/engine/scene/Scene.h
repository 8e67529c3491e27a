#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: the owner of its root objects. Index -1 is the scene of objects kept across loads.
class Scene {
public:
    Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}
    ~Scene();

    int Index() const { return index_; }
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class GameObject;
    friend class World;
    friend struct WorldAccess;
    friend class Transform;

    int index_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
