// Friendly matches and tours: whether a club is free, whether a date can be used, proposing,
// deciding, the fixture an accepted friendly becomes, cancellations and the daily step.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/friendly_internal.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

using namespace friendly_detail;

namespace {

constexpr int NOTICE_DAYS = 7;
constexpr double HOME_WEIGHT = 1.32;
constexpr double AWAY_WEIGHT = 1.65;
constexpr double OTHER_NATION = 0.925;
constexpr double HOME_CROWD_SCALE = 40000.0;
// Nine substitutes named and nine used.
constexpr uint16_t FRIENDLY_SUBSTITUTES = 0x99;
constexpr uint8_t AFTERNOON = 1;
constexpr uint8_t EVENING = 2;
constexpr uint8_t NATIONAL_FRIENDLY = 9;

DATE shifted(const DATE& date, int days) { return days >= 0 ? date.add_days(static_cast<int16_t>(days)) : date.subtract_days(static_cast<int16_t>(-days)); }

// The nation's season covers part of the window (its group runs its own competitions).
bool season_covers(const CLUB* club, const DATE& first, const DATE& last) {
  if (!club->nation || club_is_national_side(club)) return false;
  const int entry = key_nation_find_entry(club->nation);
  if (entry < 0 || !key_nation_is_active(entry)) return false;
  const KEY_NATION& k = key_nation_table[entry];
  return k.season_start < last && first < k.season_end;
}

bool near(const DATE& a, const DATE& b) {
  const int32_t d = a.days_since(b);
  return d == 1 || d == -1;
}

bool too_soon(const DATE& date) { return date.days_since(current_date) < NOTICE_DAYS; }

}  // namespace

namespace friendly_detail {

bool human_club(const CLUB* club) { return club && human_controls_club(club, 0, 1); }

bool in_intertoto(const CLUB* club) {
  return club && named_index::INTER_TOTO_CUP >= 0 && club->continental_comp == named_index::INTER_TOTO_CUP;
}

bool city_distance(const CLUB* a, const CLUB* b, double* distance) {
  if (!a || !b || !a->stadium || !b->stadium || !a->stadium->city || !b->stadium->city) return false;
  const CITY& x = *a->stadium->city;
  const CITY& y = *b->stadium->city;
  *distance = std::sqrt((x.coord1 - y.coord1) * (x.coord1 - y.coord1) + (x.coord2 - y.coord2) * (x.coord2 - y.coord2));
  return true;
}

bool accepts(int invited_reputation, int other_reputation, double weight) {
  return invited_reputation / weight <= other_reputation || invited_reputation - other_reputation <= 600.0 * weight;
}

double nation_factors(const NATION* a, const NATION* b) {
  double w = 1.0;
  if (a->national_character != b->national_character) w *= 0.85;
  if (a->continent != b->continent) w *= 0.85;
  return w;
}

bool stadium_busy(const CLUB* club, const DATE& date) {
  return club && club->stadium && fixture_calendar && fixture_calendar->stadium_in_use(club->stadium, date.day, date.year, -1);
}

}  // namespace friendly_detail

// ---- Availability ----

int FRIENDLY::is_club_free(const DATE& date, CLUB* club, int type) {
  if (!club) return 0;
  const DATE first = date.subtract_days(1);
  const DATE last = shifted(date, match_length(type));
  if (type != FRIENDLY_COMPUTER && season_covers(club, first, last)) return 0;
  if (!fixture_calendar) return 1;
  return fixture_calendar->collect_fixtures(first, last, club->id, nullptr, FIX_ANY, FIX_ANY_STAGE, FIX_ANY) == 0;
}

