// The windowed program: the same game with the windowed switch.
#include "code/game/game.h"
#include "framework/main.h"

int main(int argc, char** argv) {
  register_game_entry_points();
  return win_main(argc, argv, true);
}
