// The FA cup: the whole English pyramid in nine rounds. It waits with 152 empty entries until 3
// October, when 60 non-league and conference clubs, the FA trophy's finalists and the 92 Football
// League clubs enter, each level in a later round; English clubs of the world club championship
// may enter at the fifth round. In 1999 the FA first asks the human manager of the one such club
// whether it takes that late entry; a club that does not withdraws from the cup.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/nations/england/england_clubs.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_league.h"
#include "code/database/club_staff.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/game/save_version.h"
#include "framework/date.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
using namespace named_index;

constexpr int ROUNDS = 9;
constexpr uint8_t A = NATION_AFTERNOON;
constexpr int8_t SAT = NATION_SATURDAY, SUN = NATION_SUNDAY, MON = NATION_MONDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t REPLAY_SETTLED = 0x3;  // a replay goes to extra time and penalties
constexpr uint16_t SETTLED = 0x3;
constexpr int32_t HOME = 0, CHOSEN_GROUND = 42, FINAL_VENUE = 4;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;

// The rounds with no exempt club and no withdrawal; rounds 2 to 5 change with them (rows_for).
constexpr NATION_CUP_ROUND ROWS[ROUNDS] = {
    {220, 9, OCT, SAT, 16, OCT, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, CUP_TIE, 56, 28, 56, 0, 1, 1, 10, 0, 10000, 0},
    {10, 17, OCT, SUN, 18, NOV, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, CUP_TIE, 80, 40, 52, 56, 1, 1, 10, 0, 20000, 0},
    {20, 19, NOV, SUN, 9, DEC, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, CUP_TIE, 40, 20, 0, 108, 1, 1, 10, 0, 20000, 0},
    {30, 10, DEC, SUN, 6, JAN, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, CUP_TIE, 64, 32, 44, 108, 1, 1, 10, 0, 30000, 0},
    {40, 7, JAN, SUN, 27, JAN, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, CUP_TIE, 32, 16, 0, 0, 1, 1, 10, 0, 50000, 0},
    {50, 28, JAN, SUN, 17, FEB, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, CUP_TIE, 16, 8, 0, 152, 1, 1, 10, 0, 75000, 0},
    {120, 18, FEB, SUN, 10, MAR, SAT, A, HOME, {0, REPLAY_SETTLED, 0}, LATE_TIE, 8, 4, 0, 0, 1, 1, 10, 0, 150000, 0},
    {130, 11, MAR, SUN, 8, APR, SUN, A, CHOSEN_GROUND, {SETTLED, 0, 0}, LATE_TIE, 4, 2, 0, 0, 0, 1, 10, 0, 400000, 0},
    {150, 9, APR, MON, 12, MAY, SAT, A, FINAL_VENUE, {SETTLED, 0, 0}, LATE_TIE, 2, 1, 0, 0, 0, 1, 0, 0, 2000000,
     1000000},
};

const NATION_CUP_PROFILE FA_CUP = {
    .source = "eng_fa_cup.cpp",
    .lines = {99, 113, 121, 882, 889, 896, 982, 989, 996},
    .rounds = ROWS,
    .round_count = ROUNDS,
    .calendar_line = 989,
    .prize_pool = 2000000,
    .ruling_body = 9,
    .subs_named = 5,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 152,
};

constexpr int FULL_ENTRIES = 152;
constexpr int FIRST_ROUND_ENTRIES_END = 108;  // the qualifying and first rounds' entrants
constexpr int CONFERENCE_QUOTA = 22;
constexpr int NON_LEAGUE_QUOTA = 38;
constexpr int MOST_NON_LEAGUE = 300;
constexpr int MOST_EXEMPT = 2;
constexpr int FIRST_DIVISION_BLOCK = 24;
constexpr int FIRST_DIVISION_EXCHANGES = 60;
constexpr int QUESTION_YEAR = 1999;
constexpr int FINALISTS_ALWAYS_KNOWN = 2001;
constexpr int ENTRY_DAY = 3;
constexpr int QUESTION_DAY = 1;
constexpr int32_t NEWS_CUP_BYE = 40;
// Saves up to this version keep no entry choice.
constexpr int64_t NO_CHOICE_VERSION = 253953;

