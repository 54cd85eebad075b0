// The first division's moves at the season change outside the national divisions' own tables:
// the Brazilian cup's list from the finished season, the third division's exchange with the clubs
// of no division, and the states' exchange with their lower divisions.
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/comp/nations/brazil/brazil_nat.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

// Rows of BRA_STATES in the order the cup takes the states.
constexpr int CUP_ORDER[BRA_STATE_COUNT] = {11, 9, 4, 7, 2, 3, 8, 0, 6, 10, 1, 5};
// The rows the quotas of the third pass walk (from second place).
constexpr int QUOTA_ROWS = 9;
constexpr int CUP_LIST_LINE = 812;
// Each state's lower division, by the state's row in BRA_STATES.
constexpr const int32_t* LOWER_DIVISIONS[BRA_STATE_COUNT] = {
    &BRAZILIAN_BAHIA_LOWER_DIVISION,     &BRAZILIAN_CENTRAL_LOWER_DIVISION,   &BRAZILIAN_GAUCHO_LOWER_DIVISION,
    &BRAZILIAN_GOIAS_LOWER_DIVISION,     &BRAZILIAN_MINAS_GERAIS_LOWER_DIVISION, &BRAZILIAN_NORTH_LOWER_DIVISION,
    &BRAZILIAN_NORTHEAST_LOWER_DIVISION, &BRAZILIAN_PARANA_LOWER_DIVISION,   &BRAZILIAN_PERNAMBUCO_LOWER_DIVISION,
    &BRAZILIAN_RIO_DE_JANEIRO_LOWER_DIVISION, &BRAZILIAN_SANTA_CATARINA_LOWER_DIVISION,
    &BRAZILIAN_SAO_PAULO_LOWER_DIVISION};
constexpr int LOWER_SHUFFLE = 25;
constexpr int MANAGER_LEFT_CLUB = 7;

LEAGUE* state_league(int s) { return league_cast(comp_table_of(NATION_LEAGUE::record_of(BRA_STATES[s].key))); }

CLUB* table_club(const LEAGUE* league, int row) {
  return league && league->table && row >= 0 && row < league->team_count ? league->table[row].club : nullptr;
}

bool brazilian(const CLUB& club) { return club.nation && BRAZIL >= 0 && club.nation->id == BRAZIL; }

// A club that has left the league system is no longer a human manager's post.
void release_if_inactive(CLUB* club) {
  if (!club_is_active(club) && human_controls_club(club, 1, 1) && league_services.remove_manager)
    league_services.remove_manager(club, 1, MANAGER_LEFT_CLUB, 0);
}

// The cup's list as the fill writes it: positions from the last down, each club once, the four
// excluded clubs never.
class CUP_LIST {
 public:
  CUP_LIST(int size, std::set<const CLUB*> excluded)
      : clubs_(static_cast<size_t>(size), nullptr), next_(size - 1), excluded_(std::move(excluded)) {}

  bool full() const { return next_ < 0; }
  bool takes(const CLUB* club) const { return club && !excluded_.count(club) && !entered_.count(club); }
  // The club into the next position; false (nothing written) when it may not enter.
  bool add(CLUB* club) {
    if (full() || !takes(club)) return false;
    put(static_cast<size_t>(next_--), club);
    return true;
  }
  // The next position stays empty for now.
  void skip() {
    if (!full()) --next_;
  }
  // The empty positions, from the last down, with the club; false when none is left.
  bool fill_gap(CLUB* club) {
    if (!takes(club)) return false;
    for (size_t p = clubs_.size(); p-- > 0;)
      if (!clubs_[p]) return put(p, club), true;
    return false;
  }
  bool complete() const { return std::find(clubs_.begin(), clubs_.end(), nullptr) == clubs_.end(); }
  const std::vector<CLUB*>& clubs() const { return clubs_; }

 private:
  void put(size_t p, CLUB* club) {
    clubs_[p] = club;
    entered_.insert(club);
  }
  std::vector<CLUB*> clubs_;
  int next_;
  std::set<const CLUB*> excluded_;
  std::set<const CLUB*> entered_;
};
}  // namespace

