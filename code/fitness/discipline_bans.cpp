// Bans: entering one (merged into a ban the player already has under one of its bodies), ending
// one, counting the matches served and the days run, archiving the finished ones in the player's
// history, the suspension test, the national sides' served matches and the world ban for an
// assault on a referee.
#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/match_stats/match_record.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr int ASSAULT_ON_REFEREE = 12;
constexpr int16_t ASSAULT_DAYS = 90;
constexpr int16_t ASSAULT_DAYS_LATE = 180;  // when fewer than 80 days of the season remain
constexpr int SEASON_LATE_DAYS = 80;
constexpr int MOST_MATCHES = 254;

int32_t nation_id(const NATION* nation) { return nation ? nation->id : -1; }

// Whether the body may hold a ban of the player: it finds none, and brings nothing up to date,
// for a player whom its records do not link (every body's owner is the manager).
inline bool may_ban(const DISCIPLINE_MANAGER& manager, const RULING_BODY* body, int32_t staff_id) {
  return body && manager.get_body_value(staff_id, body->kind(), body->number()) != -1;
}

bool index_less(const BANNED_PLAYER_ENTRY& a, const BANNED_PLAYER_ENTRY& b) {
  return a.nation_id != b.nation_id ? a.nation_id < b.nation_id : a.staff_id < b.staff_id;
}

// A ban added to one the player already serves.
void merge(BAN_RECORD& current, const BAN_RECORD& added) {
  if (!added.time_ban())
    current.matches = current.time_ban() ? added.matches : static_cast<uint8_t>(std::min(MOST_MATCHES, current.matches + added.matches));
  if (added.days != MATCH_BAN)
    current.days = current.days == MATCH_BAN ? added.days : static_cast<int16_t>(std::min(INT16_MAX, current.days + added.days));
}

}  // namespace

void DISCIPLINE_MANAGER::index_add(int32_t staff_id, int32_t nation) {
  banned_.push_back(BANNED_PLAYER_ENTRY{staff_id, nation});
  std::sort(banned_.begin(), banned_.end(), index_less);
}

bool DISCIPLINE_MANAGER::index_remove(int32_t staff_id, int32_t nation) {
  const BANNED_PLAYER_ENTRY key{staff_id, nation};
  auto at = std::lower_bound(banned_.begin(), banned_.end(), key, index_less);
  if (at == banned_.end() || at->staff_id != staff_id || at->nation_id != nation) return false;
  *at = banned_.back();
  banned_.pop_back();
  std::sort(banned_.begin(), banned_.end(), index_less);
  return true;
}

bool DISCIPLINE_MANAGER::add_ban(int32_t staff_id, BAN_RECORD& added) {
  if (!player(staff_id)) return false;
  for (uint8_t number : added.bodies) {
    RULING_BODY* b = number == NO_BODY ? nullptr : body(number);
    const RULING_BODY_PLAYER* r = b ? b->get_player_record(staff_id, false) : nullptr;
    if (BAN_RECORD* current = r ? ban(r->ban_index) : nullptr) {
      merge(*current, added);
      added.flags |= BAN_FURTHER;
      current->flags |= BAN_FURTHER;
      return true;
    }
    added.flags &= static_cast<uint8_t>(~BAN_FURTHER);
  }
  auto free_record = free_bans_ > 0 ? std::find_if(bans_.begin(), bans_.end(), [](const BAN_RECORD& b) { return b.free(); })
                                    : bans_.end();
  int32_t index;
  if (free_record != bans_.end()) {
    index = static_cast<int32_t>(free_record - bans_.begin());
    --free_bans_;
  } else if (ban_count() >= BAN_TABLE_LIMIT) {
    ERROR_REPORT();
    return false;
  } else {
    index = ban_count();
    bans_.emplace_back();
  }
  bans_[static_cast<size_t>(index)] = added;
  for (uint8_t number : added.bodies)
    if (RULING_BODY* b = number == NO_BODY ? nullptr : body(number)) b->attach_ban(staff_id, static_cast<int16_t>(index));
  if (added.bodies[WORLD_SLOT] != NO_BODY && staff_id < db_staff_count) index_add(staff_id, nation_id(db_staff[staff_id].nation));
  return true;
}

