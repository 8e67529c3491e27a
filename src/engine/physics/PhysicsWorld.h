#pragma once

// Internal to the physics folder: the only header that includes Bullet.

#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Rigidbody;

/// A collider's shape, with the mesh arrays Bullet reads in place.
struct ShapeBuild {
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape; // last, so that it goes before the mesh it reads
};

/// A collider's presence in the world.
struct PhysicsBody {
    ShapeBuild build;
    std::unique_ptr<btRigidBody> body;
    btTransform lastPose; // before this step's move, for sweeping fast movers
    glm::vec3 scale{1};
    std::uint64_t transformVersion = 0;
    float sweepDistance = 0; // metres a step beyond which a move is swept, half the thinnest extent
    int layer = 0;
    int depth = 0; // ancestors of its Transform: parents are written back first
    bool dynamic = false;
    bool inWorld = false;
    bool movedFast = false;
    /// Added since the last step: where the game puts it before that step is where it starts, not a move.
    bool placing = true;
};

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

/// Owns the Bullet world, keeps colliders on their Transforms and turns contacts into hooks.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Re-reads the collider's body kind (static, kinematic, dynamic) and mass, keeping its Bullet body.
    void Configure(Collider& collider);
    void Rebuild(Collider& collider);
    void Step(float seconds);
    void RefreshAllPairs() { pairsDirty_ = true; }

    /// Whether two colliders may form a pair: their layers meet, and one is a trigger or dynamic.
    static bool Pairs(const Collider& a, const Collider& b);
    /// Whether a query with this mask and trigger choice sees the collider.
    static bool Sees(const Collider& collider, std::uint32_t layerMask, bool hitTriggers);

    btDiscreteDynamicsWorld& World() { return world_; }
    /// The collider's world pose, centre offset included; `scale` receives the object's world scale.
    static btTransform PoseOf(const Collider& collider, glm::vec3* scale = nullptr);

    int AddJoint(std::unique_ptr<btTypedConstraint> joint, Collider& a, Collider& b);
    void RemoveJoint(int id);
    bool HasJoint(int id) const;

private:
    PhysicsWorld();
    struct Pair {
        std::uint64_t idA, idB;
        Collider* a;
        Collider* b;
        btVector3 point, normalOnB;
        bool trigger;
        friend bool operator<(const Pair& x, const Pair& y) {
            return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
        }
    };
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        glm::vec3 point, normalOnB;
    };
    struct Joint {
        int id;
        std::unique_ptr<btTypedConstraint> constraint;
        Collider* a;
        Collider* b;
    };

    void Hook();
    void SyncToTransforms(float seconds);
    void WriteBackDynamic();
    void CollectContacts();
    void SweepFastMovers();
    void AddPair(Collider& a, Collider& b, const btVector3& point, const btVector3& normalOnB);
    void Diff();
    void Deliver();
    void Reinsert(PhysicsBody& body);
    /// A dynamic body's velocity before the step that found the contact; a kinematic one's last move.
    static glm::vec3 VelocityOf(const Collider& collider, const btRigidBody& body);
    void DropJointsOf(const Collider& collider);

    btDefaultCollisionConfiguration config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> rebuilds_, awake_;
    std::vector<std::pair<Collider*, btVector3>> sweepHits_;
    std::vector<Pair> pairs_, previous_;
    std::vector<Event> events_;
    std::vector<Joint> joints_;
    int lastJointId_ = 0;
    bool pairsDirty_ = false;
    bool hooked_ = false; // the step runs in the current World's FixedStep phase
};

} // namespace engine
