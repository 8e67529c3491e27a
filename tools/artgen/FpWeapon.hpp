#pragma once
#include "Model.hpp"
#include <functional>
#include <glm/mat3x3.hpp>
#include <map>

namespace artgen {

class FpClips;
struct FpRig;

// First-person weapons: the origin is the eye, the view looks along +Z, the player's right is −X. A
// weapon is described in its own frame (origin at the right hand's grip, +Z towards the muzzle, +Y up)
// and hangs from Hand_R; the arms are one skinned field whose hands are shaped round the weapon.

/// Where a hand closes and how: the fingers wrap a bar through `at` along `axis` (the index finger's
/// end of it), reaching round from `fingers`; weapon frame.
struct HandGrip {
    glm::vec3 at{0.0f};
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    glm::vec3 fingers{0.0f, 0.0f, 1.0f};
    float radius = 0.016f; ///< Metres: half the bar's thickness.
    bool trigger = false;  ///< The index lies along the frame, curled on a trigger, not round the bar.
    glm::vec3 thumb[2] = {{0.15f, -0.75f, 0.6f}, {0.1f, -0.3f, 0.95f}}; ///< Hand-local thumb directions.
};

/// A hand placed in the weapon frame: the wrist and the hand's axes (index side, back, fingers).
struct HandPlace {
    glm::vec3 wrist{0.0f};
    glm::mat3 frame{1.0f};
    HandGrip grip;
};

HandPlace PlaceHand(const HandGrip& grip, bool right);

/// The game draws the arms with their own camera, this many degrees tall (content::FirstPersonRig).
constexpr float kWeaponFieldOfView = 52.0f;

/// Where the battle's buttons sit on a 16:9 view, as tangents from its centre (u to the right, v up):
/// the weapon at rest keeps out of them and off the crosshair, so it always reads whole.
struct ScreenBox {
    float u0, v0, u1, v1;
    bool Holds(float u, float v) const { return u > u0 && u < u1 && v > v0 && v < v1; }
};
/// First aid, reload and fire at the bottom right; the four slots at the bottom left.
constexpr ScreenBox kHudBoxes[] = {{0.36f, -1.0f, 1.0f, -0.09f}, {-1.0f, -1.0f, -0.19f, -0.32f}};
/// Round the crosshair: the aim and what walks up to it stay open.
constexpr ScreenBox kCrosshairBox{-0.12f, -0.1f, 0.12f, 1.0f};

constexpr int kMaxParts = 6;

/// One pose of a weapon in the hands. Clips are sequences of these, eased between.
struct Hold {
    glm::vec3 offset{0.0f};      ///< Metres the grip moves, eye space.
    glm::vec3 turn{0.0f};        ///< Degrees about the grip: pitch (muzzle down +), yaw, roll.
    glm::vec3 part[kMaxParts]{}; ///< Each moving part's translation, in its parent's frame.
    float spin[kMaxParts]{};     ///< Each moving part's turn about its own axis, degrees.
    float leftAway = 0.0f;       ///< 0 on the weapon, 1 at `leftFree`.
    glm::vec3 leftFree{0.0f};    ///< Eye-space wrist offset from the free rest, while away.
    glm::vec3 leftTurn{0.0f};    ///< Degrees added to the free hand's turn.
    glm::vec3 leftShift{0.0f};   ///< Metres the left hand slides along the weapon from its grip.
};

struct HoldKey {
    float time;
    Hold hold;
};

/// A reload that swaps a whole loaded part (a battery, a rocket pack, a capacitor): the weapon tilts to
/// show it, the part comes loose, goes off with the left hand, and a fresh one comes back and seats.
struct PartSwap {
    int part;
    Hold tilt;       ///< The weapon turned to show the part.
    glm::vec3 loose; ///< The part's offset out of its seat.
    glm::vec3 gone;  ///< Its offset while away with the left hand, out of view.
    glm::vec3 back;  ///< Its offset as the fresh one comes back, nearly home.
    float handBack;  ///< How far the left hand is still off the weapon then, 0 to 1.
    /// Seconds: tilted, loose, gone, fetched, back, seated, and at rest again.
    float at[7];
    /// Seconds of the old part's release, the new one's seating and the reload's end.
    float out, in, done;
};

/// A moving piece of a weapon: a joint under the weapon's root that carries part of its mesh.
struct WeaponPart {
    std::string name;
    glm::vec3 pivot{0.0f};   ///< Weapon frame; the part turns about it.
    glm::vec3 axis{0, 0, 1}; ///< Axis of `Hold::spin`.
    bool onLeftHand = false; ///< Rides the left hand instead (a shell being loaded).
    int parent = -1;         ///< The part it hangs from (a second pistol's slide), or the root.
    bool loose = false;      ///< Out of sight at rest (a shell on its way in): not part of the weapon alone.
};

/// Shapes of a weapon in its own frame, each bound to the root (-1) or a part, in named mesh nodes.
class WeaponShapes {
public:
    void Box(int part, glm::vec3 centre, glm::vec3 half, glm::vec3 color, glm::quat turn = {1, 0, 0, 0});
    /// A prism of `sides` round the segment a→b: smooth flanks and flat caps.
    void Tube(int part, glm::vec3 a, glm::vec3 b, float ra, float rb, glm::vec3 color, int sides = 10);
    void Node(const std::string& name) { current = name; }
    /// Where the shapes that follow go: moved by `offset`, the root's shapes onto part `root` and every
    /// part's onto the part `shift` places later (a second copy of a weapon on parts of its own).
    void Place(glm::vec3 offset, int root = -1, int shift = 0) {
        placeOffset = offset;
        placeRoot = root;
        placeShift = shift;
    }

