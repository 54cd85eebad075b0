// The tactics store: construction from the tactic files, the formations, the record of a side,
// a side's current formation and the formations' results.
#include "code/tactics/tactics.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/record_utils.h"
#include "code/managers/human_manager.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

TACTICS* tactics_data = nullptr;

namespace {

// The default formations' files and names, by index.
constexpr const char* DEFAULT_FILES[TACTICS_DEFAULTS] = {
    "442_default.pct",         "442_defensive_default.pct", "442_push.pct",
    "442_diamond_default.pct", "343_default.pct",           "352_default.pct",
    "352_defensive_default.pct", "352_attacking_default.pct", "41212_default.pct",
    "424_default.pct",         "433_default.pct",           "451_default.pct",
    "532_default.pct",         "532_defensive_default.pct", "532_attacking_default.pct",
    "sweeper_default.pct",     "4132.pct",
};
constexpr const char* DEFAULT_NAMES[TACTICS_DEFAULTS] = {
    "4-4-2",           "4-4-2 Defensive", "4-4-2 Attacking", "4-4-2 Diamond",   "3-4-3",
    "3-5-2",           "3-5-2 Defensive", "3-5-2 Attacking", "4-1-2-1-2",       "4-2-4",
    "4-3-3",           "4-5-1",           "5-3-2",           "5-3-2 Defensive", "5-3-2 Attacking",
    "Sweeper",         "4-1-3-2",
};
// The presets keep their files' names.
constexpr const char* PRESET_FILES[TACTICS_PRESETS] = {
    "352_v1.pct",          "442_v1.pct",       "532_v1.pct",    "442_v4.pct",
    "532_v2.pct",          "532_v3.pct",       "532_v4.pct",    "352_v2.pct",
    "532_v5.pct",          "532_v6.pct",       "532_v7.pct",    "532_v9.pct",
    "442_v8.pct",          "sweeper_v1.pct",   "442_push.pct",  "defensive_counter.pct",
    "4312_v1.pct",         "424_v1.pct",       "442_v10.pct",   "442_wide.pct",
    "4132.pct",            "343_default.pct",  "451_default.pct", "442_wide.pct",
    "sweeper_default.pct", "451_defensive.pct", "343_defensive.pct", "451_norway.pct",
};

// Entries 1..9: the shapes the match manager knows.
constexpr int32_t KNOWN_SHAPES[TACTICS_KNOWN_SHAPES] = {
    0,          0x280E8A89, 0x280E8B81, 0x281B06C1, 0x381506C1,
    0x2A2A06C1, 0x281B2381, 0x288A26C1, 0x101F06C1, 0x381B0381,
};

int16_t saturated_add(int16_t value, int add) {
  return static_cast<int16_t>(std::clamp(value + add, 0, 32767));
}

// One side's match in its formation's result.
void count_match(FORMATION_RESULT& r, int goals_for, int goals_against) {
  r.played = saturated_add(r.played, 1);
  if (goals_for > goals_against) {
    r.won = saturated_add(r.won, 1);
    r.points = saturated_add(r.points, 3);
  } else if (goals_for == goals_against) {
    r.drawn = saturated_add(r.drawn, 1);
    r.points = saturated_add(r.points, 1);
  } else {
    r.lost = saturated_add(r.lost, 1);
  }
  r.goals_for = saturated_add(r.goals_for, goals_for);
  r.goals_against = saturated_add(r.goals_against, goals_against);
  double p = std::max<int>(r.played, 1);
  double f = std::max<int>(r.goals_for, 1);
  double a = std::max<int>(r.goals_against, 1);
  double s = std::max<int>(r.points, 1);
  double m = s / p;
  double o = f / p;
  double l = p / a;
  r.attacking_rating = l * o * o * m * m;
  r.results_rating = l * o * m * m * m;
  r.defensive_rating = l * l * o * m * m;
}

}  // namespace

CLUB_TACTICS CLUB_TACTICS::fresh() {
  CLUB_TACTICS r;
  std::memset(static_cast<void*>(&r), 0xFF, sizeof(r));
  r.formation = 0;
  return r;
}

