// The lower-league trophy: 56 clubs of the second and third divisions and the conference, split by
// the latitude of their grounds into a northern section (the main object) and a southern section
// (stage 0) of 28 clubs each; the four best-reputed clubs of a section enter in its second round.
// The two section winners meet in the final (stage 1). Extra time is played to a golden goal.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup_services.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/england/england_clubs.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_league.h"
#include "code/comp/nations/nation_shared.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"
#include "framework/lang_format.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, SAT = NATION_SATURDAY,
                 SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t GOLDEN_GOAL_SETTLED = 0x80 | 0x3;  // golden-goal extra time, then penalties
constexpr int32_t HOME = 0, FINAL_VENUE = 4;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t SHARE = -1;

constexpr int SECTION_ROUNDS = 5;
constexpr NATION_CUP_ROUND SECTION[SECTION_ROUNDS] = {
    {10, 7, NOV, SAT, 10, DEC, TUE, E, HOME, {GOLDEN_GOAL_SETTLED, 0, 0}, CUP_TIE, 24, 12, 24, 0, 0, 1, 0, 0, 0, 0},
    {20, 11, DEC, WED, 14, JAN, TUE, E, HOME, {GOLDEN_GOAL_SETTLED, 0, 0}, CUP_TIE, 16, 8, 4, 24, 0, 1, 0, 0, 0, 0},
    {120, 15, JAN, WED, 4, FEB, TUE, E, HOME, {GOLDEN_GOAL_SETTLED, 0, 0}, CUP_TIE, 8, 4, 0, 0, 0, 1, 0, 0, 0, 0},
    {130, 5, FEB, WED, 18, FEB, TUE, E, HOME, {GOLDEN_GOAL_SETTLED, 0, 0}, CUP_TIE, 4, 2, 0, 0, 0, 1, 0, 0, 0, 0},
    {150, 19, FEB, WED, 4, MAR, TUE, E, HOME, {0, GOLDEN_GOAL_SETTLED, 0}, LATE_TIE, 2, 1, 0, 0, 0, 2, 7, 0, 0, 0},
};
constexpr NATION_CUP_ROUND FINAL[] = {
    {150, 12, MAR, THU, 20, APR, SUN, A, FINAL_VENUE, {GOLDEN_GOAL_SETTLED, 0, 0}, LATE_TIE, 2, 1, 2, 0, 0, 1, 0, 0,
     SHARE, 0},
};

const NATION_CUP_PROFILE TROPHY = {
    .source = "eng_auto_cup.cpp",
    .lines = {82, 120, 104, 494, 511, 518, 0, 0, 0},
    .rounds = SECTION,
    .round_count = SECTION_ROUNDS,
    .calendar_line = 511,
    .prize_pool = 400000,
    .ruling_body = 9,
    .subs_named = 5,
    .subs_used = 3,
    .importance = 15,
    .waiting_entries = 0,
};

constexpr int16_t NORTHERN_SECTION = 1053, SOUTHERN_SECTION = 1054;
constexpr int SECTION_CLUBS = 28;
constexpr int CLUBS = 2 * SECTION_CLUBS;
constexpr int STAGES = 2;
constexpr int SOUTH = 0, THE_FINAL = 1;
constexpr uint8_t FINAL_IMPORTANCE = 20;
constexpr int MOST_STAND_INS = 30;
constexpr int FIRST_PLACE_PASS = 6;  // the first pass takes the conference's top six
constexpr int LAST_PLACE = 255;
constexpr int SECTION_WINNER_WEIGHT = 90;
constexpr int LINE_SOUTH = 745, LINE_SOUTH_STAGE = 768, LINE_NO_STAGE = 788, LINE_FINAL_CLUBS = 823,
              LINE_FINAL = 858, LINE_NO_STATS = 955;

double latitude_of(const CLUB* club) {
  return club && club->stadium && club->stadium->city ? club->stadium->city->coord1 : 0.0;
}

