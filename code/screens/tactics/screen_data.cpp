// Building the tactics screen's working data: from a stored match (read only), from a running
// match, or from the club's selection and its next fixture; the edit guard and the copy.
#include "code/screens/tactics/screen_data.h"

#include <cstring>

#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_stats.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

TACTICS_MATCH_PLAYER tactics_screens_snapshot(const MATCH_PLAYER& p) {
  TACTICS_MATCH_PLAYER out;
  out.staff = p.staff;
  out.formation_slot = static_cast<uint8_t>(p.formation_slot);
  out.previous_slot = static_cast<uint8_t>(p.previous_slot);
  out.injured = p.injured;
  out.cautions = p.cautions;
  out.red_cards = p.red_cards;
  out.match_rating = p.match_rating;
  out.goals = p.goals;
  out.condition = p.condition;
  out.minute_on = p.minute_on;
  out.minute_substituted = p.minute_off;
  out.minute_sent_off = p.minute_sent_off;
  out.minute_injured = p.minute_injured;
  out.substituted = p.substituted;
  return out;
}

namespace {
// How far ahead the next fixture is looked for.
constexpr int CLUB_WEEKS = 8;
constexpr int NATIONAL_WEEKS = 24;

STAFF* staff_of_id(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }


// The current player's manager when he is one of the human records.
STAFF* viewer() {
  auto* manager = reinterpret_cast<STAFF*>(screen_manager.entry().manager);
  return staff_human_index(manager) >= 0 ? manager : nullptr;
}

void take_fixture(TACTICS_SCREEN_DATA& d, const FIXTURE& fixture) {
  d.fixture = fixture;
  d.have_fixture = 1;
  d.is_home = fixture.home == d.club ? 1 : 0;
  d.side = d.is_home ? 0 : 1;
  d.opponent = d.is_home ? fixture.away : fixture.home;
}

void from_stored_match(TACTICS_SCREEN_DATA& d) {
  FIXTURE fixture;
  if (!match_stats_data || !match_stats_data->read_match(d.stored_match, &d.record) ||
      !match_stats_data->get_fixture(d.stored_match, &fixture)) {
    ERROR_REPORT();
    return;
  }
  take_fixture(d, fixture);
  const MATCH_RECORD_TEAM& team = d.record.teams[d.side];
  d.kit = team.kit >= 1 && team.kit <= 3 ? team.kit : 1;
  d.current.formation = FORMATION(&d.record, d.side);
  d.current.captain = team.captain < TACTICS_ROWS ? team.players[team.captain].staff_id : -1;
}

void from_engine(TACTICS_SCREEN_DATA& d) {
  KZ3_MATCH_ENGINE& e = *d.engine;
  take_fixture(d, *e.fixture);
  d.side = e.side_club(0) == d.club ? 0 : 1;
  d.is_home = 1 - d.side;
  d.opponent = e.side_club(1 - d.side);
  d.kit = e.kit[d.side] >= 1 && e.kit[d.side] <= 3 ? e.kit[d.side] : 1;
  d.source = &e.formations[d.side];
  for (int r = 0; r < TACTICS_ROWS; ++r) d.current.players[r] = tactics_screens_snapshot(e.players[d.side][r]);
}

// The first fixture of the side not yet played from today on, within the weeks of its kind.
void from_calendar(TACTICS_SCREEN_DATA& d) {
  if (fixture_calendar) {
    const int weeks = club_is_national_side(d.club) ? NATIONAL_WEEKS : CLUB_WEEKS;
    BYTE_LIST found;
    fixture_calendar->collect_fixtures(current_date, current_date.add_days(static_cast<int16_t>(weeks * 7)),
                                       d.club->id, &found, -1, -2, d.second_team ? 0 : 1);
    for (BYTE_LIST_NODE* node = found.head; node; node = node->next) {
      const auto& fixture = *reinterpret_cast<const FIXTURE*>(node->data);
      if (!fixture_unplayed(fixture)) continue;
      take_fixture(d, fixture);
      break;
    }
  }
  d.kit = 1;
  d.source = tactics_data ? tactics_data->get_club_formation(d.club, d.second_team != 0) : nullptr;
  tactics_screens_predict_opposition(d);
}

// The page, zones and runs the manager last left the screen with (page Overview and zone (0,0)
// for values that are none of them).
void take_view(TACTICS_EDIT_STATE& s) {
  TACTIC_SLOT* slot = human_manager_table ? human_manager_table->active_slot() : nullptr;
  if (!slot) return;
  auto page = [](uint8_t p) { return p >= TACTICS_PAGE_OVERVIEW && p <= TACTICS_PAGE_WITHOUT_BALL ? p : TACTICS_PAGE_OVERVIEW; };
  auto zone = [](int32_t value, int16_t& column, int16_t& row) {
    const int c = value & 0xFFFF, r = (value >> 16) & 0xFFFF;
    const bool sound = c < FORMATION_COLUMN_THIRDS && r < FORMATION_ROW_BANDS;
    column = static_cast<int16_t>(sound ? c : 0);
    row = static_cast<int16_t>(sound ? r : 0);
  };
  s.page = page(slot->view_flag_1);
  s.previous_page = page(slot->view_flag_2);
  zone(slot->view_value_1, s.zone_column, s.zone_row);
  zone(slot->view_value_2, s.previous_zone_column, s.previous_zone_row);
  s.show_runs = slot->view_value_3 ? 1 : 0;
}

// The formation, the roles and the penalty order of the side; editable when the current manager
// runs it.
void take_selection(TACTICS_SCREEN_DATA& d) {
  if (d.source) d.current.formation = *d.source;
  CLUB_TACTICS roles = CLUB_TACTICS::fresh();
  if (tactics_data && tactics_data->get_club_tactics(d.club, &roles, d.second_team != 0)) {
    TACTICS_EDIT_STATE& s = d.current;
    s.captain = roles.captain;
    for (int i = 0; i < 2; ++i) s.key_roles[i] = staff_of_id(roles.playmakers[i]);
    for (int i = 0; i < TACTICS_SET_PIECE_KINDS * 2; ++i) s.set_piece_takers[i] = staff_of_id(roles.set_piece_takers[i]);
    std::memcpy(s.penalty_order, roles.penalty_order, sizeof(s.penalty_order));
  }
  if (!viewer() || !slot_manager_controls_club(d.club, 1, d.second_team ? 0 : 1)) return;
  d.view_only = 0;
  take_view(d.current);
  tactics_screens_default_penalty_order(d);
}
}  // namespace

