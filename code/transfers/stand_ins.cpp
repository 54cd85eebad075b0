// The market's steps that are still to be built, each standing in as a market without it: no news
// is posted, and the computer clubs neither plan their squads beyond laying out their needs nor
// bid. Each step leaves this file when its own file brings it.
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/transfer_news.h"

// ---- the transfer news ----

// The reasons a player turns a move down are not put into words yet: the news reads without them.
int describe_refusal_reasons(int32_t, int32_t, int, double, char* out, size_t size) {
  if (out && size > 0) out[0] = 0;
  return 0;
}

// ---- the computer clubs' planning: no club lets a player go or takes one offered in exchange;
// the squad assessment only lays out a club's needs afresh; no budgets are shared out and no
// targets searched for ----
int SHORTLIST_MANAGER::sell_decision(const CLUB*, const STAFF*, int32_t, const CLUB*, bool) { return SELL_REFUSE; }
bool SHORTLIST_MANAGER::consider_offered_player(const CLUB*, const STAFF*, int32_t, bool) { return false; }
void SHORTLIST_MANAGER::allocate_budget(CLUB*) {}
void SHORTLIST_MANAGER::search_entry(CLUB*, SHORTLIST_ENTRY&) {}

void SHORTLIST_MANAGER::assess_club(SHORTLIST_CLUB_STATE& state, CLUB* club, bool skip_human, bool full) {
  state.replan_days = 0;
  const bool human_club = human_controls_club(club, 0, 1);
  if (!club || club_is_national_side(club) || !club->nation || (human_club && skip_human) ||
      club->professional_status == 3) {
    state.state = 0;
    return;
  }
  state.state = 1;
  update_recorded_reputation(club);
  SHORTLIST_ENTRY* e = club_entries(club);
  if (!e) return;
  if (!full && e[0].index != 255) {
    shortlist_sort_entries(e);
    return;
  }
  const STAFF* manager = club->manager;
  state.formation = human_club || !manager ? 0 : manager->non_player ? manager->non_player->preferred_formation : 3;
  if (state.formation > 9) state.formation = 0;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) e[i] = SHORTLIST_ENTRY{};
  build_needs_template(state, e);
  int main_flag = 0;
  const bool linked = club_linked_club(club, &main_flag, false) != nullptr;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    e[i].index = static_cast<uint8_t>(i);
    int role = i <= 10 ? (linked ? 3 : 2) : i <= 19 ? (linked && i <= 18 ? 3 : 4) : (linked ? 4 : 5);
    if (i == 0) role = 2;
    else if (i <= 23 && e[i].positions == 1) role = 4;
    e[i].set_role(role);
  }
}


// The market's own short questions keep their stand-in answers until the computer clubs target
// people and price their entries: a fee is the player's value, and a bidder's rating of the player
// it bid for the start of another club's player.
int32_t SHORTLIST_MANAGER::estimate_fee(const CLUB*, const STAFF* person) { return person ? person->value : 0; }
double SHORTLIST_MANAGER::rate_player(const CLUB*, const STAFF*) { return 2.75; }
