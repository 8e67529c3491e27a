#include "Boss.hpp"
#include "FpWeapon.hpp"
#include "ZombieRig.hpp"
#include <cmath>

namespace artgen {
namespace {

glm::vec3 Hex(unsigned rgb) {
    return glm::vec3(float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255)) / 255.0f;
}

/// A lone prop: every node a rigid mesh of its own, none skinned.
Model Prop(const std::string& name, WeaponShapes& s, float roughness) {
    Model m;
    m.name = name;
    m.materials = {Material{.name = name, .roughness = roughness}};
    for (const std::string& node : s.order) {
        Mesh mesh = s.meshes[node];
        for (Vertex& v : mesh.vertices)
            v.joints = glm::u16vec4(0);
        m.meshes.push_back(MeshNode{node, mesh, 0, false});
    }
    return m;
}

/// A red explosive barrel with steel hoops and a hazard band, `h` metres tall, standing on its origin.
void Barrel(WeaponShapes& s, glm::vec3 base, float h, float r) {
    glm::vec3 red = Lin(Hex(0xb3261e)), steel = Lin(Hex(0x5b5f63)), band = Lin(Hex(0xf2c230));
    s.Tube(-1, base, base + glm::vec3(0, h, 0), r, r, red, 16);
    for (float y : {0.08f, 0.5f, 0.92f})
        s.Tube(-1, base + glm::vec3(0, h * y - 0.02f, 0), base + glm::vec3(0, h * y + 0.02f, 0), r * 1.04f,
               r * 1.04f, y == 0.5f ? band : steel, 16);
    s.Tube(-1, base + glm::vec3(0, h, 0), base + glm::vec3(0, h + 0.015f, 0), r * 0.9f, r * 0.9f, steel, 16);
}

/// A cured leg of ham: a fat pear of meat with a pale rind along it and the bone's knuckle at its thin end.
void HamLeg(WeaponShapes& s) {
    glm::vec3 meat = Lin(Hex(0xa8433a)), rind = Lin(Hex(0xd9b38c)), bone = Lin(Hex(0xede3cf));
    s.Tube(-1, {0, 0, -0.08f}, {0, 0, 0.22f}, 0.07f, 0.16f, meat, 14);
    s.Tube(-1, {0, 0, 0.22f}, {0, 0, 0.42f}, 0.16f, 0.11f, meat, 14);
    s.Tube(-1, {0, 0.05f, 0.0f}, {0, 0.1f, 0.38f}, 0.06f, 0.09f, rind, 10);
    s.Tube(-1, {0, 0, -0.22f}, {0, 0, -0.06f}, 0.035f, 0.035f, bone, 8);
    s.Tube(-1, {0, 0, -0.28f}, {0, 0, -0.2f}, 0.055f, 0.045f, bone, 8);
}

} // namespace

std::vector<BossKind> BossKinds() {
    std::vector<BossKind> kinds;
    // The male: a hulk three metres tall, bare-chested, grey-green under torn work trousers.
    BossKind male{.body = {.file = "boss_male", .shirtless = true, .seed = 811}, .male = true};
    male.body.shape = {.scale = 1.65f,
                       .legs = 0.92f,
                       .hipWidth = 1.35f,
                       .shoulders = 1.7f,
                       .chest = 1.6f,
                       .belly = 1.3f,
                       .limbs = 1.75f,
                       .arms = 1.12f,
                       .head = 0.8f};
    male.body.skins = {{Hex(0x7d8a68), {}, Hex(0x3f3226), Hex(0x221a14), Hex(0x1a1a1a), {}}};
    kinds.push_back(male);
    // The female: tall and gaunt, in a long blood-red dress, pale blue skin and a mane of black hair.
    BossKind female{
        .body = {.file = "boss_female", .sleeves = false, .shortSleeves = true, .skirt = true, .seed = 829}};
    female.body.shape = {.scale = 1.45f,
                         .legs = 1.1f,
                         .hipWidth = 0.95f,
                         .shoulders = 0.95f,
                         .chest = 0.95f,
                         .belly = 0.8f,
                         .limbs = 0.95f,
                         .arms = 1.15f,
                         .head = 0.95f};
    female.body.skins = {{Hex(0x9fb3bf), Hex(0x7a1420), Hex(0x5a0f18), Hex(0x1c1c1c), Hex(0x0e0e10), {}}};
    kinds.push_back(female);
    return kinds;
}

Model BuildBoss(const BossKind& kind) {
    Model model = BuildZombie(kind.body);
    model.clips.clear();
    AddBossClips(model, MakeZombieRig(kind.body.shape), kind);
    return model;
}

Model HamLegModel() {
    WeaponShapes s;
    s.Node("HamLeg");
    HamLeg(s);
    return Prop("boss_hamleg", s, 0.6f);
}

Model HamLegBarrelModel() {
    WeaponShapes s;
    s.Node("HamLegHasBarrel");
    HamLeg(s);
    // A small keg lashed along the ham: it bursts when shot.
    s.Node("Keg");
    Barrel(s, {0.17f, -0.14f, 0.12f}, 0.3f, 0.09f);
    glm::vec3 rope = Lin(Hex(0x8a6f45));
    s.Tube(-1, {-0.17f, 0, 0.17f}, {0.27f, 0, 0.17f}, 0.012f, 0.012f, rope, 6);
    return Prop("boss_hamleg_barrel", s, 0.6f);
}

Model BossBarrelModel() {
    WeaponShapes s;
    s.Node("Barrel");
    Barrel(s, {0, -0.45f, 0}, 0.9f, 0.3f);
    return Prop("boss_barrel", s, 0.5f);
}

} // namespace artgen
