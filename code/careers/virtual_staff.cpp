// The temporary players' comings and goings: the id blocks, lending to a fixture's sides and taking
// back, the squad views of the PCs, moving a club's players between blocks, and the game module.
#include "code/careers/virtual_staff.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/match_day/match_day.h"
#include "code/tactics/tactics.h"
#include "code/transfers/market_services.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

VIRTUAL_STAFF* virtual_staff_data = nullptr;
void (*virtual_staff_short_side_observer)(const CLUB& side, int players) = nullptr;

namespace {
constexpr int SHORT_SIDE = 14;
constexpr int PC_WITHOUT_MANAGER = VIRTUAL_VIEW_SLOTS - 1;
constexpr int32_t BACKGROUND_OFFSET = 800;
constexpr int32_t TICKS_OFFSET = 850;
constexpr int32_t VIEW_OFFSET = 900;

int filled_places(const CLUB* club) {
  int n = 0;
  if (club)
    for (const STAFF* person : club->squad) n += person != nullptr;
  return n;
}

// Whether the club's squad holds temporary players, every one of them the club's own.
bool holds_own_players(const CLUB* club) {
  bool any = false;
  for (const STAFF* person : club->squad) {
    if (!virtual_staff_is_virtual(person)) continue;
    if (person->club != club && person->national_side != club) return false;
    any = true;
  }
  return any;
}

// Whether the side's record of the flag names a temporary player in a squad slot, as captain,
// playmaker or set-piece taker; a record that cannot be read is taken to name one.
bool names_temporary(const CLUB* club, bool second) {
  const int32_t index = tactics_data->club_record_index(club, second);
  const CLUB_TACTICS* r = index >= 0 ? tactics_data->record_at(index) : nullptr;
  return !r || r->names_id_from(db_staff_count);
}

// Out of both squad selections and their roles; a temporary captain is forgotten too, so that no
// saved game keeps a captain beyond the staff table. A record that names none of them only has its
// stale takers and its squad backups dropped, as taking them out would.
// A side no human runs has one record under both flags: once the first pass has been over it, a
// second finds nothing left to take and no stale taker left to clear, so of that pass only the
// dropping of the second flag's squad backups is left to do.
void out_of_selections(const CLUB* club, STAFF* const* people, int count) {
  if (!tactics_data || count == 0) return;
  const bool one_record = !human_controls_club(club, 1, 1) && tactics_data->record_at(club->id);
  for (bool second : {false, true}) {
    if (second && one_record) return tactics_data->drop_backups(club, true);
    if (names_temporary(club, second)) tactics_data->remove_people(club, people, count, second);
    else tactics_data->drop_stale_takers(club, second);
  }
}

void set_ids(int32_t offset, int32_t* staff_id, int32_t* player_id) {
  *staff_id = db_staff_count + offset;
  *player_id = db_player_count + offset;
}
}  // namespace

bool virtual_staff_is_virtual(const STAFF* person) { return person && person->id >= db_staff_count; }

namespace {

// Whether a squad place holds a temporary player. A record of the staff table itself, whose id is
// its place in the table, is told from where it lies without being read, and so is one of the
// spare records beyond it, which only temporary players are written into (each under the id of
// its place): a squad's temporary players are taken out after its match, when the records have
// mostly left the cache. With KZ_CHECK_TEMPORARY_PLANS set, that answer is checked against the
// record's id. The table's bounds and the check mode are read once for a squad.
class TEMPORARY_TEST {
 public:
  TEMPORARY_TEST()
      : first_(db_staff ? address(db_staff) : 0),
        table_bytes_(db_staff ? sizeof(STAFF) * static_cast<size_t>(db_staff_count) : 0),
        spare_end_bytes_(db_staff ? sizeof(STAFF) * static_cast<size_t>(db_staff_count + DB_RESERVE_RECORDS) : 0),
        check_(virtual_staff_check_mode()) {}

  bool holds(const STAFF* person) const {
    // The place's distance from the table's start, unsigned: one test tells a record of the table,
    // and an empty place's (or a record's before the table) wraps to far beyond every record.
    const uintptr_t offset = address(person) - first_;
    if (offset < table_bytes_ && !check_) return false;
    if (!person) return false;  // an empty place
    if (offset >= spare_end_bytes_) return virtual_staff_is_virtual(person);
    const bool spare = offset >= table_bytes_;
    if (check_ && virtual_staff_is_virtual(person) != spare) {
      error_report_detail(__FILE__, __LINE__, "a squad's record bears an id its place among the records does not give");
      fatal_exit();
    }
    return spare;
  }

 private:
  static uintptr_t address(const STAFF* person) { return reinterpret_cast<uintptr_t>(person); }
  uintptr_t first_;
  size_t table_bytes_, spare_end_bytes_;
  bool check_;
};

}  // namespace

