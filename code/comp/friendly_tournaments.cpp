// Friendly tournaments: a Friendly Cup or a Friendly League of up to four teams, from the
// invitations through the competition at the slot's id to the cancellation.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/friendly_internal.h"
#include "code/comp/mini_cup.h"
#include "code/comp/mini_league.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

using namespace friendly_detail;

namespace {

constexpr double SAME_NATION_WEIGHT = 1.65;
constexpr double OTHER_NATION_WEIGHT = 1.52625;
constexpr double CROWD_SCALE = 60000.0;
constexpr uint16_t RULE_GOLDEN_GOAL = 0x80;
constexpr uint16_t RULE_EXTRA_TIME = 0x2;

int places(const FRIENDLY_TOURNAMENT& t) { return std::clamp<int>(t.team_count, 0, FRIENDLY_PLACES); }

void empty_place(FRIENDLY_TOURNAMENT& t, int place) {
  t.clubs[place] = nullptr;
  t.answers[place] = PLACE_EMPTY;
}

int accepted_places(const FRIENDLY_TOURNAMENT& t) {
  int n = 0;
  for (int p = 1; p < places(t); ++p)
    if (t.clubs[p] && t.answers[p] == PLACE_ACCEPTED) ++n;
  return n;
}

CLUB_COMP* friendly_record() {
  return named_index::FRIENDLY >= 0 && named_index::FRIENDLY < db_comp_count ? &db_club_comps[named_index::FRIENDLY] : nullptr;
}

}  // namespace

FRIENDLY_TOURNAMENT* FRIENDLY::create_entry(CLUB* host, int type, const DATE& start, int win_points,
                                            int first_tie_break, int rules_a, int rules_b, int team_count,
                                            CLUB* const clubs[FRIENDLY_PLACES], const char* name) {
  for (FRIENDLY_TOURNAMENT& t : tournaments_) {
    if (t.host) continue;
    const int8_t index = t.index;
    t = FRIENDLY_TOURNAMENT{};
    t.index = index;
    t.host = host;
    t.start = start;
    t.type = static_cast<int8_t>(type);
    t.win_points = static_cast<int8_t>(win_points);
    t.first_tie_break = static_cast<int8_t>(first_tie_break);
    t.rules_a = static_cast<int16_t>(rules_a);
    t.rules_b = static_cast<int16_t>(rules_b);
    t.team_count = static_cast<int16_t>(std::clamp(team_count, 1, FRIENDLY_PLACES));
    for (int p = 0; p < FRIENDLY_PLACES; ++p) {
      t.clubs[p] = clubs ? clubs[p] : nullptr;
      t.answers[p] = PLACE_INVITED;
    }
    if (!t.clubs[0]) t.clubs[0] = host;
    std::snprintf(t.name, sizeof t.name, "%s", name ? name : "");
    return &t;
  }
  return nullptr;
}

FRIENDLY_TOURNAMENT* FRIENDLY::tournament_entry(int index, const DATE* date) {
  if (index < 0 || index >= TOURNAMENT_SLOTS) return nullptr;
  FRIENDLY_TOURNAMENT& t = tournaments_[index];
  if (!t.host || (date && t.start != *date)) return nullptr;
  return &t;
}

void FRIENDLY::invite_club(const CLUB* host, CLUB* club, bool invite) {
  FRIENDLY_TOURNAMENT* t = current_tournament_entry(host);
  if (!t) {
    ERROR_REPORT();
    return;
  }
  if (invite) {
    if (t->holds(club)) {
      ERROR_REPORT();
      return;
    }
    for (int p = 0; p < FRIENDLY_PLACES; ++p) {
      if (t->clubs[p]) continue;
      t->clubs[p] = club;
      t->answers[p] = PLACE_INVITED;
      break;
    }
  } else {
    for (int p = 0; p < FRIENDLY_PLACES; ++p)
      if (t->clubs[p] == club) empty_place(*t, p);
  }
  send_invitations(t);
}

