// The room a match's engine and its event handler are built in, each afresh for every match and
// destroyed after it, kept from one match to the next so that a match allocates neither. Serves
// matches played from start to end in one go: one engine at a time.
#pragma once
#include <optional>

#include "code/match/match_eng.h"
#include "code/match/match_events.h"

struct FIXTURE;

class MATCH_ENGINE_ROOM {
 public:
  // A fresh engine set up for the fixture in the given mode, playing to a fresh handler of the
  // room's (silent, the engine's own display mode); any engine built before is destroyed first.
  KZ3_MATCH_ENGINE& set_up(FIXTURE* fixture, int mode);
  // True when the engine is the room's.
  bool holds(const KZ3_MATCH_ENGINE* engine) const { return engine_ && &*engine_ == engine; }
  // Destroys the room's engine; its handler stays until the next set-up.
  void clear() { engine_.reset(); }

 private:
  std::optional<MATCH_EVENT_HANDLER> handler_;
  std::optional<KZ3_MATCH_ENGINE> engine_;
};