void DISCIPLINE_MANAGER::end_ban(int32_t staff_id, int32_t index) {
  BAN_RECORD* b = ban(index);
  if (!b) return;
  const BAN_RECORD ended = *b;
  for (uint8_t number : ended.bodies)
    if (RULING_BODY* rb = number == NO_BODY ? nullptr : body(number)) rb->detach_ban(staff_id);
  if (ended.bodies[WORLD_SLOT] != NO_BODY && staff_id >= 0 && staff_id < db_staff_count) {
    const STAFF& person = db_staff[staff_id];
    if (!index_remove(staff_id, nation_id(person.nation)) && !index_remove(staff_id, nation_id(person.second_nation)))
      ERROR_REPORT();
  }
  BAN_RECORD& freed = bans_[static_cast<size_t>(index)];
  freed.matches = TIME_BAN;
  freed.days = MATCH_BAN;
  ++free_bans_;
}

void DISCIPLINE_MANAGER::archive_ban(int32_t staff_id, const BAN_RECORD& finished) {
  PLAYER_DISCIPLINE* p = player_record(staff_id);
  if (!p || !history_) return;
  int32_t first = p->history_first, last = p->history_last;
  // A history is only added to, or forgotten whole: no node of it is read to add one.
  if (history_->append_node(&first, &last, &finished)) {
    p->history_first = first;
    p->history_last = last;
  }
}

void DISCIPLINE_MANAGER::update_body_ban(int32_t staff_id, int number, bool count_match) {
  RULING_BODY* b = body(number);
  const RULING_BODY_PLAYER* r = b ? b->get_player_record(staff_id, false) : nullptr;
  const int32_t index = r ? r->ban_index : -1;
  BAN_RECORD* current = ban(index);
  if (!current) return;
  if (!current->time_ban()) {
    if (current_date < current->start) return;
    if (count_match && current->served < UINT8_MAX) ++current->served;
    if (current->served < current->matches) return;
  } else if (current_date < current->start.add_days(current->days)) {
    return;
  }
  archive_ban(staff_id, *current);
  end_ban(staff_id, index);
}

bool DISCIPLINE_MANAGER::is_suspended(const STAFF* person, int32_t comp_id, int matches_ahead, const FIXTURE* fixture) {
  // An unmarked player's record links no body, so no body holds a ban of his: neither the
  // competition nor the bodies are looked up.
  if (person && !may_be_linked(person->id)) {
    if (ban_links_checked()) check_unmarked(person->id);
    return false;
  }
  const COMP* comp = comp_table_get(comp_id);
  return comp && suspended_under(person, body(WORLD_BODY), body(comp->ruling_body), matches_ahead, fixture);
}

void DISCIPLINE_MANAGER::suspensions(STAFF* const* people, int count, int32_t comp_id, bool* suspended) {
  // Whether each may be linked is kept in his answer's place until he is asked in full.
  for (int i = 0; i < count; ++i) {
    const int32_t id = people[i]->id;
    suspended[i] = may_be_linked(id);
    if (suspended[i]) prefetch_player(id);
  }
  const COMP* comp = comp_table_get(comp_id);
  RULING_BODY* world = body(WORLD_BODY);
  RULING_BODY* own = comp ? body(comp->ruling_body) : nullptr;
  // Only a player whom either body's records link (may_ban) is asked in full.
  const int32_t players = staff_count();
  const bool check_unmarked_links = ban_links_checked();
  auto links = [](const PLAYER_DISCIPLINE& p, const RULING_BODY* b) {
    if (!b || b->kind() >= BODY_SLOTS) return false;
    const BODY_LINK& link = p.slots[b->kind()];
    return link.body == b->number() && link.index != -1;
  };
  for (int i = 0; i < count; ++i) {
    // An unmarked player's record links no body: it is not read.
    if (!suspended[i]) {
      if (check_unmarked_links) check_unmarked(people[i]->id);
      continue;
    }
    const int32_t id = people[i]->id;
    const PLAYER_DISCIPLINE* p = id >= 0 && id < players ? &players_[static_cast<size_t>(id)] : nullptr;
    suspended[i] = comp && p && (links(*p, world) || links(*p, own)) && suspended_under(people[i], world, own, 1, nullptr);
  }
}

