// The competition tests' small world built into the database tables, and the test competition
// with its stages and calendars of league days and cup rounds.
#include "tests/code/comp/comp_world.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"

namespace test {

namespace {

template <size_t N>
void set_text(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

void build_comps() {
  struct {
    const char* name;
    const char* short_name;
    const char* abbreviation;
    int nation;
    int continent;
  } const comps[] = {{"Ardanian League", "League", "ARL", 0, -1},       {"Ardanian Second", "Second", "AR2", 0, -1},
                     {"Continental Cup", "Cont Cup", "CC", -1, 0},      {"World Trophy", "Trophy", "WT", -1, -1},
                     {"Reserve", "Reserve", "RES", -1, -1},            {"Friendly", "Friendly", "FR", -1, -1}};
  for (int i = 0; i < 6; ++i) {
    CLUB_COMP& comp = db_club_comps[i];
    comp.id = i;
    set_text(comp.name, comps[i].name);
    set_text(comp.short_name, comps[i].short_name);
    set_text(comp.abbreviation, comps[i].abbreviation);
    comp.nation = comps[i].nation >= 0 ? &db_nations[comps[i].nation] : nullptr;
    comp.continent = comps[i].continent >= 0 ? &db_continents[comps[i].continent] : nullptr;
    comp.reputation = static_cast<int16_t>(100 * i);
  }
  named_index::RESERVE = 4;
  named_index::FRIENDLY = 5;
}

}  // namespace

CompWorld::CompWorld() {
  DB_TABLE_SIZES sizes;
  sizes.continents = 2;
  sizes.nations = 3;
  sizes.clubs = COMP_WORLD_CLUBS;
  sizes.national_sides = 6;
  sizes.club_comps = 6;
  sizes.nation_comps = 0;
  EXPECT_TRUE(db_tables_allocate(sizes));
  named_indexes_reset();
  const char* nations[] = {"Ardania", "Belmar", "Corvada"};
  for (int i = 0; i < 3; ++i) {
    db_nations[i].id = i;
    set_text(db_nations[i].name, nations[i]);
    set_text(db_nations[i].abbreviation, nations[i]);
    db_nations[i].abbreviation[3] = 0;
    db_nations[i].continent = &db_continents[i == 2 ? 1 : 0];
  }
  for (int i = 0; i < 2; ++i) db_continents[i].id = i;
  for (int i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    club.id = i;
    char name[20];
    std::snprintf(name, sizeof name, "Club %d", i);
    set_text(club.name, name);
    set_text(club.short_name, name);
    club.nation = &db_nations[i < COMP_WORLD_CLUBS ? i % 3 : (i - COMP_WORLD_CLUBS) % 3];
    club.reputation = 1000;
  }
  build_comps();
  EXPECT_TRUE(comp_table_create(db_comp_count));
}

CompWorld::~CompWorld() {
  comp_table_free();
  db_tables_free();
  named_indexes_reset();
}

CLUB* CompWorld::club(int c) { return &db_clubs[c]; }
CLUB_COMP* CompWorld::comp(int c) { return &db_club_comps[c]; }

TestComp::TestComp(CLUB_COMP* record, uint8_t comp_kind, int8_t index) {
  comp_record = record;
  kind = comp_kind;
  stage_index = index;
}

// The stages are the competition's own: COMP frees them.
TestComp::~TestComp() = default;

TestComp* TestComp::add_stage(uint8_t comp_kind, int16_t code) {
  auto* stage = new TestComp(comp_record, comp_kind, static_cast<int8_t>(owned_.size()));
  stage->stage_code = code;
  stage->season = season;
  owned_.push_back(stage);
  next_stages = static_cast<COMP**>(std::realloc(next_stages, owned_.size() * sizeof(COMP*)));
  next_stages[owned_.size() - 1] = stage;
  last_stage = static_cast<int32_t>(owned_.size()) - 1;
  stage_count = last_stage + 1;
  return stage;
}

void* TestComp::build_calendar(int stage, int16_t* rows, int16_t* code, int8_t* is_league) {
  auto* source = static_cast<TestComp*>(get_stage(stage));
  bool league = !source->days.empty();
  size_t count = league ? source->days.size() : source->cup_rounds.size();
  size_t size = league ? sizeof(SCHEDULE_DAY) : sizeof(CUP_ROUND);
  *rows = static_cast<int16_t>(count);
  *code = source->stage_code;
  *is_league = league ? 1 : 0;
  if (count == 0) return nullptr;
  void* copy = std::malloc(count * size);
  std::memcpy(copy, league ? static_cast<const void*>(source->days.data()) : source->cup_rounds.data(), count * size);
  return copy;
}

bool TestComp::participant_positions(int16_t i, int16_t* b, int16_t* w) const {
  if (i >= static_cast<int>(best.size())) return false;
  *b = best[i];
  *w = worst[i];
  return true;
}

SCHEDULE_DAY league_day(int16_t day, int16_t year_offset) {
  SCHEDULE_DAY row{};
  row.day = day;
  row.year_offset = year_offset;
  row.time_slot = 1;
  for (CUP_MATCH_SLOT& slot : row.slots) slot.kind = MATCH_SLOT_UNUSED;
  return row;
}

CUP_ROUND cup_round(int16_t day, int16_t code, uint8_t legs, uint8_t gap) {
  CUP_ROUND row{};
  row.match_day = day;
  row.round_code = code;
  row.legs = legs;
  row.leg_gap = gap;
  row.time_slot = 1;
  for (CUP_MATCH_SLOT& slot : row.slots) slot.kind = MATCH_SLOT_UNUSED;
  return row;
}

}  // namespace test