int FRIENDLY::check_date(CLUB* club, const DATE& date, FRIENDLY_TOURNAMENT** out_tournament,
                         FRIENDLY_MATCH** out_match, FRIENDLY_TOUR** out_tour, const DATE* chosen, int chosen_count,
                         int type, int check_stadium) {
  for (int i = 0; i < chosen_count; ++i)
    if (chosen[i] == date) return DATE_CHOSEN;
  for (FRIENDLY_TOURNAMENT& t : tournaments_) {
    if (!t.host || !t.holds(club)) continue;
    const int length = match_length(t.type);
    const int32_t from_start = date.days_since(t.start);
    if (from_start >= 0 && from_start < length) {
      if (out_tournament) *out_tournament = &t;
      return t.competition ? DATE_BUSY : DATE_IN_OPEN_TOURNAMENT;
    }
    if (from_start > -(match_length(type) + 1) && from_start < length + 1) return DATE_BUSY;
  }
  for (bool again = true; again;) {
    again = false;
    for (auto& m : matches) {
      if (!m->home || !m->away || (m->home != club && m->away != club)) continue;
      CLUB* opponent = m->home == club ? m->away : m->home;
      if (m->date == date && !is_club_free(date, opponent, FRIENDLY_COMPUTER)) {
        remove_friendly(m.get(), 0);
        again = true;
        break;
      }
      if (near(m->date, date)) return DATE_BUSY;
      if (m->date == date) {
        if (out_match) *out_match = m.get();
        return DATE_HAS_FRIENDLY;
      }
    }
  }
  for (auto& tour : tours) {
    if (tour->club != club) continue;
    for (int i = 0; i < tour->count; ++i) {
      const FRIENDLY_MATCH& s = tour->slots[i];
      if (!s.asker) continue;
      if (s.date == date) {
        if (out_tour) *out_tour = tour.get();
        return DATE_ON_TOUR;
      }
      if (near(s.date, date)) return DATE_BUSY;
    }
  }
  if (type == FRIENDLY_TOUR_TYPE && chosen_count > 0) {
    const DATE first = *std::min_element(chosen, chosen + chosen_count);
    const DATE last = *std::max_element(chosen, chosen + chosen_count);
    // Every day between the date and the chosen dates must be free.
    const DATE from = date < first ? date : last.add_days(1);
    const DATE to = date < first ? first : date;
    for (DATE d = from; !(to < d); d = d.add_days(1))
      if (!is_club_free(d, club, FRIENDLY_COMPUTER)) return DATE_BUSY;
    for (int i = 0; i < chosen_count; ++i) {
      if (near(chosen[i], date)) return DATE_BUSY;
    }
    if (first.days_since(date) > 3 || date.days_since(last) > 3) return DATE_BUSY;
    return too_soon(date) ? DATE_BUSY : DATE_USABLE;
  }
  if (type == FRIENDLY_TOUR_TYPE) {
    if (!is_club_free(date, club, FRIENDLY_COMPUTER)) return DATE_BUSY;
    return too_soon(date) ? DATE_BUSY : DATE_USABLE;
  }
  if (!is_club_free(date, club, type)) return DATE_BUSY;
  if (check_stadium && type <= FRIENDLY_LEAGUE && stadium_busy(club, date)) return DATE_BUSY;
  return too_soon(date) ? DATE_BUSY : DATE_USABLE;
}

// ---- Arranging ----

FRIENDLY_MATCH* FRIENDLY::add_entry(CLUB* asker, const DATE& date, CLUB* other, bool asker_at_home) {
  FRIENDLY_MATCH* reused = next_in_list(nullptr, asker);
  CLUB* home = asker_at_home ? asker : other;
  if (home && stadium_busy(home, date)) return nullptr;
  FRIENDLY_MATCH record;
  FRIENDLY_MATCH* m = reused ? reused : &record;
  m->asker = asker;
  m->date = date;
  m->state = FRIENDLY_PROPOSED;
  m->choosing = 0;
  m->home = home;
  m->away = asker_at_home ? other : asker;
  if (reused) return reused;
  matches.push_back(std::make_unique<FRIENDLY_MATCH>(record));
  return matches.back().get();
}

FRIENDLY_TOUR* FRIENDLY::create_tour(CLUB* club, NATION* nation, int count, const DATE* dates) {
  if (!club || count < 1 || count > FRIENDLY_TOUR_DATES) {
    ERROR_REPORT();
    return nullptr;
  }
  auto tour = std::make_unique<FRIENDLY_TOUR>();
  tour->club = club;
  tour->nation = nation;
  tour->count = static_cast<int8_t>(count);
  for (int i = 0; i < count; ++i) {
    FRIENDLY_MATCH& s = tour->slots[i];
    s.date = dates[i];
    s.asker = s.away = club;
    s.state = FRIENDLY_PROPOSED;
  }
  tours.push_back(std::move(tour));
  return tours.back().get();
}

void FRIENDLY::add_tour_opponent(FRIENDLY_TOUR* tour, CLUB* club) {
  if (!tour) return;
  for (int i = 0; i < tour->count; ++i) {
    FRIENDLY_MATCH& s = tour->slots[i];
    if (s.home) continue;
    s.home = club;
    s.state = FRIENDLY_PROPOSED;
    return;
  }
}

void FRIENDLY::propose(FRIENDLY_MATCH* match) {
  if (!match) return;
  open_proposals.push_back(match);
  CLUB* invited = match->invited();
  if (invited && match->state == FRIENDLY_PROPOSED && gets_news(invited)) {
    match->state = FRIENDLY_ASKED;
    post_match_news(6, invited, *match);
  }
}

