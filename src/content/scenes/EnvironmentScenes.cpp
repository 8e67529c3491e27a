#include "content/scenes/EnvironmentScenes.h"

#include "content/bosses/BossArena.h"
#include "content/scenes/RegionPalette.h"
#include "content/scenes/RegionScene.h"
#include "engine/scene/World.h"

#include <string>

namespace content {

void RegisterEnvironmentScenes() {
    // Every region is the street composition for now, in its own palette; the mine is a daylit one.
    using Palette = RegionPalette (*)();
    const Palette regions[] = {MainStreetPalette, ScrapyardPalette, DocksPalette, FarmPalette,
                               GraveyardPalette};
    auto& world = engine::World::Get();
    for (int region = 1; region <= 5; ++region) {
        Palette palette = regions[region - 1];
        bool bossArena = region == 2; // the boss days fight in region 2's scenes, 3 and 4
        world.RegisterScene(2 * region - 1, palette().name + "Day", [palette, bossArena] {
            BuildRegionScene(palette(), false);
            if (bossArena) {
                BossArena::Build();
            }
        });
        world.RegisterScene(2 * region, palette().name + "Night", [palette, bossArena] {
            BuildRegionScene(palette(), true);
            if (bossArena) {
                BossArena::Build();
            }
        });
    }
    world.RegisterScene(11, "GoldrushMine", [] { BuildRegionScene(MinePalette(), false); });
}

} // namespace content
