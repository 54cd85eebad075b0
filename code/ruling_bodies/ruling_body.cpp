// What every ruling body does alike: its player records and their links, the fixtures it judges
// and the matches banned players sit out, the queue of bans falling due, whether a ban covers a
// fixture, the season reset and the serious-offence bans the card rules share.
#include "code/ruling_bodies/ruling_body.h"

#include <algorithm>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/match_stats/match_record.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr int CONTRACT_TYPE_EXCLUDED = 5;
constexpr int RECORD_STEP = 100;
constexpr uint8_t SEASON_KEPT_FLAGS = 0xC0;

bool excluded_contract(const STAFF& person) {
  return fitness_services.main_contract_type && fitness_services.main_contract_type(&person) == CONTRACT_TYPE_EXCLUDED;
}

bool is_reserve_comp(int32_t comp_id) { return named_index::RESERVE >= 0 && comp_id == named_index::RESERVE; }

uint8_t comp_body(int32_t comp_id) {
  const COMP* comp = comp_table_get(comp_id);
  return comp ? comp->ruling_body : NO_BODY;
}

}  // namespace

RULING_BODY::RULING_BODY(uint8_t kind, uint8_t number, int8_t severity, int32_t nation, int32_t continent,
                         const uint8_t family[BODY_SLOTS])
    : kind_(kind), number_(number), severity_(severity), nation_(nation), continent_(continent) {
  std::memcpy(family_, family, sizeof family_);
}

int RULING_BODY::check_points_ban(int32_t, const FIXTURE&) { return 0; }

int RULING_BODY::next_booking_is_ban(RULING_BODY_PLAYER&, uint8_t*, uint8_t*, const CLUB_COMP*) { return 0; }

const RULING_BODY_PLAYER* RULING_BODY::record_at(int32_t index) const {
  return index >= 0 && index < record_count() ? &records_[static_cast<size_t>(index)] : nullptr;
}

bool RULING_BODY::bans_below(int32_t ban_count) const {
  return std::all_of(records_.begin(), records_.end(),
                     [ban_count](const RULING_BODY_PLAYER& r) { return r.ban_index >= -1 && r.ban_index < ban_count; });
}

RULING_BODY_PLAYER* RULING_BODY::get_player_record(int32_t staff_id, bool create) {
  DISCIPLINE_MANAGER* d = owner_;
  if (!d) return nullptr;
  const int32_t link = d->get_body_value(staff_id, kind_, number_);
  if (link >= 0 && link < record_count()) return &records_[static_cast<size_t>(link)];
  if (link != -1) {
    d->set_body_value(staff_id, kind_, number_, -1);
    return nullptr;
  }
  if (!create) return nullptr;
  const PARKED_BODY_SLOT* parked = d->find_pending(staff_id, kind_);
  if (parked && parked->link.body == number_) ERROR_REPORT();
  if (records_.size() == records_.capacity()) records_.reserve(records_.size() + RECORD_STEP);
  RULING_BODY_PLAYER fresh{};
  fresh.staff_id = staff_id;
  fresh.ban_index = -1;
  records_.push_back(fresh);
  d->set_body_value(staff_id, kind_, number_, record_count() - 1);
  return &records_.back();
}

void RULING_BODY::attach_ban(int32_t staff_id, int16_t ban_index) {
  RULING_BODY_PLAYER* r = get_player_record(staff_id, true);
  if (!r || !owner_) return;
  BAN_RECORD* fresh = owner_->ban(ban_index);
  const int16_t old_index = r->ban_index;
  if (old_index != -1 && old_index != ban_index && fresh) {
    // The new ban takes over what is left of the old one.
    if (const BAN_RECORD* old = owner_->ban(old_index)) {
      if (old->days > 0) fresh->days = static_cast<int16_t>(fresh->days + old->days);
      else if (old->matches >= 1 && old->matches <= 127) fresh->matches = static_cast<uint8_t>(fresh->matches + old->matches);
    }
    owner_->end_ban(staff_id, old_index);
    r = get_player_record(staff_id, true);
    if (!r) return;
  }
  r->ban_index = ban_index;
}

void RULING_BODY::detach_ban(int32_t staff_id) {
  if (RULING_BODY_PLAYER* r = get_player_record(staff_id, false)) r->ban_index = -1;
}