bool by_reputation(const CLUB* a, const CLUB* b) { return a->reputation < b->reputation; }

// The section winner of a section: the entry whose fate is the winner's, or null.
CLUB* section_winner(const CUP* section) {
  for (int i = 0; section && section->entries && i < section->team_count; ++i)
    if (section->entries[i].fate == CUP_FATE_WINNER) return section->entries[i].club;
  return nullptr;
}

// A section's clubs best-reputed first.
std::vector<CLUB*> section_clubs(const CUP* section) {
  std::vector<CLUB*> clubs;
  for (int i = 0; section && section->entries && i < section->team_count; ++i)
    if (section->entries[i].club) clubs.push_back(section->entries[i].club);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  return clubs;
}
}  // namespace

ENG_AUTO_CUP::ENG_AUTO_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(TROPHY) {
  stage_count = STAGES;
  comp_above = comp_below = -1;
  construct(season_year, record);
}

void* ENG_AUTO_CUP::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  if (stage == THE_FINAL) return fixed_calendar(FINAL, 1, COMP_MAIN_OBJECT, row_count, code, is_league);
  if (stage != COMP_MAIN_OBJECT && stage != SOUTH) {
    *row_count = 0;
    return nullptr;
  }
  return fixed_calendar(SECTION, SECTION_ROUNDS, COMP_MAIN_OBJECT, row_count, code, is_league,
                        stage == SOUTH ? SOUTHERN_SECTION : NORTHERN_SECTION);
}

bool ENG_AUTO_CUP::select_clubs() {
  selection_.clear();
  const NATION* nation = comp_record ? comp_record->nation : nullptr;
  for (CLUB* club : nation_clubs_where([](const CLUB& c) {
         return england_in_division(&c, ENGLISH_SECOND_DIVISION) || england_in_division(&c, ENGLISH_THIRD_DIVISION);
       }))
    selection_.push_back(club);
  const CLUB_COMP* third = NATION_LEAGUE::record_of(&ENGLISH_THIRD_DIVISION);
  const CLUB_COMP* conference = NATION_LEAGUE::record_of(&ENGLISH_CONFERENCE);
  const auto in_conference = [](const CLUB& c) { return england_in_division(&c, ENGLISH_CONFERENCE); };
  for (CLUB* club : nation_clubs_where(in_conference))
    if (club->last_division == third) {
      selection_.push_back(club);
      break;
    }
  const auto listed = [this](const CLUB* club) {
    return std::find(selection_.begin(), selection_.end(), club) != selection_.end();
  };
  const int needed = CLUBS - static_cast<int>(selection_.size());
  if (nation_runs_extra_leagues(nation)) {
    // The conference clubs that stayed up, by last season's place: the top six, then one place at
    // a time.
    for (int place = FIRST_PLACE_PASS; place <= LAST_PLACE && static_cast<int>(selection_.size()) < CLUBS; ++place)
      for (CLUB* club : nation_clubs_where(in_conference))
        if (static_cast<int>(selection_.size()) < CLUBS && club->last_division == conference && !listed(club) &&
            (place == FIRST_PLACE_PASS ? club->last_position <= place : club->last_position == place))
          selection_.push_back(club);
  } else if (needed > 0) {
    // Conference clubs, then other English clubs outside the Football League, a random pick of the
    // best of them.
    std::vector<CLUB*> stand_ins;
    for (CLUB* club : nation_clubs_where(in_conference))
      if (!listed(club) && static_cast<int>(stand_ins.size()) < MOST_STAND_INS) stand_ins.push_back(club);
    for (CLUB* club : nation_clubs_where([nation](const CLUB& c) {
           return c.nation == nation && !club_is_national_side(&c) &&
                  (!c.division || !england_league_or_catch_all(c.division));
         }))
      if (!listed(club) && static_cast<int>(stand_ins.size()) < MOST_STAND_INS &&
          std::find(stand_ins.begin(), stand_ins.end(), club) == stand_ins.end())
        stand_ins.push_back(club);
    if (!stand_ins.empty())
      comp_shuffle_best_clubs(stand_ins.data(), static_cast<int>(stand_ins.size()),
                              std::min(needed, static_cast<int>(stand_ins.size())));
    for (size_t i = 0; i < stand_ins.size() && static_cast<int>(selection_.size()) < CLUBS; ++i)
      selection_.push_back(stand_ins[i]);
  }
  if (static_cast<int>(selection_.size()) != CLUBS) return false;
  // South to north, then each section by reputation, the best last.
  std::stable_sort(selection_.begin(), selection_.end(),
                   [](const CLUB* a, const CLUB* b) { return latitude_of(a) < latitude_of(b); });
  std::stable_sort(selection_.begin(), selection_.begin() + SECTION_CLUBS, by_reputation);
  std::stable_sort(selection_.begin() + SECTION_CLUBS, selection_.end(), by_reputation);
  return true;
}

