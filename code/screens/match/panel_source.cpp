// What every panel of the live match and played-fixture screens reads: the record shown (live or
// stored), the record as last shown, the person behind a player entry, and the no-data text.
#include <cstdio>
#include <cstring>

#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/screens/background.h"
#include "code/screens/match/parts.h"
#include "framework/date.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }
}  // namespace

MATCH_PANEL_SOURCE match_screens_panel_source() {
  MATCH_PANEL_SOURCE s;
  if (MATCH_DAY_FIXTURE* f = match_screens_fixture(sm().get_value(LIVE_FIXTURE))) {
    if (!f->record) return s;
    s.live = f;
    s.fixture = &f->copy;
    s.record = f->record;
    s.state = static_cast<int32_t>(sm().get_value(LIVE_STATE));
    return s;
  }
  s.fixture = reinterpret_cast<const FIXTURE*>(sm().get_value(RESULT_FIXTURE));
  s.record = reinterpret_cast<const MATCH_RECORD*>(sm().get_value(RESULT_RECORD));
  if (!s.fixture) s.record = nullptr;
  return s;
}

const MATCH_RECORD* match_screens_snapshot() { return reinterpret_cast<const MATCH_RECORD*>(sm().get_value(LIVE_SNAPSHOT)); }

void match_screens_keep_snapshot(const MATCH_RECORD& record) {
  auto* snapshot = reinterpret_cast<MATCH_RECORD*>(sm().get_value(LIVE_SNAPSHOT));
  if (!snapshot) snapshot = reinterpret_cast<MATCH_RECORD*>(sm().set_buffer(LIVE_SNAPSHOT, sizeof(MATCH_RECORD)));
  if (snapshot && snapshot != &record) snapshot->assign(record);
}

STAFF* match_screens_linked_person(const MATCH_RECORD_PLAYER& entry) {
  const int32_t id = entry.staff_id;
  if (id < 0 || id >= db_staff_count) return nullptr;
  STAFF* person = &db_staff[id];
  DATE born{};
  std::memcpy(&born, entry.birth_date, sizeof born);
  return staff_name_matches(person, entry.first_name_id, entry.second_name_id, entry.common_name_id, &born) ? person
                                                                                                            : nullptr;
}

int32_t match_screens_person_link(const MATCH_RECORD& record, int side) {
  const int32_t club_id = side == 0 ? record.home_id : record.away_id;
  return club_id >= db_club_count - 2 * db_nation_count ? 2012 : 2007;
}

void match_screens_no_data(int32_t top, int32_t bottom, const char* text) {
  gui_text_panel(110, top, 780, bottom, 0, 0, 0, 3, colour_white, text, nullptr);
}

uint16_t match_screens_kit_colour(const FIXTURE& f, const MATCH_RECORD& r, int side) {
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(side == 0 ? f.home : f.away, r.teams[side].kit, &fore, &back);
  return back;
}

const char* match_screens_stadium_line(const FIXTURE& c, char* text, size_t size) {
  const STADIUM* s = c.stadium;
  if (!s) return lang_format(text, size, "Unknown Stadium");
  if (!s->city) {
    std::snprintf(text, size, "%s", s->name);
    return text;
  }
  return lang_format(text, size, "{}<%s - stadium>{}, {}<%s - city>{}", s->name_gender, s->name_gender,
                     s->city->name_gender, s->city->name_gender, s->name, s->city->name);
}

void match_screens_choose_background(const FIXTURE& f) {
  if (!background_for_match_screen(f.stadium, 0, 1) && !background_for_comp(f.comp, 0, 1))
    background_for_club(f.home, 0, 0);
  background_picture();
}

int match_screens_key_event_count(const MATCH_RECORD& r) {
  int n = 0;
  while (n < MATCH_RECORD_KEY_EVENTS && r.key_events[n].side != MATCH_RECORD_KEY_EVENTS_END) ++n;
  return n;
}
