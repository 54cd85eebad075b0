// The award sets' lookups, the shortlists' votes, the pending votes and the histories the screens
// show, and the one place where the game's award sets are found.
#include "code/awards/awards.h"

#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/tactics/formation.h"

namespace {
AWARD_MANAGER* installed = nullptr;

bool complete(const AWARD& award) { return award.current_team.filled >= AWARD_TEAM_ELEVEN + award.substitutes; }

// Whether the manager's club is the shortlist's: it plays in the award's competition or belongs
// to the award's nation.
bool may_vote(const AWARD_SHORTLIST& list, const STAFF* manager) {
  const CLUB* club = manager ? manager->club : nullptr;
  if (!club) return false;
  if (list.comp && (club->division == list.comp || club->regional_division == list.comp)) return true;
  return list.nation && club->nation == list.nation;
}

AWARD* as_award(void* award) { return static_cast<AWARD*>(award); }

// The record of the set's first entry, or null.
void* first_record(const NATION_AWARDS* set) {
  return set && !set->entries.empty() ? set->entries.front().record : nullptr;
}
}  // namespace

AWARD_SHORTLIST::AWARD_SHORTLIST() { std::fill(std::begin(votes), std::end(votes), -1); }

int AWARD_SHORTLIST::get_vote(const STAFF* manager) const {
  const int h = award_manager_index(manager);
  if (h < 0 || candidates.empty() || !may_vote(*this, manager)) return -2;
  return votes[h] >= 0 && votes[h] < static_cast<int>(candidates.size()) ? votes[h] : -1;
}

bool AWARD_SHORTLIST::add_vote(const STAFF* manager, const STAFF* person) {
  if (get_vote(manager) != -1 || !person) return false;
  for (size_t c = 0; c < candidates.size(); ++c)
    if (candidates[c].staff_id == person->id) {
      votes[award_manager_index(manager)] = static_cast<int32_t>(c);
      return true;
    }
  return false;
}

bool AWARD_MANAGER::set_awards(int index, NATION_AWARDS* set) {
  if (index < 0 || index >= AWARD_SETS) return false;
  sets[index] = set;
  for (size_t e = 0; set && e < set->entries.size(); ++e) {
    set->entries[e].set_index = index;
    set->entries[e].entry_index = static_cast<int>(e);
  }
  return true;
}

AWARD* AWARD_MANAGER::entry(int set_index, int entry_index) {
  if (set_index < 0 || set_index >= AWARD_SETS || !sets[set_index]) return nullptr;
  std::vector<AWARD>& entries = sets[set_index]->entries;
  return entry_index >= 0 && entry_index < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(entry_index)]
                                                                             : nullptr;
}

AWARD* AWARD_MANAGER::find_award(const STAFF_COMP* record) {
  if (!record) return nullptr;
  for (NATION_AWARDS* set : sets)
    for (size_t e = 0; set && e < set->entries.size(); ++e)
      if (set->entries[e].record == record) return &set->entries[e];
  return nullptr;
}

AWARD* AWARD_MANAGER::find_comp_award(const CLUB_COMP* comp) {
  if (!comp) return nullptr;
  for (NATION_AWARDS* set : sets)
    for (size_t e = 0; set && e < set->entries.size(); ++e)
      if (set->entries[e].comp == comp) return &set->entries[e];
  return nullptr;
}

void AWARD_MANAGER::set_pending_vote(const STAFF* manager, STAFF* candidate, int set_index, int entry_index) {
  const int h = award_manager_index(manager);
  if (h >= 0) pending[h] = {candidate, set_index, entry_index};
}

AWARD* AWARD_MANAGER::vote_invitation(const STAFF* manager, const STAFF* person) {
  const int h = award_manager_index(manager);
  if (h < 0 || !person || pending[h].candidate != person) return nullptr;
  return entry(pending[h].set_index, pending[h].entry_index);
}

std::vector<YEAR_AWARD_RECORD> year_award_history(const AWARD& award) { return award.year_history; }

std::vector<TEAM_AWARD_RECORD> team_award_history(const AWARD& award) {
  std::vector<TEAM_AWARD_RECORD> history = award.team_history;
  if (complete(award)) history.push_back(award.current_team);
  return history;
}

void team_award_set_formation(const AWARD&, FORMATION& formation) { formation = FORMATION(); }

AWARD_MANAGER* award_manager() { return installed; }
void award_manager_install(AWARD_MANAGER* manager) { installed = manager; }

int award_manager_index(const STAFF* manager) {
  for (int h = 0; manager && h < AWARD_HUMAN_MANAGERS; ++h)
    if (human_manager_record(h) == manager) return h;
  return -1;
}

void awards_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.award_set_first = [](int set) -> void* {
    AWARD_MANAGER* m = award_manager();
    return m && set >= 0 && set < AWARD_SETS ? first_record(m->sets[set]) : nullptr;
  };
  hooks.nation_awards_first = [](NATION* nation) -> void* {
    AWARD_MANAGER* m = award_manager();
    for (int s = 0; m && nation && s < AWARD_SETS; ++s)
      if (m->sets[s] && m->sets[s]->scope == 1 && m->sets[s]->nation == nation) return first_record(m->sets[s]);
    return nullptr;
  };
  hooks.award_find_comp_award = [](CLUB_COMP* comp) -> void* {
    AWARD* award = award_manager() ? award_manager()->find_comp_award(comp) : nullptr;
    return award ? award->record : nullptr;
  };
  hooks.award_vote_invitation = [](STAFF* manager, STAFF* person) -> void* {
    return award_manager() ? award_manager()->vote_invitation(manager, person) : nullptr;
  };
  hooks.award_get_vote = [](void* award, STAFF* manager) {
    AWARD* a = as_award(award);
    return a && a->shortlist ? a->shortlist->get_vote(manager) : -2;
  };
  hooks.award_add_vote = [](void* award, STAFF* manager, STAFF* person) {
    AWARD* a = as_award(award);
    if (a && a->shortlist) a->shortlist->add_vote(manager, person);
  };
}
