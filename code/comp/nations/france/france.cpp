// France's classes in the registry, the pools given to the reserve competition, and the rules the
// three leagues share: season 2001's size and places in place of the profile's.
#include "code/comp/nations/france/france.h"

#include "code/comp/comp_classes.h"
#include "code/comp/nations/france/france_cups.h"
#include "code/comp/reserve_comp.h"

namespace {
COMP* create_first(int16_t year, CLUB_COMP* record) { return new FRA_FIRST(year, record); }
COMP* create_second(int16_t year, CLUB_COMP* record) { return new FRA_SECOND(year, record); }
COMP* create_third(int16_t year, CLUB_COMP* record) { return new FRA_THIRD(year, record); }
COMP* create_cup(int16_t year, CLUB_COMP* record) { return new FRA_CUP(year, record); }
COMP* create_league_cup(int16_t year, CLUB_COMP* record) { return new FRA_LGE_CUP(year, record); }
COMP* create_super_cup(int16_t year, CLUB_COMP* record) { return new FRA_SUPER(year, record); }

// The first division's pool: 0 the CFA, 1 the lower division.
COMP* french_pool(COMP* first_division, int which) {
  auto* first = dynamic_cast<FRA_FIRST*>(first_division);
  if (!first) return nullptr;
  return which == 0 ? first->cfa_pool : first->lower_pool;
}
}  // namespace

FRA_LEAGUE::FRA_LEAGUE(const NATION_LEAGUE_PROFILE& profile, const FRANCE_FIRST_SEASON& first_season)
    : NATION_LEAGUE(profile), first_season_(first_season) {}

int FRA_LEAGUE::setup_season_rules() {
  const int built = NATION_LEAGUE::setup_season_rules();
  if (season == FRANCE_FIRST_SEASON_YEAR) {
    promoted_places = first_season_.promoted;
    relegated_places = first_season_.relegated;
  }
  return built;
}

int16_t FRA_LEAGUE::season_team_count() const {
  return season == FRANCE_FIRST_SEASON_YEAR ? first_season_.team_count : NATION_LEAGUE::season_team_count();
}

void france_register_classes() {
  comp_class_register("fra_first", create_first);
  comp_class_register("fra_second", create_second);
  comp_class_register("fra_third", create_third);
  comp_class_register("fra_cup", create_cup);
  comp_class_register("fra_lge_cup", create_league_cup);
  comp_class_register("fra_super", create_super_cup);
  reserve_pool_sources.french_pool = french_pool;
}
