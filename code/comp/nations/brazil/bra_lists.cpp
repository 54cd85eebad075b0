// The extra lists of Brazil's cups: making one, the state championships' clubs by reputation,
// a club's state, and the check of a list a working file holds.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_cups.h"
#include "code/comp/nations/nation_clubs.h"
#include "framework/message_box.h"

namespace {
constexpr size_t MOST_STATE_CLUBS = 200;
constexpr uint8_t LIST_MARKER = 255;
}  // namespace

bool bra_make_extra_list(COMP& comp, int count, const char* source, int line) {
  comp.free_entry_lists();
  comp.club_entries = static_cast<COMP_CLUB_ENTRY*>(std::calloc(static_cast<size_t>(count), sizeof(COMP_CLUB_ENTRY)));
  if (!comp.club_entries) {
    error_report(source, line);
    return false;
  }
  comp.club_entry_count = comp.club_entry_capacity = static_cast<int16_t>(count);
  comp.reserved_flag = LIST_MARKER;
  return true;
}

int bra_state_of(const CLUB& club) {
  if (!club.regional_division) return -1;
  for (int s = 0; s < BRA_STATE_COUNT; ++s)
    if (*BRA_STATES[s].key >= 0 && club.regional_division->id == *BRA_STATES[s].key) return s;
  return -1;
}

std::vector<CLUB*> bra_state_clubs_by_reputation() {
  std::vector<CLUB*> clubs = nation_clubs_where([](const CLUB& club) { return bra_state_of(club) >= 0; });
  if (clubs.size() > MOST_STATE_CLUBS) clubs.resize(MOST_STATE_CLUBS);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  return clubs;
}

bool bra_extra_list_fits(const COMP& read, int count, bool empty_allowed) {
  if (!read.club_entries || read.club_entry_count != count) return false;
  std::set<const CLUB*> seen;
  for (int e = 0; e < count; ++e) {
    const CLUB* club = read.club_entries[e].club;
    if (!club ? !empty_allowed : !seen.insert(club).second) return false;
  }
  return true;
}
