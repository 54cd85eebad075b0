// Makes the seed corpora of the fuzz targets with the game's own writers and the sample data:
//   make_fuzz_seeds <seeds folder> <game folder of the build>
// Each target's seeds go to <seeds folder>/<target>/, one file per input.
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "tests/fuzz/make_seeds/seed_makers.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds <seeds folder> <game folder>\n");
    return 2;
  }
  fuzz::SEED_WRITER writer(argv[1], argv[2]);
  for (const fuzz::SEED_MAKER& maker : fuzz::seed_makers()) {
    writer.begin(maker.corpus);
    maker.make(writer);
  }
  if (!writer.ok()) {
    std::fprintf(stderr, "make_fuzz_seeds: %s\n", writer.error().c_str());
    return 1;
  }
  return 0;
}
