// The Brazilian cup: 71 clubs in seven two-legged rounds from January to July. Its entrants are
// the extra list in order; a new game names them, or builds them from the state championships'
// clubs when the world lacks one of the names.
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t SUN = NATION_SUNDAY, THU = NATION_THURSDAY, WED = NATION_WEDNESDAY, SAT = NATION_SATURDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL };
constexpr uint16_t PENALTIES = 0x1;  // a level second leg goes to penalties
constexpr uint8_t EARLY_TIE = 4, LATE_TIE = 6;
constexpr int32_t SHARE = -1;  // the winner's share of the pool

constexpr NATION_CUP_ROUND row(int16_t code, uint8_t draw_day, uint8_t draw_month, int8_t draw_weekday, uint8_t day,
                               uint8_t month, int8_t weekday, uint8_t slot, uint8_t type, int16_t teams,
                               int16_t entrants, int16_t first, uint8_t days, int32_t winner, int32_t loser) {
  return {code,  draw_day, draw_month, draw_weekday, day,   month, weekday, slot, 0,      {0, PENALTIES, 0},
          type,  teams,    static_cast<int16_t>(teams / 2), entrants, first, 0, 2, days, 0, winner, loser, 0, 0, 0};
}

constexpr NATION_CUP_ROUND ROWS[] = {
    row(10, 18, JAN, SUN, 23, FEB, WED, E, EARLY_TIE, 54, 54, 0, 14, SHARE, 0),
    row(20, 9, MAR, THU, 22, MAR, WED, E, EARLY_TIE, 34, 7, 54, 14, SHARE, 0),
    row(30, 6, APR, THU, 26, APR, WED, E, LATE_TIE, 22, 5, 61, 21, SHARE, 0),
    row(40, 18, MAY, THU, 7, JUN, WED, E, LATE_TIE, 16, 5, 66, 7, SHARE, 0),
    row(120, 15, JUN, THU, 17, JUN, SAT, A, LATE_TIE, 8, 0, 0, 4, SHARE, 0),
    row(130, 22, JUN, THU, 24, JUN, SAT, A, LATE_TIE, 4, 0, 0, 4, SHARE, 0),
    row(150, 29, JUN, THU, 1, JUL, SAT, A, LATE_TIE, 2, 0, 0, 4, 1000000, 800000),
};

