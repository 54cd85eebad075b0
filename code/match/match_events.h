#pragma once
// The commentary handler of one match: the engine raises its events through it and the live match
// screen shows them. Only its construction is in place yet; the events, their context rules and
// the texts come with the commentary.
#include <cstdint>

class MATCH_EVENT_HANDLER {
 public:
  // `viewed` is 1 when a match screen shows the match.
  explicit MATCH_EVENT_HANDLER(uint8_t viewed) : viewed(viewed) {}
  MATCH_EVENT_HANDLER(const MATCH_EVENT_HANDLER&) = delete;
  MATCH_EVENT_HANDLER& operator=(const MATCH_EVENT_HANDLER&) = delete;

  uint8_t viewed;
  // How the events are shown: 1 for a handler the engine made for itself, 3 for a match a human
  // watches.
  uint8_t display_mode = 0;
};
