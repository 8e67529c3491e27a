/*
 * Holds the table of zombie kinds: proportions, gait, clothing flags and three palettes for each.
 * It is plain data that the body, clip and paint code read, so a new look needs only a new entry
 * as long as it uses the existing flags. Fields that an entry leaves out keep the defaults from
 * the header.
 */
#include "Zombie.hpp"

namespace artgen {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1, ignoring higher bits: 0x8fae6a gives about (0.56,
// 0.68, 0.42). The result is still sRGB; the painter converts it to linear at the very end.
glm::vec3 Hex(unsigned rgb) {
    return glm::vec3(float((rgb >> 16) & 255), float((rgb >> 8) & 255), float(rgb & 255)) / 255.0f;
}

// Skin tones that stay clear of the ground's browns and greys, so a zombie stands out at night too.
const glm::vec3 kGreen = Hex(0x8fae6a), kPale = Hex(0xa9b8a0), kBlue = Hex(0x8ea3b0), kYellow = Hex(0xb5b06a),
                kGrey = Hex(0x9c9a8c);

} // namespace

// Returns a fresh list by value on each call. The shared skin tones are globals set up at program
// start, so do not call this from another file's global initialiser, which might run first.
std::vector<ZombieKind> ZombieKinds() {
    std::vector<ZombieKind> kinds;
    // Named fields must follow the order of their declaration. This kind names no shape or
    // sleeves, so it has the default proportions and long sleeves.
    ZombieKind shambler{.file = "zombie_shambler", .seed = 11};
    shambler.gait = {.period = 1.2f, .stride = 0.45f, .lean = 14.0f, .reach = 70.0f, .limp = 0.7f};
    // Colours go by position: skin, shirt, pants, shoes, hair, hat. The empty last entry is black
    // and goes unpainted, since a kind with hat 0 has no hat surface.
    shambler.skins = {{kGreen, Hex(0xd8d0b8), Hex(0x3b5577), Hex(0x4a3a2c), Hex(0x3a2a1c), {}},
                      {kPale, Hex(0x8a3b32), Hex(0x4a4a42), Hex(0x2d2d2d), Hex(0x6b5a3a), {}},
                      {kBlue, Hex(0x5f7f4c), Hex(0x6b5440), Hex(0x3d2f25), Hex(0x222222), {}}};
    kinds.push_back(shambler);

    // With both sleeve flags off the arms are bare while the torso keeps its shirt, and shorts
    // bare the lower legs.
    ZombieKind runner{
        .file = "zombie_runner", .sleeves = false, .shortSleeves = false, .shorts = true, .seed = 23};
    runner.shape = {.scale = 1.02f,
                    .legs = 1.08f,
                    .hipWidth = 0.9f,
                    .shoulders = 0.92f,
                    .chest = 0.85f,
                    .belly = 0.8f,
                    .limbs = 0.85f,
                    .arms = 1.05f,
                    .head = 0.95f};
    // Walking speed is two strides over the period: 2 * 0.75 / 0.8 = 1.875 m/s, the fastest here.
    // The low limp leaves the right foot nearly its full lift, 0.0995 of 0.11 m.
    runner.gait = {.period = 0.8f, .stride = 0.75f, .lean = 26.0f, .reach = 40.0f, .limp = 0.15f};
    runner.skins = {{kPale, Hex(0xc0392b), Hex(0x2c3e50), Hex(0xe8e8e8), Hex(0x2a1d12), {}},
                    {kYellow, Hex(0x2980b9), Hex(0x333333), Hex(0xd35400), Hex(0x111111), {}},
                    {kGreen, Hex(0xf1c40f), Hex(0x1e5631), Hex(0x555555), Hex(0x8a5a2b), {}}};
    kinds.push_back(runner);

    // Shirtless turns torso and arms to skin and drops the belt, whatever the sleeve default says.
    ZombieKind brute{.file = "zombie_brute", .shirtless = true, .seed = 37};
    // Factors multiply with the scale: limbs come out 1.15 * 1.45 = 1.67 times as thick as the
    // standard body's, and the shoulder joints sit 0.30 m from the middle.
    brute.shape = {.scale = 1.15f,
                   .legs = 0.95f,
                   .hipWidth = 1.25f,
                   .shoulders = 1.45f,
                   .chest = 1.4f,
                   .belly = 1.2f,
                   .limbs = 1.45f,
                   .arms = 1.08f,
                   .head = 0.85f};
    brute.gait = {.period = 1.5f, .stride = 0.5f, .lean = 20.0f, .reach = 45.0f, .limp = 0.3f};
    // The empty second entry is the shirt colour, which no surface of a shirtless body uses.
    brute.skins = {{Hex(0x8f9a78), {}, Hex(0x5a4632), Hex(0x2b2b2b), Hex(0x1a1a1a), {}},
                   {kGreen, {}, Hex(0x2f4f6f), Hex(0x3b2b1b), Hex(0x333333), {}},
                   {kBlue, {}, Hex(0x4b5320), Hex(0x222222), Hex(0x5a3a1a), {}}};
    kinds.push_back(brute);

    // Hat 2 also stops the painter from growing hair, so the sixth colour is the one seen on top
    // of the head.
    ZombieKind worker{.file = "zombie_worker", .sleeves = false, .shortSleeves = true, .hat = 2, .seed = 43};
    worker.shape = {.scale = 0.9f,
                    .legs = 0.88f,
                    .hipWidth = 1.15f,
                    .shoulders = 1.15f,
                    .chest = 1.15f,
                    .belly = 1.25f,
                    .limbs = 1.15f,
                    .arms = 0.95f,
                    .head = 1.08f};
    worker.gait = {.period = 1.1f, .stride = 0.36f, .lean = 10.0f, .reach = 60.0f, .limp = 0.5f};
    worker.skins = {{kPale, Hex(0xe67e22), Hex(0x34495e), Hex(0x5b3a1a), Hex(0x333333), Hex(0xf4d03f)},
                    {kGreen, Hex(0xf1c40f), Hex(0x2c3e50), Hex(0x3b2b1b), Hex(0x1b1b1b), Hex(0xecf0f1)},
                    {kYellow, Hex(0x7f8c8d), Hex(0x1f3a5f), Hex(0x4b3621), Hex(0x55443a), Hex(0xe67e22)}};
    kinds.push_back(worker);

    // Hat 3 is a small box that leaves the hair showing, so both hair and hat colours count.
    ZombieKind nurse{
        .file = "zombie_nurse", .sleeves = false, .shortSleeves = true, .skirt = true, .hat = 3, .seed = 53};
    nurse.shape = {.scale = 0.97f,
                   .legs = 1.04f,
                   .hipWidth = 0.95f,
                   .shoulders = 0.85f,
                   .chest = 0.9f,
                   .belly = 0.85f,
                   .limbs = 0.82f,
                   .arms = 1.0f,
                   .head = 0.97f};
    // The longest reach and strongest limp of the set: the right foot lifts only 0.11 - 0.07 *
    // 0.85 = 0.0505 m.
    nurse.gait = {.period = 1.3f, .stride = 0.4f, .lean = 8.0f, .reach = 85.0f, .limp = 0.85f};
    // Shirt and pants share one colour in each palette because the skirt is painted as shirt but
    // the hips beneath it as pants; different colours would show a seam in the dress.
    nurse.skins = {{kPale, Hex(0xe8eef0), Hex(0xe8eef0), Hex(0xdddddd), Hex(0x6b3e1f), Hex(0xffffff)},
                   {kBlue, Hex(0x7fb3c8), Hex(0x7fb3c8), Hex(0xeeeeee), Hex(0xd9b26b), Hex(0xffffff)},
                   {kGreen, Hex(0xf0c8d0), Hex(0xf0c8d0), Hex(0x444444), Hex(0x2a1a10), Hex(0xffffff)}};
    kinds.push_back(nurse);

    // Sleeves keep their default, so the shirt runs down to the wrists.
    ZombieKind officer{.file = "zombie_officer", .hat = 1, .seed = 67};
    officer.shape = {.scale = 1.04f,
                     .legs = 1.0f,
                     .hipWidth = 1.05f,
                     .shoulders = 1.1f,
                     .chest = 1.1f,
                     .belly = 1.1f,
                     .limbs = 1.05f,
                     .arms = 1.0f,
                     .head = 1.0f};
    officer.gait = {.period = 1.25f, .stride = 0.44f, .lean = 6.0f, .reach = 55.0f, .limp = 0.55f};
    officer.skins = {{kGreen, Hex(0x2c3e66), Hex(0x1f2a44), Hex(0x111111), Hex(0x2a1a10), Hex(0x1a2238)},
                     {kPale, Hex(0x5d6d7e), Hex(0x2e2e2e), Hex(0x151515), Hex(0x7a5230), Hex(0x222222)},
                     {kYellow, Hex(0x34495e), Hex(0x243447), Hex(0x1b1b1b), Hex(0x111111), Hex(0x1d2a3a)}};
    kinds.push_back(officer);

    ZombieKind bloater{.file = "zombie_bloater", .sleeves = false, .shortSleeves = true, .seed = 79};
    // A belly of 2.3 is above the 1.5 limit in AddTorso, so it shows as bare skin below the shirt.
    bloater.shape = {.scale = 1.0f,
                     .legs = 0.86f,
                     .hipWidth = 1.45f,
                     .shoulders = 1.2f,
                     .chest = 1.5f,
                     .belly = 2.3f,
                     .limbs = 1.35f,
                     .arms = 0.9f,
                     .head = 1.05f};
    // A negative lean tips the spine back by 2 degrees and the head forward by 2.8 in the stance.
    // At 2 * 0.34 / 1.6 = 0.425 m/s it is the slowest walker.
    bloater.gait = {.period = 1.6f, .stride = 0.34f, .lean = -4.0f, .reach = 50.0f, .limp = 0.4f};
    bloater.skins = {{kYellow, Hex(0xecf0f1), Hex(0x5d4037), Hex(0x3e2723), Hex(0x222222), {}},
                     {kGreen, Hex(0xe74c3c), Hex(0x34495e), Hex(0x2d2d2d), Hex(0x6d4c41), {}},
                     {kGrey, Hex(0x27ae60), Hex(0x4e342e), Hex(0x1b1b1b), Hex(0x111111), {}}};
    kinds.push_back(bloater);
    return kinds;
}

} // namespace artgen