    std::map<std::string, Mesh> meshes;
    std::vector<std::string> order;

private:
    Mesh& Target();
    int Bone(int part) const { return 1 + (part < 0 ? placeRoot : part + placeShift); }
    std::string current = "Weapon";
    glm::vec3 placeOffset{0.0f};
    int placeRoot = -1, placeShift = 0;
};

struct WeaponDef {
    std::string file; ///< "rifle": fp_arms_rifle.glb and rifle.glb.
    std::string root; ///< The weapon's joint and main mesh: "Rifle".
    std::vector<WeaponPart> parts;
    glm::vec3 grip{-0.115f, -0.105f, 0.37f}; ///< Eye-space place of the weapon's origin at rest.
    glm::vec3 present{-4.0f, 20.0f, -6.0f};  ///< Degrees every hold adds, turning the flank to the eye.
    glm::vec3 muzzle{0.0f};                  ///< Weapon frame; a `Muzzle` joint marks where shots leave.
    HandGrip right, left;
    int leftPart = -1;           ///< The left hand rides this part (a pump), or the root.
    bool leftFreeAtRest = false; ///< The left hand never holds the weapon (one-handed).
    std::function<void(WeaponShapes&)> shapes;
    std::function<void(FpClips&)> clips;
    float roughness = 0.45f, metallic = 0.5f;
    /// Degrees about the upright the shop's picture sees the weapon from: side on (-90) unless its outline
    /// lies in another plane.
    float pictureYaw = -90.0f;
};

/// Builds clips from holds for one weapon's rig.
class FpClips {
public:
    FpClips(const WeaponDef& def, const FpRig& rig);
    Clip Keyed(const std::string& name, const std::vector<HoldKey>& keys, float fps = 60.0f) const;
    Clip Sampled(const std::string& name, float length, const std::function<Hold(float)>& hold,
                 float fps = 30.0f) const;
    void Add(Clip clip, std::vector<ClipEvent> events = {});
    /// The clips every weapon shares: a breathing idle, raise and lower, ending on their events.
    void AddCommon(const Hold& ready = {});
    /// "Armature_Reload" as the swap of a whole part, from and back to `ready`, with its three events.
    void AddPartSwap(const Hold& ready, const PartSwap& swap);
    /// The lowered hold, out of view below.
    static Hold Lowered();

    std::vector<Clip> clips;

private:
    const WeaponDef& def;
    const FpRig& rig;
};

/// One arm in the bind pose, eye space; the hand is placed relative to `origin`.
struct ArmBind {
    glm::vec3 shoulder, elbow, wrist, origin;
    HandPlace hand;
    int bone; ///< The arm's first joint; forearm and hand follow it.
};

Mesh ArmsMesh(const std::vector<ArmBind>& arms);

Model BuildFpArms(const WeaponDef& def);
Model BuildWeaponAlone(const WeaponDef& def);

WeaponDef PistolDef();
WeaponDef CrowbarDef();
WeaponDef RifleDef();
WeaponDef ShotgunDef();
WeaponDef LauncherDef();
WeaponDef MinigunDef();
WeaponDef DualPistolsDef();
WeaponDef FlamethrowerDef();
WeaponDef ChainsawDef();
WeaponDef LightningGunDef();
WeaponDef ChargeGunDef();
WeaponDef MultiLauncherDef();
WeaponDef GasCanDef();
WeaponDef SawLauncherDef();
WeaponDef FireworkLauncherDef();
WeaponDef ShurikensDef();
WeaponDef BladeDef();
/// Every weapon of the rack, in the order of their ids.
std::vector<WeaponDef (*)()> AllWeaponDefs();
/// The long guns' hold: a pistol grip at the origin and a fore-grip `foreZ` metres ahead.
void HoldByGrips(WeaponDef& d, float foreZ);
/// The left hand cupped over the upper left of the weapon's body `z` metres ahead of the grip, its
/// fingers over the top: seen from behind and above, a hand under a bulky body would be hidden by
/// the body itself. The body's top and breadth there are read off the weapon's own shapes.
void HoldOverTheTop(WeaponDef& d, float z);
/// The pistol grip, trigger and fore-grip that go with `HoldByGrips`.
void GripShapes(WeaponShapes& s, float foreZ, glm::vec3 color);
/// A pose of the weapon moved and turned, its parts at rest.
Hold Kicked(glm::vec3 offset, glm::vec3 turn);
/// The pistol's shapes, for every weapon that carries one.
void PistolShapes(WeaponShapes& s);
Model RocketModel();
Model SawBladeModel();
Model FireworkModel();
Model ShurikenModel();
/// The thrown can: the gas can's shapes, centred.
Model GasCanModel();
/// Three blades of a star round `centre` in the plane normal to `axis`, for the thrown star and the hands.
void StarShapes(WeaponShapes& s, int part, glm::vec3 centre, glm::vec3 axis, float radius);
/// The jerrycan, its handle at the origin.
void CanShapes(WeaponShapes& s, int part, glm::vec3 at);

glm::vec3 Lin(glm::vec3 c);

} // namespace artgen
