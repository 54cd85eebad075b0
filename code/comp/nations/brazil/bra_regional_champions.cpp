// The champions of the twelve state championships into the champions cup's nine entries, once
// all twelve have finished, and the cup started: the great states' champions by name, the
// smaller states' by their points per game.
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr int STATES = BRA_CHAMPION_STATES;
// The order in which the championships are asked.
const int32_t* const KEYS[STATES] = {
    &BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP,     &BRAZILIAN_RIO_DE_JANEIRO_STATE_CHAMPIONSHIP,
    &BRAZILIAN_MINAS_GERAIS_STATE_CHAMPIONSHIP,  &BRAZILIAN_PARANA_STATE_CHAMPIONSHIP,
    &BRAZILIAN_CENTRAL_STATE_CHAMPIONSHIP,       &BRAZILIAN_PERNAMBUCO_STATE_CHAMPIONSHIP,
    &BRAZILIAN_BAHIA_STATE_CHAMPIONSHIP,         &BRAZILIAN_SANTA_CATARINA_STATE_CHAMPIONSHIP,
    &BRAZILIAN_GOIAS_STATE_CHAMPIONSHIP,         &BRAZILIAN_NORTH_STATE_CHAMPIONSHIP,
    &BRAZILIAN_NORTHEAST_STATE_CHAMPIONSHIP,     &BRAZILIAN_GAUCHO_STATE_CHAMPIONSHIP};
constexpr int ENTRIES = BRA_CHAMPIONS_CUP_ENTRIES;
constexpr int NO_CHAMPION_CODE = 100;

using CHAMPION = BRA_CHAMPION;

CHAMPION of_row(const LEAGUE_TABLE_ROW& row) {
  CHAMPION champion;
  champion.club = row.club;
  const int played = row.total.played;
  champion.per_game = played > 0 ? static_cast<float>(row.total.points) / static_cast<float>(played) : 0.0f;
  return champion;
}

// The club the championship's knock-out (or periods) made champion; without one the club with the
// lowest first progress code below 100; without such a club the table's leader.
CHAMPION champion_of(LEAGUE& state) {
  for (int i = 0; i < state.team_count; ++i)
    if (state.table[i].club && state.table[i].fate == FATE_CHAMPIONS) return of_row(state.table[i]);
  COMP_STATS* store = comp_stats_of(&state);
  int lowest = NO_CHAMPION_CODE;
  const LEAGUE_TABLE_ROW* found = nullptr;
  for (int i = 0; store && i < state.team_count; ++i) {
    const LEAGUE_TABLE_ROW& row = state.table[i];
    const COMP_CLUB_STATS* stats = row.club ? store->find_club(row.club) : nullptr;
    if (stats && stats->progress[0] < lowest) {
      lowest = stats->progress[0];
      found = &row;
    }
  }
  return found ? of_row(*found) : of_row(state.table[0]);
}

// The first champion when its points per game exceed the second's, else the second.
const CHAMPION& better(const CHAMPION& a, const CHAMPION& b) { return a.per_game > b.per_game ? a : b; }
}  // namespace

void bra_champions_cup_entries(const BRA_CHAMPION (&c)[BRA_CHAMPION_STATES], CLUB* (&entries)[BRA_CHAMPIONS_CUP_ENTRIES]) {
  const bool north = c[BRA_NORTH].per_game > c[BRA_NORTHEAST].per_game;
  const bool bahia = c[BRA_BAHIA].per_game > c[BRA_PERN].per_game;
  entries[0] = (north ? better(c[BRA_NORTH], c[BRA_CENTRAL]) : better(c[BRA_NORTHEAST], c[BRA_CENTRAL])).club;
  entries[1] = better(c[BRA_GOIAS], c[BRA_SANTA]).club;
  entries[2] = (bahia ? c[BRA_PERN] : c[BRA_BAHIA]).club;
  entries[3] = c[BRA_RIO].club;
  entries[4] = c[BRA_SP].club;
  entries[5] = c[BRA_MINAS].club;
  entries[6] = c[BRA_GAUCHO].club;
  entries[7] = c[BRA_PARANA].club;
  entries[8] = (bahia ? c[BRA_BAHIA] : c[BRA_PERN]).club;
}

void enter_regional_champions() {
  LEAGUE* states[STATES] = {};
  for (int s = 0; s < STATES; ++s) {
    states[s] = *KEYS[s] >= 0 ? league_of(*KEYS[s]) : nullptr;
    if (!states[s] || !states[s]->table || states[s]->team_count < 1 || !states[s]->is_finished(1, 0)) return;
  }
  auto* cup = BRAZILIAN_CHAMPIONS_CUP >= 0 ? dynamic_cast<BRA_CHAMP_CUP*>(league_of(BRAZILIAN_CHAMPIONS_CUP)) : nullptr;
  if (!cup || cup->active || !cup->club_entries || cup->club_entry_count < ENTRIES) return;
  CHAMPION champions[STATES];
  for (int s = 0; s < STATES; ++s) champions[s] = champion_of(*states[s]);
  CLUB* entries[ENTRIES] = {};
  bra_champions_cup_entries(champions, entries);
  for (int e = 0; e < ENTRIES; ++e) cup->club_entries[e].club = entries[e];
  cup->start();
}