void RULING_BODY::process_fixture(const FIXTURE& fixture, const MATCH_RECORD& record, bool home, bool away,
                                  bool count_served) {
  const bool reserve = is_reserve_comp(fixture.comp_id);
  const bool friendlyish = reserve || (fixture.comp && FRIENDLY::is_friendly_comp(fixture.comp));
  if (count_served) serve_matches(fixture, home, away);
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? home : away)) continue;
    for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
      const MATCH_RECORD_PLAYER entry = record.teams[side].players[i];
      if (entry.staff_id == -1 || entry.player_id == -1) continue;
      if (i >= MATCH_RECORD_STARTERS && entry.came_on_minute == MATCH_RECORD_NO_MINUTE) continue;
      if (entry.staff_id < 0 || entry.staff_id >= db_staff_count) continue;
      if (judged(entry, fixture, friendlyish, reserve)) card_rule(entry, fixture);
    }
  }
}

bool RULING_BODY::judged(const MATCH_RECORD_PLAYER& entry, const FIXTURE& fixture, bool friendlyish, bool reserve) {
  if (owner_ && owner_->referee_assault_ban(entry, fixture, this)) return false;
  const STAFF& person = db_staff[entry.staff_id];
  if (!(fixture.home && club_is_national_side(fixture.home)) && excluded_contract(person)) return false;
  if (!friendlyish) return true;
  // Friendlies book nobody; a reserve match judges only a serious dismissal.
  return reserve && entry.red_cards != 0 && entry.yellow_cards < 2 &&
         (entry.first_card_reason >= 10 || entry.second_card_reason >= 10);
}

void RULING_BODY::serve_matches(const FIXTURE& fixture, bool home, bool away) {
  if (!owner_) return;
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? home : away)) continue;
    CLUB* club = side == 0 ? fixture.home : fixture.away;
    if (!club) continue;
    const uint8_t first_team = side == 0 ? fixture.home_first_team : fixture.away_first_team;
    if (club_is_national_side(club) && !club_is_second_national_side(club) && first_team != 0) {
      owner_->serve_national_side_match(club);
      continue;
    }
    for (STAFF* person : club->squad)
      if (person && person->id >= 0 && person->id < db_staff_count && !excluded_contract(*person))
        owner_->update_body_ban(person->id, number_, true);
  }
}

void RULING_BODY::apply_due_bans(const DATE& today) {
  DISCIPLINE_MANAGER* d = owner_;
  while (d && !queue_.empty() && !(today < queue_.front().due)) {
    QUEUED_BAN entry = queue_.front();
    queue_.erase(queue_.begin());
    if (!get_player_record(entry.staff_id, false)) continue;
    d->update_body_ban(entry.staff_id, number_, false);
    const RULING_BODY_PLAYER* r = get_player_record(entry.staff_id, false);
    BAN_RECORD* current = r ? d->ban(r->ban_index) : nullptr;
    if (!current) {
      entry.ban.flags &= static_cast<uint8_t>(~BAN_FURTHER);
      entry.applied = 1;
      d->add_ban(entry.staff_id, entry.ban);
    } else {
      if (!entry.ban.time_ban()) {
        current->matches = current->time_ban() ? entry.ban.matches
                                                : static_cast<uint8_t>(current->matches + entry.ban.matches);
      } else {
        current->days = current->days == MATCH_BAN ? entry.ban.days : static_cast<int16_t>(current->days + entry.ban.days);
      }
      entry.ban.flags |= BAN_FURTHER;
      current->flags |= BAN_NOT_APPEALABLE;
    }
    FIXTURE fixture = fixture_from_record(entry.fixture);
    const bool linked = fixture_relink(fixture);
    if (entry.staff_id >= 0 && entry.staff_id < db_staff_count)
      fitness_services.post_ban_news(&db_staff[entry.staff_id], entry.ban, linked ? &fixture : nullptr);
  }
}

int RULING_BODY::fixtures_ahead(const STAFF& player, const DATE& from, const FIXTURE& fixture) const {
  if (!fixture_calendar) return 0;
  const bool home = fixture.home && (player.club == fixture.home || player.national_side == fixture.home);
  const CLUB* club = home ? fixture.home : fixture.away;
  if (!club) return 0;
  const int side = home ? fixture.home_first_team : fixture.away_first_team;
  BYTE_LIST list;
  fixture_calendar->collect_fixtures(from, fixture_date(fixture), club->id, &list, -1, -2, side);
  const uint8_t body = comp_body(fixture.comp_id);
  int count = 0;
  for (BYTE_LIST_NODE* node = list.head; node; node = node->next) {
    FIXTURE f;
    std::memcpy(&f, node->data, std::min<size_t>(sizeof f, static_cast<size_t>(node->length)));
    if (fixture_unplayed(f) && comp_body(f.comp_id) == body) ++count;
  }
  return count;
}

