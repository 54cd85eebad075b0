// Generates the sample world into a database folder, and with -training the sample training
// schedule files into a training folder:
//   make_world [-small|-full] [-seed N] [-training <folder>] <folder>
#include "tools/world/world.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    world::WORLD_OPTIONS options;
    const char* folder = nullptr;
    const char* training = nullptr;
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
        } else if (std::strcmp(argv[i], "-training") == 0 && i + 1 < argc) training = argv[++i];
        else if (argv[i][0] != '-' && !folder) folder = argv[i];
        else {
            std::fprintf(stderr, "usage: make_world [-small|-full] [-seed N] [-training <folder>] <folder>\n");
            return 2;
        }
    }
    if (!folder) {
        std::fprintf(stderr, "usage: make_world [-small|-full] [-seed N] [-training <folder>] <folder>\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (!world::world_generate(options, folder, error)) {
        std::fprintf(stderr, "make_world: %s\n", error.c_str());
        return 1;
    }
    if (training) {
        std::filesystem::create_directories(training, ec);
        if (!world::world_write_training(training, error)) {
            std::fprintf(stderr, "make_world: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
