// Whether a competition is one of the nine major national-team tournaments.
#include "code/comp/major_tournament.h"

#include <initializer_list>

#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"

bool is_major_international_tournament(const CLUB_COMP* comp) {
  if (!comp) return false;
  using namespace named_index;
  for (int32_t id : {FIFA_WORLD_CUP, FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, EUROPEAN_FOOTBALL_CHAMPIONSHIP,
                     COPA_AMERICA, AFRICAN_CUP_OF_NATIONS, ASIAN_CUP, OCEANIA_NATIONS_CUP,
                     FOOTBALL_TOURNAMENT_OF_THE_ASIAN_GAMES, CONFEDERATIONS_CUP})
    if (id >= 0 && comp->id == id) return true;
  return false;
}
