// The preset tactic files of the sample data: every `.pct` file the tactics store reads as a
// default or preset formation, each a team shape (its eleven positions, spots at their positions'
// defaults) and a few team instructions, written with the game's own tactic file writer.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "code/tactics/formation.h"
#include "tools/world/world.h"

namespace world {

namespace {

using namespace position_short;

using LINEUP = POSITION_FLAGS[FORMATION_SLOTS];

// The shapes, goalkeeper first. The comment names the shape the store knows it as after
// normalisation.
constexpr LINEUP FLAT_442 = {GK, D | L, D | LC, D | RC, D | R, M | L, M | LC, M | RC, M | R, F | LC, F | RC};
constexpr LINEUP BOX_4222 = {GK, D | L, D | LC, D | RC, D | R, M | LC, M | RC, AM | L, AM | R, F | LC, F | RC};
constexpr LINEUP DIAMOND = {GK, D | L, D | LC, D | RC, D | R, DM | C, M | LC, M | RC, AM | C, F | LC, F | RC};
constexpr LINEUP FLAT_433 = {GK, D | L, D | LC, D | RC, D | R, M | L, M | C, M | R, F | LC, F | C, F | RC};
constexpr LINEUP FLAT_451 = {GK, D | L, D | LC, D | RC, D | R, M | L, M | LC, M | C, M | RC, M | R, F | C};
constexpr LINEUP HOLDING_451 = {GK, D | L, D | LC, D | RC, D | R, DM | C, M | L, M | LC, M | RC, M | R, F | C};
constexpr LINEUP SCREEN_451 = {GK, D | L, D | LC, D | RC, D | R, DM | LC, DM | C, DM | RC, M | L, M | R, F | C};
constexpr LINEUP FLAT_343 = {GK, D | LC, D | C, D | RC, M | L, M | LC, M | RC, M | R, F | LC, F | C, F | RC};
constexpr LINEUP SCREEN_343 = {GK, D | LC, D | C, D | RC, DM | LC, DM | RC, M | L, M | R, F | LC, F | C, F | RC};
constexpr LINEUP WING_352 = {GK, D | LC, D | C, D | RC, DM | L, DM | R, M | LC, M | C, M | RC, F | LC, F | RC};
constexpr LINEUP HOLDING_352 = {GK, D | LC, D | C, D | RC, DM | C, M | L, M | LC, M | RC, M | R, F | LC, F | RC};
constexpr LINEUP PLAYMAKER_352 = {GK, D | LC, D | C, D | RC, DM | L, DM | R, M | LC, M | RC, AM | C, F | LC, F | RC};
constexpr LINEUP SCREEN_3322 = {GK, D | LC, D | C, D | RC, DM | L, DM | C, DM | R, M | LC, M | RC, F | LC, F | RC};
constexpr LINEUP SCREEN_33112 = {GK, D | LC, D | C, D | RC, DM | L, DM | C, DM | R, M | C, AM | C, F | LC, F | RC};
constexpr LINEUP FLAT_532 = {GK, D | L, D | LC, D | C, D | RC, D | R, M | LC, M | C, M | RC, F | LC, F | RC};
constexpr LINEUP WIDE_532 = {GK, D | L, D | LC, D | C, D | RC, D | R, M | L, M | C, M | R, F | LC, F | RC};
constexpr LINEUP SWEEPER = {GK, SW | C, D | LC, D | RC, DM | L, DM | R, M | LC, M | C, M | RC, F | LC, F | RC};

struct TACTIC_FILE {
  const char* name;
  const LINEUP* lineup;
  std::initializer_list<uint32_t> team_instructions;
};

// The 17 default formations' files first, then the presets' files that are not among them.
const TACTIC_FILE FILES[] = {
    {"442_default.pct", &FLAT_442, {}},
    {"442_defensive_default.pct", &FLAT_442, {TEAM_MENTALITY_DEFENSIVE, TEAM_MEN_BEHIND_BALL_YES}},
    {"442_push.pct", &BOX_4222, {TEAM_MENTALITY_ATTACKING, TEAM_PRESSING_YES}},
    {"442_diamond_default.pct", &DIAMOND, {}},
    {"343_default.pct", &FLAT_343, {}},
    {"352_default.pct", &WING_352, {}},
    {"352_defensive_default.pct", &SCREEN_3322, {TEAM_MENTALITY_DEFENSIVE}},
    {"352_attacking_default.pct", &HOLDING_352, {TEAM_MENTALITY_ATTACKING}},
    {"41212_default.pct", &DIAMOND, {TEAM_PASSING_SHORT}},
    {"424_default.pct", &BOX_4222, {TEAM_MENTALITY_ATTACKING, TEAM_PASSING_DIRECT}},
    {"433_default.pct", &FLAT_433, {}},
    {"451_default.pct", &FLAT_451, {}},
    {"532_default.pct", &FLAT_532, {}},
    {"532_defensive_default.pct", &FLAT_532, {TEAM_MENTALITY_DEFENSIVE, TEAM_MEN_BEHIND_BALL_YES}},
    {"532_attacking_default.pct", &SCREEN_33112, {TEAM_MENTALITY_ATTACKING}},
    {"sweeper_default.pct", &SWEEPER, {}},
    {"4132.pct", &DIAMOND, {TEAM_PRESSING_YES}},
    {"352_v1.pct", &WING_352, {TEAM_PASSING_SHORT}},
    {"442_v1.pct", &FLAT_442, {TEAM_PASSING_SHORT}},
    {"532_v1.pct", &FLAT_532, {TEAM_PASSING_LONG}},
    {"442_v4.pct", &FLAT_442, {TEAM_PRESSING_YES}},
    {"532_v2.pct", &WIDE_532, {}},
    {"532_v3.pct", &SCREEN_3322, {}},
    {"532_v4.pct", &SCREEN_33112, {}},
    {"352_v2.pct", &PLAYMAKER_352, {}},
    {"532_v5.pct", &FLAT_532, {TEAM_COUNTER_ATTACK_YES}},
    {"532_v6.pct", &WIDE_532, {TEAM_MENTALITY_DEFENSIVE}},
    {"532_v7.pct", &FLAT_532, {TEAM_OFFSIDE_TRAP_YES}},
    {"532_v9.pct", &SCREEN_3322, {TEAM_PASSING_DIRECT}},
    {"442_v8.pct", &FLAT_442, {TEAM_TACKLING_HARD}},
    {"sweeper_v1.pct", &SWEEPER, {TEAM_MENTALITY_DEFENSIVE}},
    {"defensive_counter.pct", &SCREEN_451,
     {TEAM_MENTALITY_DEFENSIVE, TEAM_COUNTER_ATTACK_YES, TEAM_PASSING_LONG}},
    {"4312_v1.pct", &DIAMOND, {TEAM_PASSING_SHORT, TEAM_PRESSING_YES}},
    {"424_v1.pct", &BOX_4222, {TEAM_PASSING_LONG}},
    {"442_v10.pct", &FLAT_442, {TEAM_OFFSIDE_TRAP_YES}},
    {"442_wide.pct", &FLAT_442, {TEAM_PASSING_DIRECT}},
    {"451_defensive.pct", &HOLDING_451, {TEAM_MENTALITY_DEFENSIVE}},
    {"343_defensive.pct", &SCREEN_343, {TEAM_MENTALITY_DEFENSIVE}},
    {"451_norway.pct", &FLAT_451, {TEAM_PASSING_LONG, TEAM_TACKLING_HARD}},
};
static_assert(sizeof(FILES) / sizeof(FILES[0]) == 39, "every tactic file the store reads");

}  // namespace

bool world_write_tactics(const std::string& folder, std::string& error) {
  for (const TACTIC_FILE& file : FILES) {
    auto formation = std::make_unique<FORMATION>();
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) formation->set_position(slot, (*file.lineup)[slot], false);
    for (uint32_t value : file.team_instructions) formation->set_team_instruction(value);
    formation->build_zone_grids();
    std::string path = folder + "/" + file.name;
    if (!formation->save_to_disk(path.c_str(), true, true)) {
      error = "cannot write the tactic file " + path;
      return false;
    }
  }
  return true;
}

}  // namespace world