const NATION_CUP_PROFILE CUP_PROFILE = {
    .source = "bra_cup.cpp",
    .lines = {323, 89, 96, 393, 400, 407, 393, 400, 407},
    .rounds = ROWS,
    .round_count = static_cast<int16_t>(std::size(ROWS)),
    .calendar_line = 164,
    .prize_pool = 500000,
    .ruling_body = 6,
    .subs_named = 7,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

// The entrants by their full names, in entry order.
const char* const NAMES[BRA_CUP::ENTRIES] = {
    "Associa\xe7" "\xe3" "o Desportiva Vasco da Gama",  // Associação Desportiva Vasco da Gama
    "Clube do Remo",
    "Paysandu Sport Club",
    "River Atl\xe9" "tico Clube",  // River Atlético Clube
    "Sampaio Corr\xea" "a Futebol Clube",  // Sampaio Corrêa Futebol Clube
    "Nacional Futebol Clube (AM)",
    "ABC Futebol Clube",
    "Am\xe9" "rica Futebol Clube (RN)",  // América Futebol Clube (RN)
    "Cear\xe1" " Sporting Club",  // Ceará Sporting Club
    "Associa\xe7" "\xe3" "o Desportiva Confian\xe7" "a",  // Associação Desportiva Confiança
    "Clube de Regatas Brasil",
    "Club Sportivo Sergipe",
    "Associa\xe7" "\xe3" "o Desportiva Comercial Bandeirante",  // Associação Desportiva Comercial Bandeirante
    "Esporte Clube Comercial",
    "Sociedade Esportiva e Recreativa Juventude",
    "Serra Futebol Clube",
    "Tocantin\xf3" "polis Esporte Clube",  // Tocantinópolis Esporte Clube
    "Uni\xe3" "o Esporte Clube",  // União Esporte Clube
    "Cama\xe7" "ari Futebol Clube",  // Camaçari Futebol Clube
    "Fluminense de Feira Futebol Clube",
    "Juazeiro Social Clube",
    "Esporte Clube Vit\xf3" "ria",  // Esporte Clube Vitória
    "Sociedade Esportiva Caxias do Sul",
    "Sport Club Internacional",
    "Esporte Clube Juventude",
    "Esporte Clube Pelotas",
    "Associa\xe7" "\xe3" "o Atl\xe9" "tica Anapolina",  // Associação Atlética Anapolina
    "An\xe1" "polis Futebol Clube",  // Anápolis Futebol Clube
    "Atl\xe9" "tico Clube Goianiense",  // Atlético Clube Goianiense
    "Goi\xe2" "nia Esporte Clube",  // Goiânia Esporte Clube
    "Clube Atl\xe9" "tico Mineiro",  // Clube Atlético Mineiro
    "Associa\xe7" "\xe3" "o Atl\xe9" "tica Caldense",  // Associação Atlética Caldense
    "Uberl\xe2" "ndia Esporte Clube",  // Uberlândia Esporte Clube
    "Villa Nova Atl\xe9" "tico Clube",  // Villa Nova Atlético Clube
    "Paran\xe1" " Clube",  // Paraná Clube
    "Londrina Esporte Clube",
    "Clube Malutrom",
    "Coritiba Football Club",
    "Central Sport Club",
    "Ferrovi\xe1" "rio Esporte Clube",  // Ferroviário Esporte Clube
    "Clube Atl\xe9" "tico do Porto",  // Clube Atlético do Porto
    "Santa Cruz Futebol Clube",
    "Am\xe9" "rica Football Club (RJ)",  // América Football Club (RJ)
    "Americano Futebol Clube (RJ)",
    "Bangu Atl\xe9" "tico Clube",  // Bangu Atlético Clube
    "Botafogo de Futebol e Regatas",
    "Ava\xed" " Futebol Clube",  // Avaí Futebol Clube
    "Crici\xfa" "ma Esporte Clube",  // Criciúma Esporte Clube
    "Figueirense Futebol Clube",
    "Tubar\xe3" "o Futebol Clube",  // Tubarão Futebol Clube
    "Botafogo Futebol Clube (SP)",
    "Sociedade Esportiva Palmeiras",
    "Rio Branco Esporte Clube",
    "Santos Futebol Clube",
    "Sport Club do Recife",
    "Associa\xe7" "\xe3" "o Atl\xe9" "tica Ponte Preta",  // Associação Atlética Ponte Preta
    "S\xe3" "o Paulo Futebol Clube",  // São Paulo Futebol Clube
    "Sociedade Esportiva do Gama",
    "S\xe3" "o Raimundo Esporte Clube (AM)",  // São Raimundo Esporte Clube (AM)
    "Fluminense Football Club",
    "Goi\xe1" "s Esporte Clube",  // Goiás Esporte Clube
    "Vila Nova Futebol Clube",
    "Clube N\xe1" "utico Capibaribe",  // Clube Náutico Capibaribe
    "Esporte Clube Bahia",
    "Fortaleza Esporte Clube",
    "Joinville Esporte Clube",
    "Am\xe9" "rica Futebol Clube (MG)",  // América Futebol Clube (MG)
    "Gr\xea" "mio Foot-Ball Porto-Alegrense",  // Grêmio Foot-Ball Porto-Alegrense
    "Clube de Regatas do Flamengo",
    "Clube Atl\xe9" "tico Paranaense",  // Clube Atlético Paranaense
    "Sport Club Corinthians Paulista",
};
static_assert(std::size(NAMES) == BRA_CUP::ENTRIES, "the cup names its 71 entrants");

constexpr int LIST_LINE = 480, GROUPS_LINE = 974;
constexpr int FIRST_DIVISION_LATE = 5;
constexpr int GROUP_ENDS[] = {BRA_CUP::SECOND_ROUND_FROM, BRA_CUP::THIRD_ROUND_FROM, BRA_CUP::FOURTH_ROUND_FROM,
                              BRA_CUP::ENTRIES};

bool brazilian(const CLUB& club) { return club.nation && BRAZIL >= 0 && club.nation->id == BRAZIL; }

// The group of entries (0 from the first round, 1-3 the late groups) that begins at the entry.
int group_from(int first_entry) {
  for (int g = 0; g < 4; ++g)
    if (first_entry < GROUP_ENDS[g]) return g;
  return 3;
}
}  // namespace

