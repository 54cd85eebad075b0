// A league's season fixtures: the round-robin pairing table, the list draw that gives each club
// its list number, the calendar row of each round and the fixtures filed with the calendar.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/league_pairing.h"
#include "code/comp/league_services.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/screens/setup/start_menu.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr uint16_t MATCH_WORD_CLEARED = 0x0400;
constexpr uint16_t MATCH_WORD_INTERNATIONALS = 0x0100 | 0x0200;
constexpr int8_t MATCH_SLOT_KEEP_DATE = 4;

bool record_is(const CLUB_COMP* record, int32_t index) { return record && index >= 0 && record->id == index; }

// ---- The list draw ----

// Which list position (0..N-1) each table row takes: -1 free.
struct LIST_DRAW {
  std::vector<int> row_at;  // list position -> table row
  std::vector<bool> placed;  // table row placed
  int next_pair = 0;
  int half = 0;
  int limit = 0;  // pair positions run below team_count / 2
};

void place(LIST_DRAW& draw, int position, int row) {
  draw.row_at[static_cast<size_t>(position)] = row;
  draw.placed[static_cast<size_t>(row)] = true;
}

// Two clubs that must not be at home together take positions p and p + N/2.
void place_pair(LIST_DRAW& draw, int first, int second) {
  if (draw.placed[static_cast<size_t>(first)] || draw.placed[static_cast<size_t>(second)]) return;
  if (draw.next_pair >= draw.limit) {
    ERROR_REPORT();
    return;
  }
  place(draw, draw.next_pair, first);
  place(draw, draw.next_pair + draw.half, second);
  ++draw.next_pair;
}

bool grounds_linked(const STADIUM* a, const STADIUM* b) {
  return a && b && a != b && (a->nearby_stadium == b || b->nearby_stadium == a);
}

// The shuffle on the runtime generator: the same game and season always give the same order.
void shuffle_rows(LEAGUE& league) {
  const int32_t kept = utils_random(30000);
  utils_runtime_seed(game_seed_value + league.season);
  for (int i = 0; i < league.team_count; ++i) {
    const int a = utils_runtime_random(league.team_count);
    const int b = utils_runtime_random(league.team_count);
    std::swap(league.table[a], league.table[b]);
  }
  utils_runtime_seed(kept + 1);
}

void draw_positions(LEAGUE& league, LIST_DRAW& draw) {
  const int count = league.team_count;
  LEAGUE_TABLE_ROW* rows = league.table;
  using namespace named_index;
  if (record_is(league.comp_record, SCOTTISH_PREMIER_DIVISION)) {
    int celtic = -1, rangers = -1;
    for (int i = 0; i < count; ++i) {
      if (rows[i].club && rows[i].club->id == GLASGOW_CELTIC) celtic = i;
      if (rows[i].club && rows[i].club->id == GLASGOW_RANGERS) rangers = i;
    }
    if (celtic >= 0 && rangers >= 0) {
      const bool celtic_first = utils_random(2) == 0;
      place_pair(draw, celtic_first ? celtic : rangers, celtic_first ? rangers : celtic);
    }
  }
  for (int linked = 0; linked < 2; ++linked)
    for (int i = 0; i < count; ++i)
      for (int j = i + 1; j < count; ++j) {
        const STADIUM* a = rows[i].club ? rows[i].club->stadium : nullptr;
        const STADIUM* b = rows[j].club ? rows[j].club->stadium : nullptr;
        const bool together = linked ? grounds_linked(a, b) : (a && a == b);
        if (together) place_pair(draw, i, j);
      }
  int free_position = 0;
  for (int i = 0; i < count; ++i) {
    if (draw.placed[static_cast<size_t>(i)]) continue;
    while (draw.row_at[static_cast<size_t>(free_position)] != -1) ++free_position;
    place(draw, free_position, i);
  }
}

// With fixed list numbers each club keeps its number while it is free; the others fill in.
void fixed_positions(const LEAGUE& league, LIST_DRAW& draw) {
  int free_position = 0;
  for (int i = 0; i < league.team_count; ++i) {
    while (draw.row_at[static_cast<size_t>(free_position)] != -1) ++free_position;
    place(draw, free_position, i);
  }
}

