// The room kept for the engines of matches played in one go: each match's engine and event
// handler built afresh in the same storage.
#include "code/match_day/engine_room.h"

KZ3_MATCH_ENGINE& MATCH_ENGINE_ROOM::set_up(FIXTURE* fixture, int mode) {
  engine_.reset();
  // The handler an engine makes for itself when none is handed in: not viewed, display mode 1.
  MATCH_EVENT_HANDLER& handler = handler_.emplace(0);
  handler.display_mode = 1;
  KZ3_MATCH_ENGINE& engine = engine_.emplace();
  engine.setup(fixture, mode, &handler, 0);
  return engine;
}
