#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace content::battlepass {

/// One of the two ways to the premium pass: its take button's control name and what taking it does.
struct PassOffer {
    std::string name;
    std::function<void()> take;
};

/// What the premium pass gives, under a popup's title, and its two offers side by side below: the plain
/// pass, and the pass with its gift of tiers, each with what it adds and its price. `panel` is the popup's
/// panel, 780 by 440 reference units; the lobby and the battle-pass window show the same offers.
void PassOffers(engine::Transform& panel, const PassOffer& normal, const PassOffer& premium);

} // namespace content::battlepass