bool BRA_NAT_FIRST::fill_cup_entries() {
  COMP* cup = comp_table_get(BRAZILIAN_CUP);
  COMP* champions_cup = comp_table_get(BRAZILIAN_CHAMPIONS_CUP);
  if (!cup) return false;
  if (cup->club_entry_count != BRA_CUP::ENTRIES &&
      !bra_make_extra_list(*cup, BRA_CUP::ENTRIES, profile().source, CUP_LIST_LINE))
    return false;
  CUP_LIST list(BRA_CUP::ENTRIES,
                {comp_history_find(comp_record, 0), comp_history_find(comp_record, 1),
                 comp_history_find(cup->comp_record, 0),
                 champions_cup ? comp_history_find(champions_cup->comp_record, 0) : nullptr});
  LEAGUE* states[BRA_STATE_COUNT];
  for (int k = 0; k < BRA_STATE_COUNT; ++k) states[k] = state_league(CUP_ORDER[k]);
  // Each state's best club that may enter; a state without one leaves its position for the gaps.
  for (LEAGUE* state : states) {
    CLUB* best = nullptr;
    for (int r = 0; state && state->table && r < state->team_count && !best; ++r)
      if (list.takes(table_club(state, r))) best = table_club(state, r);
    if (!best || !list.add(best)) list.skip();
  }
  // This division's clubs from third place.
  for (int r = 2; r < team_count; ++r) list.add(table_club(this, r));
  // The states' next clubs, row by row, up to each state's quota.
  int given[BRA_STATE_COUNT] = {};
  for (int r = 1; r <= QUOTA_ROWS && !list.full(); ++r)
    for (int k = 0; k < BRA_STATE_COUNT && !list.full(); ++k)
      if (given[k] < BRA_STATES[CUP_ORDER[k]].cup_quota && list.add(table_club(states[k], r))) ++given[k];
  // What is still empty, from any state club not yet entered, row by row.
  int most_rows = 0;
  for (LEAGUE* state : states) most_rows = std::max<int>(most_rows, state ? state->team_count : 0);
  for (int r = 0; r < most_rows && !list.complete(); ++r)
    for (LEAGUE* state : states) list.fill_gap(table_club(state, r));
  for (int e = 0; e < BRA_CUP::ENTRIES; ++e) cup->club_entries[e].club = list.clubs()[static_cast<size_t>(e)];
  return true;
}

void BRA_NAT_FIRST::refresh_third_division() {
  auto* third = dynamic_cast<BRA_NAT_THIRD*>(division(&BRAZILIAN_NATIONAL_THIRD_DIVISION));
  if (!third) return;
  std::vector<CLUB*> candidates = nation_clubs_where(
      [](const CLUB& club) { return brazilian(club) && !club.division && !club_is_national_side(&club); });
  if (candidates.size() > static_cast<size_t>(MOST_CANDIDATES)) candidates.resize(MOST_CANDIDATES);
  std::vector<LEAGUE_TABLE_ROW*> leaving;
  for (LEAGUE* group : third->groups())
    for (int i = 0; group && group->table && i < group->team_count; ++i)
      if (group->table[i].club && group->table[i].fate == FATE_RELEGATED) leaving.push_back(&group->table[i]);
  // The newcomers take the relegated clubs' places one for one: with too few candidates nobody
  // moves, so the division keeps its 56.
  const size_t newcomers = std::min<size_t>(leaving.size(), THIRD_DIVISION_NEWCOMERS);
  if (candidates.size() < static_cast<size_t>(THIRD_DIVISION_NEWCOMERS) || newcomers == 0) return;
  comp_shuffle_best_clubs(candidates.data(), static_cast<int>(candidates.size()), THIRD_DIVISION_NEWCOMERS);
  for (size_t k = 0; k < newcomers; ++k) move_club_in(candidates[k], third->comp_record, candidates[k]->regional_division ? 1 : 0);
  for (size_t k = 0; k < newcomers; ++k) {
    CLUB* club = leaving[k]->club;
    club->last_division = club->division;
    club->division = nullptr;
    leaving[k]->fate = FATE_NONE;
    release_if_inactive(club);
    if (league_services.check_release_clauses) league_services.check_release_clauses(club, third->comp_record);
  }
}

void BRA_NAT_FIRST::exchange_regional_clubs() {
  CLUB_COMP* lower[BRA_STATE_COUNT];
  int quota[BRA_STATE_COUNT] = {};
  int moved_up[BRA_STATE_COUNT] = {};
  for (int s = 0; s < BRA_STATE_COUNT; ++s) {
    lower[s] = record_of(LOWER_DIVISIONS[s]);
    const LEAGUE* state = state_league(s);
    quota[s] = state && lower[s] ? state->relegated_places : 0;
  }
  std::vector<CLUB*> clubs = nation_clubs_where([&lower](const CLUB& club) {
    return club.regional_division && std::find(lower, lower + BRA_STATE_COUNT, club.regional_division) != lower + BRA_STATE_COUNT;
  });
  if (clubs.size() > static_cast<size_t>(MOST_LOWER_CLUBS)) clubs.resize(MOST_LOWER_CLUBS);
  if (!clubs.empty()) comp_shuffle_best_clubs(clubs.data(), static_cast<int>(clubs.size()), LOWER_SHUFFLE);
  for (CLUB* club : clubs) {
    const int s = static_cast<int>(std::find(lower, lower + BRA_STATE_COUNT, club->regional_division) - lower);
    if (quota[s] <= 0) continue;
    club->regional_division = record_of(BRA_STATES[s].key);
    if (club->division && !club->manager && league_services.add_job_vacancy) league_services.add_job_vacancy(club);
    --quota[s];
    ++moved_up[s];
  }
  // Each state sends down as many of its last clubs as came up, so that it keeps its number.
  for (int s = 0; s < BRA_STATE_COUNT; ++s) {
    LEAGUE* state = state_league(s);
    for (int k = 0; state && state->table && k < moved_up[s]; ++k) {
      CLUB* club = table_club(state, state->team_count - 1 - k);
      if (!club) continue;
      club->regional_division = lower[s];
      release_if_inactive(club);
      if (league_services.check_release_clauses) league_services.check_release_clauses(club, state->comp_record);
    }
  }
}
