// The premier division: 20 clubs, three down, a ground of 10,000 seats to come up. It drives the
// English season change: it moves the clubs between all five divisions, exchanges clubs with the
// non-league world, starts its own next season and then those of the divisions below.
#include "code/comp/nations/england/england.h"
#include "code/comp/nations/england/england_clubs.h"

#include <algorithm>
#include <vector>

#include "code/comp/comp_news.h"
#include "code/comp/comp_util.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE PREMIER = {
    .source = "eng_prm.cpp",
    .lines = {77, 84, 91, 100, 107, 615, 622, 628, 635, 494, 0, 0, 0},
    .team_count = 20,
    .prize_step = 250000,
    .tv = {1999, 5000000, 12000000},
    .promoted = 0,
    .playoff_places = 0,
    .relegated = 3,
    .ruling_body = 9,
    .comp_flags = 0x2,
    .ground_capacity = 10000,
    .ground_seats = 10000,
    .above = nullptr,
    .below = &ENGLISH_FIRST_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
};

constexpr int NO_CONFERENCE_CLUB = 702;
constexpr int NON_LEAGUE_DIVISIONS = 3;  // the conference takes a club from each of at most three
constexpr uint8_t REFUSED_FOR_STADIUM = 2;
constexpr int TARGET_NONE = -3;

constexpr uint8_t A = NATION_AFTERNOON;
constexpr uint8_t E = NATION_EVENING;
constexpr int8_t SAT = NATION_SATURDAY, SUN = NATION_SUNDAY, WED = NATION_WEDNESDAY;
constexpr NATION_PICKS P1 = {3, {{SUN, A}, {SUN, A}, {NATION_MONDAY, E}}};
constexpr NATION_PICKS P2 = {1, {{NATION_TUESDAY, E}}};
constexpr NATION_PICKS P3 = {1, {{SUN, A}}};

constexpr NATION_DAY AUTUMN[] = {
    nation_day(19, NATION_AUG, SAT, A),      nation_day(23, NATION_AUG, WED, E, &P2),
    nation_day(26, NATION_AUG, SAT, A, &P1), nation_day(6, NATION_SEP, WED, E, &P2),
    nation_day(9, NATION_SEP, SAT, A, &P1),  nation_day(16, NATION_SEP, SAT, A, &P1),
    nation_day(23, NATION_SEP, SAT, A, &P1), nation_day(30, NATION_SEP, SAT, A, &P3),
    nation_day(13, NATION_OCT, SAT, A, &P1), nation_day(21, NATION_OCT, SAT, A, &P1),
    nation_day(28, NATION_OCT, SAT, A, &P1), nation_day(4, NATION_NOV, SAT, A, &P1),
    nation_day(11, NATION_NOV, SAT, A, &P1), nation_day(18, NATION_NOV, SAT, A, &P1),
    nation_day(25, NATION_NOV, SAT, A, &P1), nation_day(2, NATION_DEC, SAT, A, &P1),
    nation_day(9, NATION_DEC, SAT, A, &P1),  nation_day(16, NATION_DEC, SAT, A, &P1),
};
constexpr NATION_DAY SPRING[] = {
    nation_day(13, NATION_JAN, SAT, A, &P1), nation_day(20, NATION_JAN, SAT, A, &P1),
    nation_day(31, NATION_JAN, SAT, A, &P1), nation_day(3, NATION_FEB, SAT, A, &P1),
    nation_day(10, NATION_FEB, SAT, A, &P1), nation_day(24, NATION_FEB, SAT, A, &P1),
    nation_day(3, NATION_MAR, SAT, A, &P1),  nation_day(17, NATION_MAR, SAT, A, &P1),
    nation_day(31, NATION_MAR, SAT, A, &P1), nation_day(7, NATION_APR, SAT, A, &P1),
    nation_day(14, NATION_APR, SAT, A),      nation_day(18, NATION_APR, WED, E),
    nation_day(21, NATION_APR, SAT, A, &P1), nation_day(28, NATION_APR, SAT, A, &P1),
    nation_day(5, NATION_MAY, SAT, A, &P1),  nation_day(20, NATION_MAY, SUN, A),
};

// The divisions below the premier division in pyramid order (the conference last).
constexpr const int32_t* LOWER[] = {&ENGLISH_FIRST_DIVISION, &ENGLISH_SECOND_DIVISION, &ENGLISH_THIRD_DIVISION,
                                    &ENGLISH_CONFERENCE};

// The club comes up into the third division only when its ground passes the third's criteria.
bool passes_ground_test(CLUB* club, const LEAGUE& third) {
  return league_stadium_meets(club, third.ground_min_seats, third.ground_min_capacity, third.comp_id());
}

// A refused promotion: the third division's last club stays up and the news tells why.
void refuse_promotion(LEAGUE& third, CLUB_COMP* conference, CLUB* club) {
  if (third.table && third.team_count > 0) third.table[third.team_count - 1].fate = FATE_SAFE;
  comp_promotion_refused_news_of(conference, nullptr, club, nullptr, REFUSED_FOR_STADIUM);
}
}  // namespace

