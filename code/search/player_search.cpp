// The searches' records as the scout manager keeps them: owner, slot, kind and name, the assigned
// scout, the watched club, the short list, which nations a scout covers, the evaluation hook and
// the save form with its checks.
#include "code/search/player_search.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/scouts/scout_manager.h"
#include "code/scouts/scout_records.h"

std::vector<int32_t> scout_watched_clubs;

bool (*player_search_evaluator)(const PLAYER_SEARCH&, STAFF*, SCOUT_OBSERVATION*, int, int, const FIXTURE*,
                                const MATCH_RECORD*, int) = [](const PLAYER_SEARCH&, STAFF*, SCOUT_OBSERVATION*, int, int,
                                                               const FIXTURE*, const MATCH_RECORD*, int) { return false; };

namespace {
bool staff_id_sound(int32_t id) { return id >= 0 && id < db_staff_count; }
bool human_id(int32_t id) { return id >= db_staff_count - DB_HUMAN_MANAGERS && id < db_staff_count; }

void unwatch(int32_t club_id) {
  const auto at = std::find(scout_watched_clubs.begin(), scout_watched_clubs.end(), club_id);
  if (at != scout_watched_clubs.end()) scout_watched_clubs.erase(at);
}

bool eu(const NATION* n) { return n && n->eu_status == 2; }
}  // namespace

bool PLAYER_SEARCH::set_owner(int32_t staff_id) {
  if (!human_id(staff_id)) return false;
  record.owner = staff_id;
  return true;
}

void PLAYER_SEARCH::set_slot(int slot) { record.slot = static_cast<uint8_t>(slot); }
void PLAYER_SEARCH::set_kind(int kind) { record.kind = static_cast<uint8_t>(kind); }
void PLAYER_SEARCH::set_name(const char* name) {
  std::snprintf(record.name, sizeof record.name, "%s", name ? name : "");
}

STAFF* PLAYER_SEARCH::get_scout() const {
  const STAFF_REF& r = record.scout;
  if (!staff_id_sound(r.staff_id)) return nullptr;
  STAFF* scout = &db_staff[r.staff_id];
  return staff_name_matches(scout, r.first_name_id, r.second_name_id, r.common_name_id, nullptr) ? scout : nullptr;
}

void PLAYER_SEARCH::set_scout(const STAFF* scout) {
  record.scout = STAFF_REF{};
  if (scout) record_fill_staff_ref(scout, &record.scout);
}

void PLAYER_SEARCH::set_watched_club(int32_t club_id) {
  if (record.watched_club >= 0) unwatch(record.watched_club);
  record.watched_club = club_id;
  if (club_id >= 0) scout_watched_clubs.push_back(club_id);
}

void PLAYER_SEARCH::setup(int32_t club_id, int, int32_t, int, int value) {
  if (club_id >= 0 && club_id < db_club_count) set_watched_club(club_id);
  record.next_opposition = static_cast<uint8_t>(club_id < 0 && value == 1 ? 1 : 0);
}

void PLAYER_SEARCH::clear_results(bool end_watch) {
  if (end_watch && record.watched_club != SEARCH_NO_CLUB) set_watched_club(SEARCH_NO_CLUB);
}

bool PLAYER_SEARCH::shortlist_contains(const STAFF* person) const {
  return person && std::find(shortlist_.begin(), shortlist_.end(), person->id) != shortlist_.end();
}
void PLAYER_SEARCH::shortlist_add(const STAFF* person) {
  if (person && !shortlist_contains(person)) shortlist_.push_back(person->id);
}
void PLAYER_SEARCH::shortlist_remove(const STAFF* person) {
  if (person) std::erase(shortlist_, person->id);
}

bool PLAYER_SEARCH::covers_nation(const NATION* nation) const {
  const STAFF* scout = get_scout();
  if (record.kind != SEARCH_SCOUT || !scout || !scout->club || !nation) return false;
  if (record.watched_club >= 0 && record.watched_club < db_club_count) return db_clubs[record.watched_club].nation == nation;
  const NATION* home = scout->club->nation;
  if (home && ((eu(home) && eu(nation)) || home->national_character == nation->national_character)) return true;
  if (staff_is_foreign(scout, nation, false) && current_scout_manager &&
      !current_scout_manager->can_scout_abroad(nation, scout->club))
    return false;
  return true;
}

void PLAYER_SEARCH::evaluate_person(STAFF* person, SCOUT_OBSERVATION* out, int offset, int report_kind,
                                    const FIXTURE* fixture, const MATCH_RECORD* match, int flag) {
  if (!out) return;
  out->kind = OBSERVATION_NONE;
  if (!person || !player_search_evaluator(*this, person, out, offset, report_kind, fixture, match, flag)) return;
  const STAFF* scout = get_scout();
  if (scout && scout->club && current_scout_manager) current_scout_manager->mark_report_watched(person, scout->club);
}

void PLAYER_SEARCH::save(std::vector<uint8_t>& out) const {
  PLAYER_SEARCH_RECORD stored = record;
  stored.club_watch = 0;
  const auto* raw = reinterpret_cast<const uint8_t*>(&stored);
  out.insert(out.end(), raw, raw + sizeof stored);
  const auto count = static_cast<int32_t>(shortlist_.size());
  out.insert(out.end(), reinterpret_cast<const uint8_t*>(&count), reinterpret_cast<const uint8_t*>(&count) + 4);
  const auto* ids = reinterpret_cast<const uint8_t*>(shortlist_.data());
  out.insert(out.end(), ids, ids + shortlist_.size() * sizeof(int32_t));
}

bool PLAYER_SEARCH::load(const uint8_t*& at, size_t& left) {
  PLAYER_SEARCH_RECORD r;
  int32_t count = 0;
  if (left < sizeof r + 4) return false;
  std::memcpy(&r, at, sizeof r);
  std::memcpy(&count, at + sizeof r, 4);
  const size_t rest = left - sizeof r - 4;
  const bool sound = human_id(r.owner) && r.slot <= 9 && r.kind >= SEARCH_SHORT_LIST && r.kind <= SEARCH_SCOUT &&
                     std::memchr(r.name, 0, sizeof r.name) && r.club_watch == 0 &&
                     (r.scout.staff_id == -1 || staff_id_sound(r.scout.staff_id)) &&
                     (r.watched_club == SEARCH_NO_CLUB || r.watched_club == SEARCH_CHOOSING_CLUB ||
                      (r.watched_club >= 0 && r.watched_club < db_club_count)) &&
                     r.next_opposition <= 1 && count >= 0 && count <= db_staff_count &&
                     static_cast<size_t>(count) * 4 <= rest;
  if (!sound) return false;
  std::vector<int32_t> ids(static_cast<size_t>(count));
  if (!ids.empty()) std::memcpy(ids.data(), at + sizeof r + 4, ids.size() * 4);
  if (!std::all_of(ids.begin(), ids.end(), staff_id_sound)) return false;
  record = r;
  record.watched_club = SEARCH_NO_CLUB;
  set_watched_club(r.watched_club);
  shortlist_ = std::move(ids);
  const size_t used = sizeof r + 4 + shortlist_.size() * 4;
  at += used;
  left -= used;
  return true;
}
