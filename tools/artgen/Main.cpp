// artgen: writes the game's models, textures and sounds, the same bytes on every run.
//   artgen --out DIR [GROUP...]                         every group when none is named
//   artgen --preview OUT.png MODEL.glb [--clip NAME] [--time SECONDS]... [--eye]
//     each --time adds a row of the clip named last; --eye draws the first view from the player's
//     eye, for first-person models; --sheet draws a row for every clip instead;
//     --portrait frames the head and shoulders; --zoom F magnifies the side views; --screen draws
//     the player's view alone, as wide as the game's, with the crosshair
//   artgen --tile OUT.png COLUMNS CELL_WIDTH PICTURE.png...   lays pictures out as a contact sheet
#include "Outputs.hpp"
#include "Preview.hpp"
#include "Sheet.hpp"
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using namespace artgen;

int Usage() {
    std::fprintf(stderr, "usage: artgen --out DIR [GROUP...]\n"
                         "       artgen --preview OUT.png MODEL.glb [--clip NAME] [--time SECONDS]... "
                         "[--eye] [--sheet] [--portrait] [--zoom F] [--screen]\n"
                         "       artgen --tile OUT.png COLUMNS CELL_WIDTH PICTURE.png...\n");
    return 2;
}

// Outputs are independent, so they are spread over a few threads; each writes its own file.
bool Generate(const std::filesystem::path& dir, const std::vector<Output>& outputs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex logLock;
    auto worker = [&] {
        for (size_t i = next++; i < outputs.size(); i = next++) {
            std::vector<uint8_t> bytes = outputs[i].make();
            std::filesystem::path file = dir / outputs[i].file;
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            std::lock_guard lock(logLock);
            if (!out) {
                std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
                ok = false;
            }
        }
    };
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    return ok;
}

int RunOut(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    std::filesystem::path dir = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::vector<OutputGroup> groups = AllGroups();
    std::vector<Output> chosen;
    for (const OutputGroup& g : groups) {
        bool wanted = argc == 3 || std::find_if(argv + 3, argv + argc,
                                                [&](const char* a) { return g.name == a; }) != argv + argc;
        if (wanted)
            chosen.insert(chosen.end(), g.outputs.begin(), g.outputs.end());
    }
    for (int i = 3; i < argc; ++i)
        if (std::none_of(groups.begin(), groups.end(),
                         [&](const OutputGroup& g) { return g.name == argv[i]; })) {
            std::fprintf(stderr, "artgen: unknown group %s\n", argv[i]);
            return 2;
        }
    return Generate(dir, chosen) ? 0 : 1;
}

int RunPreview(int argc, char** argv) {
    if (argc < 4)
        return Usage();
    std::vector<PreviewFrame> rows;
    std::string clip;
    bool firstPerson = false, sheet = false, portrait = false, screen = false;
    float zoom = 1.0f;
    for (int i = 4; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--eye")
            firstPerson = true;
        else if (flag == "--sheet")
            sheet = true;
        else if (flag == "--portrait")
            portrait = true;
        else if (flag == "--screen")
            screen = true;
        else if (i + 1 >= argc)
            return Usage();
        else if (flag == "--zoom")
            zoom = std::max(0.1f, std::strtof(argv[++i], nullptr));
        else if (flag == "--clip")
            clip = argv[++i];
        else if (flag == "--time")
            rows.push_back({clip, std::strtof(argv[++i], nullptr)});
        else
            return Usage();
    }
    if (rows.empty())
        rows.push_back({clip, 0.0f});
    return RenderPreview(argv[2], argv[3], rows, firstPerson, sheet, portrait, zoom, screen) ? 0 : 1;
}

int RunTile(int argc, char** argv) {
    if (argc < 6)
        return Usage();
    int columns = std::atoi(argv[3]), cellWidth = std::atoi(argv[4]);
    if (columns < 1 || cellWidth < 8)
        return Usage();
    return TileSheet(argv[2], std::vector<std::string>(argv + 5, argv + argc), columns, cellWidth) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--out")
        return RunOut(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "--preview")
        return RunPreview(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "--tile")
        return RunTile(argc, argv);
    return Usage();
}