ENG_PRM::ENG_PRM(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(PREMIER) { construct(season_year, record); }

void* ENG_PRM::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  return england_league_calendar(*this, mode, row_count, stage_code, is_league, nation_days(AUTUMN),
                                 nation_days(SPRING), false, true, __LINE__);
}

void ENG_PRM::promote_and_relegate(int mode) {
  LEAGUE* pyramid[] = {this, division(LOWER[0]), division(LOWER[1]), division(LOWER[2])};
  for (LEAGUE* league : pyramid)
    if (league) league->store_final_positions();
  for (int i = 0; i + 1 < 4; ++i) move_clubs_between(pyramid[i], pyramid[i + 1], 1, mode, -1, -1);
  LEAGUE* third = pyramid[3];
  LEAGUE* conference = division(&ENGLISH_CONFERENCE);
  if (!third || !conference) return;
  conference->store_final_positions();
  CLUB* champions = conference->table && conference->team_count > 0 ? conference->table[0].club : nullptr;
  if (!champions) return;
  if (passes_ground_test(champions, *third)) move_clubs_between(third, conference, 1, mode, -1, -1);
  else refuse_promotion(*third, conference->comp_record, champions);
}

void ENG_PRM::refresh_conference() {
  LEAGUE* conference = division(&ENGLISH_CONFERENCE);
  const NATION* england = comp_record ? comp_record->nation : nullptr;
  if (!conference || !conference->table) return;
  std::vector<CLUB*> candidates = nation_clubs_where(
      [england](const CLUB& club) { return england_non_league(club, england); });
  if (!candidates.empty())
    comp_shuffle_best_clubs(candidates.data(), static_cast<int>(candidates.size()),
                            std::min<int>(NON_LEAGUE_DIVISIONS, static_cast<int>(candidates.size())));
  // The best club of each of up to three non-league divisions comes up.
  CLUB_COMP* noted[NON_LEAGUE_DIVISIONS] = {};
  int noted_count = 0;
  for (CLUB* club : candidates) {
    if (noted_count == NON_LEAGUE_DIVISIONS) break;
    if (std::find(noted, noted + noted_count, club->division) != noted + noted_count) continue;
    noted[noted_count++] = club->division;
    move_club_in(club, conference->comp_record, 1);
  }
  // The relegated clubs go down to those divisions in the order they were noted. One for whom no
  // division was noted stays: dropping it out of every division would shrink the conference.
  int relegated = 0;
  for (int i = 0; i < conference->team_count && relegated < NON_LEAGUE_DIVISIONS; ++i) {
    LEAGUE_TABLE_ROW& row = conference->table[i];
    if (!row.club || row.fate != FATE_RELEGATED) continue;
    if (relegated < noted_count) {
      move_club_out(row.club, noted[relegated]);
      row.fate = FATE_NONE;
    } else {
      row.fate = FATE_SAFE;
    }
    ++relegated;
  }
}

void ENG_PRM::promote_conference_club() {
  LEAGUE* third = division(&ENGLISH_THIRD_DIVISION);
  CLUB_COMP* conference = record_of(&ENGLISH_CONFERENCE);
  if (!third || !conference) return;
  std::vector<CLUB*> clubs = nation_clubs_where([conference](const CLUB& club) { return club.division == conference; });
  if (clubs.empty()) return fail(NO_CONFERENCE_CLUB);
  comp_shuffle_best_clubs(clubs.data(), static_cast<int>(clubs.size()), 1);
  CLUB* candidate = clubs[0];
  if (!passes_ground_test(candidate, *third)) return refuse_promotion(*third, conference, candidate);
  move_club_in(candidate, third->comp_record, 1);
  for (int i = 0; third->table && i < third->team_count; ++i) {
    LEAGUE_TABLE_ROW& row = third->table[i];
    if (!row.club || row.fate != FATE_RELEGATED) continue;
    move_club_out(row.club, conference);
    row.fate = FATE_NONE;
  }
}

void ENG_PRM::new_season() {
  season_done = 0;
  promote_and_relegate(1);
  if (division(&ENGLISH_CONFERENCE)) refresh_conference();
  else promote_conference_club();
  check_division_counts({&ENGLISH_PREMIER_DIVISION, LOWER[0], LOWER[1], LOWER[2], LOWER[3]});
  if (!start_next_season()) return;
  // The clubs of the Football League turn professional; the conference's at least semi-professional.
  if (LEAGUE* third = division(&ENGLISH_THIRD_DIVISION)) third->set_club_targets(1, FATE_RELEGATED, TARGET_NONE, 1);
  if (LEAGUE* conference = division(&ENGLISH_CONFERENCE)) conference->set_club_targets(2, FATE_PROMOTED, TARGET_NONE, 1);
  for (const int32_t* index : LOWER)
    if (LEAGUE* league = division(index)) league->new_season();
  notify_managers();
  if (league_services.officials_new_season) league_services.officials_new_season(comp_record);
}