bool RULING_BODY::is_banned_for_fixture(const STAFF& player, bool global_only, int extra_matches, const FIXTURE* fixture) {
  DISCIPLINE_MANAGER* d = owner_;
  if (!d || d->get_body_value(player.id, kind_, number_) == -1) return false;
  d->update_body_ban(player.id, number_, false);
  const RULING_BODY_PLAYER* r = get_player_record(player.id, false);
  const BAN_RECORD* ban = r ? d->ban(r->ban_index) : nullptr;
  if (!ban || (global_only && !(ban->flags & BAN_GLOBAL))) return false;
  if (current_date < ban->start) {
    if (!fixture || fixture_date(*fixture) < ban->start) return false;
    return ban->matches >= fixtures_ahead(player, ban->start, *fixture);
  }
  if (!ban->time_ban()) return ban->served + extra_matches <= ban->matches;
  if (!fixture) return true;
  return fixture_date(*fixture).days_since(ban->start) < ban->days;
}

int RULING_BODY::booking_warning(int32_t staff_id, uint8_t* matches, uint8_t* days, const CLUB_COMP* division) {
  RULING_BODY_PLAYER* r = get_player_record(staff_id, false);
  return r ? next_booking_is_ban(*r, matches, days, division) : 0;
}

int RULING_BODY::serious_offence_ban(QUEUED_BAN& out, const MATCH_RECORD_PLAYER& entry, bool as_matches) const {
  int code;
  if (entry.yellow_cards == 0) code = entry.first_card_reason;
  else if (entry.yellow_cards == 1) code = entry.second_card_reason;
  else return 0;
  const int s = severity_;
  int matches = 0;
  switch (code) {
    case 9: matches = s < 3 ? 0 : s <= 7 ? 1 : s <= 14 ? 2 : 3; break;
    case 10: matches = s < 3 ? 0 : s <= 4 ? 1 : s <= 8 ? 2 : s <= 12 ? 3 : s <= 16 ? 4 : 5; break;
    case 11: matches = 4 + (8 * s) / 20; break;
    case 12: matches = 12 + (28 * s) / 20; break;
    default: return 0;
  }
  if (matches <= 0) return 0;
  out = QUEUED_BAN{};
  out.ban.matches = as_matches ? static_cast<uint8_t>(matches) : TIME_BAN;
  out.ban.served = 0;
  out.ban.days = as_matches ? MATCH_BAN : static_cast<int16_t>(7 * matches);
  out.ban.start = current_date;
  out.ban.reason = BAN_MISCONDUCT;
  out.ban.count = 0;
  out.ban.flags = entry.reserved == 0 ? BAN_NOT_APPEALABLE : 0;
  out.staff_id = entry.staff_id;
  out.applied = entry.reserved == 0 ? 1 : 0;
  return 1;
}

void RULING_BODY::set_link(int32_t staff_id, int32_t index) {
  if (!owner_) return;
  PARKED_BODY_SLOT* parked = owner_->find_pending(staff_id, kind_);
  if (parked && parked->link.body == number_) parked->link.index = index;
  else owner_->set_body_value(staff_id, kind_, number_, index);
}

void RULING_BODY::new_season() {
  const int limit = nation_ < 0 && continent_ < 0 ? 4 : 2;
  for (RULING_BODY_PLAYER& r : records_) {
    if (r.staff_id == -1) continue;
    const BAN_RECORD* ban = owner_ ? owner_->ban(r.ban_index) : nullptr;
    if (ban && current_date.year - ban->start.year < limit) {
      r.bookings = r.dismissals = 0;
      r.points = 0;
      r.flags &= SEASON_KEPT_FLAGS;
      continue;
    }
    if (ban) owner_->end_ban(r.staff_id, r.ban_index);
    set_link(r.staff_id, -1);
    r.staff_id = -1;
  }
  compact_records();
}

void RULING_BODY::compact_records() {
  std::vector<RULING_BODY_PLAYER> kept;
  kept.reserve(records_.size() + RECORD_STEP);
  for (const RULING_BODY_PLAYER& r : records_) {
    if (r.staff_id == -1) continue;
    kept.push_back(r);
    set_link(r.staff_id, static_cast<int32_t>(kept.size()) - 1);
  }
  records_.swap(kept);
}

void RULING_BODY::reset_bookings(const CLUB* club) {
  for (RULING_BODY_PLAYER& r : records_) {
    if (r.staff_id < 0 || r.staff_id >= db_staff_count) continue;
    if (!club || db_staff[r.staff_id].club == club) r.bookings = 0;
  }
}

void RULING_BODY::remove_queued_bans(int32_t staff_id) {
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [staff_id](const QUEUED_BAN& q) { return q.staff_id == staff_id; }),
               queue_.end());
}

void RULING_BODY::release_player(int32_t staff_id) {
  if (RULING_BODY_PLAYER* r = get_player_record(staff_id, false)) r->staff_id = -1;
}