namespace {

// The computer's answer for the invited club: accepted or refused.
int8_t computer_answer(const FRIENDLY_MATCH& m, CLUB* invited) {
  CLUB* asker = m.asker;
  if (!invited->nation || !asker->nation) return FRIENDLY_REFUSED;
  const bool invited_home = invited == m.home;
  double w = invited_home ? HOME_WEIGHT : AWAY_WEIGHT;
  if (invited->nation != asker->nation) w *= OTHER_NATION;
  w *= nation_factors(invited->nation, asker->nation);
  double d = 0;
  if (invited_home && city_distance(invited, asker, &d)) w *= 1.0 + asker->attendance / ((d * 0.55 + 1.0) * HOME_CROWD_SCALE);
  return accepts(invited->reputation, asker->reputation, w) ? FRIENDLY_ACCEPTED : FRIENDLY_REFUSED;
}

FIXTURE friendly_fixture(const FRIENDLY_MATCH& m) {
  FIXTURE f;
  f.comp_id = named_index::FRIENDLY;
  f.comp = named_index::FRIENDLY >= 0 && named_index::FRIENDLY < db_comp_count ? &db_club_comps[named_index::FRIENDLY] : nullptr;
  f.home = m.home;
  f.home_id = m.home->id;
  f.away = m.away;
  f.away_id = m.away->id;
  f.stadium = m.home->stadium;
  f.stadium_id = m.home->stadium ? m.home->stadium->id : -1;
  fixture_set_date(&f, m.date);
  f.latest_year = m.date.year;
  f.latest_day = m.date.day;
  f.season = current_date.year;
  f.round_code = 0;
  f.type = club_is_national_side(m.home) ? NATIONAL_FRIENDLY : FIXTURE_TYPE_FRIENDLY;
  f.time_slot = m.date.weekday() >= 5 ? AFTERNOON : EVENING;
  f.stage_index = 255;
  f.home_first_team = f.away_first_team = 1;
  f.match_word = FRIENDLY_SUBSTITUTES;
  return f;
}

}  // namespace

void FRIENDLY::decide_invitation(FRIENDLY_MATCH* match, int force) {
  if (!match || !match->asker) return;
  CLUB* invited = match->invited();
  if (invited && match->state == FRIENDLY_PROPOSED && (!human_club(invited) || force)) {
    match->state = computer_answer(*match, invited);
    post_match_news(7, match->asker, *match);
  }
  if (match->state != FRIENDLY_ACCEPTED && match->state != FRIENDLY_REFUSED) {
    open_proposals.erase(std::remove(open_proposals.begin(), open_proposals.end(), match), open_proposals.end());
    return;
  }
  if (match->state == FRIENDLY_ACCEPTED && match->home && match->away && fixture_calendar) {
    FIXTURE f = friendly_fixture(*match);
    fixture_calendar->add_fixture(f, 1);
  }
  if (FRIENDLY_MATCH* s = find_tour_slot(match->date.day, match->date.year, match->away, match->home)) {
    if (match->state == FRIENDLY_ACCEPTED) {
      s->state = FRIENDLY_ACCEPTED;
    } else {
      s->home = nullptr;
      s->state = FRIENDLY_DROPPED;
    }
  }
  remove_friendly(match, 0);
}

void FRIENDLY::remove_friendly(FRIENDLY_MATCH* match, int clear_tour_slot) {
  auto found = std::find_if(matches.begin(), matches.end(), [match](const auto& m) { return m.get() == match; });
  if (!match || found == matches.end()) {
    ERROR_REPORT();
    return;
  }
  open_proposals.erase(std::remove(open_proposals.begin(), open_proposals.end(), match), open_proposals.end());
  if (clear_tour_slot) {
    if (FRIENDLY_MATCH* s = find_tour_slot(match->date.day, match->date.year, match->away, match->home)) {
      s->home = nullptr;
      s->state = FRIENDLY_DROPPED;
    }
  }
  matches.erase(found);
}

FRIENDLY_MATCH* FRIENDLY::find_tour_slot(int day, int year, const CLUB* touring, const CLUB* home) {
  for (auto& tour : tours) {
    if (tour->club != touring) continue;
    for (int i = 0; i < tour->count; ++i) {
      FRIENDLY_MATCH& s = tour->slots[i];
      if (s.date.day == day && s.date.year == year && s.home == home) return &s;
    }
  }
  return nullptr;
}

// ---- Cancellations ----

