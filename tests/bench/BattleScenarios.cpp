#include "BattleScenarios.h"

#include "AllocationCounter.h"
#include "BattleBench.h"
#include "FrameMeter.h"

#include "engine/particles/ParticleBillboards.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiSystem.h"
#include "framework/quality/QualityControlSystem.h"

#include <GLES3/gl3.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace bench {
namespace {

constexpr int Width = 1280, Height = 720;

/// The figures every battle run shares.
nlohmann::json Figures(const FrameMeter::Summary& summary) {
    return {{"medianMs", summary.medianMs}, {"p99Ms", summary.p99Ms},
            {"cpuMs", summary.cpuMs},       {"mainThreadCpuMs", summary.mainThreadCpuMs},
            {"worstMs", summary.worstMs},   {"frames", summary.frames}};
}

} // namespace

bool RunSimulate(const Options& options, std::string& line, std::string& error) {
    BattleBench battle(options);
    FrameMeter meter;
    if (!battle.Open(error) || !battle.EnterBattle(error) || !battle.Fight(meter, error)) {
        return false;
    }
    auto summary = meter.Summarize();
    nlohmann::json figures = Figures(summary);
    figures["zombies"] = options.zombies;
    figures["allocationsPerFrame"] =
        CountsAllocations() ? nlohmann::json(summary.allocationsPerFrame) : nlohmann::json();
    figures["peakMb"] = PeakResidentMb();
    figures["stateHash"] = battle.StateHash();
    figures["shots"] = battle.Shots();
    line = figures.dump();
    return true;
}

bool RunDraw(const Options& options, std::string& line, std::string& error) {
    // No display is needed, nor wanted: the figures must not depend on a desktop.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = engine::Window::Open({Width, Height, false, false, "Grimhollow"});
    engine::Renderer renderer;
    if (!window || !renderer.Initialize()) {
        error = "no GL context";
        return false;
    }
    BattleBench battle(options);
    // What the game's own loop does after each step, finished before the clock stops.
    FrameMeter meter([&] {
        engine::ParticleBillboards::Submit();
        auto& ui = engine::UiSystem::Get();
        const engine::UiDrawList& list = ui.DrawList();
        renderer.SetInterface(&list, ui.DrawListVersion());
        renderer.DrawFrame(Width, Height);
        glFinish();
    });
    if (!battle.Open(error) || !battle.EnterBattle(error)) {
        return false;
    }
    Tolvane::QualityControlSystem::Quality().SetValue(
        options.quality == "high" ? Tolvane::GPUPerformance::High : Tolvane::GPUPerformance::Low);
    if (!battle.Fight(meter, error)) {
        return false;
    }
    if (!options.shot.empty() && !renderer.SaveFrame(options.shot)) {
        error = "cannot write " + options.shot;
        return false;
    }
    nlohmann::json figures = Figures(meter.Summarize());
    figures["quality"] = options.quality;
    figures["triangles"] = renderer.LastFrame().triangles;
    figures["drawCalls"] = renderer.LastFrame().drawCalls;
    figures["cameras"] = renderer.LastFrame().cameras;
    figures["stateHash"] = battle.StateHash();
    line = figures.dump();
    return true;
}

} // namespace bench