BRA_CUP::BRA_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CUP_PROFILE) { construct(season_year, record); }

bool BRA_CUP::set_named_entries() {
  if (!bra_make_extra_list(*this, ENTRIES, profile().source, LIST_LINE)) return false;
  int named = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (!brazilian(club)) continue;
    for (int e = 0; e < ENTRIES; ++e)
      if (std::strcmp(club.name, NAMES[e]) == 0 && !club_entries[e].club) {
        club_entries[e].club = &club;
        ++named;
      }
  }
  return named == ENTRIES || build_entries_from_states();
}

bool BRA_CUP::build_entries_from_states() {
  for (int e = 0; e < club_entry_count; ++e) club_entries[e].club = nullptr;
  const std::vector<CLUB*> clubs = bra_state_clubs_by_reputation();
  const CLUB_COMP* first_division = NATION_LEAGUE::record_of(&BRAZILIAN_NATIONAL_FIRST_DIVISION);
  int next[4] = {0, SECOND_ROUND_FROM, THIRD_ROUND_FROM, FOURTH_ROUND_FROM};
  const auto place = [&](int group, CLUB* club) {
    if (next[group] >= GROUP_ENDS[group]) return false;
    club_entries[next[group]++].club = club;
    return true;
  };
  bool first_met[BRA_STATE_COUNT] = {};
  int given[BRA_STATE_COUNT] = {};
  int first_division_late = 0;
  std::vector<CLUB*> left;
  // Each state's best club enters late, by its state's group; so do five first-division clubs.
  for (CLUB* club : clubs) {
    const int s = bra_state_of(*club);
    if (!first_met[s]) {
      first_met[s] = true;
      if (place(group_from(BRA_STATES[s].cup_late_from), club)) {
        given[s] = 1;
        continue;
      }
    } else if (first_division && club->division == first_division && first_division_late < FIRST_DIVISION_LATE &&
               place(1, club)) {
      ++first_division_late;
      continue;
    }
    left.push_back(club);
  }
  // The others from the first round, up to their state's quota.
  for (CLUB* club : left) {
    const int s = bra_state_of(*club);
    if (given[s] < BRA_STATES[s].cup_quota && place(0, club)) ++given[s];
  }
  for (int g = 0; g < 4; ++g)
    if (next[g] != GROUP_ENDS[g]) return fail(GROUPS_LINE), false;
  return true;
}

int BRA_CUP::enter_clubs() {
  if (!club_entries) set_named_entries();
  free_season();
  team_count = ENTRIES;
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return -1;
  if (!club_entries || club_entry_count != ENTRIES) return 0;
  std::set<const CLUB*> seen;
  for (int e = 0; e < ENTRIES; ++e) {
    CLUB* club = club_entries[e].club;
    if (!club || !seen.insert(club).second) return 0;
    entries[e] = CUP_ENTRY{club, 0, CUP_FATE_IN};
  }
  return 1;
}

bool BRA_CUP::working_file_fits(const COMP& read) const { return bra_extra_list_fits(read, ENTRIES, false); }
