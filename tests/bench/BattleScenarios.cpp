/*
 * Plays the crowded battle with or without drawing and turns the meter's summary into one line of
 * JSON. Both runs open the game, walk into the battle and fight, in that order. The first step to
 * fail ends the run with its message in `error`, and `line` is written only on success.
 */
#include "BattleScenarios.h"

#include "AllocationCounter.h"
#include "BattleBench.h"
#include "DrawnFrames.h"
#include "FrameMeter.h"

#include "framework/quality/QualityControlSystem.h"

#include <nlohmann/json.hpp>

namespace bench {
namespace {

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
    // Null where allocations are not counted, so that a sanitizer build's 0 does not pass for a
    // run that allocated nothing.
    figures["allocationsPerFrame"] =
        CountsAllocations() ? nlohmann::json(summary.allocationsPerFrame) : nlohmann::json();
    figures["peakMb"] = PeakResidentMb();
    figures["stateHash"] = battle.StateHash();
    figures["shots"] = battle.Shots();
    line = figures.dump();
    return true;
}

bool RunDraw(const Options& options, std::string& line, std::string& error) {
    // Declared before the battle and so destroyed after it: the game quits while the drawing
    // context still exists.
    DrawnFrames drawn;
    if (!drawn.Open(error)) {
        return false;
    }
    engine::Renderer& renderer = drawn.Renderer();
    BattleBench battle(options);
    FrameMeter meter([&] { drawn.Draw(); });
    if (!battle.Open(error) || !battle.EnterBattle(error)) {
        return false;
    }
    // Set between the way in and the fight, so every measured frame has the asked quality.
    // Anything but "high" means Low.
    Tolvane::QualityControlSystem::Quality().SetValue(
        options.quality == "high" ? Tolvane::GPUPerformance::High : Tolvane::GPUPerformance::Low);
    if (!battle.Fight(meter, error)) {
        return false;
    }
    // Taken right after the fight, while the last frame is still the measured one.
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