bool list_draw(LEAGUE& league, int n) {
  using namespace named_index;
  if (record_is(league.comp_record, FIFA_WORLD_CUP) || record_is(league.comp_record, EUROPEAN_FOOTBALL_CHAMPIONSHIP))
    return true;
  shuffle_rows(league);
  LIST_DRAW draw;
  draw.row_at.assign(static_cast<size_t>(n), -1);
  draw.placed.assign(static_cast<size_t>(league.team_count), false);
  draw.half = n / 2;
  draw.limit = league.team_count / 2;
  if (league.league_flags & LEAGUE_FIXED_LIST) fixed_positions(league, draw);
  else draw_positions(league, draw);
  std::vector<LEAGUE_TABLE_ROW> old(league.table, league.table + league.team_count);
  for (int position = 0; position < league.team_count; ++position) {
    league.table[position] = old[static_cast<size_t>(draw.row_at[static_cast<size_t>(position)])];
    league.table[position].position = static_cast<int8_t>(position);
  }
  return true;
}

// ---- Fixtures ----

FIXTURE fixture_template(LEAGUE& league) {
  FIXTURE f;
  f.comp = league.comp_record;
  f.comp_id = league.comp_id();
  f.stage_code = league.stage_code;
  f.season = league.season;
  f.rules = league.rule_flags;
  f.type = league.fixture_type;
  f.tag = league.fixture_tag;
  f.stage_index = static_cast<uint8_t>(league.stage_index);
  f.round_code = 0;
  f.broadcast = FIXTURE_NOT_TELEVISED;
  f.home_outcome = f.away_outcome = 0;
  f.match_word = static_cast<uint16_t>(f.match_word & ~MATCH_WORD_CLEARED);
  league.apply_substitution_rules(&f);
  if (league.match_days > 0) {
    const DATE last = league.schedule_date(league.match_days - 1);
    f.latest_day = last.day;
    f.latest_year = last.year;
  }
  return f;
}

void make_fixture(LEAGUE& league, FIXTURE f, const LEAGUE_TABLE_ROW& home, const LEAGUE_TABLE_ROW& away, int row,
                  bool keep_date, std::vector<FIXTURE>& out) {
  const SCHEDULE_DAY& day = league.schedule[row];
  f.home = home.club;
  f.away = away.club;
  f.home_id = home.club->id;
  f.away_id = away.club->id;
  f.home_first_team = home.reserve_side ? 0 : 1;
  f.away_first_team = away.reserve_side ? 0 : 1;
  const DATE date = league.schedule_date(row);
  f.day = date.day;
  f.year = date.year;
  f.time_slot = day.time_slot;
  f.round_index = static_cast<int16_t>(row);
  league_set_fixture_venue(day.venue_rule, &f, league.venue_stadium_id);
  f.match_word = static_cast<uint16_t>(f.match_word & ~MATCH_WORD_INTERNATIONALS);
  if (keep_date) f.match_word |= FIXTURE_KEEP_DATE;
  else f.match_word = static_cast<uint16_t>(f.match_word & ~FIXTURE_KEEP_DATE);
  out.push_back(f);
}

const LEAGUE_TABLE_ROW* row_of_club_id(const LEAGUE& league, int32_t id) {
  for (int i = 0; i < league.team_count; ++i)
    if (league.table[i].club && league.table[i].club->id == id) return &league.table[i];
  return nullptr;
}

void preset_fixtures(LEAGUE& league, const FIXTURE& base, std::vector<FIXTURE>& out) {
  const int per_day = league.team_count / 2;
  for (int m = 0; m < league.match_days; ++m) {
    const bool keep = m == league.match_days - 1 || league.schedule[m].slots[0].kind == MATCH_SLOT_KEEP_DATE;
    for (int i = 0; i < per_day; ++i) {
      const PRESET_FIXTURE entry = league.preset_fixtures[m * per_day + i];
      const LEAGUE_TABLE_ROW* home = row_of_club_id(league, entry.home_id);
      const LEAGUE_TABLE_ROW* away = row_of_club_id(league, entry.away_id);
      if (home && away) make_fixture(league, base, *home, *away, m, keep, out);
    }
  }
}

