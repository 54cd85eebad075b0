// Croatia's second division B: sixteen clubs, the northern half of the second level; its champion
// goes up and its last two go down to the lower divisions.
#include "code/comp/nations/croatia/croatia.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;
const NATION_LEAGUE_PROFILE A2B =
    cro_league_profile("cro_a2b.cpp", {80, 87, 94, 103, 110, 439, 446, 452, 459, 325, 489, 570, 570}, 10000, 20000,
                       &CROATIAN_A2_A_DIVISION, nullptr);
}  // namespace

CRO_A2B::CRO_A2B(int16_t season_year, CLUB_COMP* record) : CRO_DIVISION(A2B) { construct(season_year, record); }
