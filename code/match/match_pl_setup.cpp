// Setting one match player up from the database: his slot, form, condition, feet, temper,
// attitudes, motivation and the career figures the commentary counts towards.
#include <cmath>
#include <cstdio>

#include "code/comp/comp_queries.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/attributes.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int16_t NOT_KEPT = -1000;
constexpr uint8_t FIXTURE_TYPE_NO_CAREER_FIGURES = 1;
constexpr POSITION_FLAGS IN_GOAL = POSITION_GOALKEEPER;

// The running competition of an id, null where the game runs none.
COMP* running_comp(int32_t id) { return comp_table_get(id); }

const CLUB* club_of_side(const FIXTURE* fixture, int side) {
  if (!fixture) return nullptr;
  return side == 0 ? fixture->home : fixture->away;
}

bool first_team_of_side(const FIXTURE* fixture, int side) {
  return fixture && (side == 0 ? fixture->home_first_team : fixture->away_first_team);
}

int32_t name_id(const NAME_ENTRY* entry) { return entry ? entry->id : -1; }

bool is_national(const CLUB* club) { return club && club_is_national_side(club); }
bool is_second_national(const CLUB* club) { return club && club_is_second_national_side(club); }

// The playing record a person without one borrows: a copy of a record drawn at random, so that the
// match never writes into another person's record (the draw is kept, as the sequence relies on it).
void borrow_playing_record(const STAFF* staff, const CLUB* own, PLAYER* copy) {
  char own_name[CLUB_NAME_BUFFER_MINIMUM] = "";
  if (own) club_name(own, false, own_name, sizeof(own_name), 1, false);
  match_diagnostic_format(
      "KZ3_MATCH_ENGINE::setup()\nNon Playing member of staff placed into team\nID: %d, Name: "
      "'%s %s of %s'",
      staff->id, staff->first_name ? staff->first_name->text : "",
      staff->second_name ? staff->second_name->text : "", own_name);
  int32_t index = utils_random(db_player_count);
  if (db_players && index >= 0 && index < db_player_count) {
    *copy = db_players[index];
  } else {
    *copy = PLAYER{};
  }
}

// The squad-status factor of a contract's motivation weight.
float squad_status_factor(int status) {
  switch (status) {
    case 1: return 0.3f;
    case 2: return 0.5f;
    case 3: return 0.75f;
    default: return 3.0f;
  }
}

}  // namespace

bool MATCH_PLAYER::is_temporary() const { return staff && staff->id >= db_staff_count; }

void MATCH_PLAYER::setup(KZ3_MATCH_ENGINE* engine_argument, STAFF* staff_argument, int side_argument,
                         int squad_index_argument, int slot) {
  engine = engine_argument;
  staff = staff_argument;
  squad_index = static_cast<int8_t>(squad_index_argument);
  assigned_slot = static_cast<int8_t>(slot);
  // His side is known from the start: the slot's position flags and the first-team flag of the
  // career figures are his side's.
  side = static_cast<uint8_t>(side_argument);
  const FIXTURE* fixture = engine ? engine->fixture : nullptr;
  const CLUB* own = club_of_side(fixture, side_argument);
  const CLUB* opponent = club_of_side(fixture, side_argument == 0 ? 1 : 0);

  player = staff->player;
  if (!player) {
    borrow_playing_record(staff, own, &stand_in);
    player = &stand_in;
  }
  bool temporary = is_temporary();
  match_form = temporary ? 10 : static_cast<int8_t>(player->morale);
  const STAFF_CONTRACT* contract = temporary ? nullptr : match_services.club_contract(staff, own);
  current_reputation = player->current_reputation;
  home_reputation = player->home_reputation;
  world_reputation = player->world_reputation;
  club = const_cast<CLUB*>(own);

  condition = condition_reference = static_cast<float>(match_services.condition(staff));
  match_services.update_player_training(staff);
  pending_recovery = 0.0f;

  setup_slot(slot);
  minute_on = minute_off = minute_sent_off = minute_injured = MINUTE_NONE;
  temper = temper_floor();
  provocations = 0;
  setup_attitudes(own, opponent);
  injury_noticed = 0;
  substituted = 0;
  shot_strength = 0;
  setup_career_figures(own);

  if (player->left_foot > player->right_foot) {
    stronger_foot = 0;
    weak_foot_gap = static_cast<uint8_t>(20 - player->right_foot);
  } else {
    stronger_foot = 1;
    weak_foot_gap = static_cast<uint8_t>(20 - player->left_foot);
  }
  first_name_id = name_id(staff->first_name);
  second_name_id = name_id(staff->second_name);
  common_name_id = name_id(staff->common_name);

  nerves_roll = static_cast<int8_t>(utils_random(20));
  nerves_weight = static_cast<int8_t>(player->goalkeeper == 20
                                          ? utils_random(35 - player->consistency)
                                          : utils_random((30 - player->consistency) * 2));
  setup_motivation(own, opponent, contract);
  risk_taking = static_cast<int8_t>((player->field_37 + motivation / 2 + 10) / 4);

  uint16_t fore = 0;
  uint16_t back = 0;
  if (own) club_kit_colours(own, engine ? engine->kit[side] : 1, &fore, &back);
  kit_colour = static_cast<int16_t>(back);
  facing = side == 1 ? 180 : 0;
  busy_ticks = 0;
  zone_column = zone_row = 0;
  current_action = 101;
}

