// Finland's first division: a northern and a southern section of ten clubs meeting three times
// from late April to early October, the northern the league itself and the southern its stage 0;
// the sections' clubs, fates, texts, codes, ranks and working file.
#include <algorithm>
#include <cstring>
#include <vector>

#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/finland/finland.h"
#include "code/comp/nations/finland/finland_texts.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE FIRST = {
    .source = "fin_first.cpp",
    .lines = {72, 79, 86, 95, 102, 612, 619, 625, 632, 330, 720, 0, 0},
    .team_count = FIN_PRM::SECTION_CLUBS,
    .prize_step = 0,
    .tv = {0, 0, 0},
    .promoted = 2,  // the promotion play-off places
    .playoff_places = 0,
    .relegated = 2,
    .ruling_body = 10,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &FINNISH_PREMIER_DIVISION,
    .below = nullptr,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .meetings = 3,
    .tie_breaks = {TIE_GOAL_DIFFERENCE, TIE_GOALS, TIE_WINS, 0},
    .league_flags = LEAGUE_QUALIFY_B,
    .relegation_playoff_places = 1,
    .subs_named = 7,
    .subs_used = 3,
    .stage_count = FIN_FIRST::STAGES,
};

constexpr int OVERFLOW_LINE = 414, SOUTHERN_SHORT_LINE = 420, SOUTHERN_LINE = 431;
constexpr int QUALIFIED = 40, PROMOTED = 50;
constexpr int16_t SEMI_FINAL_CODE = 130;
constexpr int16_t PLAYOFF_PLACE_CODE = 15, PLAYOFF_SAFE_CODE = 17, PREMIER_SAFE_CODE = 11, PREMIER_DOWN_CODE = 12;

bool out_of_a_tie(int fate) { return fate == CUP_FATE_RUNNER_UP || fate == CUP_FATE_OUT; }
LEAGUE* premier() { return NATION_LEAGUE::division(&FINNISH_PREMIER_DIVISION); }
}  // namespace

FIN_FIRST::FIN_FIRST(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(FIRST) { construct(season_year, record); }

FIN_FIRST* FIN_FIRST::running() { return dynamic_cast<FIN_FIRST*>(division(&FINNISH_FIRST_DIVISION)); }

LEAGUE* FIN_FIRST::section(int s) {
  if (s == 0) return this;
  return s == 1 && has_stage(SOUTHERN_SECTION) ? league_cast(get_stage(SOUTHERN_SECTION)) : nullptr;
}

LEAGUE_TABLE_ROW* FIN_FIRST::section_row(const CLUB* club) {
  for (int s = 0; s < 2; ++s)
    if (LEAGUE* table = section(s))
      if (LEAGUE_TABLE_ROW* row = table->find_row(club)) return row;
  return nullptr;
}

int FIN_FIRST::setup_season_rules() {
  // The season's stages start from an empty array of four (the last season's are deleted by now).
  std::free(next_stages);
  stage_count = STAGES;
  last_stage = -1;
  next_stages = static_cast<COMP**>(std::calloc(STAGES, sizeof(COMP*)));
  return NATION_LEAGUE::setup_season_rules();
}

// ---- The sections ----

void FIN_FIRST::balance_sections() {
  CLUB_COMP* const links[2] = {record_of(&FINNISH_FIRST_DIVISION_NORTH), record_of(&FINNISH_FIRST_DIVISION_SOUTH)};
  CLUB_COMP* second_north = record_of(&FINNISH_SECOND_DIVISION_NORTH);
  balance_two_groups(links, FIN_PRM::SECTION_CLUBS, {second_north, second_north}, OVERFLOW_LINE);
}

int FIN_FIRST::place_clubs() {
  balance_sections();
  const CLUB_COMP* north = record_of(&FINNISH_FIRST_DIVISION_NORTH);
  int placed = 0;
  for (CLUB* club : nation_clubs_where([this, north](const CLUB& c) {
         return c.division == comp_record && c.regional_division == north && !club_is_national_side(&c);
       }))
    if (placed < team_count) set_table_row(placed++, club, 0);
  return placed;
}

bool FIN_FIRST::build_season_stages() {
  build_southern_section();
  return true;
}

bool FIN_FIRST::build_southern_section() {
  const CLUB_COMP* south = record_of(&FINNISH_FIRST_DIVISION_SOUTH);
  std::vector<CLUB*> clubs = nation_clubs_where([this, south](const CLUB& c) {
    return c.division == comp_record && c.regional_division == south && !club_is_national_side(&c);
  });
  if (clubs.size() < static_cast<size_t>(FIN_PRM::SECTION_CLUBS)) return fail(SOUTHERN_SHORT_LINE), false;
  clubs.resize(FIN_PRM::SECTION_CLUBS);
  return build_twin_table(SOUTHERN_SECTION, clubs.data(), FIN_PRM::SECTION_CLUBS, SOUTHERN_LINE);
}

void FIN_FIRST::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) return;
  for (int s = 0; s < 2; ++s) {
    LEAGUE* table = section(s);
    std::vector<CLUB*> clubs;
    for (int i = 0; table && table->table && i < table->team_count; ++i) clubs.push_back(table->table[i].club);
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](CLUB* a, CLUB* b) { return comp_compare_club_reputation_desc(&a, &b) < 0; });
    for (size_t i = 0; i < clubs.size(); ++i)
      if (clubs[i]) store->set_final_position(clubs[i], static_cast<uint8_t>(2 * i + 1));
  }
}

