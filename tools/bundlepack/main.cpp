// Packs assets/Bundles into the streaming assets that ship with the build.
#include "framework/bundles/BundlePacker.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundlepack SOURCE_FOLDER OUT_FOLDER\n");
        return 2;
    }
    if (auto failure = Tolvane::PackBundleFolders(argv[1], argv[2])) {
        std::fprintf(stderr, "bundlepack: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