void round_robin_fixtures(LEAGUE& league, const FIXTURE& base, const LEAGUE_PAIRING& pairing,
                          std::vector<FIXTURE>& out) {
  const int n = pairing.n;
  const int rounds = league.meetings * (n - 1);
  const bool reversed = ((league.season + league.stage_index) & 1) != 0;
  int row = -1;
  uint8_t state = 0;
  for (int m = 1; m <= rounds; ++m) {
    row = league_next_calendar_row(league, row, &state);
    if (row < 0 || row >= league.match_days) {
      ERROR_REPORT();
      return;
    }
    const int r = m % (n - 1) == 0 ? n - 1 : m % (n - 1);
    const bool swap_leg = (((m - 1) / (n - 1)) & 1) != 0;
    std::vector<int16_t> column(static_cast<size_t>(n + 1));
    for (int k = 1; k <= n; ++k) column[static_cast<size_t>(k)] = pairing.at(k, r);
    for (int k = 1; k <= league.team_count; ++k) {
      const int entry = column[static_cast<size_t>(k)];
      if (entry == 0) continue;
      const int p = entry > 0 ? entry : -entry;
      column[static_cast<size_t>(p)] = 0;
      if (p > league.team_count) continue;  // the bye
      bool k_home = entry > 0;
      if (swap_leg) k_home = !k_home;
      if (reversed) k_home = !k_home;
      const LEAGUE_TABLE_ROW* home = &league.table[(k_home ? k : p) - 1];
      const LEAGUE_TABLE_ROW* away = &league.table[(k_home ? p : k) - 1];
      const STADIUM* away_ground = away->club ? away->club->stadium : nullptr;
      if (league.venue_stadium_id != -1 && away_ground && away_ground->id == league.venue_stadium_id) std::swap(home, away);
      if (!home->club || !away->club) continue;
      make_fixture(league, base, *home, *away, row, row == league.match_days - 1, out);
    }
  }
}
}  // namespace

LEAGUE_PAIRING league_pairing_table(int n) {
  LEAGUE_PAIRING t;
  t.n = n;
  t.entries.assign(static_cast<size_t>((n + 1) * n), 0);
  if (n < 2) return t;
  int b = n - 1;
  for (int i = 1; i <= n - 1; ++i) {
    const bool first_half = i <= n / 2;
    t.at(i, b) = static_cast<int16_t>(first_half ? n : -n);
    t.at(n, b) = static_cast<int16_t>(first_half ? -i : i);
    b = b == n - 2 ? 1 : b == n - 1 ? 2 : b + 2;
  }
  for (int f = n - 1; f >= 2; --f) {
    int r = f - 1;
    int h = (n - 1 - f) % 2;
    for (int i = 1; i <= n; ++i) {
      if (i != f && t.at(i, r) == 0) {
        t.at(i, r) = static_cast<int16_t>(h ? f : -f);
        t.at(f, r) = static_cast<int16_t>(h ? -i : i);
        h ^= 1;
      }
      r = r == n - 1 ? 1 : r + 1;
    }
  }
  return t;
}

int league_next_calendar_row(const LEAGUE& league, int previous, uint8_t* state) {
  const int d = league.match_days;
  if (record_is(league.comp_record, named_index::EUROPEAN_CHAMPIONS_CUP)) {
    static constexpr int ORDER[] = {0, 1, 2, 4, 5, 3};
    int step = 0;
    while (step < 6 && previous >= 0 && ORDER[step] != previous) ++step;
    const int next = previous < 0 ? 0 : step + 1;
    return next < 6 ? ORDER[next] : previous + 1;
  }
  if (league.meetings <= 1 || league.team_count <= 7 || (league.league_flags & LEAGUE_ROUNDS_IN_ORDER))
    return previous + 1;
  if (league.league_flags & LEAGUE_LAST_DAY_SWAP) {
    if (previous == d - 1) return d / 2;
    const int next = previous + 1;
    return next == d / 2 ? d - 1 : next;
  }
  const auto wrap = [d](int row) { return ((row % d) + d) % d; };
  switch (*state) {
    case 0:
      if (previous >= d - 5 || utils_random(4) < 2) return wrap(previous + 1);
      *state = 1;
      return wrap(previous + 3);
    case 1:
    case 2:
      ++*state;
      return wrap(previous - 1);
    default:
      *state = 0;
      return wrap(previous + 3);
  }
}

std::vector<FIXTURE> league_season_fixtures(LEAGUE& league) {
  std::vector<FIXTURE> fixtures;
  if (!league.table || league.team_count <= 0 || !league.schedule || league.match_days <= 0) return fixtures;
  const int n = league.team_count + (league.team_count & 1);
  const LEAGUE_PAIRING pairing = league_pairing_table(n);
  list_draw(league, n);
  const FIXTURE base = fixture_template(league);
  if (league.preset_fixtures && league.preset_fixtures[0].date.year == league.season) {
    preset_fixtures(league, base, fixtures);
    std::free(league.preset_fixtures);
    league.preset_fixtures = nullptr;
  } else {
    round_robin_fixtures(league, base, pairing, fixtures);
  }
  return fixtures;
}

int LEAGUE::build_fixtures() {
  if (!table || team_count <= 0 || !schedule || match_days <= 0) return 0;
  for (FIXTURE& fixture : league_season_fixtures(*this))
    if (fixture_calendar) fixture_calendar->add_fixture(fixture, 1);
  for (int i = 0; i < match_days; ++i)
    if (schedule[i].slots[0].kind == MATCH_SLOT_MOVE) move_matches_of_day(schedule_date(i));
  return 1;
}
