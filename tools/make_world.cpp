// Generates the sample world into a database folder:
//   make_world [-small|-full] [-seed N] <folder>
#include "tools/world/world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    world::WORLD_OPTIONS options;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-small") == 0) options.size = world::WORLD_SMALL;
        else if (std::strcmp(argv[i], "-full") == 0) options.size = world::WORLD_FULL;
        else if (std::strcmp(argv[i], "-seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            options.seed = std::strtoull(argv[++i], &end, 10);
            if (!end || *end) {
                std::fprintf(stderr, "make_world: the seed must be a number\n");
                return 2;
            }
        } else if (argv[i][0] != '-' && !folder) folder = argv[i];
        else {
            std::fprintf(stderr, "usage: make_world [-small|-full] [-seed N] <folder>\n");
            return 2;
        }
    }
    if (!folder) {
        std::fprintf(stderr, "usage: make_world [-small|-full] [-seed N] <folder>\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (!world::world_generate(options, folder, error)) {
        std::fprintf(stderr, "make_world: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
