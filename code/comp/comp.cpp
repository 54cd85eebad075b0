// The base COMP's own bodies: its construction and freeing, the stage slots, and the default
// answer of every operation that a league or cup does not override.
#include "code/comp/comp.h"

#include <cstdlib>
#include <cstring>

#include "code/comp/comp_services.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"

COMP_SERVICES comp_services;

COMP::COMP() = default;

COMP::~COMP() {
  free_entry_lists();
  free_stages();
  if (stats && comp_services.stats_free) comp_services.stats_free(stats);
}

// ---- Base bodies of the operations ----

int COMP::process_fixture(FIXTURE*, MATCH_RECORD*) { return 1; }
void COMP::new_season() {}

bool COMP::all_divisions_finished() {
  if (comp_above != -1 || !is_finished(1, 1)) return false;
  // Every division below, down the pyramid (bounded, so a looping chain cannot hang).
  int32_t below = comp_below;
  for (int32_t steps = 0; below != -1 && steps < comp_table_count(); ++steps) {
    COMP* division = comp_table_get(below);
    if (!division) break;
    if (!division->is_finished(1, 1)) return false;
    below = division->comp_below;
  }
  return true;
}

bool COMP::is_finished(int, int) { return false; }
bool COMP::process_day(const DATE&, int) { return true; }
namespace {
int32_t working_file_failures = 0;
}  // namespace

void comp_working_file_failed() { ++working_file_failures; }
int32_t comp_working_file_failures(bool reset) {
  const int32_t failures = working_file_failures;
  if (reset) working_file_failures = 0;
  return failures;
}

int COMP::load_from_disk(int) { return 0; }
void COMP::save_to_disk(int) {}
int COMP::load_extra(std::FILE*) { return 1; }
void COMP::save_extra(std::FILE*) {}
int COMP::extra_size() const { return 0; }

void COMP::follow_owner(const COMP* owner) {
  if (!owner) return;
  comp_record = owner->comp_record;
  subs_named = owner->subs_named;
  subs_used = owner->subs_used;
}

int COMP::set_stage(int index, COMP* stage) {
  if (index < 0 || index >= stage_count) {
    ERROR_REPORT();
    delete stage;
    return 0;
  }
  if (!next_stages) {
    next_stages = static_cast<COMP**>(std::calloc(static_cast<size_t>(stage_count), sizeof(COMP*)));
    if (!next_stages) {
      ERROR_REPORT();
      delete stage;
      return 0;
    }
  }
  if (next_stages[index] != stage) delete next_stages[index];
  next_stages[index] = stage;
  if (index > last_stage) last_stage = index;
  return 1;
}

void COMP::free_stages() {
  for (int i = 0; next_stages && i <= last_stage; ++i) delete next_stages[i];
  std::free(next_stages);
  next_stages = nullptr;
  last_stage = -1;
}

void COMP::free_entry_lists() {
  std::free(club_entries);
  std::free(aggregate_entries);
  club_entries = nullptr;
  aggregate_entries = nullptr;
  club_entry_count = club_entry_capacity = aggregate_count = 0;
}
void COMP::next_stage() {}
int COMP::deactivate() { return 0; }
void COMP::record_final_placings() {}
void COMP::on_stage_end(COMP*) {}
bool COMP::working_file_fits(const COMP&) const { return true; }
void* COMP::build_calendar(int, int16_t*, int16_t*, int8_t*) { return nullptr; }
int COMP::announce_fate(CLUB*, uint8_t, int, FIXTURE*, MATCH_RECORD*) { return 0; }
int COMP::record_fate(CLUB*, uint8_t, int, uint8_t*, FIXTURE*, MATCH_RECORD*) { return 0; }
uint8_t COMP::placings_count() { return 2; }
uint8_t COMP::fixture_importance(FIXTURE*, int, uint8_t*) { return 20; }
void COMP::rank_teams() {}
bool COMP::is_first_match(FIXTURE* fixture, FIXTURE*) { return fixture && comp_round_leg(fixture->round_code) == 0; }
int COMP::allow_fixture_move(FIXTURE*) { return 1; }

void COMP::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  COMP* main = main_object();
  if (main != this) {
    main->set_club_stage(club, stage, code1, code2, code3);
    return;
  }
  if (stats && comp_services.stats_set_club_stage) comp_services.stats_set_club_stage(stats, club, code1, code2, code3);
}

void COMP::pay_stage_prizes() {}
int16_t COMP::team_progress_rating(CLUB*) { return 0; }
bool COMP::team_progress_verdict(CLUB*) { return false; }
CLUB_COMP* COMP::final_tournament() { return nullptr; }

