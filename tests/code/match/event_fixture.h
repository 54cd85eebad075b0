#pragma once
// Events files for the commentary tests: small files written to a temporary data folder and read as
// the shared event configuration, so that tests that pin handler results never depend on the
// shipped commentary.
#include <map>
#include <string>

namespace test {

// The "=" line fields after the number: priority, sound only, follow-on, highlight, record count,
// sound position, sound channel, clear.
struct EVENT_FLAGS {
  int priority = 0;
  int sound_only = 0;
  int follow_on = 0;
  int highlight = 0;
  int record_count = 0;
  int sound_position = 0;
  int sound_channel = 0;
  int clear = 0;
};

// A file with every id 0..676: one variant each, game text "G<number>" and report text "R<number>"
// unless `game_texts` or `report_texts` give one (by id 8000..8676), the flags of `flags` or the
// defaults.
std::string events_file(const std::map<int, EVENT_FLAGS>& flags = {},
                        const std::map<int, std::string>& game_texts = {},
                        const std::map<int, std::string>& report_texts = {});

// Flags that put every id into the match's list, so that tests can read what was raised.
std::map<int, EVENT_FLAGS> all_events_recorded();

// Frees the loaded configuration and reads `text` as "events_eng.cfg" (the data folder points at
// a temporary folder while it is read). Message boxes of the reading stay in the box log.
void load_events(const std::string& text);

// The configuration a test left behind is freed at the end of the scope.
class ScopedEvents {
 public:
  explicit ScopedEvents(const std::string& text = events_file()) { load_events(text); }
  ~ScopedEvents();
  ScopedEvents(const ScopedEvents&) = delete;
  ScopedEvents& operator=(const ScopedEvents&) = delete;
};

}  // namespace test