void MATCH_PLAYER::setup_slot(int slot) {
  if (match_services.injury_state(staff) == 2) {
    formation_slot = SLOT_INJURED;
  } else if (slot >= 0 && slot < FORMATION_SLOTS) {
    formation_slot = static_cast<int8_t>(slot);
    position_flags = get_position_flags();
  } else {
    formation_slot = SLOT_BENCH;
    performance = 6400;
    position_flags = 0;
  }
}

void MATCH_PLAYER::setup_attitudes(const CLUB* own, const CLUB* opponent) {
  bool own_is_rival = club_is_rival(opponent, own);
  mood = 0;
  if (club_is_favoured_staff(opponent, staff)) {
    mood += 10;
  } else if (club_is_disliked_staff(opponent, staff)) {
    mood -= 20;
  }
  if (own_is_rival) mood -= 10;
  commitment = 10;
  if (club_is_favoured_staff(own, staff)) {
    commitment += 30;
  } else if (club_is_disliked_staff(own, staff)) {
    commitment -= 10;
  }
  if (own_is_rival) commitment += 5;
}

void MATCH_PLAYER::setup_career_figures(const CLUB* own) {
  debut = 0;
  club_goals = international_goals = career_counter = career_goals = season_goals = NOT_KEPT;
  const FIXTURE* fixture = engine ? engine->fixture : nullptr;
  if (!fixture || !own) return;
  auto national_figures = [&] {
    debut = staff->caps == 0 ? 1 : 0;
    international_goals = staff->international_goals;
  };
  bool watched = engine->viewed && first_team_of_side(fixture, side) && !is_temporary() &&
                 fixture->type != FIXTURE_TYPE_NO_CAREER_FIGURES;
  if (!watched) {
    if (is_national(own) && !is_second_national(own) && fixture->home_first_team) {
      national_figures();
    }
    return;
  }
  if (is_second_national(own)) return;
  if (is_national(own)) {
    national_figures();
    return;
  }
  const NATION* nation = own->nation;
  bool league_runs = nation && nation->flags != 0 && own->division &&
                     running_comp(own->division->id) &&
                     !(nation->id == named_index::JAPAN && current_date.year < 2002);
  if (!league_runs) return;
  if (fixture->comp_id >= 0 && match_services.comp_is_club_division(fixture->comp_id)) {
    career_counter = static_cast<int16_t>(match_services.career_counter(player, 2));
    career_goals = static_cast<int16_t>(match_services.career_goals(staff));
  }
  debut = match_services.club_appearances(staff, own) == 0 ? 1 : 0;
  club_goals = static_cast<int16_t>(match_services.club_career_goals(staff, own));
  if (staff->club && key_nation_club_dates(staff->club, nullptr, nullptr) &&
      match_services.stat_value(player, 6, 1, 6.5f) >= 3.0f) {
    season_goals = static_cast<int16_t>(match_services.stat_value(player, 6, 2, 6.5f));
  }
}

void MATCH_PLAYER::setup_motivation(const CLUB* own, const CLUB* opponent,
                                    const STAFF_CONTRACT* contract) {
  motivation = 0;
  float weight = 1.0f;
  if (!(engine && engine->is_simulated_fixture()) && !is_temporary()) {
    weight = pre_match_motivation(own, opponent, contract);
  }
  motivation = static_cast<int8_t>(
      motivation + utils_random(static_cast<int32_t>((player->field_44 - 10) * weight)));
  motivation = static_cast<int8_t>(
      static_cast<int>((1.0f - player->current_ability * 0.0025f) * motivation));
  motivation_adjustments(own, opponent, contract);
}

