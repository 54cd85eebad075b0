// What the menu bar and the human managers ask of the match day being played (game_hooks).
#include "code/game/hooks.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"

void match_day_fill_game_hooks(GAME_HOOKS& h) {
  h.match_day_exists = [] { return match_day_data != nullptr; };
  h.match_day_fixture_count = []() -> int32_t { return match_day_data ? match_day_data->fixture_count() : 0; };
  h.match_day_finished_count = []() -> int32_t { return match_day_data ? match_day_data->finished_count() : 0; };
  h.match_day_background_running = [] { return match_day_data && match_day_data->background_running() ? 1 : 0; };
  h.match_fixture_club = [](MATCH_DAY_FIXTURE* f, int away) -> CLUB* {
    return f ? (away ? f->copy.away : f->copy.home) : nullptr;
  };
  h.match_fixture_status = [](MATCH_DAY_FIXTURE* f) -> uint8_t { return f ? f->status : PLAY_OVER; };
  h.match_fixture_minute = [](MATCH_DAY_FIXTURE* f) -> int16_t {
    return f && f->engine ? static_cast<int16_t>(f->engine->clock / TICKS_PER_MINUTE) : 0;
  };
  h.match_fixture_record = [](MATCH_DAY_FIXTURE* f) -> MATCH_RECORD* { return f ? f->record : nullptr; };
  h.match_day_mark_human_interest = [] {
    if (match_day_data) match_day_data->mark_human_interest();
  };
  h.match_day_showing_fixtures = [] { return match_day_data && match_day_data->showing_fixtures(); };
  h.match_day_leave_viewing = [] {
    if (match_day_data) match_day_data->leave_viewing();
  };
  h.match_day_first_viewed = []() -> MATCH_DAY_FIXTURE* { return match_day_data ? match_day_data->leading_viewed() : nullptr; };
}
