/*
 * Maps build indices to callbacks that build a scene on demand: a day and a night one for each
 * region in a table, and one for the mine.
 */
#include "content/scenes/EnvironmentScenes.h"

#include "content/bosses/BossArena.h"
#include "content/scenes/RegionPalette.h"
#include "content/scenes/RegionScene.h"
#include "engine/scene/World.h"

#include <string>

namespace content {

void RegisterEnvironmentScenes() {
    // Region r plays in scenes 2r - 1 (day) and 2r (night); the boss days fight in region 2's.
    using Kind = RegionPalette::Kind;
    const Kind regions[] = {Kind::Street, Kind::Scrapyard, Kind::Docks, Kind::Farm, Kind::Graveyard};
    auto& world = engine::World::Get();
    for (int region = 1; region <= 5; ++region) {
        RegionPalette palette = PaletteOf(regions[region - 1]);
        bool bossArena = region == 2;
        for (bool night : {false, true}) {
            // Region 2 gives 2 * 2 - 1 = 3 by day and 4 by night, and both add the boss arena
            // after the region itself. The captures are copies, because the palette and the night
            // flag are gone once the loops move on.
            world.RegisterScene(2 * region - (night ? 0 : 1), palette.name + (night ? "Night" : "Day"),
                                [palette, bossArena, night] {
                                    BuildRegionScene(palette, night);
                                    if (bossArena) {
                                        BossArena::Build();
                                    }
                                });
        }
    }
    world.RegisterScene(11, "GoldrushMine",
                        [] { BuildRegionScene(PaletteOf(RegionPalette::Kind::Mine), false); });
}

} // namespace content