void COMP::apply_substitution_rules(FIXTURE* fixture) {
  COMP* main = main_object();
  if (main != this) {
    main->apply_substitution_rules(fixture);
    return;
  }
  if (!fixture) return;
  // Bits 0-3 the substitutes that may be named, bits 4-7 those that may be used.
  fixture->match_word = static_cast<uint16_t>((fixture->match_word & 0xFF00) | (subs_named & 0x0F) |
                                              ((subs_used & 0x0F) << 4));
}

// Neither slot has a body in the base: no club takes part and none has a projected position.
bool COMP::has_team(CLUB*) { return false; }
int COMP::expected_position(CLUB*) { return 0; }
bool COMP::has_host_nation() { return false; }
int COMP::setup_season_rules() { return 1; }

// ---- What the base knows of tables and draws: nothing ----

int16_t COMP::participant_count() const { return 0; }
CLUB* COMP::participant(int16_t) const { return nullptr; }
uint8_t COMP::participant_state(int16_t) const { return 255; }
bool COMP::participant_positions(int16_t, int16_t*, int16_t*) const { return false; }
int16_t COMP::round_count() const { return 0; }
int16_t COMP::round_code(int16_t) const { return 0; }
int16_t COMP::next_round_to_arrange() const { return 0; }
int16_t COMP::club_round_code(const CLUB*) const { return 0; }

int16_t COMP::participant_index(const CLUB* club) const {
  if (!club) return -1;
  for (int16_t i = 0; i < participant_count(); ++i)
    if (participant(i) == club) return i;
  return -1;
}

// ---- Stages ----

int32_t COMP::comp_id() const { return comp_record ? comp_record->id : -1; }

COMP* COMP::main_object() {
  if (stage_index < 0) return this;
  COMP* main = comp_table_get(comp_id());
  return main ? main : this;
}

bool COMP::has_stage(int index) const {
  if (index == -1) return true;
  return index >= 0 && index <= last_stage && next_stages && next_stages[index];
}

COMP* COMP::get_stage(int index) {
  if (index == -1) return this;
  if (index < 0 || index > last_stage || !next_stages) {
    ERROR_REPORT();
    return nullptr;
  }
  return next_stages[index];
}

int COMP::group_first_stage(int index) {
  COMP* stage = has_stage(index) ? get_stage(index) : nullptr;
  int16_t group = stage ? comp_round_group(stage->stage_code) : -1;
  if (group == -1) return index;
  while (index - 1 >= -1 && has_stage(index - 1) && comp_round_group(get_stage(index - 1)->stage_code) == group)
    --index;
  return index;
}

int COMP::current_stage() {
  for (int i = -1; i <= last_stage; ++i) {
    if (!has_stage(i)) continue;
    COMP* stage = get_stage(i);
    if (stage->is_finished(0, 1)) continue;
    // A cup stage that has not arranged a round yet: show the group before it.
    if (i >= 0 && stage->kind == COMP_KIND_CUP && stage->next_round_to_arrange() == 0) return group_first_stage(i - 1);
    return i;
  }
  return group_first_stage(last_stage);
}

int COMP::round_reached(int index, int round) {
  if (!has_stage(index)) return 0;
  COMP* stage = get_stage(index);
  if (stage->kind == COMP_KIND_LEAGUE) return 1;
  if (stage->kind != COMP_KIND_CUP) return 0;
  int16_t next = stage->next_round_to_arrange();
  if (round < next) return 1;
  bool third_place_last = round == next && round == stage->round_count() - 1 && stage->round_code(static_cast<int16_t>(round)) == 140;
  return third_place_last ? 1 : 0;
}

// ---- Sort orders ----

bool comp_compare_by_value(const COMP_ID_VALUE& a, const COMP_ID_VALUE& b) {
  // A value that is not a number sorts after every number, so the order stays strict and weak.
  bool a_nan = a.value != a.value, b_nan = b.value != b.value;
  if (a_nan != b_nan) return b_nan;
  if (!a_nan && a.value != b.value) return a.value > b.value;
  return a.id < b.id;
}

bool COMP_COLUMN_ORDER::operator()(const COMP_AGGREGATE_ENTRY& a, const COMP_AGGREGATE_ENTRY& b) const {
  auto column_of = [this](const COMP_AGGREGATE_ENTRY& e) -> int16_t {
    return column == 0 ? e.season : e.seasons[column - 1].points;
  };
  if (column < 0 || column > 3) return false;
  int16_t x = column_of(a), y = column_of(b);
  if (x != y) return x > y;
  return a.club_id < b.club_id;
}
