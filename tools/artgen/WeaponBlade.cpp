#include "FpWeapon.hpp"

namespace artgen {
namespace {

/// The blade "Dawnbringer": a broad straight sword, its steel washed gold towards a glowing edge, a
/// winged gold guard with a blue stone, a leather-wrapped grip and a round pommel.
void BladeShapes(WeaponShapes& s) {
    glm::vec3 steel = Lin({0.75f, 0.74f, 0.68f}), gold = Lin({0.95f, 0.72f, 0.22f}),
              leather = Lin({0.3f, 0.16f, 0.08f}), stone = Lin({0.2f, 0.55f, 1.0f}),
              glow = Lin({1.0f, 0.92f, 0.6f});
    // The sword is drawn edge forward and turned a quarter about its grip, so that the flat faces the eye
    // behind the hand and the bright edge leads the cut across to the left; edge on it reads as a stick.
    const glm::quat flat = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto box = [&](glm::vec3 centre, glm::vec3 half, glm::vec3 color, glm::quat turn = {1, 0, 0, 0}) {
        s.Box(-1, flat * centre, half, color, flat * turn);
    };
    auto tube = [&](glm::vec3 a, glm::vec3 b, float ra, float rb, glm::vec3 color, int sides) {
        s.Tube(-1, flat * a, flat * b, ra, rb, color, sides);
    };
    tube({0, -0.06f, 0}, {0, 0.08f, 0}, 0.014f, 0.013f, leather, 8);
    for (int i = 0; i < 5; ++i)
        tube({0, -0.05f + 0.028f * float(i), 0}, {0, -0.044f + 0.028f * float(i), 0}, 0.0155f, 0.0155f,
             leather * 0.6f, 8);
    tube({0, -0.09f, 0}, {0, -0.06f, 0}, 0.022f, 0.016f, gold, 10);
    box({0, 0.09f, 0}, {0.012f, 0.012f, 0.05f}, gold);
    for (float z : {-1.0f, 1.0f})
        box({0, 0.1f, 0.058f * z}, {0.01f, 0.01f, 0.021f}, gold,
            glm::angleAxis(glm::radians(25.0f * z), glm::vec3(1, 0, 0)));
    tube({-0.014f, 0.09f, 0}, {0.014f, 0.09f, 0}, 0.011f, 0.011f, stone, 8);
    // The blade: flat steel, a fuller up its middle and a bright edge along its front.
    box({0, 0.39f, 0}, {0.004f, 0.29f, 0.026f}, steel);
    box({0, 0.36f, 0}, {0.0045f, 0.23f, 0.006f}, gold * 0.8f);
    box({0, 0.39f, 0.027f}, {0.002f, 0.29f, 0.003f}, glow);
    box({0, 0.7f, 0.0f}, {0.004f, 0.03f, 0.019f}, steel,
        glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
}

void BladeClips(FpClips& c) {
    Hold ready;
    c.AddCommon(ready);
    // A rising diagonal cut: the blade drops back low on the right, sweeps up through the middle of the
    // view to the upper left, and returns on guard.
    c.Add(c.Keyed("Armature_Fire", {{0.0f, ready},
                                    {0.16f, Kicked({-0.03f, -0.08f, -0.04f}, {50.0f, -25.0f, 30.0f})},
                                    {0.22f, Kicked({-0.02f, -0.07f, -0.03f}, {48.0f, -22.0f, 28.0f})},
                                    {0.32f, Kicked({0.12f, 0.08f, 0.06f}, {-30.0f, 40.0f, -20.0f})},
                                    {0.44f, Kicked({0.16f, 0.12f, 0.02f}, {-50.0f, 55.0f, -25.0f})},
                                    {0.72f, ready}}),
          {{0.3f, "Handle_Start_Fire_1", 0}, {0.62f, "Handle_Melee_1_End", 0}});
    // Raised before the face, point up, as a salute.
    Hold salute = Kicked({0.08f, 0.08f, -0.05f}, {-20.0f, 20.0f, 20.0f});
    c.Add(c.Keyed("Armature_Reload", {{0.0f, ready}, {0.3f, salute}, {0.7f, salute}, {1.0f, ready}}),
          {{0.85f, "AnimEventReloadDone", 0}});
}

} // namespace

WeaponDef BladeDef() {
    WeaponDef d;
    d.file = "divine_blade";
    d.root = "Blade";
    d.grip = {-0.07f, -0.21f, 0.47f};
    d.present = {40.0f, -21.0f, 0.0f};
    d.muzzle = {0.0f, 0.6f, 0.0f};
    // The back of the hand faces right and a little forward, so the eye behind sees the fingers closed
    // round the grip and not only the glove's dark back.
    d.right =
        HandGrip{.at = {0.0f, 0.01f, 0.0f}, .axis = {0, 1, 0}, .fingers = {0.25f, 0, 1}, .radius = 0.0145f};
    d.leftFreeAtRest = true;
    d.shapes = BladeShapes;
    // Face on to the flat.
    d.pictureYaw = 0.0f;
    d.clips = BladeClips;
    d.roughness = 0.3f;
    d.metallic = 0.7f;
    return d;
}

} // namespace artgen
