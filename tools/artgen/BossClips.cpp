/*
 * Builds the animation clips of a boss from a few key poses each. Small functions take a pose by
 * value and return a changed copy, so poses stack on the stance, and sinking the body into its
 * hole combines with any of them. Other functions set those poses at times in seconds, and one
 * helper samples each list into a clip and attaches its events. Event times are typed by hand
 * beside the clip, so moving a key means moving its events too. Clips that follow one another
 * share their joining pose, such as a pick-up that ends in the hold the throws start from.
 */
#include "Boss.hpp"
#include "ZombiePose.hpp"
#include <cmath>

namespace artgen {
namespace {

using Keys = std::vector<std::pair<float, ZPose>>;

constexpr float kHoleDepth = 1.3f;   ///< metres the body stands sunk in its hole: the chest shows
constexpr float kHiddenDepth = 3.2f; ///< metres down at which nothing of the body shows

/// The heavy, forward-leaning stance every boss clip starts from and returns to.
ZPose Stance(bool male) {
    // Fields not set here keep the defaults of ZPose. The poses below overwrite some fields and
    // add to others, so what they leave alone, such as the staggered feet, still comes from this
    // stance.
    ZPose z;
    z.hips = {0, -0.05f, 0};
    z.hipsRot = {8, 0, 0};
    z.spine = {male ? 9.0f : 5.0f, 0, 0};
    z.neck = {-4, 0, 0};
    z.head = {-8, 0, 0};
    for (int i = 0; i < 2; ++i) {
        z.arm[i] = {male ? 28.0f : 18.0f, male ? 14.0f : 6.0f, -10.0f, 30.0f, {10, 0, 0}};
        z.leg[i].knee = 10.0f;
        z.leg[i].foot = {i == 0 ? 0.03f : -0.03f, 0, i == 0 ? 0.08f : -0.06f};
    }
    return z;
}

ZPose Sunk(ZPose z, float depth) {
    // Depth goes on the root while the other poses move only the hips, so the two never overwrite
    // each other. A flinch at 1.3 m has root.y at -1.3 and hips.y at -0.05 - 0.05 = -0.10.
    z.root.y = -depth;
    return z;
}

// The last key's time is the clip's length, so the list must not be empty and its keys must stand
// in rising order of time.
Clip Make(const Rig& rig, const std::string& name, const Keys& keys, std::vector<ClipEvent> events = {}) {
    Clip c = rig.Sample(name, keys.back().first, [&](float t) { return Realise(rig, Timeline(keys, t)); },
                        {Root, Hips});
    c.events = std::move(events);
    return c;
}

ZPose Roar(ZPose z) {
    z.spine = {-14, 0, 0};
    z.neck = {-10, 0, 0};
    z.head = {-28, 0, 0};
    for (int i = 0; i < 2; ++i)
        z.arm[i] = {60.0f, 75.0f, 0.0f, 70.0f, {-20, 0, 0}};
    return z;
}

// The arms differ on purpose of effect: unequal values and a twisted spine keep the recoil from
// looking mirrored. Legs and root are untouched, so it works standing or sunk.
ZPose Flinch(ZPose z) {
    z.hips += glm::vec3(0, -0.05f, -0.08f);
    z.spine = {-16, 10, 5};
    z.head = {-30, 12, -10};
    z.arm[0] = {95.0f, 45.0f, 0.0f, 70.0f, {-30, 0, 0}};
    z.arm[1] = {70.0f, 50.0f, 0.0f, 80.0f, {-30, 0, 0}};
    return z;
}

/// Holding loads up at shoulder height, ready to throw.
ZPose Holding(ZPose z) {
    for (int i = 0; i < 2; ++i)
        z.arm[i] = {85.0f, 25.0f, 0.0f, 75.0f, {-20, 0, 0}};
    return z;
}

// Only the spine and the throwing arm change; the other arm keeps the pose it came with, which
// lets a two-throw clip leave a spent arm stretched out. Arm 0 is the left, and the spine's twist
// changes sign with the arm.
ZPose WindBack(ZPose z, int arm) {
    z.spine = {2, arm == 0 ? -25.0f : 25.0f, 0};
    z.arm[arm] = {150.0f, 40.0f, 0.0f, 95.0f, {-40, 0, 0}};
    return z;
}

// The spine's twist has the opposite sign to the wind-back, so for arm 0 it swings from -25 to 22
// between the two keys and carries the throw.
ZPose Release(ZPose z, int arm) {
    z.spine = {18, arm == 0 ? 22.0f : -22.0f, 0};
    z.arm[arm] = {105.0f, 5.0f, 0.0f, 10.0f, {30, 0, 0}};
    return z;
}

ZPose Crouch(ZPose z) {
    z.hips += glm::vec3(0, -0.32f, -0.05f);
    z.hipsRot = {28, 0, 0};
    z.spine = {18, 0, 0};
    for (int i = 0; i < 2; ++i)
        z.arm[i] = {-25.0f, 20.0f, 0.0f, 30.0f, {0, 0, 0}};
    return z;
}

// The hips rise by just 5 cm and the root stays put: the height of a leap is not in the clip.
ZPose Airborne(ZPose z) {
    z.hips += glm::vec3(0, 0.05f, 0);
    z.leg[0].foot = {0, 0.35f, 0.15f};
    z.leg[1].foot = {0, 0.25f, -0.1f};
    for (int i = 0; i < 2; ++i) {
        z.leg[i].pitch = 30.0f;
        z.arm[i] = {140.0f, 35.0f, 0.0f, 40.0f, {0, 0, 0}};
    }
    return z;
}

// First and last key are the same pose, so the 2.4 s loop closes without a jump. The depth lets
// one breathing motion serve both standing and in the hole.
Keys Idle(bool male, float depth) {
    ZPose a = Sunk(Stance(male), depth), b = a;
    b.hips.y -= 0.03f;
    b.spine.x += 3.0f;
    b.head = {-4, 8, 3};
    for (int i = 0; i < 2; ++i)
        b.arm[i].fwd += 5.0f;
    return {{0.0f, a}, {1.2f, b}, {2.4f, a}};
}

Keys Walk(bool male) {
    ZPose a = Stance(male), l = a, r = a;
    // A stomp in place: the tree moves the body, so the clip only lifts the feet in turn.
    l.leg[0].foot = {0.03f, 0.22f, 0.22f};
    // While one foot is up and forward the other slides back, and the arm opposite the lifted foot
    // swings forward.
    l.leg[1].foot = {-0.03f, 0, -0.18f};
    l.spine.y = 8.0f;
    l.arm[1].fwd += 25.0f;
    r.leg[1].foot = {-0.03f, 0.22f, 0.22f};
    r.leg[0].foot = {0.03f, 0, -0.18f};
    r.spine.y = -8.0f;
    r.arm[0].fwd += 25.0f;
    return {{0.0f, a}, {0.3f, l}, {0.6f, a}, {0.9f, r}, {1.2f, a}};
}

// The airborne pose is keyed twice, at 0.4 and 1.2 s, to hold it for 0.8 s between the push-off
// and the landing crouch.
Keys Jump(bool male) {
    ZPose a = Stance(male);
    return {{0.0f, a},           {0.25f, Crouch(a)}, {0.4f, Airborne(a)},
            {1.2f, Airborne(a)}, {1.3f, Crouch(a)},  {1.5f, a}};
}

// `at` is the moment of release and must be above 0.2, or the wind-back would come before the
// first key. With 0.42 the keys fall at 0, 0.22, 0.42 and 0.82 s.
Keys Throw1(bool male, int arm, float at) {
    ZPose a = Stance(male), hold = Holding(a);
    return {{0.0f, hold}, {at - 0.2f, WindBack(hold, arm)}, {at, Release(hold, arm)}, {at + 0.4f, a}};
}

Keys ThrowBoth(bool male) {
    ZPose a = Stance(male), hold = Holding(a);
    // The left arm has thrown while the right still holds its load. The second wind-up builds on
    // this pose; the second release builds on the bare stance, so the left arm drops to rest as
    // the right one throws.
    ZPose leftGone = Release(hold, 0);
    return {{0.0f, hold},          {0.22f, WindBack(hold, 0)},
            {0.42f, leftGone},     {0.7f, WindBack(leftGone, 1)},
            {0.9f, Release(a, 1)}, {1.5f, a}};
}

ZPose OverHead(ZPose z) {
    z.spine = {-12, 0, 0};
    for (int i = 0; i < 2; ++i)
        z.arm[i] = {170.0f, 20.0f, 0.0f, 60.0f, {-20, 0, 0}};
    return z;
}

ZPose Hurl(ZPose z) {
    z.spine = {30, 0, 0};
    for (int i = 0; i < 2; ++i)
        z.arm[i] = {95.0f, 15.0f, 0.0f, 10.0f, {30, 0, 0}};
    return z;
}

// `at` must be above 0.35 to keep the keys in order. With 0.6 the load is overhead at 0.25 s,
// leaves at 0.6 s and the clip ends at 1.2 s; with 1.2 those times are 0.85, 1.2 and 1.8 s.
Keys TwoHands(bool male, float depth, float at) {
    ZPose a = Sunk(Stance(male), depth);
    return {{0.0f, a}, {at - 0.35f, OverHead(a)}, {at, Hurl(a)}, {at + 0.6f, a}};
}

Keys PickUp(bool male) {
    ZPose a = Stance(male), bend = a;
    bend.hips += glm::vec3(0, -0.25f, -0.05f);
    bend.hipsRot = {35, 0, 0};
    bend.spine = {30, 0, 0};
    bend.head = {-25, 0, 0};
    for (int i = 0; i < 2; ++i)
        bend.arm[i] = {60.0f, 20.0f, 0.0f, 15.0f, {0, 0, 0}};
    return {{0.0f, a}, {0.35f, bend}, {0.9f, Holding(a)}};
}

/// The near blow: a slow wind-up the weak spot shows in, the strike, and the body's follow-through.
Keys Near(bool male, int arm) {
    // The stance is keyed at both 0 and 0.04 s, so the body is still at rest when the start event
    // fires. The strike is held from 0.55 to 0.95 s before the slow return.
    ZPose a = Stance(male), wind = a, strike = a;
    wind.spine = {-6, arm == 0 ? -35.0f : 35.0f, 0};
    wind.arm[arm] = {165.0f, 55.0f, 0.0f, 100.0f, {-40, 0, 0}};
    wind.head = {-20, 0, 0};
    strike.hips += glm::vec3(0, -0.12f, 0.15f);
    strike.spine = {28, arm == 0 ? 30.0f : -30.0f, 0};
    strike.arm[arm] = {80.0f, 0.0f, 0.0f, 5.0f, {30, 0, 0}};
    return {{0.0f, a}, {0.04f, a}, {0.45f, wind}, {0.55f, strike}, {0.95f, strike}, {1.6f, a}};
}

Keys Hit(bool male, float depth) {
    ZPose a = Sunk(Stance(male), depth);
    return {{0.0f, a}, {0.1f, Flinch(a)}, {0.45f, Flinch(a)}, {0.9f, a}};
}

Keys Dead(bool male) {
    ZPose a = Stance(male), knees = a, down = a;
    knees.hips = {0, -0.6f, 0.05f};
    knees.spine = {20, 0, 0};
    for (int i = 0; i < 2; ++i) {
        knees.leg[i].foot = {0, 0.06f, -0.55f};
        knees.leg[i].pitch = 60.0f;
    }
    // Starting from the kneeling pose keeps the folded legs and bent spine as the body pitches
    // forward. The pose is keyed at 1.4 and again at 2.0 s, so the corpse lies still at the end.
    down = knees;
    down.hips = {0, -1.0f, 0.5f};
    down.hipsRot = {82, 0, 0};
    down.head = {-15, 40, 0};
    for (int i = 0; i < 2; ++i)
        down.arm[i] = {150.0f, 40.0f, 0.0f, 20.0f, {0, 0, 0}};
    return {{0.0f, a}, {0.2f, Flinch(a)}, {0.8f, knees}, {1.4f, down}, {2.0f, down}};
}

Keys Rise(bool male) {
    // The body climbs 3.2 - 1.3 = 1.9 m in 1.2 s, arms stretched up, and arrives roaring. The last
    // key equals the first of the idle in the hole.
    ZPose a = Stance(male), low = Sunk(a, kHiddenDepth), up = Sunk(Roar(a), kHoleDepth);
    for (int i = 0; i < 2; ++i)
        low.arm[i] = {175.0f, 10.0f, 0.0f, 20.0f, {0, 0, 0}};
    return {{0.0f, low}, {1.2f, up}, {1.8f, Sunk(a, kHoleDepth)}};
}

Keys Sink(bool male, float from, float seconds) {
    ZPose a = Stance(male);
    return {{0.0f, Sunk(a, from)}, {seconds, Sunk(Flinch(a), kHiddenDepth)}};
}

// `length` must be above 0.7, since the roar is held from 0.3 s to 0.4 s before the end. A length
// of 2 holds it from 0.3 to 1.6 s.
Keys Scream(bool male, float depth, float length) {
    ZPose a = Sunk(Stance(male), depth);
    return {{0.0f, a}, {0.3f, Roar(a)}, {length - 0.4f, Roar(a)}, {length, a}};
}

Keys HurtScream(bool male) {
    ZPose a = Sunk(Stance(male), kHoleDepth);
    return {{0.0f, a}, {0.15f, Flinch(a)}, {0.7f, Flinch(a)}, {1.0f, Roar(a)}, {2.1f, Roar(a)}, {2.5f, a}};
}

Keys Land(bool male) {
    ZPose a = Stance(male), impact = Crouch(a);
    impact.arm[0] = impact.arm[1] = {40.0f, 50.0f, 0.0f, 40.0f, {0, 0, 0}};
    return {{0.0f, Airborne(a)}, {0.12f, impact}, {0.4f, impact}, {0.7f, a}};
}

// Ends in mid-air, in the very pose the landing clip starts with, so the flight can end in that
// clip without a jerk.
Keys LeapAtPlayer(bool male) {
    ZPose a = Stance(male);
    return {{0.0f, a}, {0.28f, Crouch(a)}, {0.4f, Airborne(a)}, {1.3f, Airborne(a)}};
}

Keys DeadInHole(bool male) {
    ZPose a = Stance(male);
    return {{0.0f, Sunk(a, kHoleDepth)},
            {0.3f, Sunk(Flinch(a), kHoleDepth)},
            {2.0f, Sunk(Flinch(a), kHiddenDepth)}};
}

} // namespace

// Appends to the clips already in the model. Clip and event names are plain strings, so the
// compiler won't notice when one no longer matches its listener.
void AddBossClips(Model& model, const Rig& rig, const BossKind& kind) {
    bool m = kind.male;
    auto& c = model.clips;
    c.push_back(Make(rig, "Idle", Idle(m, 0)));
    c.push_back(Make(rig, "Walk", Walk(m), {{0.3f, "OnWalkingEvent", 0}, {0.9f, "OnWalkingEvent", 0}}));
    c.push_back(Make(rig, "Jump", Jump(m), {{0.35f, "OnJumpingEvent", 0}, {1.3f, "OnJumpDownEvent", 0}}));
    c.push_back(Make(rig, "Scream", Scream(m, 0, 2.0f), {{0.3f, "OnScreamEvent", 0}}));
    c.push_back(
        Make(rig, "PickUp", PickUp(m), {{0.3f, "OnPickEvent", 0}, {0.45f, "OnAttack_StartEvent", 0}}));
    // Two equal keys a second apart: the second one is what gives this still clip its length.
    c.push_back(Make(rig, "Hold", {{0.0f, Holding(Stance(m))}, {1.0f, Holding(Stance(m))}}));
    c.push_back(Make(rig, "Throw1HandLeft", Throw1(m, 0, 0.42f),
                     {{0.38f, "OnThrowingEvent", 0},
                      {0.42f, "OnAttack1Hand_LeftHand_ThrowObject_Event", 0},
                      {0.78f, "OnAttack1Hand_LeftHand_EndEvent", 0}}));
    c.push_back(Make(rig, "ThrowBothHands", ThrowBoth(m),
                     {{0.38f, "OnThrowingEvent", 0},
                      {0.42f, "OnAttack1Hand_LeftHand_ThrowObject_Event", 0},
                      {0.86f, "OnThrowingEvent", 0},
                      {0.9f, "OnAttack1Hand_RightHand_ThrowObject_Event", 0},
                      {0.95f, "OnAttack1Hand_LeftHand_EndEvent", 0},
                      {1.46f, "OnAttack1Hand_RightHand_EndEvent", 0}}));
    // The throw event sits on the release key, the throwing event 0.04 s before it, and the end
    // event just before the last key at 1.2 s.
    c.push_back(Make(rig, "Attack2Hand", TwoHands(m, 0, 0.6f),
                     {{0.3f, "On2HandSlowMotion_Event", 0},
                      {0.56f, "OnThrowingEvent", 0},
                      {0.6f, "OnAttack2Hand_ThrowEvent", 0},
                      {1.16f, "OnAttack2Hand_EndEvent", 0}}));
    c.push_back(Make(rig, "JumpToPlayer", LeapAtPlayer(m),
                     {{0.3f, "OnJumToPlayerStart_Event", 0}, {0.3f, "OnJumpingEvent", 0}}));
    c.push_back(Make(
        rig, "JumpLand", Land(m),
        {{0.1f, "OnJumpDownEvent", 0}, {0.12f, "OnStrikeGEvent", 0}, {0.68f, "OnJumToPlayerEnd_Event", 0}}));
    // The blow lands 0.51 s of clip after the start: the 2 s of slow motion play only 0.06 s of it.
    for (int side : {1, 0}) {
        // Side and arm run opposite ways: side 1 is the left blow with arm 0, side 0 the right
        // blow with arm 1. The events carry the side, not the arm index.
        int arm = side == 1 ? 0 : 1;
        c.push_back(Make(rig, side == 1 ? "AttackNearLeft" : "AttackNearRight", Near(m, arm),
                         {{0.04f, "OnAttackNearStart_Event", side},
                          {0.55f, "OnAttackNearHitPlayer_Event", side},
                          {0.56f, "OnPunchEvent", 0},
                          {1.56f, "OnAttackNearEnd_Event", 0}}));
    }
    c.push_back(
        Make(rig, "Hit", Hit(m, 0), {{0.02f, "OnHitBigDamageEvent", 0}, {0.45f, "OnHitDamage_Event", 0}}));
    c.push_back(Make(rig, "Dead", Dead(m), {{0.1f, "OnDeadEvent", 0}}));
    c.push_back(Make(rig, "HoleIdle", Idle(m, kHoleDepth)));
    c.push_back(
        Make(rig, "UpHole", Rise(m), {{0.05f, "OnRaiseFromHole_Event", 0}, {0.6f, "OnStuckInHoleEvent", 0}}));
    c.push_back(Make(rig, "ScreamInHole", Scream(m, kHoleDepth, 2.0f), {{0.3f, "OnScreamEvent", 0}}));
    c.push_back(Make(rig, "DownHole", Sink(m, kHoleDepth, 1.0f), {{0.05f, "OnDownHoleEvent", 0}}));
    c.push_back(Make(rig, "ThrowingBarrel", TwoHands(m, kHoleDepth, 1.2f),
                     {{0.15f, "OnAttack_StartEvent", 0},
                      {0.15f, "OnPickEvent", 0},
                      {1.16f, "OnThrowingEvent", 0},
                      {1.2f, "OnAttack2Hand_ThrowEvent", 0},
                      {1.76f, "OnAttack2Hand_EndEvent", 0}}));
    c.push_back(Make(rig, "Hit_InHole", Hit(m, kHoleDepth),
                     {{0.02f, "OnHitBigDamageEvent", 0}, {0.45f, "OnHitDamage_Event", 0}}));
    c.push_back(Make(rig, "DeadInHole", DeadInHole(m), {{0.1f, "OnDeadEvent", 0}}));
    c.push_back(Make(rig, "FemaleHurtAndScreamInHole", HurtScream(m),
                     {{0.05f, "OnHitBigDamageEvent", 0}, {1.0f, "OnScreamEvent", 0}}));
}

} // namespace artgen