void FRIENDLY::cancel_tour(FRIENDLY_TOUR* tour) {
  auto found = std::find_if(tours.begin(), tours.end(), [tour](const auto& t) { return t.get() == tour; });
  if (!tour || found == tours.end()) {
    ERROR_REPORT();
    return;
  }
  for (int i = 0; i < tour->count; ++i) {
    const DATE date = tour->slots[i].date;
    if (fixture_calendar && date != current_date) {
      BYTE_LIST list;
      fixture_calendar->collect_fixtures(date, date, tour->club->id, &list, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
      for (BYTE_LIST_NODE* n = list.head; n; n = n->next) {
        const FIXTURE& f = *reinterpret_cast<const FIXTURE*>(n->data);
        if (fixture_unplayed(f) && is_self(f.comp)) fixture_calendar->remove_fixture(f);
      }
    }
    if (FRIENDLY_MATCH* m = next_in_list(&date, tour->club)) remove_friendly(m, 0);
  }
  tours.erase(found);
}

void FRIENDLY::fixture_cancelled(const FIXTURE& fixture, CLUB* cancelling) {
  if (is_self(fixture.comp)) {
    if (fixture.home != cancelling) post_cancelled_news(fixture.home, fixture);
    if (fixture.away != cancelling) post_cancelled_news(fixture.away, fixture);
    if (FRIENDLY_MATCH* s = find_tour_slot(fixture.day, fixture.year, fixture.away, fixture.home)) {
      s->home = nullptr;
      s->state = FRIENDLY_DROPPED;
    }
  } else if (fixture.comp && fixture.comp->id >= first_tournament_id()) {
    const int slot = fixture.comp->id - first_tournament_id();
    if (slot < TOURNAMENT_SLOTS && tournaments_[slot].host) {
      cancel_tournament(&tournaments_[slot], cancelling && cancelling == tournaments_[slot].host);
    }
  }
  if (!fixture_unplayed(fixture) || !fixture_calendar) return;
  if (club_is_national_side(fixture.home)) {
    remove_national_fixture(fixture);
  } else {
    fixture_calendar->remove_fixture(fixture);
  }
}

void FRIENDLY::club_taken_over(const CLUB* club) {
  for (FRIENDLY_PLAN& p : plans)
    if (p.asker == club) p.asker = nullptr;
  for (auto& m : matches)
    if (m->asker == club) m->asker = nullptr;
}

// ---- The daily step ----

bool FRIENDLY::process_day(const DATE& date, int flag) {
  if (!flag) return true;
  if (date.day == winter_planning_day || date.day == summer_planning_day) {
    // Planning days long before the game's start are passed over.
    if (game_start_date.days_since(date) > 8 * 7) return true;
    planning_day(date);
  }
  offer_plans();
  serve_national_dates();
  decide_open_invitations();
  decide_open_proposals();
  drop_stale_matches(date);
  end_stale_tournaments(date);
  for (auto& tour : tours)
    for (int i = 0; i < tour->count; ++i)
      if (tour->slots[i].date.subtract_days(2) < date) tour->slots[i].asker = nullptr;
  return true;
}

void FRIENDLY::planning_day(const DATE& date) {
  last_planning_date = date;
  plan_season();
  for (FRIENDLY_TOURNAMENT& t : tournaments_)
    if (t.host && t.competition && date.days_since(t.start) > 52 * 7) cancel_tournament(&t, 0);
}

void FRIENDLY::decide_open_invitations() {
  std::vector<FRIENDLY_TOURNAMENT*> open;
  open.swap(open_invitations);
  for (FRIENDLY_TOURNAMENT* t : open)
    if (t->host) create_tournament(t, 1, nullptr);
}

void FRIENDLY::decide_open_proposals() {
  const std::vector<FRIENDLY_MATCH*> open = open_proposals;
  for (FRIENDLY_MATCH* m : open) {
    // A record decided earlier in this walk has left the list (and may be gone).
    if (std::find(open_proposals.begin(), open_proposals.end(), m) == open_proposals.end()) continue;
    decide_invitation(m, 0);
  }
}

void FRIENDLY::drop_stale_matches(const DATE& date) {
  for (size_t i = 0; i < matches.size();) {
    FRIENDLY_MATCH* m = matches[i].get();
    if (!m->home || !m->away || m->date < date) {
      remove_friendly(m, 0);
    } else {
      ++i;
    }
  }
}

void FRIENDLY::end_stale_tournaments(const DATE& date) {
  for (FRIENDLY_TOURNAMENT& t : tournaments_)
    if (t.host && !t.competition && t.start.subtract_days(2) < date) cancel_tournament(&t, 0);
}