bool DISCIPLINE_MANAGER::suspended_under(const STAFF* person, RULING_BODY* world, RULING_BODY* own, int matches_ahead,
                                         const FIXTURE* fixture) {
  if (!person || person->id < 0 || person->id >= staff_count()) return false;
  // Most players have no link to either body: they are told apart here, without a call a body.
  if (may_ban(*this, world, person->id) && world->is_banned_for_fixture(*person, true, matches_ahead, fixture))
    return true;
  if (!may_ban(*this, own, person->id) || !own->is_banned_for_fixture(*person, false, matches_ahead, fixture)) return false;
  // A human manager's selection loses the banned player.
  if (CLUB* club = person->club; club && human_controls_club(club, 0, 1)) {
    auto at = std::find(std::begin(club->selected), std::end(club->selected), person);
    if (at != std::end(club->selected)) *at = nullptr;
  }
  return true;
}

void DISCIPLINE_MANAGER::serve_national_side_match(const CLUB* side) {
  if (!side || !side->nation) return;
  const int32_t nation = side->nation->id;
  std::vector<int32_t> players;
  auto at = std::lower_bound(banned_.begin(), banned_.end(), nation,
                             [](const BANNED_PLAYER_ENTRY& e, int32_t n) { return e.nation_id < n; });
  for (; at != banned_.end() && at->nation_id == nation; ++at) players.push_back(at->staff_id);
  for (int32_t id : players) update_body_ban(id, WORLD_BODY, true);
}

int DISCIPLINE_MANAGER::referee_assault_ban(const MATCH_RECORD_PLAYER& entry, const FIXTURE& fixture, RULING_BODY*) {
  if (entry.first_card_reason != ASSAULT_ON_REFEREE && entry.second_card_reason != ASSAULT_ON_REFEREE) return 0;
  const int32_t s = entry.staff_id;
  const PLAYER_DISCIPLINE* p = player(s);
  RULING_BODY* world = body(WORLD_BODY);
  if (!p || !world || s >= db_staff_count) return 0;
  for (const BODY_LINK& link : PLAYER_DISCIPLINE(*p).slots) {
    RULING_BODY* b = link.body == NO_BODY ? nullptr : body(link.body);
    const RULING_BODY_PLAYER* r = b ? b->get_player_record(s, false) : nullptr;
    if (r && ban(r->ban_index)) end_ban(s, r->ban_index);
  }
  STAFF& person = db_staff[s];
  BAN_RECORD added;
  added.matches = TIME_BAN;
  added.days = ASSAULT_DAYS;
  added.start = current_date;
  added.bodies[WORLD_SLOT] = WORLD_BODY;
  added.reason = BAN_MISCONDUCT;
  added.flags = static_cast<uint8_t>(BAN_GLOBAL | (entry.reserved == 0 ? BAN_NOT_APPEALABLE : 0));
  DATE start, end;
  key_nation_club_dates(person.club, &start, &end);
  if (end.days_since(current_date) < SEASON_LATE_DAYS) added.days = ASSAULT_DAYS_LATE;
  world->get_player_record(s, true);
  add_ban(s, added);
  fitness_services.post_ban_news(&person, added, &fixture);
  return 1;
}