int ENG_AUTO_CUP::enter_clubs() {
  free_season();
  if (!select_clubs()) return 0;
  team_count = SECTION_CLUBS;
  entries = static_cast<CUP_ENTRY*>(std::calloc(SECTION_CLUBS, sizeof(CUP_ENTRY)));
  if (!entries) return -1;
  for (int i = 0; i < SECTION_CLUBS; ++i)
    entries[i] = CUP_ENTRY{selection_[static_cast<size_t>(SECTION_CLUBS + i)], 0, CUP_FATE_IN};
  return 1;
}

bool ENG_AUTO_CUP::build_stages() {
  const bool built = selection_.size() == CLUBS && build_section();
  selection_.clear();
  selection_.shrink_to_fit();
  return built;
}

bool ENG_AUTO_CUP::build_section() {
  int16_t rows = 0;
  auto* calendar = static_cast<CUP_ROUND*>(build_calendar(SOUTH, &rows, nullptr, nullptr));
  if (!calendar) return fail(LINE_SOUTH), false;
  CUP_STAGE_SETUP setup;
  setup.team_count = SECTION_CLUBS;
  setup.round_count = rows;
  setup.season = season;
  setup.stage_index = SOUTH;
  setup.stage_code = SOUTHERN_SECTION;
  setup.importance = importance;
  auto* south = new CUP_STAGE(this, setup, selection_.data(), calendar, nullptr);
  std::free(calendar);
  if (!set_stage(SOUTH, south)) return fail(LINE_SOUTH_STAGE), false;
  return true;
}

void ENG_AUTO_CUP::next_stage() {
  if (last_stage >= THE_FINAL) return fail(LINE_NO_STAGE);
  CLUB* finalists[2] = {section_winner(this), section_winner(cup_cast(has_stage(SOUTH) ? get_stage(SOUTH) : nullptr))};
  int16_t rows = 0;
  auto* calendar = finalists[0] && finalists[1]
                       ? static_cast<CUP_ROUND*>(build_calendar(THE_FINAL, &rows, nullptr, nullptr))
                       : nullptr;
  if (!calendar) {
    // Without both section winners there is no final: the season closes without one.
    fail(LINE_FINAL_CLUBS);
    last_stage = THE_FINAL;
    return;
  }
  CUP_STAGE_SETUP setup;
  setup.team_count = 2;
  setup.round_count = rows;
  setup.season = season;
  setup.stage_index = THE_FINAL;
  setup.importance = FINAL_IMPORTANCE;
  auto* final = new CUP_STAGE(this, setup, finalists, calendar, nullptr);
  std::free(calendar);
  if (!set_stage(THE_FINAL, final)) {
    fail(LINE_FINAL);
    last_stage = THE_FINAL;
    return;
  }
  final->draw_round(0);
}

