#pragma once

#include "content/lobby/LobbyKit.h"
#include "lobby/store/StorePackages.h"

namespace content::lobby {

/// A pack's card: its picture, amount, badge and the button that takes it.
Grimhollow::StorePackages& PackCard(engine::Transform& parent, ui::Place place, Grimhollow::PackageType type,
                                    const std::string& id, const char* icon, glm::vec4 colour);
/// An offer bundle's card: gold, heal kits and a gun, and the button that takes it.
Grimhollow::StorePackages& OfferCard(engine::Transform& parent, ui::Place place, const std::string& id);
/// The ids of a pack table's rows, in table order.
std::vector<std::string> PackIds(Grimhollow::PackageType type);

} // namespace content::lobby