void FIN_FIRST::record_final_placings() { placings_from_stage_1(*this); }

// ---- Fates, texts and codes ----

int FIN_FIRST::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t*, FIXTURE*, MATCH_RECORD*) {
  if (stage == COMP_MAIN_OBJECT || stage == SOUTHERN_SECTION) {
    if (fate != FATE_QUALIFIED_B) return -1;
    if (cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, PROMOTION_CODE, SEMI_FINAL_CODE, QUALIFIED);
    return 0;
  }
  LEAGUE_TABLE_ROW* row = section_row(club);
  if (stage == PROMOTION_PLAYOFF) {
    if (fate == CUP_FATE_WINNER) {
      if (league_services.add_league_champions) league_services.add_league_champions(club, comp_record);
      if (row) row->fate = FATE_CHAMPIONS;
    }
    return 0;
  }
  if (stage == RELEGATION_PLAYOFF) {
    if (fate == CUP_FATE_RUNNER_UP && row) {
      row->fate = FATE_RELEGATED;
      if (league_services.add_relegation) league_services.add_relegation(club, comp_record);
    }
    return 0;
  }
  if (stage != PREMIER_PLAYOFF) return 0;
  LEAGUE* top = premier();
  if (LEAGUE_TABLE_ROW* upper = top ? top->find_row(club) : nullptr) {
    if (fate == CUP_FATE_WINNER) {
      upper->fate = FATE_SAFE;
    } else if (out_of_a_tie(fate)) {
      upper->fate = FATE_RELEGATED;
      if (league_services.add_relegation) league_services.add_relegation(club, top->comp_record);
    }
    return top->comp_id();
  }
  if (fate == CUP_FATE_WINNER) {
    if (league_services.add_promotion) league_services.add_promotion(club, comp_record, PROMOTED);
    if (row) row->fate = FATE_PROMOTED;
  } else if (out_of_a_tie(fate) && row) {
    row->fate = FATE_SAFE;
  }
  return comp_id();
}

int FIN_FIRST::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  const int stage = nation_fate_stage(item);
  const int fate = nation_fate_code(item);
  const bool full = long_form != 0;
  if (item.type_id == NEWS_COMP_FATE) {
    if ((stage != COMP_MAIN_OBJECT && stage != SOUTHERN_SECTION) || fate != FATE_QUALIFIED_B) return 0;
    return full ? nation_fate_text(item, FIN_TEXT_PLAYOFFS, true, comp_record, out)
                : nation_fate_text(item, FIN_TEXT_PLAYOFFS_HEADLINE, false, nullptr, out);
  }
  if (item.type_id != NEWS_TIE_FATE) return 0;
  if (stage == PROMOTION_PLAYOFF || full) return LEAGUE::fate_text(item, long_form, out);
  if (stage == RELEGATION_PLAYOFF) {
    if (fate == CUP_FATE_WINNER) return nation_fate_text(item, FIN_TEXT_STAYED_UP_HEADLINE, false, nullptr, out);
    if (out_of_a_tie(fate)) return nation_fate_text(item, FIN_TEXT_RELEGATED_HEADLINE, false, nullptr, out);
    return 0;
  }
  if (stage == PREMIER_PLAYOFF && fate == CUP_FATE_WINNER) {
    const LEAGUE* top = premier();
    const bool defender = top && nation_fate_context(item) == top->comp_id();
    return nation_fate_text(item, defender ? FIN_TEXT_STAYED_UP_HEADLINE : FIN_TEXT_PROMOTED_HEADLINE, false, nullptr,
                            out);
  }
  return 0;
}

void FIN_FIRST::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  int16_t* codes[] = {&code1, &code2, &code3};
  const auto map = [&codes](int16_t from, int16_t to) {
    for (int16_t* code : codes)
      if (*code == from) *code = to;
  };
  if (stage == COMP_MAIN_OBJECT || stage == SOUTHERN_SECTION) {
    // The two sections' places interleave: a section's place p is the division's 2p - 1.
    for (int16_t* code : codes) *code = static_cast<int16_t>(2 * *code - 1);
  } else if (stage == RELEGATION_PLAYOFF) {
    if (!club || club->division != comp_record) return;
    map(1, PLAYOFF_PLACE_CODE);
    map(3, PLAYOFF_SAFE_CODE);
  } else if (stage == PREMIER_PLAYOFF) {
    LEAGUE* top = premier();
    if (top && top->find_row(club)) {
      // Kept among the premier division's codes: its place kept or lost.
      map(1, PREMIER_SAFE_CODE);
      map(2, PREMIER_DOWN_CODE);
      top->COMP::set_club_stage(club, stage, code1, code2, code3);
      return;
    }
  }
  COMP::set_club_stage(club, stage, code1, code2, code3);
}

// ---- The working file: the direct promotion candidates ----

int FIN_FIRST::extra_size() const { return static_cast<int>(sizeof promotion_candidates); }

void FIN_FIRST::save_extra(std::FILE* file) { std::fwrite(promotion_candidates, 1, sizeof promotion_candidates, file); }

int FIN_FIRST::load_extra(std::FILE* file) {
  int32_t ids[CANDIDATES] = {};
  bool fits = std::fread(ids, 1, sizeof ids, file) == sizeof ids;
  for (int32_t id : ids) fits = fits && id >= -1 && id < db_club_count;
  if (!fits) {
    ERROR_REPORT();
    return 0;
  }
  std::memcpy(promotion_candidates, ids, sizeof ids);
  return 1;
}
