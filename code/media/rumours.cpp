// The clubs' interest in players as the press hears of it: each interest kept for 31 days, and the
// Morning's transfer rumours (4028) naming up to five interested clubs, which may unsettle the
// player and his team-mates or bring his request to leave.
#include <algorithm>
#include <cmath>

#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/player_profile.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/news/news_events.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "code/tactics/formation.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"

using namespace media;

namespace {

constexpr int32_t RUMOUR = 4028;
constexpr int32_t LARGEST_FEE = 50000000;
constexpr int16_t INTEREST_DAYS = 31;
constexpr int RUMOUR_CLUBS = 5;
constexpr int NEWS_CLUBS_RUMOUR = 218;
constexpr int MOST_RECIPIENTS = 30;
constexpr int RUMOUR_CODE = 31;
constexpr int PLAYER_TALKS = 36;
constexpr uint8_t NEW = 0;
constexpr uint8_t REPORTED = 1;
constexpr uint8_t ASKED_TO_LEAVE = 2;

int r(int n) { return utils_random(n); }
STAFF* staff_at(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB* club_at(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

struct RECIPIENTS {
  CLUB* clubs[MOST_RECIPIENTS] = {};
  int n = 0;
  void add(CLUB* c) {
    if (c && n < MOST_RECIPIENTS && std::find(clubs, clubs + n, c) == clubs + n) clubs[n++] = c;
  }
  bool has(const CLUB* c) const { return std::find(clubs, clubs + n, c) != clubs + n; }
};

// A human manager's club hears of a rumour about a club of its division, or a much bigger club of
// its nation.
bool neighbour_of(const CLUB* own, const CLUB* rumoured) {
  if (own->division && own->division == rumoured->division) return true;
  return own->nation == rumoured->nation && own->reputation < rumoured->reputation - 3000;
}

}  // namespace

void MEDIA_MANAGER::add_transfer_interest(const STAFF* person, const CLUB* club, int32_t fee, double factor) {
  if (!person || !club) return;
  TRANSFER_INTEREST record{};
  record.person = person->id;
  record.club = club->id;
  const auto at = std::lower_bound(interests_.begin(), interests_.end(), record, media_interest_before);
  if (at != interests_.end() && at->person == record.person && at->club == record.club) return;
  record.date = current_date;
  record.rumour_state = NEW;
  record.fee = std::min(fee, LARGEST_FEE);
  record.factor = static_cast<int32_t>(std::trunc(factor * 100.0));
  interests_.insert(at, record);
  ++interests_heard_;
}

void MEDIA_MANAGER::remove_transfer_interest(const STAFF* person) {
  if (!person) return;
  interests_.erase(std::remove_if(interests_.begin(), interests_.end(),
                                  [&](const TRANSFER_INTEREST& r) { return r.person == person->id; }),
                   interests_.end());
}

bool MEDIA_MANAGER::write_rumour(size_t index, STAFF* p, CLUB* k, STAFF* m) {
  TRANSFER_INTEREST& record = interests_[index];
  CLUB* interested = club_at(record.club);
  CLUB* clubs[RUMOUR_CLUBS] = {interested};
  int n = 1;
  record.rumour_state = REPORTED;
  for (TRANSFER_INTEREST& other : interests_) {
    if (n >= RUMOUR_CLUBS) break;
    if (other.person != p->id || &other == &record) continue;
    if (other.rumour_state != NEW) return false;
    other.rumour_state = REPORTED;
    clubs[n++] = club_at(other.club);
  }
  std::stable_sort(clubs, clubs + n, [](const CLUB* a, const CLUB* b) {
    return (a ? a->reputation : -1) > (b ? b->reputation : -1);
  });
  const bool talks = p->professionalism < 15 && p->loyalty < 15 && r(12500) < p->player->world_reputation &&
                     record.factor > 12.5 * p->loyalty + 500;
  const int form = talks ? PLAYER_TALKS : r(3);
  const int response = k && !human_club(k) ? media_answers.manager_response(m, p, RUMOUR_CODE) : 0;
  ITEM_WRITER w(RUMOUR);
  w.person(p);
  w.put(id_of(k));
  w.put(form);
  w.put(record.fee);
  w.put(response);
  w.put(static_cast<int32_t>(player_profile_flags(p, k)));
  w.put(formation_player_positions(p->player));
  w.person(m);
  w.put(k && staff_transfer_listed(p, k) ? 1 : 0);
  w.put(n);
  for (int i = 0; i < n; ++i) w.put(id_of(clubs[i]));

  RECIPIENTS to;
  if (news_services.news_clubs) {
    CLUB* found[MOST_RECIPIENTS] = {};
    const int count = std::min(news_services.news_clubs(p, NEWS_CLUBS_RUMOUR, found, MOST_RECIPIENTS), MOST_RECIPIENTS);
    for (int i = 0; i < count; ++i) to.add(found[i]);
  }
  for (int i = 0; i < n; ++i) to.add(clubs[i]);
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    const STAFF* human = human_manager_record(h);
    if (!human || !human->club || human->record_state == 0 || to.has(human->club)) continue;
    for (int i = 0; i < n; ++i)
      if (clubs[i] && neighbour_of(human->club, clubs[i])) {
        to.add(human->club);
        break;
      }
  }
  for (int i = 0; i < to.n; ++i) post_to_club(w.item, to.clubs[i]);
  if (form == PLAYER_TALKS) teammates_reaction(RUMOUR_CODE, p, k, clubs, n);
  if (k && !human_club(k) && response != 0) {
    squad_rumour_reaction(p, interested, k, response);
    media_answers.story_consequences(p, k, RUMOUR_CODE, response);
  }
  ++rumours_written_;
  return true;
}

void MEDIA_MANAGER::transfer_rumours() {
  size_t i = 0;
  while (i < interests_.size()) {
    TRANSFER_INTEREST& record = interests_[i];
    STAFF* p = staff_at(record.person);
    CLUB* x = club_at(record.club);
    STAFF_CONTRACT* contract = p && people_services.main_contract ? people_services.main_contract(p) : nullptr;
    CLUB* k = contract ? club_at(contract->club_id) : nullptr;
    STAFF* m = k ? k->manager : nullptr;
    if (record.date.add_days(INTEREST_DAYS) < current_date || !m || !p || !p->player || !x) {
      interests_[i] = interests_.back();
      interests_.pop_back();
      continue;
    }
    ++i;
    int16_t reason = 0;
    if (current_transfer_manager && !current_transfer_manager->check_move_allowed(p, x, &reason, false)) continue;
    if (record.rumour_state == NEW && r(25) == 0) {
      write_rumour(i - 1, p, k, m);
      continue;
    }
    if (record.rumour_state != REPORTED || human_club(k) || !(p->club_joined < record.date) || contract->leaving != 0 ||
        staff_transfer_listed(p, k))
      continue;
    if (40 + r(50) < contract->playing_time && r(30) == 0) {
      news_transfer_speculation_dismissed(p, k, k->chairman, x->id);
      for (TRANSFER_INTEREST& other : interests_)
        if (other.person == p->id) other.rumour_state = ASKED_TO_LEAVE;
    }
  }
  std::stable_sort(interests_.begin(), interests_.end(), media_interest_before);
}