namespace {
typedef int32_t FOUR_IDS __attribute__((vector_size(16)));
// The ids a record names, from its first squad slot on: the squad, the captain, the playmakers and
// the set-piece takers lie one after another.
constexpr int NAMED_IDS = TACTICS_SQUAD + 1 + 2 + TACTICS_SET_PIECE_KINDS * 2;
static_assert(offsetof(CLUB_TACTICS, captain) == offsetof(CLUB_TACTICS, squad) + 4 * TACTICS_SQUAD &&
                  offsetof(CLUB_TACTICS, playmakers) == offsetof(CLUB_TACTICS, captain) + 4 &&
                  offsetof(CLUB_TACTICS, set_piece_takers) == offsetof(CLUB_TACTICS, playmakers) + 4 * 2 &&
                  offsetof(CLUB_TACTICS, penalty_order) == offsetof(CLUB_TACTICS, squad) + 4 * NAMED_IDS,
              "the named ids lie one after another");
}  // namespace

bool CLUB_TACTICS::names_id_from(int32_t least) const {
  // Four ids at a time: a lane at or above the bar is all ones.
  const auto* ids = reinterpret_cast<const unsigned char*>(&squad[0]);
  const FOUR_IDS bar = {least, least, least, least};
  FOUR_IDS above = {};
  int k = 0;
  for (; k + 4 <= NAMED_IDS; k += 4) {
    FOUR_IDS four;
    std::memcpy(&four, ids + 4 * k, sizeof four);
    above |= four >= bar;
  }
  bool named = (above[0] | above[1] | above[2] | above[3]) != 0;
  for (; k < NAMED_IDS; ++k) {
    int32_t id;
    std::memcpy(&id, ids + 4 * k, sizeof id);
    named = named || id >= least;
  }
  return named;
}

TACTICS::TACTICS(const char* archive) {
  if (archive) {
    if (load_from_disk(archive)) return;
    saved_entry_failed(archive, TACTICS_ENTRY_NAME, "tactics");
  }
  build_fresh();
}

TACTICS::~TACTICS() {
  delete[] results_;
  delete[] presets_;
  delete[] defaults_;
  delete[] records_;
}

void TACTICS::build_fresh() {
  presets_ = new (std::nothrow) FORMATION[TACTICS_PRESETS];
  defaults_ = new (std::nothrow) FORMATION[TACTICS_DEFAULTS];
  int32_t records = db_club_count + TACTICS_PERSONAL_RECORDS;
  records_ = new (std::nothrow) CLUB_TACTICS[records];
  results_ = new (std::nothrow) FORMATION_RESULT[TACTICS_FORMATIONS]();
  if (!presets_ || !defaults_ || !records_ || !results_) {
    ERROR_REPORT();
    return;
  }
  preset_count_ = TACTICS_PRESETS;
  default_count_ = TACTICS_DEFAULTS;
  load_formation_files(presets_, TACTICS_PRESETS, PRESET_FILES, nullptr);
  load_formation_files(defaults_, TACTICS_DEFAULTS, DEFAULT_FILES, DEFAULT_NAMES);
  record_count_ = records;
  std::fill(records_, records_ + records, CLUB_TACTICS::fresh());
  result_count_ = TACTICS_FORMATIONS;
  for (int i = 0; i < TACTICS_FORMATIONS; ++i) results_[i].formation = static_cast<int16_t>(i);
  std::copy(KNOWN_SHAPES, KNOWN_SHAPES + TACTICS_KNOWN_SHAPES, known_shapes_);
}

// Each file that loads fills the next entry, so the loaded formations stay together and the rest
// keep the default formation.
void TACTICS::load_formation_files(FORMATION* formations, int count, const char* const* files,
                                   const char* const* names) {
  int filled = 0;
  for (int i = 0; i < count; ++i) {
    FORMATION& entry = formations[filled];
    if (!entry.load_from_disk(utils_make_path("KZ3_TACTICS", files[i]), false, true)) continue;
    if (names) std::snprintf(entry.name, sizeof(entry.name), "%s", names[i]);
    ++filled;
  }
  if (filled < count) ERROR_REPORT();
}

FORMATION* TACTICS::get_formation(int index, bool defaults_only) {
  int limit = defaults_only ? default_count_ : default_count_ + preset_count_;
  if (index < 0 || index >= limit || !defaults_ || !presets_) {
    ERROR_REPORT();
    return nullptr;
  }
  return index < default_count_ ? &defaults_[index] : &presets_[index - default_count_];
}

int32_t TACTICS::known_shape(int entry) const {
  if (entry < 0 || entry >= TACTICS_KNOWN_SHAPES) {
    ERROR_REPORT();
    return 0;
  }
  return known_shapes_[entry];
}

