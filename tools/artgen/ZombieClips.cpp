/*
 * Makes the animation clips of one body from its gait. Walk and Idle compute a pose for any time
 * from sine waves, while the other clips are lists of timed key poses that FromKeys blends through
 * Timeline. All of them begin with a copy of Stance and change only some fields, then Realise
 * turns the pose into joint transforms for the rig. AddZombieClips samples each clip into the
 * model and adds the events, whose times must agree with the keys.
 */
#include "ZombiePose.hpp"
#include <cmath>

namespace artgen {
namespace {

constexpr float kPi = 3.14159265f;

using Keys = std::vector<std::pair<float, ZPose>>;

/// The hunched, arms-out stance every clip starts from and returns to, so cross-fades stay short.
ZPose Stance(const Gait& g) {
    // Fields left alone here keep their defaults, and each key pose inherits what it does not
    // overwrite. With lean 12 the spine gets 6 degrees, the neck -4.8 and the head -8.4.
    ZPose z;
    z.hips = {0, -0.035f, -0.02f};
    z.hipsRot = {6, 0, 0};
    z.spine = {g.lean * 0.5f, 0, 0};
    // The spine's lean is taken back in the neck and head so the face still looks ahead.
    z.neck = {-g.lean * 0.4f, 0, 0};
    z.head = {-g.lean * 0.7f, 0, 8};
    for (int i = 0; i < 2; ++i) {
        z.arm[i] = {g.reach * 0.55f, 6.0f, -10.0f, 30.0f, {10, 0, 0}};
        z.leg[i].knee = 8.0f;
    }
    // Index 1 is the right side, which hangs lower and more bent so the stance is not symmetric.
    z.arm[1].fwd -= 15.0f;
    z.arm[1].elbow += 15.0f;
    return z;
}

// Fraction within 0 to 1, also for negative input, because floor rounds down.
float Frac(float x) {
    return x - std::floor(x);
}

/// The walk: each ankle stays fixed in the world for the whole of its stance while the root moves at a
/// constant speed, so feet never slide; the dragging right leg lifts less and lands flat, which gives
/// the lurch its rhythm.
Pose Walk(const Rig& rig, const Gait& g, float t) {
    // Above one half, so the two stances overlap and at least one foot is on the ground at every
    // moment.
    const float stanceShare = 0.62f;
    // Two steps fill one cycle. With stride 0.42 and period 1.3 the root moves at about 0.646 m/s,
    // and a foot must travel back 2 * 0.42 * 0.62 = 0.521 m under the body during its stance.
    float speed = 2.0f * g.stride / g.period;
    float reach = speed * g.period * stanceShare;
    ZPose z = Stance(g);
    z.root = {0, 0, speed * t};
    float cycle = t / g.period;
    float rightLoad = 0.0f;
    for (int i = 0; i < 2; ++i) {
        // The right leg runs half a cycle behind the left.
        float phase = Frac(cycle + (i == 1 ? 0.5f : 0.0f));
        bool drag = i == 1;
        float lift = drag ? 0.11f - 0.07f * g.limp : 0.11f;
        ZPose::Leg& leg = z.leg[i];
        if (phase < stanceShare) {
            // Slides from half the reach in front to half behind at exactly the root's speed,
            // which cancels the root's motion. Changing speed, reach or the stance share on its
            // own would make the feet skate.
            leg.foot.z = reach * (0.5f - phase / stanceShare);
            leg.pitch =
                -8.0f * (1.0f - Smooth(0.0f, 0.15f, phase)) + 18.0f * Smooth(0.4f, stanceShare, phase);
            if (drag)
                rightLoad = std::sin(kPi * phase / stanceShare);
        } else {
            float u = (phase - stanceShare) / (1.0f - stanceShare);
            // Carries the foot from where the stance left it to where the next one begins. The
            // power below puts the top of the lift at about u = 0.42, before the middle of the
            // swing.
            leg.foot.z = reach * (-0.5f + Smooth(0.0f, 1.0f, u));
            leg.foot.y = lift * std::sin(kPi * std::pow(u, 0.8f));
            leg.pitch = (drag ? 30.0f * g.limp : 25.0f) * (1.0f - u) - 10.0f * Smooth(0.6f, 1.0f, u);
            leg.foot.x = drag ? -0.02f * std::sin(kPi * u) : 0.0f;
        }
    }
    // The sway runs once a cycle and the bob twice, once a step. Only whole multiples of w are
    // used, so the last frame meets the first apart from the root's advance.
    float w = 2.0f * kPi * cycle;
    z.hips += glm::vec3(0.035f * std::sin(w),
                        -0.02f + 0.018f * std::cos(2.0f * w) - 0.035f * g.limp * rightLoad, 0.0f);
    z.hipsRot += glm::vec3(0.0f, -7.0f * std::sin(w), 5.0f * std::sin(w) + 4.0f * g.limp * rightLoad);
    z.spine += glm::vec3(2.0f * std::cos(2.0f * w), 3.0f * std::sin(w),
                         -2.5f * std::sin(w) - 3.0f * g.limp * rightLoad);
    z.head += glm::vec3(4.0f * std::cos(2.0f * w + 0.6f), 0.0f, 6.0f * std::sin(w + 0.5f));
    for (int i = 0; i < 2; ++i) {
        float s = i == 0 ? 1.0f : -1.0f;
        // Set outright rather than added, since the stance holds the arms at only 0.55 of the
        // reach. The arms swing in opposite phase, and the right one stays 12 degrees lower.
        z.arm[i].fwd = g.reach + 8.0f * s * std::sin(w) - (i == 1 ? 12.0f : 0.0f);
        z.arm[i].elbow = 22.0f + 8.0f * std::cos(w + s);
        z.arm[i].out = 4.0f;
    }
    return Realise(rig, z);
}

// Loops only if period equals the clip's sampled length: every wave makes one or two full turns in
// it. Foot targets are left as the stance has them while the hips sway.
Pose Idle(const Rig& rig, const Gait& g, float t, float period) {
    ZPose z = Stance(g);
    float w = 2.0f * kPi * t / period;
    z.hips += glm::vec3(0.02f * std::sin(w), 0.008f * std::sin(2.0f * w), 0.0f);
    z.hipsRot.z += 2.5f * std::sin(w);
    z.spine += glm::vec3(2.5f * std::sin(2.0f * w), 2.0f * std::sin(w), -1.5f * std::sin(w));
    z.head +=
        glm::vec3(5.0f * std::sin(w + 1.0f), 10.0f * std::sin(w * 0.5f * 2.0f + 0.3f), 6.0f * std::sin(w));
    for (int i = 0; i < 2; ++i)
        z.arm[i].fwd += 4.0f * std::sin(w + float(i) * 1.7f);
    return Realise(rig, z);
}

// The left foot steps forward, stays planted through wind-up, blow and follow-through, and steps
// back. Each key starts as a copy, so fields not named keep the stance.
Keys AttackKeys(const Gait& g) {
    ZPose a = Stance(g);
    ZPose wind = a, hit = a, follow = a;
    // Wind-up: rear back and lift both arms high, the pose that tells the player a blow is coming.
    wind.hips += glm::vec3(0, -0.02f, -0.06f);
    wind.hipsRot = {-4, 0, 0};
    wind.spine = {-8, 6, 0};
    wind.head = {-18, 0, 0};
    for (int i = 0; i < 2; ++i)
        wind.arm[i] = {155.0f, 42.0f, 0.0f, 85.0f, {-30, 0, 0}};
    wind.leg[0].foot = {0, 0, 0.22f};
    // The blow: lunge over the front foot and slam both arms down.
    hit.hips += glm::vec3(0, -0.09f, 0.12f);
    hit.hipsRot = {18, 0, 0};
    // Keeps part of the body's own lean, so with lean 12 the spine bends 7.6 degrees here.
    hit.spine = {g.lean * 0.3f + 4.0f, -4, 0};
    hit.head = {-22, 0, 0};
    for (int i = 0; i < 2; ++i)
        hit.arm[i] = {92.0f, 4.0f, 0.0f, 12.0f, {20, 0, 0}};
    hit.leg[0].foot = {0, 0, 0.22f};
    follow = hit;
    for (int i = 0; i < 2; ++i)
        follow.arm[i] = {55.0f, 8.0f, 0.0f, 20.0f, {25, 0, 0}};
    follow.spine.x += 5.0f;
    ZPose rise = Mix(a, wind, 0.5f);
    // A plain mix would slide the foot along the ground to 0.22. This midpoint lifts it 0.07 at
    // half the distance, and the return key does the same.
    rise.leg[0].foot = {0, 0.07f, 0.11f};
    Keys k = {{0.0f, a}, {0.22f, rise}, {0.45f, wind}};
    // This time is repeated in the CauseDamage event in AddZombieClips; move both together.
    k.push_back({0.62f, hit});
    k.push_back({0.85f, follow});
    ZPose back = Mix(follow, a, 0.5f);
    back.leg[0].foot = {0, 0.06f, 0.11f};
    k.push_back({1.1f, back});
    k.push_back({1.4f, a});
    return k;
}

// Half a second long, starting and ending in the stance. The two arms get different angles so the
// flinch looks uneven.
Keys HitKeys(const Gait& g) {
    ZPose a = Stance(g), snap = a, sag = a;
    // Flinch: the head snaps back first, the arms fly up, then the body sags before it recovers.
    snap.hips += glm::vec3(0, -0.02f, -0.05f);
    snap.hipsRot = {-6, 8, 0};
    snap.spine = {-12, 8, 4};
    snap.head = {-30, 10, -10};
    snap.arm[0] = {100.0f, 35.0f, 0.0f, 60.0f, {-30, 0, 0}};
    snap.arm[1] = {80.0f, 45.0f, 0.0f, 70.0f, {-30, 0, 0}};
    sag.hips += glm::vec3(0, -0.07f, -0.02f);
    sag.spine = {g.lean * 0.5f + 10.0f, -3, -3};
    sag.head = {20, 0, 12};
    return {{0.0f, a}, {0.08f, snap}, {0.24f, sag}, {0.5f, a}};
}

// Moves only the hips and limbs; the keys do not touch z.root, so the clip itself carries no jump
// height. The JumpStart event fires at the deepest crouch, 0.25 s.
Keys JumpKeys(const Gait& g) {
    ZPose a = Stance(g), crouch = a, push = a, tuck = a, land = a;
    crouch.hips += glm::vec3(0, -0.24f, -0.04f);
    crouch.hipsRot = {25, 0, 0};
    crouch.spine = {15, 0, 0};
    for (int i = 0; i < 2; ++i)
        crouch.arm[i] = {-30.0f, 10.0f, 0.0f, 20.0f, {0, 0, 0}};
    push.hips += glm::vec3(0, 0.02f, 0.06f);
    push.hipsRot = {10, 0, 0};
    for (int i = 0; i < 2; ++i)
        push.arm[i] = {130.0f, 15.0f, 0.0f, 30.0f, {0, 0, 0}};
    push.leg[0].pitch = push.leg[1].pitch = 40.0f;
    tuck.hips += glm::vec3(0, 0.05f, 0.0f);
    tuck.leg[0].foot = {0, 0.32f, 0.12f};
    tuck.leg[1].foot = {0, 0.22f, -0.05f};
    tuck.leg[0].pitch = tuck.leg[1].pitch = 25.0f;
    for (int i = 0; i < 2; ++i)
        tuck.arm[i] = {110.0f, 30.0f, 0.0f, 40.0f, {0, 0, 0}};
    // Landing reuses the crouch's bent hips and spine, 0.05 m higher and with the arms forward.
    land = crouch;
    land.hips.y += 0.05f;
    for (int i = 0; i < 2; ++i)
        land.arm[i] = {60.0f, 35.0f, 0.0f, 30.0f, {0, 0, 0}};
    // Replaces the height set above, where -0.035 from the stance plus 0.02 would leave -0.015, so
    // the hips are at zero offset at take-off.
    push.hips.y = 0.0f;
    return {{0.0f, a}, {0.25f, crouch}, {0.35f, push}, {0.6f, tuck}, {0.8f, land}, {1.0f, a}};
}

/// The climb out of the grave: a hand breaks the ground, both claw at it, the body drags itself up on
/// its arms, plants a knee and rises.
Keys AwakeKeys(const Gait& g) {
    ZPose a = Stance(g);
    // Sinks hips and feet together, the feet 0.03 m less, so the legs keep their length
    // underground. It works on its own copy, which leaves the stance untouched for the next key.
    auto buried = [&](float depth, ZPose z) {
        z.hips.y = -depth;
        for (int i = 0; i < 2; ++i)
            z.leg[i].foot.y = -depth + 0.03f;
        return z;
    };
    ZPose k0 = buried(1.75f, a);
    k0.arm[1] = {175.0f, 5.0f, 0.0f, 10.0f, {0, 0, 0}};
    k0.arm[0] = {20.0f, 10.0f, 0.0f, 20.0f, {0, 0, 0}};
    k0.spine = {0, 0, 0};
    ZPose k1 = k0;
    k1.hips.y = -1.5f;
    k1.head = {-30, 0, 0};
    ZPose k2 = buried(1.2f, a);
    k2.spine = {25, 0, 0};
    k2.head = {-25, 0, 0};
    for (int i = 0; i < 2; ++i)
        k2.arm[i] = {115.0f, 25.0f, 0.0f, 35.0f, {30, 0, 0}};
    ZPose k3 = buried(0.8f, a);
    k3.hips.z = -0.1f;
    k3.spine = {35, 0, 4};
    k3.head = {-30, 0, 0};
    for (int i = 0; i < 2; ++i)
        k3.arm[i] = {55.0f, 30.0f, 0.0f, 75.0f, {60, 0, 0}};
    ZPose k4 = buried(0.42f, a);
    k4.hips.z = -0.05f;
    k4.spine = {30, -6, 0};
    // The left foot comes up almost to ground level and forward while the right is still at -0.39:
    // this is the step that lifts the body out.
    k4.leg[0].foot = {0, -0.05f, 0.3f};
    for (int i = 0; i < 2; ++i)
        k4.arm[i] = {30.0f, 25.0f, 0.0f, 40.0f, {40, 0, 0}};
    ZPose k5 = a;
    k5.hips.y -= 0.1f;
    k5.spine.x += 15.0f;
    k5.head = {25, 0, 15};
    return {{0.0f, k0}, {0.45f, k1}, {0.95f, k2}, {1.5f, k3}, {2.1f, k4}, {2.6f, k5}, {3.0f, a}};
}

// Begins slumped rather than in the stance and ends in it. Listing a pose at two times holds it:
// the slump until 0.5 s, the reared head from 0.85 to 1.1 s.
Keys NormalSpawnKeys(const Gait& g) {
    ZPose a = Stance(g), slump = a, rear = a;
    // Slumped, it jerks its head up and lurches into its stance: a spawn that reads as waking.
    slump.hips += glm::vec3(0, -0.08f, 0);
    slump.spine = {18, 0, 6};
    slump.neck = {15, 0, 0};
    slump.head = {22, 0, 20};
    for (int i = 0; i < 2; ++i)
        slump.arm[i] = {5.0f, 4.0f, 0.0f, 5.0f, {0, 0, 0}};
    rear.spine = {-6, 0, 0};
    rear.head = {-30, 0, -8};
    rear.arm[0] = {90.0f, 30.0f, 0.0f, 40.0f, {0, 0, 0}};
    rear.arm[1] = {80.0f, 35.0f, 0.0f, 50.0f, {0, 0, 0}};
    return {{0.0f, slump}, {0.5f, slump}, {0.85f, rear}, {1.1f, rear}, {1.6f, a}};
}

// Falls on its back and stays there, so the clip does not return to the stance. The last two keys
// are the same pose, which holds the body still for half a second.
Keys DeathBackKeys(const Gait& g) {
    ZPose a = Stance(g), recoil = a, fall = a, ground = a, rest = a;
    recoil.hips += glm::vec3(0, -0.1f, -0.05f);
    recoil.spine = {-20, 10, 0};
    recoil.head = {-35, 0, 0};
    for (int i = 0; i < 2; ++i)
        recoil.arm[i] = {95.0f, 65.0f, 0.0f, 40.0f, {-20, 0, 0}};
    // From here the hips are set outright instead of offset from the stance.
    fall.hips = {0, -0.5f, -0.45f};
    fall.hipsRot = {-45, 10, 0};
    fall.spine = {-10, 0, 0};
    fall.leg[0].foot = {0, 0.05f, 0.05f};
    fall.leg[1].foot = {0, 0.1f, 0.12f};
    for (int i = 0; i < 2; ++i)
        fall.arm[i] = {60.0f, 75.0f, 0.0f, 30.0f, {0, 0, 0}};
    ground.hips = {0, -0.86f, -0.75f};
    ground.hipsRot = {-88, 12, 0};
    ground.spine = {-2, 0, 0};
    ground.head = {-5, 30, 0};
    ground.leg[0].foot = {0.05f, 0.05f, 0.12f};
    ground.leg[1].foot = {-0.08f, 0.12f, 0.0f};
    ground.leg[1].knee = 30.0f;
    for (int i = 0; i < 2; ++i)
        ground.arm[i] = {-5.0f, 80.0f, 0.0f, 25.0f, {0, 0, 0}};
    rest = ground;
    rest.hips.y = -0.88f;
    rest.head = {0, 40, 0};
    ZPose bounce = ground;
    // A small rebound between impact and rest: the hips go from -0.86 to -0.82 and settle at
    // -0.88.
    bounce.hips.y += 0.04f;
    bounce.hipsRot.x = -80.0f;
    return {{0.0f, a},       {0.2f, recoil}, {0.6f, fall}, {0.9f, ground},
            {1.05f, bounce}, {1.3f, rest},   {1.8f, rest}};
}

// Drops to its knees, then onto its front, with the same rebound and held last pose as the
// backward death.
Keys DeathForwardKeys(const Gait& g) {
    ZPose a = Stance(g), buckle = a, knees = a, fall = a, rest = a;
    buckle.hips += glm::vec3(0, -0.1f, 0);
    buckle.spine = {35, 0, 5};
    buckle.head = {30, 0, 10};
    for (int i = 0; i < 2; ++i)
        buckle.arm[i] = {20.0f, 10.0f, 0.0f, 60.0f, {0, 0, 0}};
    knees.hips = {0, -0.44f, 0.02f};
    knees.hipsRot = {10, 0, 0};
    knees.spine = {15, 0, 0};
    knees.head = {20, 0, 15};
    for (int i = 0; i < 2; ++i) {
        // Feet go 0.42 m behind the body as the hips drop 0.44, which folds the legs into a kneel.
        knees.leg[i].foot = {0, 0.06f, -0.42f};
        knees.leg[i].pitch = 60.0f;
    }
    for (int i = 0; i < 2; ++i)
        knees.arm[i] = {5.0f, 10.0f, 0.0f, 10.0f, {0, 0, 0}};
    fall = knees;
    fall.hips = {0, -0.8f, 0.4f};
    fall.hipsRot = {80, -8, 0};
    fall.spine = {8, 0, 0};
    fall.head = {-20, 50, 0};
    for (int i = 0; i < 2; ++i) {
        fall.leg[i].foot = {0, 0.02f, -0.5f};
        fall.leg[i].pitch = 80.0f;
        fall.arm[i] = {160.0f, 35.0f, 0.0f, 20.0f, {0, 0, 0}};
    }
    fall.leg[1].foot.x = -0.08f;
    rest = fall;
    rest.hips.y = -0.85f;
    ZPose bounce = fall;
    bounce.hips.y += 0.04f;
    return {{0.0f, a},      {0.3f, buckle}, {0.75f, knees}, {1.15f, fall},
            {1.3f, bounce}, {1.5f, rest},   {2.0f, rest}};
}

// The last key's time is the clip's length, so the list must not be empty and must be in time
// order. The lambda borrows rig and keys and is good only during this call.
Clip FromKeys(const Rig& rig, const std::string& name, const Keys& keys) {
    return rig.Sample(name, keys.back().first, [&](float t) { return Realise(rig, Timeline(keys, t)); },
                      {Root, Hips});
}

} // namespace

void AddZombieClips(Model& model, const Rig& rig, const ZombieKind& kind) {
    const Gait& g = kind.gait;
    // The length 2.4 appears twice and both must match, or the idle would jump where it loops.
    model.clips.push_back(
        rig.Sample("Idle", 2.4f, [&](float t) { return Idle(rig, g, t, 2.4f); }, {Root, Hips}));
    model.clips.push_back(
        rig.Sample("Walk", g.period, [&](float t) { return Walk(rig, g, t); }, {Root, Hips}));
    Clip attack = FromKeys(rig, "Attack", AttackKeys(g));
    // Events go on before push_back, because the model receives a copy of the clip.
    attack.events.push_back({0.62f, "CauseDamage", 0});
    model.clips.push_back(attack);
    model.clips.push_back(FromKeys(rig, "Behit", HitKeys(g)));
    Clip jump = FromKeys(rig, "Jump", JumpKeys(g));
    jump.events.push_back({0.25f, "JumpStart", 0});
    model.clips.push_back(jump);
    model.clips.push_back(FromKeys(rig, "SpawnAwake", AwakeKeys(g)));
    model.clips.push_back(FromKeys(rig, "SpawnNormal", NormalSpawnKeys(g)));
    model.clips.push_back(FromKeys(rig, "Dead_0", DeathBackKeys(g)));
    model.clips.push_back(FromKeys(rig, "Dead_1", DeathForwardKeys(g)));
}

} // namespace artgen