enum : uint8_t { CHOICE_NONE = 0, CHOICE_ASKED = 1, CHOICE_ACCEPTED = 2, CHOICE_SETTLED = 3 };

// The rows of a season with n exempt clubs, or with one withdrawal (then n is 0), for `teams`
// entries.
void rows_for(NATION_CUP_ROUND* rows, int n, bool withdrawal, int teams) {
  std::copy(ROWS, ROWS + ROUNDS, rows);
  const auto set = [](NATION_CUP_ROUND& row, int teams_in, int ties, int entrants, int first) {
    row.teams = static_cast<int16_t>(teams_in);
    row.ties = static_cast<int16_t>(ties);
    row.entrants = static_cast<int16_t>(entrants);
    row.first_entrant = static_cast<int16_t>(first);
  };
  const int end = FIRST_ROUND_ENTRIES_END;
  if (withdrawal) {
    // 151 clubs: two of the first round's winners go straight on to the third round.
    set(rows[2], 40, 19, 0, end);
    set(rows[3], 64, 32, teams - end, end);
  } else {
    set(rows[2], 6 * n + 40, 3 * n + 20, 6 * n, end);
    set(rows[3], 4 * (16 - n), 2 * (16 - n), 44 - 7 * n, 6 * n + end);
  }
  set(rows[4], 2 * (16 - n), 16 - n, 0, 0);
  set(rows[5], 16, 8, n, teams - n);
}

CLUB* club_of(int32_t index) { return index >= 0 && index < db_club_count ? &db_clubs[index] : nullptr; }

bool listed(const std::vector<CLUB*>& clubs, const CLUB* club) {
  return std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

// The entries as they are filled: each pass stops at the cup's size.
struct ENTRY_LIST {
  CUP_ENTRY* entries;
  int size;
  int count = 0;
  void add(CLUB* club) {
    if (club && count < size) entries[count++] = CUP_ENTRY{club, 0, CUP_FATE_IN};
  }
  // Every club of the division in club-table order, except those given.
  void add_division(int32_t index, const std::vector<CLUB*>& except) {
    for (CLUB* club : nation_clubs_where([index](const CLUB& c) { return england_in_division(&c, index); }))
      if (!listed(except, club)) add(club);
  }
};

ENG_FA_CUP* running_fa_cup() { return dynamic_cast<ENG_FA_CUP*>(comp_table_get(ENGLISH_FA_CUP)); }

int bye_state() {
  const ENG_FA_CUP* cup = running_fa_cup();
  return cup ? cup->fa_cup_entry_choice : 0;
}

void bye_answer(bool accepted) {
  if (ENG_FA_CUP* cup = running_fa_cup()) cup->answer_entry_question(accepted);
}
}  // namespace

ENG_FA_CUP::ENG_FA_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(FA_CUP) {
  fa_cup_entry_choice = CHOICE_NONE;
  fa_cup_exempt_count = 0;
  fa_cup_withdrawal = 1;
  // The news asks the running cup about the question of a fifth-round entry.
  news_services.fa_cup_bye_state = bye_state;
  news_services.fa_cup_bye_answer = bye_answer;
  construct(season_year, record);
}

ENG_FA_CUP::~ENG_FA_CUP() {
  news_services.fa_cup_bye_state = nullptr;
  news_services.fa_cup_bye_answer = nullptr;
}

void* ENG_FA_CUP::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  NATION_CUP_ROUND rows[ROUNDS];
  rows_for(rows, fa_cup_withdrawal ? 0 : fa_cup_exempt_count, fa_cup_withdrawal != 0, team_count);
  return fixed_calendar(rows, ROUNDS, stage, row_count, code, is_league);
}