bool tactics_screens_engine_running(const KZ3_MATCH_ENGINE* engine) {
  if (!engine || !match_day_data) return false;
  for (int32_t i = 0; i < match_day_data->fixture_count(); ++i) {
    const MATCH_DAY_FIXTURE& f = match_day_data->fixture(i);
    if (f.engine == engine) return f.status != PLAY_OVER && f.status != PLAY_ABANDONED;
  }
  return false;
}

TACTICS_SCREEN_DATA::TACTICS_SCREEN_DATA(CLUB* club_, int second_team_, KZ3_MATCH_ENGINE* engine_,
                                         int changes_allowed_, int stored_match_, int shoot_out_)
    : club(club_),
      engine(engine_),
      second_team(second_team_ ? 1 : 0),
      changes_allowed(changes_allowed_ ? 1 : 0),
      stored_match(stored_match_),
      shoot_out(shoot_out_ ? 1 : 0) {
  std::memset(current.penalty_order, TACTICS_NO_ROW, sizeof(current.penalty_order));
  undo = current;
  if (!club) return;
  if (viewer() && human_manager_table) human_manager_table->select_tactic_slot(second_team != 0, club);
  if (stored_match >= 0) {
    engine = nullptr;
    from_stored_match(*this);
    undo = current;
    return;
  }
  // A match the match day no longer plays: its engine is gone or about to go.
  if (engine && !tactics_screens_engine_running(engine)) engine = nullptr;
  if (engine)
    from_engine(*this);
  else
    from_calendar(*this);
  take_selection(*this);
  if (engine_ && !engine) view_only = 1;
  undo = current;
}

void TACTICS_SCREEN_DATA::copy(TACTICS_SCREEN_DATA* to, const TACTICS_SCREEN_DATA* from) {
  if (!to || !from || to == from) return;
  *to = *from;
  to->record.assign(from->record);
}

bool TACTICS_SCREEN_DATA::begin_change() {
  if (view_only) return false;
  undo = current;
  undo_available = 1;
  return true;
}

void TACTICS_SCREEN_DATA::undo_change() {
  current = undo;
  undo_available = 0;
}