void virtual_staff_clear_club(CLUB* club) {
  if (!club) return;
  STAFF* lent[CLUB_SQUAD_PLACES];
  int count = 0;
  const TEMPORARY_TEST test;
  for (STAFF*& person : club->squad) {
    if (!test.holds(person)) continue;
    lent[count++] = person;
    person = nullptr;
  }
  out_of_selections(club, lent, count);
}

VIRTUAL_STAFF::VIRTUAL_STAFF() = default;
VIRTUAL_STAFF::~VIRTUAL_STAFF() = default;

bool VIRTUAL_STAFF::fixture_block_ids(int block, int side, int32_t* staff_id, int32_t* player_id) {
  int32_t offset = -1;
  if (block >= 0 && block < DB_HUMAN_MANAGERS) offset = 2 * VIRTUAL_BLOCK * block;
  else if (block == VIRTUAL_BACKGROUND) offset = BACKGROUND_OFFSET;
  else if (block == VIRTUAL_BACKGROUND_TICKS) offset = TICKS_OFFSET;
  if (offset < 0) return false;
  set_ids(offset + (side ? VIRTUAL_BLOCK : 0), staff_id, player_id);
  return true;
}

bool VIRTUAL_STAFF::view_block_ids(int slot, int32_t* staff_id, int32_t* player_id) {
  if (slot < 0) ERROR_REPORT();
  if (slot < 0 || slot >= VIRTUAL_VIEW_SLOTS) return false;
  set_ids(VIEW_OFFSET + VIRTUAL_BLOCK * slot, staff_id, player_id);
  return true;
}

int VIRTUAL_STAFF::watched_block(const FIXTURE* fixture) {
  for (const CLUB* side : {fixture->home, fixture->away}) {
    const int h = side ? staff_human_index(club_manager(side)) : -1;
    if (h >= 0) return h;
  }
  return VIRTUAL_BACKGROUND;
}

int VIRTUAL_STAFF::current_view_slot() {
  const int h = staff_human_index(reinterpret_cast<const STAFF*>(screen_manager.entry().manager));
  return h >= 0 ? h : PC_WITHOUT_MANAGER;
}

bool VIRTUAL_STAFF::holds(const FIXTURE* fixture) const {
  return std::any_of(lent_.begin(), lent_.end(), [&](const LENT& l) { return l.fixture == fixture; });
}

void VIRTUAL_STAFF::add_virtual_players(FIXTURE* fixture, int block, bool retry) {
  if (!fixture || holds(fixture)) return;
  if (block == VIRTUAL_WATCHED) block = watched_block(fixture);
  CLUB* sides[2] = {fixture->home, fixture->away};
  const uint8_t first_team[2] = {fixture->home_first_team, fixture->away_first_team};
  for (int side = 0; side < 2; ++side) {
    int32_t staff_id = 0, player_id = 0;
    if (sides[side] && fixture_block_ids(block, side, &staff_id, &player_id))
      fill_club(sides[side], staff_id, player_id, fixture, first_team[side] == 0);
  }
  lent_.push_back(LENT{fixture, static_cast<int16_t>(block)});
  const bool short_side = filled_places(sides[0]) <= SHORT_SIDE || filled_places(sides[1]) <= SHORT_SIDE;
  if (!short_side) return;
  if (!retry) {
    remove_virtual_players(fixture);
    add_virtual_players(fixture, block, true);
    return;
  }
  // Still short after the second try: logged, and the match day decides what the side can play.
  for (const CLUB* side : sides) {
    if (!side || filled_places(side) > SHORT_SIDE) continue;
    ++short_sides_;
    if (virtual_staff_short_side_observer) virtual_staff_short_side_observer(*side, filled_places(side));
  }
}

void VIRTUAL_STAFF::set_view(int slot, CLUB* club) {
  views_[slot] = club;
  const uint32_t bit = uint32_t{1} << slot;
  shown_views_ = club ? shown_views_ | bit : shown_views_ & ~bit;
}

void VIRTUAL_STAFF::take_back(CLUB* club) {
  if (!club) return;
  // The lowest slot showing the club, among those showing one.
  for (uint32_t shown = shown_views_; shown; shown &= shown - 1) {
    const int slot = std::countr_zero(shown);
    if (views_[slot] != club) continue;
    int32_t staff_id = 0, player_id = 0;
    view_block_ids(slot, &staff_id, &player_id);
    relocate(club, staff_id, player_id);
    return;
  }
  virtual_staff_clear_club(club);
}

void VIRTUAL_STAFF::remove_virtual_players(FIXTURE* fixture) {
  if (!fixture) return;
  take_back(fixture->home);
  take_back(fixture->away);
  lent_.erase(std::remove_if(lent_.begin(), lent_.end(), [&](const LENT& l) { return l.fixture == fixture; }),
              lent_.end());
}