void ENG_AUTO_CUP::record_final_placings() { placings_from_stage_1(*this); }

void ENG_AUTO_CUP::rank_teams() {
  COMP_STATS* store = comp_stats_of(this);
  if (!store) return fail(LINE_NO_STATS);
  const std::vector<CLUB*> north = section_clubs(this);
  const std::vector<CLUB*> south = section_clubs(cup_cast(has_stage(SOUTH) ? get_stage(SOUTH) : nullptr));
  if (north.empty() || south.empty()) return;
  // The better-reputed leader first; the southern leader when they are equal.
  const bool north_first = north[0]->reputation > south[0]->reputation;
  store->set_final_position(north[0], north_first ? 1 : 2);
  store->set_final_position(south[0], north_first ? 2 : 1);
  for (const std::vector<CLUB*>* section : {&north, &south}) {
    size_t next = 1;
    int place = 3;
    for (int r = SECTION_ROUNDS - 1; r >= 0; --r)
      for (int t = 0; t < SECTION[r].ties && next < section->size(); ++t, place += 2)
        store->set_final_position((*section)[next++], static_cast<uint8_t>(place));
  }
}

void ENG_AUTO_CUP::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage != THE_FINAL)
    for (int16_t* code : {&code1, &code2, &code3}) *code = static_cast<int16_t>(2 * *code - 1);
  NATION_CUP::set_club_stage(club, stage, code1, code2, code3);
}

int ENG_AUTO_CUP::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                              MATCH_RECORD*) {
  if (!club || !fixture) return 0;
  if (stage == THE_FINAL) {
    if (fate == CUP_FATE_WINNER && cup_services.add_cup_winners) cup_services.add_cup_winners(club, fixture, scope_out);
    if (fate == CUP_FATE_RUNNER_UP && cup_services.add_cup_runners_up)
      cup_services.add_cup_runners_up(club, fixture, scope_out);
    return 0;
  }
  const int round = fixture->round_index;
  const int8_t weight = comp_scale_value(1, 80, round, SECTION_ROUNDS);
  if (fate == CUP_FATE_IN && cup_services.add_qualified) {
    const int16_t next = round + 1 < SECTION_ROUNDS ? SECTION[round + 1].code : 0;
    cup_services.add_qualified(club, comp_record, fixture->stage_code, next, weight);
  } else if (fate == CUP_FATE_WINNER && cup_services.add_qualified) {
    cup_services.add_qualified(club, comp_record, 0, CUP_CODE_FINAL, SECTION_WINNER_WEIGHT);
  } else if ((fate == CUP_FATE_OUT || fate == CUP_FATE_RUNNER_UP) && cup_services.add_knocked_out) {
    cup_services.add_knocked_out(club, comp_record, fixture->stage_code, fixture->round_code, weight);
  }
  return 0;
}

int ENG_AUTO_CUP::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  if (!out || item.type_id != NEWS_TIE_FATE) return NATION_CUP::fate_text(item, long_form, out);
  FIXTURE fixture;
  uint8_t index = 5;
  comp_unpack_fixture_ref(&item, &fixture, &index);
  const bool section_won =
      item.get_parameter(2) == CUP_FATE_WINNER && static_cast<int8_t>(fixture.stage_index) != THE_FINAL;
  CLUB* club = comp_text_club(item.get_parameter(0));
  if (long_form || !section_won || !club || !comp_record) return NATION_CUP::fate_text(item, long_form, out);
  TEXT_NAME team = club_text_name(club, false);
  TEXT_NAME cup = comp_text_name(comp_record, false);
  char text[500];
  lang_format(text, "{}<%s - Team Name(e.g.Brighton)>{} through to {}<%s - Competition Name(e.g.Auto Windscreen)>{} Final.",
              team.grammar, team.grammar, cup.grammar, cup.grammar, team.text, cup.text);
  comp_text_set(out, text, &team, &cup);
  return 1;
}