// The pre-match draw of a player of the database; returns the weight of his character draw.
float MATCH_PLAYER::pre_match_motivation(const CLUB* own, const CLUB* opponent,
                                         const STAFF_CONTRACT* contract) {
  FIXTURE* fixture = engine->fixture;
  float club_weight = 1.0f;
  if (is_national(own)) {
    club_weight = 5.0f;
  } else if (contract) {
    club_weight = squad_status_factor(contract->squad_status()) *
                  (contract->satisfaction * 0.005f + 1.0f);
  }
  int comp_reputation = fixture && fixture->comp ? fixture->comp->reputation : 0;
  int opponent_reputation = opponent ? opponent->reputation : 0;
  int8_t need = fixture && fixture->home_first_team
                    ? static_cast<int8_t>((comp_reputation + opponent_reputation / 500) / 2)
                    : static_cast<int8_t>(comp_reputation & 0xFF);
  if (club_is_rival(own, opponent)) need = static_cast<int8_t>(need + 10);
  if (fixture && fixture->comp_id >= 0 && !running_comp(fixture->comp_id)) {
    // A fixture of a competition that is not running becomes a friendly.
    int32_t friendly = named_index::FRIENDLY;
    bool known = friendly >= 0 && friendly < db_comp_count && db_club_comps;
    fixture->comp_id = known ? friendly : -1;
    fixture->comp = known ? &db_club_comps[friendly] : nullptr;
  }
  if (fixture && fixture->comp_id >= 0 &&
      !engine->fixture_matters(running_comp(fixture->comp_id), own)) {
    need = static_cast<int8_t>(need - 10);
  }
  float occasion = std::pow(1.0f + (need - 10) * 0.05f, 6.0f);
  int32_t capacity = fixture && fixture->stadium ? fixture->stadium->capacity : 0;
  if (capacity <= 0) capacity = 1500;
  int professionalism = staff->professionalism;
  int64_t crowd = (side == 0 && engine->crowd_factor == 0)
                      ? int64_t{engine->stadium_info[0]} * 2000
                      : int64_t{player->field_44 + 10} * engine->stadium_info[0] * 100;
  float pressure = static_cast<float>(int64_t{professionalism} * professionalism * crowd) *
                   club_weight * occasion / static_cast<float>(capacity);
  int32_t bound = pressure >= 2147483520.0f ? INT32_MAX
                  : pressure <= -2147483520.0f ? INT32_MIN
                                               : static_cast<int32_t>(pressure);
  // The wide draws are taken inline (the same numbers as utils_random gives).
  int32_t draw = utils_random_any(bound);
  if (draw > utils_random_wide(2000000)) {
    motivation = static_cast<int8_t>(utils_random(10));
  } else if (draw > utils_random_wide(1000000)) {
    motivation = static_cast<int8_t>(utils_random(5));
  } else if (position_flags == IN_GOAL) {
    motivation = 0;
  } else if (draw < utils_random_wide(100000)) {
    motivation = static_cast<int8_t>(utils_random(-5));
  } else if (draw > utils_random(10000)) {
    motivation = static_cast<int8_t>(utils_random(-10));
  }
  return occasion > 1.0f ? occasion / 7.0f + 0.858f : occasion;
}

// Steps after the character draw: the opponent's manager, his own manager, the league situation,
// a manager about to retire, a human manager's goalkeeper and a settled player.
void MATCH_PLAYER::motivation_adjustments(const CLUB* own, const CLUB* opponent,
                                          const STAFF_CONTRACT* contract) {
  const FIXTURE* fixture = engine ? engine->fixture : nullptr;
  int value = motivation;
  if (fixture && fixture->home_first_team && opponent && opponent->manager &&
      staff_dislikes_staff(staff, opponent->manager)) {
    value += 10;
  }
  bool human = human_controls_club(own, 0, 1);
  const STAFF* decider = engine && side < MATCH_SIDES ? engine->managers[side].manager : nullptr;
  if (!human && decider && decider->non_player) {
    const NON_PLAYER* record = decider->non_player;
    value += utils_random(attribute_from_intrinsic(record, record->motivating) - 10);
  } else {
    value += utils_random(6);
  }
  int professionalism = staff->professionalism;
  COMP* division = own && own->division ? running_comp(own->division->id) : nullptr;
  int32_t standing = 0;
  int32_t run = 0;
  if (division && contract && fixture && fixture->comp == own->division &&
      contract->playing_time > 25 &&
      match_services.comp_club_stats(division, own, &standing, &run)) {
    if ((standing > 5 || run > 9) && professionalism < standing + 10) {
      --value;
    } else if ((standing > 3 || run > 7) && professionalism < standing + 6) {
      --value;
    }
    if ((standing > 3 || run > 5) &&
        (utils_random(professionalism) == 0 || utils_random(staff->pressure) == 0)) {
      --value;
    }
  }
  if (own && own->manager && match_services.retirement_state(own->manager) != 0 &&
      (utils_random(professionalism) == 0 || utils_random(staff->loyalty) == 0)) {
    --value;
  }
  if (human && position_flags == IN_GOAL) ++value;
  const CLUB_RUNTIME* runtime = own ? club_runtime_of(own->id) : nullptr;
  if (division && contract && (human || value < 5) && contract->grievances == 0 &&
      contract->satisfaction > 25 && !contract->transfer_listed() &&
      (!runtime || runtime->unsettled_count == 0) && professionalism > 14 &&
      utils_random(staff->loyalty) != 0) {
    ++value;
  }
  motivation = static_cast<int8_t>(value);
}