void VIRTUAL_STAFF::remove_club_virtual_players(CLUB* club) {
  set_view(current_view_slot(), nullptr);
  virtual_staff_clear_club(club);
}

void VIRTUAL_STAFF::relocate(CLUB* club, int32_t staff_id, int32_t player_id) {
  if (!club) return;
  auto in_block = [&](const STAFF* person) { return person->id >= staff_id && person->id < staff_id + VIRTUAL_BLOCK; };
  for (STAFF*& person : club->squad) {
    if (!virtual_staff_is_virtual(person) || in_block(person)) continue;
    out_of_selections(club, &person, 1);
    // The next record of the block that none of the club's places holds.
    int32_t k = 0;
    while (k < VIRTUAL_BLOCK && std::find(std::begin(club->squad), std::end(club->squad), &db_staff[staff_id + k]) !=
                                    std::end(club->squad))
      ++k;
    if (k == VIRTUAL_BLOCK) {
      person = nullptr;
      continue;
    }
    STAFF* target = &db_staff[staff_id + k];
    PLAYER& playing = db_players[player_id + k];
    playing = *person->player;
    playing.id = player_id + k;
    *target = *person;
    target->id = staff_id + k;
    target->player = &playing;
    person = target;
  }
}

void VIRTUAL_STAFF::refresh_club(CLUB* club) {
  if (!club) return;
  const int slot = current_view_slot();
  if (views_[slot] == club && holds_own_players(club)) return;
  if (CLUB* shown = views_[slot]) {
    const auto listed = std::find_if(lent_.begin(), lent_.end(), [&](const LENT& l) {
      return l.fixture->home == shown || l.fixture->away == shown;
    });
    int other = -1;
    for (int s = 0; s < VIRTUAL_VIEW_SLOTS && other < 0; ++s)
      if (s != slot && views_[s] == shown) other = s;
    int32_t staff_id = 0, player_id = 0;
    if (listed != lent_.end() &&
        fixture_block_ids(listed->block, listed->fixture->home == shown ? 0 : 1, &staff_id, &player_id))
      relocate(shown, staff_id, player_id);
    else if (other >= 0 && view_block_ids(other, &staff_id, &player_id))
      relocate(shown, staff_id, player_id);
    else
      remove_club_virtual_players(shown);
  }
  if (!holds_own_players(club)) {
    int32_t staff_id = 0, player_id = 0;
    if (view_block_ids(slot, &staff_id, &player_id)) fill_club(club, staff_id, player_id, nullptr, false);
  }
  set_view(slot, club);
}

// ---- The game module ----

namespace {
const MATCH_DAY_SERVICES match_day_defaults;
}  // namespace

bool virtual_staff_create(const char*) {
  virtual_staff_free();
  virtual_staff_data = new (std::nothrow) VIRTUAL_STAFF;
  if (!virtual_staff_data) return false;
  MATCH_DAY_SERVICES& s = match_day_services;
  s.add_virtual_players = [](FIXTURE* fixture, int block, int retry) {
    if (virtual_staff_data) virtual_staff_data->add_virtual_players(fixture, block, retry != 0);
  };
  s.remove_virtual_players = [](FIXTURE* fixture) {
    if (virtual_staff_data) virtual_staff_data->remove_virtual_players(fixture);
  };
  s.virtual_players_lent = [](const FIXTURE* fixture) { return virtual_staff_data && virtual_staff_data->holds(fixture); };
  s.idle_club_players = [](CLUB* club) {
    return virtual_staff_data ? virtual_staff_data->count_idle_club(club) : match_day_idle_club_players(club);
  };
  s.lend_ahead = [](const CLUB* side, int stage) {
    if (virtual_staff_data) virtual_staff_data->lend_ahead(side, stage);
  };
  // A club whose squad a move changed loses its temporary players.
  market_services.remove_club_virtual_players = [](CLUB* club) {
    if (virtual_staff_data) virtual_staff_data->remove_club_virtual_players(club);
  };
  return true;
}

void virtual_staff_free() {
  delete virtual_staff_data;
  virtual_staff_data = nullptr;
  MATCH_DAY_SERVICES& s = match_day_services;
  s.add_virtual_players = match_day_defaults.add_virtual_players;
  s.remove_virtual_players = match_day_defaults.remove_virtual_players;
  s.virtual_players_lent = match_day_defaults.virtual_players_lent;
  s.idle_club_players = match_day_defaults.idle_club_players;
  s.lend_ahead = match_day_defaults.lend_ahead;
  market_services.remove_club_virtual_players = [](CLUB*) {};
}
