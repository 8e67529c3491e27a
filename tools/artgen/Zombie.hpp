#pragma once
#include "Model.hpp"
#include <string>
#include <vector>

namespace artgen {

/// Proportions of one zombie body. Lengths in metres; the factors scale a 1.75 m adult.
struct BodyShape {
    float scale = 1.0f;     ///< Whole body.
    float legs = 1.0f;      ///< Leg length.
    float hipWidth = 1.0f;  ///< Pelvis and stance width.
    float shoulders = 1.0f; ///< Shoulder span and chest width.
    float chest = 1.0f;     ///< Chest depth and bulk.
    float belly = 1.0f;     ///< Belly bulk: 2 is a bloater.
    float limbs = 1.0f;     ///< Arm and leg thickness.
    float arms = 1.0f;      ///< Arm length.
    float head = 1.0f;      ///< Head size.
};

/// Cloth zones a blob can be painted as.
enum Zone { Skin, Shirt, Pants, Shoes, Hair, Hat, Belt, Mouth, Socket, Wound };

/// One look of a body: colours of its zones.
struct Palette {
    glm::vec3 skin, shirt, pants, shoes, hair, hat;
};

/// How a body walks and stands; the clips read these so each body moves in its own way.
struct Gait {
    float period = 1.3f;  ///< Seconds a full walk cycle (two steps).
    float stride = 0.42f; ///< Metres a step.
    float lean = 12.0f;   ///< Degrees the spine bends forward.
    float reach = 65.0f;  ///< Degrees the arms reach forward while walking.
    float limp = 0.6f;    ///< 0 even steps, 1 the right foot drags.
};

struct ZombieKind {
    std::string file; ///< Output name without extension.
    BodyShape shape;
    Gait gait;
    std::vector<Palette> skins;
    bool sleeves = true; ///< Long sleeves cover the forearms.
    bool shortSleeves = false;
    bool shorts = false;
    bool shirtless = false;
    bool skirt = false;
    int hat = 0; ///< 0 none, 1 police cap, 2 hard hat, 3 nurse cap.
    unsigned seed = 1;
};

std::vector<ZombieKind> ZombieKinds();
Model BuildZombie(const ZombieKind& kind);

} // namespace artgen
