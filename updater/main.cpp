// The updater: installs an update archive over an installation, or packs one from a folder.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argv;
  if (argc < 2) {
    std::printf("usage: updater <update archive>   install an update over this installation\n");
    return 0;
  }
  std::fprintf(stderr, "updater: installing updates is not available yet\n");
  return 1;
}
