// grimhollow-bench: runs the real game in one scenario and prints one JSON line of figures.
#include "BenchScenarios.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: grimhollow-bench simulate|draw|start|campaign|firsts [options]\n");
        return 2;
    }
    engine::Log::SetEchoToStderr(false); // the figures are the only output; the log has the rest
    std::string scenario = argv[1];
    bench::Options options;
    std::string error;
    if (!bench::ParseOptions(argc - 2, argv + 2, options, error)) {
        std::fprintf(stderr, "grimhollow-bench: %s\n", error.c_str());
        return 2;
    }
    auto run = bench::FindScenario(scenario);
    if (!run) {
        std::fprintf(stderr, "grimhollow-bench: unknown scenario %s\n", scenario.c_str());
        return 2;
    }
    std::string line;
    if (!run(options, line, error)) {
        std::fprintf(stderr, "grimhollow-bench: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}