int ENG_FA_CUP::exempt_clubs(CLUB** out) const {
  COMP* world = comp_table_get(FIFA_CLUB_WORLD_CHAMPIONSHIP);
  if (!world || world->season != season) return 0;
  CLUB** clubs = nullptr;
  const int16_t count = world->list_clubs(&clubs);
  const NATION* england = comp_record ? comp_record->nation : nullptr;
  int found = 0;
  for (int16_t i = 0; clubs && i < count && found < MOST_EXEMPT; ++i)
    if (clubs[i] && clubs[i]->nation == england && !club_is_national_side(clubs[i])) out[found++] = clubs[i];
  std::free(clubs);
  return found;
}

int ENG_FA_CUP::enter_clubs() {
  CLUB* exempt[MOST_EXEMPT] = {};
  const int exempt_found = exempt_clubs(exempt);
  const bool withdraws = season == QUESTION_YEAR && exempt_found == 1 && fa_cup_entry_choice != CHOICE_ACCEPTED;
  fa_cup_withdrawal = withdraws ? 1 : 0;
  fa_cup_exempt_count = static_cast<uint8_t>(withdraws ? 0 : exempt_found);
  free_season();
  team_count = FULL_ENTRIES;
  entries = static_cast<CUP_ENTRY*>(std::calloc(FULL_ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return -1;

  // The FA trophy's finalists: its latest winner and runner-up, or a stand-in from the conference
  // while the trophy does not run.
  const NATION* england = comp_record ? comp_record->nation : nullptr;
  CLUB* finalists[2] = {};
  if (nation_runs_extra_leagues(england) || season == FINALISTS_ALWAYS_KNOWN) {
    const CLUB_COMP* trophy = NATION_LEAGUE::record_of(&ENGLISH_FA_TROPHY);
    finalists[0] = comp_history_find(trophy, 0);
    finalists[1] = comp_history_find(trophy, 1);
  } else {
    const auto conference =
        nation_clubs_where([](const CLUB& c) { return england_in_division(&c, ENGLISH_CONFERENCE); });
    if (!conference.empty()) finalists[0] = conference.front();
  }
  std::vector<CLUB*> in_conference =
      nation_clubs_where([](const CLUB& c) { return england_in_division(&c, ENGLISH_CONFERENCE); });
  std::vector<CLUB*> non_league = nation_clubs_where([england](const CLUB& c) { return england_non_league(c, england); });
  if (non_league.size() > MOST_NON_LEAGUE) non_league.resize(MOST_NON_LEAGUE);

  // Each finalist takes a place of its own level's quota.
  int conference_quota = CONFERENCE_QUOTA, non_league_quota = NON_LEAGUE_QUOTA;
  for (CLUB* finalist : finalists) {
    if (!finalist) continue;
    if (england_in_division(finalist, ENGLISH_CONFERENCE)) {
      in_conference.erase(std::remove(in_conference.begin(), in_conference.end(), finalist), in_conference.end());
      --conference_quota;
    } else if (!finalist->division || !england_league_or_catch_all(finalist->division)) {
      const auto at = std::find(non_league.begin(), non_league.end(), finalist);
      if (at != non_league.end()) non_league.erase(at);
      else if (!non_league.empty()) non_league.pop_back();
      --non_league_quota;
    }
  }
  // Two conference clubs drawn at random change places with the list's last two (with fewer than
  // two clubs there is nothing to draw from); the non-league clubs are a random pick of the best.
  const int conference_count = static_cast<int>(in_conference.size());
  if (conference_count >= 2)
    for (int k = 0; k < 2; ++k)
      std::swap(in_conference[static_cast<size_t>(utils_random(conference_count - 2))],
                in_conference[static_cast<size_t>(conference_count - 2 + k)]);
  if (!non_league.empty())
    comp_shuffle_best_clubs(non_league.data(), static_cast<int>(non_league.size()),
                            std::clamp(non_league_quota, 1, static_cast<int>(non_league.size())));

  ENTRY_LIST list{entries, team_count};
  for (int i = 0; i < non_league_quota && i < static_cast<int>(non_league.size()); ++i) list.add(non_league[static_cast<size_t>(i)]);
  for (int i = 0; i < conference_quota && i < conference_count; ++i) list.add(in_conference[static_cast<size_t>(i)]);
  list.add(finalists[0]);
  list.add(finalists[1]);
  // The Football League enters by division; a finalist or an exempt club is entered once only.
  std::vector<CLUB*> except(exempt, exempt + exempt_found);
  for (CLUB* finalist : finalists)
    if (finalist) except.push_back(finalist);
  list.add_division(ENGLISH_THIRD_DIVISION, except);
  list.add_division(ENGLISH_SECOND_DIVISION, except);
  list.add_division(ENGLISH_FIRST_DIVISION, except);
  const int block = std::min(list.count, FIRST_DIVISION_BLOCK);
  for (int k = 0; k < FIRST_DIVISION_EXCHANGES && block > 1; ++k) {
    const int second = list.count - block + utils_random(block);  // drawn first
    const int first = list.count - block + utils_random(block);
    std::swap(entries[first], entries[second]);
  }
  list.add_division(ENGLISH_PREMIER_DIVISION, except);
  for (int k = 0; k < fa_cup_exempt_count; ++k) list.add(exempt[k]);
  if (fa_cup_withdrawal) team_count = FULL_ENTRIES - 1;
  return list.count == team_count ? 1 : 0;
}

void ENG_FA_CUP::ask_entry_question() {
  fa_cup_entry_choice = CHOICE_ASKED;
  CLUB* club = club_of(MANCHESTER_UNITED);
  if (!club || !news_store || !human_controls_club(club, 1, 1)) return;
  NEWS_ITEM item(NEWS_CUP_BYE);
  item.set_parameter(0, 1);
  news_store->post_to_club(&item, club);
}

void ENG_FA_CUP::answer_entry_question(bool accepted) {
  if (accepted && fa_cup_entry_choice == CHOICE_ASKED) fa_cup_entry_choice = CHOICE_ACCEPTED;
}

bool ENG_FA_CUP::process_day(const DATE& date, int flag) {
  if (!active && flag) {
    if (date == DATE::from_day_month_year(QUESTION_DAY, OCT, QUESTION_YEAR) && fa_cup_entry_choice == CHOICE_NONE) {
      ask_entry_question();
    } else if (date == DATE::from_day_month_year(ENTRY_DAY, OCT, date.year) && set_up_season()) {
      arrange_round(0);
    }
  }
  return NATION_CUP::process_day(date, flag);
}

void ENG_FA_CUP::new_season() {
  NATION_CUP::new_season();
  fa_cup_entry_choice = CHOICE_NONE;
}

int ENG_FA_CUP::extra_size() const { return save_version_magnitude() <= NO_CHOICE_VERSION ? 2 : 3; }

void ENG_FA_CUP::save_extra(std::FILE* file) {
  const uint8_t bytes[3] = {fa_cup_exempt_count, fa_cup_withdrawal, fa_cup_entry_choice};
  std::fwrite(bytes, 1, sizeof bytes, file);
}

int ENG_FA_CUP::load_extra(std::FILE* file) {
  uint8_t bytes[3] = {0, 0, CHOICE_SETTLED};
  const size_t size = static_cast<size_t>(extra_size());
  if (std::fread(bytes, 1, size, file) != size || bytes[0] > MOST_EXEMPT || bytes[1] > 1 || bytes[2] > CHOICE_SETTLED) {
    ERROR_REPORT();
    return 0;
  }
  fa_cup_exempt_count = bytes[0];
  fa_cup_withdrawal = bytes[1];
  fa_cup_entry_choice = bytes[2];
  return 1;
}