void FRIENDLY::send_invitations(FRIENDLY_TOURNAMENT* t) {
  if (!t) return;
  open_invitations.erase(std::remove(open_invitations.begin(), open_invitations.end(), t), open_invitations.end());
  open_invitations.push_back(t);
  for (int p = 1; p < places(*t); ++p) {
    if (!t->clubs[p] || t->answers[p] != PLACE_INVITED || !gets_news(t->clubs[p])) continue;
    t->answers[p] = PLACE_ASKED;
    post_invitation_news(*t, t->clubs[p]);
  }
}

// The invited club of the place answers for itself: true when it accepted.
bool FRIENDLY::decline_or_accept(FRIENDLY_TOURNAMENT& t, int place) {
  CLUB* club = t.clubs[place];
  CLUB* host = t.host;
  if (!is_club_free(t.start, club, t.type) || !club->nation || !host->nation) return false;
  double w = club->nation == host->nation ? SAME_NATION_WEIGHT : OTHER_NATION_WEIGHT;
  w *= nation_factors(club->nation, host->nation);
  double d = 0;
  if (city_distance(club, host, &d)) w *= 1.0 + club->attendance / ((d * 0.55 + 1.0) * CROWD_SCALE);
  return accepts(club->reputation, host->reputation, w);
}

void FRIENDLY::create_tournament(FRIENDLY_TOURNAMENT* t, int decide_computer_clubs, CLUB* forced) {
  if (!t || !t->host) return;
  for (int p = 1; p < places(*t); ++p) {
    CLUB* club = t->clubs[p];
    if (!club || t->answers[p] != PLACE_INVITED) continue;
    if (club != forced && (human_club(club) || !decide_computer_clubs)) continue;
    const bool yes = decline_or_accept(*t, p);
    if (yes) {
      t->answers[p] = PLACE_ACCEPTED;
    } else {
      empty_place(*t, p);
      if (!human_club(t->host)) {
        find_replacement(t, p);
        if (t->clubs[p]) t->answers[p] = PLACE_INVITED;
        send_invitations(t);
      }
    }
    post_answer_news(*t, club, yes ? 3 : 4);
  }
  if (accepted_places(*t) == places(*t) - 1 && !t->competition) complete_tournament(*t);
}

void FRIENDLY::complete_tournament(FRIENDLY_TOURNAMENT& t) {
  const int n = places(t);
  for (int p = 0; p < n; ++p) {
    if (!t.clubs[p]) continue;
    bool later = false;
    for (int q = p + 1; q < n; ++q) later = later || t.clubs[q] == t.clubs[p];
    if (later || !is_club_free(t.start, t.clubs[p], t.type)) empty_place(t, p);
  }
  if (accepted_places(t) != n - 1 || !t.clubs[0]) return;
  NATION* nation = t.host->nation;
  for (int p = 1; p < n && nation; ++p)
    if (t.clubs[p]->nation != nation) nation = nullptr;
  CONTINENT* continent = t.host->nation ? t.host->nation->continent : nullptr;
  const int32_t id = first_tournament_id() + t.index;
  if (id < 0 || id >= db_comp_count) {
    ERROR_REPORT();
    return;
  }
  CLUB_COMP& record = db_club_comps[id];
  record.id = id;
  std::snprintf(record.name, sizeof record.name, "%s", t.name);
  std::snprintf(record.short_name, sizeof record.short_name, "%s", t.name);
  std::snprintf(record.abbreviation, sizeof record.abbreviation, "%s", "Fr");
  record.continent = continent;
  record.nation = nation;
  record.colour1 = t.host->kit1_fore;
  record.colour2 = t.host->kit1_back;
  record.reputation = 0;
  const uint8_t scope = nation ? COMP_SCOPE_NATIONAL : continent ? COMP_SCOPE_INTERNATIONAL : COMP_SCOPE_NATIONAL_TEAMS;
  auto rules = static_cast<uint16_t>(static_cast<uint16_t>(t.rules_a) | static_cast<uint16_t>(t.rules_b));
  if (static_cast<uint16_t>(t.rules_a) == RULE_GOLDEN_GOAL) rules |= RULE_EXTRA_TIME;
  COMP* competition = nullptr;
  if (t.type == FRIENDLY_CUP) {
    auto* cup = new (std::nothrow) MINI_CUP(t.clubs, &record, t.start, t.start.year, scope, rules);
    if (cup && cup->entries && cup->rounds) {
      comp_table_set(id, cup);
      cup->arrange_round(0);
      competition = cup;
    } else {
      delete cup;
    }
  } else {
    const uint8_t tie_breaks[4] = {static_cast<uint8_t>(t.first_tie_break), 1, 2, 3};
    auto* league = new (std::nothrow) MINI_LEAGUE(t.team_count, t.clubs, &record, t.start, t.win_points, 1, tie_breaks,
                                                  t.start.year, scope, rules);
    if (league && league->table) {
      comp_table_set(id, league);
      competition = league;
    } else {
      delete league;
    }
  }
  if (!competition) ERROR_REPORT();
  t.competition = competition;
}

