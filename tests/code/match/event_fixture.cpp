// Small events files written to a temporary data folder and loaded as the event configuration,
// and every event recorded, for the commentary tests.
#include "tests/code/match/event_fixture.h"

#include "code/match/match_events.h"
#include "tests/support/test_env.h"

namespace test {

std::string events_file(const std::map<int, EVENT_FLAGS>& flags,
                        const std::map<int, std::string>& game_texts,
                        const std::map<int, std::string>& report_texts) {
  std::string text = "# fixture\n";
  for (int id = MATCH_EVENT_FIRST; id <= MATCH_EVENT_LAST; ++id) {
    EVENT_FLAGS f;
    if (auto found = flags.find(id); found != flags.end()) f = found->second;
    int number = id - MATCH_EVENT_FIRST;
    text += "=" + std::to_string(number);
    for (int value : {f.priority, f.sound_only, f.follow_on, f.highlight, f.record_count,
                      f.sound_position, f.sound_channel, f.clear})
      text += "," + std::to_string(value);
    text += "\n>1,1000,\n";
    auto game = game_texts.find(id);
    text += "G" + (game != game_texts.end() ? game->second : "G" + std::to_string(number)) + "\n";
    auto report = report_texts.find(id);
    text += "R" + (report != report_texts.end() ? report->second : "R" + std::to_string(number)) + "\n";
  }
  return text;
}

std::map<int, EVENT_FLAGS> all_events_recorded() {
  std::map<int, EVENT_FLAGS> flags;
  for (int id = MATCH_EVENT_FIRST; id <= MATCH_EVENT_LAST; ++id) flags[id].record_count = 1;
  return flags;
}

void load_events(const std::string& text) {
  TempFolder folder;
  write_file(folder.file("events_eng.cfg"), text);
  ScopedEnv data("KZ3_DATA", folder.path().c_str());
  MATCH_EVENT_HANDLER::free_config();
  MATCH_EVENT_HANDLER::read_config();
}

ScopedEvents::~ScopedEvents() { MATCH_EVENT_HANDLER::free_config(); }

}  // namespace test