int32_t TACTICS::club_record_index(const CLUB* club, bool own_record) const {
  if (!club) {
    ERROR_REPORT();
    return -1;
  }
  if (!own_record || !human_controls_club(club, 1, 1)) return club->id;
  if (club_is_second_national_side(club)) return -1;
  STAFF* manager = club_manager(club);
  int place = manager ? db_staff_count - 1 - manager->id : -1;
  int32_t index = db_club_count + (club_is_national_side(club) ? 16 : 0) + place;
  if (place < 0 || place >= TACTICS_BACKUPS || index >= db_club_count + TACTICS_PERSONAL_RECORDS) {
    ERROR_REPORT();
    return club->id;
  }
  return index;
}

CLUB_TACTICS* TACTICS::record_at(int32_t index) {
  return records_ && index >= 0 && index < record_count_ ? &records_[index] : nullptr;
}

CLUB_TACTICS* TACTICS::record_of(const CLUB* club, bool own_record) {
  int32_t index = club_record_index(club, own_record);
  if (index < 0) return nullptr;
  CLUB_TACTICS* r = record_at(index);
  if (!r) ERROR_REPORT();
  return r;
}

FORMATION* TACTICS::get_club_formation(const CLUB* club, bool second_squad) {
  if (!club) {
    ERROR_REPORT();
    return nullptr;
  }
  STAFF* manager = club_manager(club);
  if (human_manager_table && manager && human_controls_club(club, 1, 1)) {
    HUMAN_MANAGER& humans = *human_manager_table;
    if (!humans.is_on_holiday(manager) || humans.get_holiday_option(HOLIDAY_USE_MATCH_TACTICS, manager)) {
      humans.select_tactic_slot(second_squad, club, manager);
      return humans.active_tactic(manager);
    }
  }
  CLUB_TACTICS* r = record_of(club, false);
  return r ? get_formation(r->formation) : nullptr;
}

bool TACTICS::set_club_formation(const CLUB* club, int index, bool own_record) {
  if (index < 0 || index >= TACTICS_FORMATIONS) {
    ERROR_REPORT();
    return false;
  }
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  r->formation = static_cast<int16_t>(index);
  return true;
}

bool TACTICS::get_club_tactics(const CLUB* club, CLUB_TACTICS* out, bool own_record) {
  CLUB_TACTICS* r = out ? record_of(club, own_record) : nullptr;
  if (!r) return false;
  *out = *r;
  return true;
}

bool TACTICS::set_club_tactics(const CLUB* club, const CLUB_TACTICS* in, bool own_record) {
  CLUB_TACTICS* r = in ? record_of(club, own_record) : nullptr;
  if (!r) return false;
  *r = *in;
  return true;
}

void TACTICS::record_formation_result(const FIXTURE* fixture) {
  if (!fixture) {
    ERROR_REPORT();
    return;
  }
  for (const CLUB* side : {fixture->home, fixture->away}) {
    if (side && human_controls_club(side, 0, 1)) return;
  }
  for (const CLUB* side : {fixture->home, fixture->away}) {
    RESULT_REF result;
    CLUB_TACTICS* r = side ? record_of(side, false) : nullptr;
    if (!r || !record_fill_result(fixture, side, &result)) {
      if (!side) ERROR_REPORT();
      continue;
    }
    count_match(results_[r->formation], std::max<int>(result.goals_for, 0),
                std::max<int>(result.goals_against, 0));
  }
}

void TACTICS::take_from(TACTICS& other) {
  std::swap(results_, other.results_);
  std::swap(result_count_, other.result_count_);
  std::swap(known_shapes_, other.known_shapes_);
  std::swap(presets_, other.presets_);
  std::swap(preset_count_, other.preset_count_);
  std::swap(defaults_, other.defaults_);
  std::swap(default_count_, other.default_count_);
  std::swap(records_, other.records_);
  std::swap(record_count_, other.record_count_);
}

bool tactics_create(const char* archive) {
  tactics_free();
  tactics_data = new (std::nothrow) TACTICS(archive);
  if (!tactics_data) ERROR_REPORT();
  return tactics_data != nullptr;
}

bool tactics_save(const char* archive) { return tactics_data && tactics_data->save_to_disk(archive); }

void tactics_free() {
  delete tactics_data;
  tactics_data = nullptr;
}