void FRIENDLY::find_replacement(FRIENDLY_TOURNAMENT* t, int place) {
  CLUB* host = t->host;
  if (!host || !host->nation) return;
  const int limit = host->reputation / 500 + 1;
  int best = 0;
  CLUB* kept = nullptr;
  if (club_is_national_side(host)) {
    for (int32_t i = 0; i < db_nation_count && best <= limit - 4; ++i) {
      NATION& n = db_nations[i];
      const int level = n.reputation_level & 0xff;
      if (n.continent != host->nation->continent || level > limit) continue;
      const int score = utils_random(5) + level - 2;
      if (score > best) {
        best = score;
        kept = nation_national_side(&n);
      }
    }
  } else {
    const int32_t clubs = db_nation_clubs ? static_cast<int32_t>(db_nation_clubs - db_clubs) : db_club_count;
    for (int32_t i = 0; i < clubs && best <= limit - 4; ++i) {
      CLUB& c = db_clubs[i];
      if (c.nation != host->nation) continue;
      const int s = utils_random(5) + c.reputation / 500 - 2;
      if (s <= limit && s > best) {
        kept = &c;
        best = c.reputation / 500;
      }
    }
  }
  if (kept) t->clubs[place] = kept;
}

void FRIENDLY::cancel_tournament(FRIENDLY_TOURNAMENT* t, int spare_host) {
  if (!t) {
    ERROR_REPORT();
    return;
  }
  if (current_date.subtract_days(7) < t->start) {
    for (int p = 0; p < FRIENDLY_PLACES; ++p) {
      CLUB* club = t->clubs[p];
      if (!club || (spare_host && club == t->host) || (p > 0 && t->answers[p] == PLACE_INVITED)) continue;
      post_tournament_cancelled_news(club, *t);
    }
  }
  open_invitations.erase(std::remove(open_invitations.begin(), open_invitations.end(), t), open_invitations.end());
  const int32_t id = first_tournament_id() + t->index;
  if (t->competition && fixture_calendar) {
    BYTE_LIST list;
    fixture_calendar->collect_fixtures(t->start.subtract_days(7), t->start.add_days(10), -1, &list, id, FIX_ANY_STAGE,
                                       FIX_ANY);
    for (BYTE_LIST_NODE* n = list.head; n; n = n->next) {
      FIXTURE f = *reinterpret_cast<const FIXTURE*>(n->data);
      // What was played, or is played today, stays as an ordinary friendly.
      if (fixture_date(f) == current_date) {
        if (FIXTURE* stored = fixture_calendar->find_fixture(f)) {
          stored->stage_index = 255;
          stored->comp = friendly_record();
          stored->comp_id = named_index::FRIENDLY;
        }
        continue;
      }
      fixture_calendar->remove_fixture(f);
      if (fixture_unplayed(f)) continue;
      f.stage_index = 255;
      f.comp = friendly_record();
      f.comp_id = named_index::FRIENDLY;
      fixture_calendar->store_fixture(f);
    }
  }
  if (comp_table_get(id) == t->competition) comp_table_set(id, nullptr);
  delete t->competition;
  t->competition = nullptr;
  t->host = nullptr;
}
