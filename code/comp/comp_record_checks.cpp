// The record checks of a counted match. All comparisons are strict, so a tie leaves the holder in
// place; a category that holds none is beaten by any valid value.
#include <cstdint>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_stats_internal.h"
#include "code/comp/comp_util.h"
#include "code/database/db_people_records.h"
#include "framework/game_entry.h"

namespace {

// A record's holder is filled in only when the candidate takes the record: the comparisons never
// read him, and most candidates take none.
struct NO_HOLDER {
  template <class ENTRY>
  void operator()(ENTRY&) const {}
};
struct HOLDER {
  const STAFF& person;
  template <class ENTRY>
  void operator()(ENTRY& entry) const {
    record_fill_staff_ref(&person, &entry.person);
  }
};

bool team_cards_beat(int yellow, int red, const COMP_RECORD_TEAM_CARDS& record) {
  return record.yellow == 255 || yellow + 3 * red > record.yellow + 3 * record.red;
}

bool count_beats(int value, uint8_t record) { return record == 255 || value > record; }

// A person's age on a date as years, then days; a later date of birth is younger.
DATE age_on(const DATE& date, const DATE& birth) { return date.difference(birth); }
bool younger(const DATE& a, const DATE& b) { return a.year != b.year ? a.year < b.year : a.day < b.day; }

}  // namespace

COMP_RECORD_CHECKS::COMP_RECORD_CHECKS(COMP_STATS& stats)
    : stats_(stats), skip_(stats.is_friendly()), comp_id_(stats.owner ? stats.owner->comp_id() : -1) {}

bool COMP_RECORD_CHECKS::three_seasons() const { return stats_.seasons_closed >= 3; }
bool COMP_RECORD_CHECKS::club_division() const { return comp_is_club_division(comp_id_); }
int16_t COMP_RECORD_CHECKS::season() const { return stats_.owner ? stats_.owner->season : 0; }

// The common rule of every category: the candidate replaces the season record when it beats it;
// the new season record then replaces the all-time record when it beats that, and the news rule,
// given the all-time record it replaces, decides the flag.
// Records with a season field keep it last: the all-time copy takes the competition's season there.
template <class ENTRY, class BEATS, class NEWS, class FILL = NO_HOLDER>
static void apply(COMP_STATS& stats, ENTRY COMP_RECORDS::*member, const ENTRY& candidate, BEATS beats, NEWS news,
                  int category, int16_t season, bool has_season = false, FILL holder = {}) {
  ENTRY& current = stats.season_records.*member;
  if (!beats(candidate, current)) return;
  current = candidate;
  holder(current);
  ENTRY& all_time = stats.all_time.*member;
  if (!beats(current, all_time)) return;
  if (news(static_cast<const ENTRY&>(all_time))) {
    stats.record_flags[category] = 1;
    stats.news_pending = 1;
  }
  all_time = current;
  if (has_season) std::memcpy(reinterpret_cast<uint8_t*>(&all_time) + sizeof(ENTRY) - sizeof season, &season, sizeof season);
}

void COMP_RECORD_CHECKS::attendance(int32_t attendance, const RESULT_REF& home_side) {
  if (skip_ || attendance <= 0) return;
  const RECORD_ATTENDANCE_ENTRY candidate{attendance, home_side};
  auto news = [this](const RECORD_ATTENDANCE_ENTRY&) { return three_seasons() && club_division(); };
  apply(stats_, &COMP_RECORDS::highest_attendance, candidate,
        [](const RECORD_ATTENDANCE_ENTRY& a, const RECORD_ATTENDANCE_ENTRY& r) { return r.attendance == -1 || a.attendance > r.attendance; },
        news, RECORD_HIGHEST_ATTENDANCE, season());
  apply(stats_, &COMP_RECORDS::lowest_attendance, candidate,
        [](const RECORD_ATTENDANCE_ENTRY& a, const RECORD_ATTENDANCE_ENTRY& r) { return r.attendance == -1 || a.attendance < r.attendance; },
        news, RECORD_LOWEST_ATTENDANCE, season());
}

// Categories 2-4: a club's season value; news after three seasons for another holder in a club
// division.
void COMP_RECORD_CHECKS::team_value(COMP_RECORD_TEAM_VALUE COMP_RECORDS::*member, int category, int16_t value, int32_t club_id) {
  if (skip_) return;
  const COMP_RECORD_TEAM_VALUE candidate{value, club_id, 0};
  const int16_t year = season();
  auto beats = [](const COMP_RECORD_TEAM_VALUE& a, const COMP_RECORD_TEAM_VALUE& r) { return a.value > r.value; };
  auto news = [&](const COMP_RECORD_TEAM_VALUE& old) {
    return three_seasons() && (old.club_id != club_id || old.season != year) && club_division();
  };
  apply(stats_, member, candidate, beats, news, category, year, true);
}

void COMP_RECORD_CHECKS::team_points(int16_t points, const COMP_CLUB_STATS& club) {
  if (points > 0 && club_division()) team_value(&COMP_RECORDS::team_points, RECORD_TEAM_POINTS, points, club.club_id);
}
void COMP_RECORD_CHECKS::team_goals(const COMP_CLUB_STATS& club) {
  team_value(&COMP_RECORDS::team_goals, RECORD_TEAM_GOALS, club.goals, club.club_id);
}
void COMP_RECORD_CHECKS::team_conceded(const COMP_CLUB_STATS& club) {
  team_value(&COMP_RECORDS::team_conceded, RECORD_TEAM_CONCEDED, club.conceded, club.club_id);
}

void COMP_RECORD_CHECKS::team_discipline(const COMP_CLUB_STATS& club) {
  if (skip_) return;
  const COMP_RECORD_TEAM_CARDS candidate{club.yellow_cards, club.red_cards, club.club_id, 0};
  const int16_t year = season();
  auto beats = [](const COMP_RECORD_TEAM_CARDS& a, const COMP_RECORD_TEAM_CARDS& r) { return team_cards_beat(a.yellow, a.red, r); };
  auto news = [&](const COMP_RECORD_TEAM_CARDS& old) {
    return three_seasons() && club.yellow_cards >= 2 && club.red_cards >= 2 &&
           (old.club_id != club.club_id || old.season != year) && club_division();
  };
  apply(stats_, &COMP_RECORDS::team_discipline, candidate, beats, news, RECORD_TEAM_DISCIPLINE, year, true);
}

void COMP_RECORD_CHECKS::biggest_win(const RESULT_REF& winner) {
  if (skip_) return;
  auto beats = [](const RESULT_REF& a, const RESULT_REF& r) {
    return r.comp_id == -1 ? a.goals_for > a.goals_against : record_result_better(&a, &r) != 0;
  };
  auto news = [&](const RESULT_REF&) { return winner.goals_for - winner.goals_against >= 8; };
  apply(stats_, &COMP_RECORDS::biggest_win, winner, beats, news, RECORD_BIGGEST_WIN, season());
}

void COMP_RECORD_CHECKS::highest_scoring(const RESULT_REF& home_side) {
  if (skip_) return;
  auto beats = [](const RESULT_REF& a, const RESULT_REF& r) {
    return r.comp_id == -1 ? a.goals_for + a.goals_against > 0 : record_result_more_goals(&a, &r) != 0;
  };
  auto news = [&](const RESULT_REF&) { return home_side.goals_for + home_side.goals_against >= 10; };
  apply(stats_, &COMP_RECORDS::highest_scoring, home_side, beats, news, RECORD_HIGHEST_SCORING, season());
}

void COMP_RECORD_CHECKS::run(int category, const COMP_CLUB_STATS& club) {
  if (skip_) return;
  static constexpr COMP_RECORD_RUN COMP_RECORDS::*members[] = {&COMP_RECORDS::won_run, &COMP_RECORDS::lost_run,
                                                               &COMP_RECORDS::unbeaten_run, &COMP_RECORDS::winless_run};
  const RECORD_RUN_ENTRY* runs[] = {&club.won_run, &club.lost_run, &club.unbeaten_run, &club.winless_run};
  const int k = category - RECORD_WON_RUN;
  const COMP_RECORD_RUN candidate{*runs[k], club.club_id};
  const int32_t news_length = category <= RECORD_LOST_RUN ? 12 : 24;
  auto beats = [](const COMP_RECORD_RUN& a, const COMP_RECORD_RUN& r) { return a.run.length > r.run.length; };
  // Extending a run that already holds the record is no news.
  auto news = [&](const COMP_RECORD_RUN& old) {
    return candidate.run.length >= news_length && (old.club_id != club.club_id || old.run.start != candidate.run.start);
  };
  apply(stats_, members[k], candidate, beats, news, category, season());
}

// ---- Player categories ----

// Categories 15, 17 and 19: a player's season count; news after three seasons for another
// holder in a club division.
void COMP_RECORD_CHECKS::player_count(COMP_RECORD_PLAYER_COUNT COMP_RECORDS::*member, int category, uint8_t count,
                                      const COMP_PLAYER_STATS& player, const STAFF& person) {
  if (skip_) return;
  const COMP_RECORD_PLAYER_COUNT candidate{count, STAFF_REF{}, player.club_id, 0};
  const int16_t year = season();
  auto beats = [](const COMP_RECORD_PLAYER_COUNT& a, const COMP_RECORD_PLAYER_COUNT& r) { return count_beats(a.count, r.count); };
  auto news = [&](const COMP_RECORD_PLAYER_COUNT& old) {
    return three_seasons() && (old.person.staff_id != person.id || old.season != year) && club_division();
  };
  apply(stats_, member, candidate, beats, news, category, year, true, HOLDER{person});
}

void COMP_RECORD_CHECKS::top_scorer(const COMP_PLAYER_STATS& player, const STAFF& person) {
  player_count(&COMP_RECORDS::top_scorer, RECORD_TOP_SCORER, player.goals, player, person);
}
void COMP_RECORD_CHECKS::assists(const COMP_PLAYER_STATS& player, const STAFF& person) {
  player_count(&COMP_RECORDS::assists, RECORD_ASSISTS, player.assists, player, person);
}
void COMP_RECORD_CHECKS::man_of_match(const COMP_PLAYER_STATS& player, const STAFF& person) {
  player_count(&COMP_RECORDS::man_of_match, RECORD_MAN_OF_MATCH, player.man_of_match, player, person);
}

void COMP_RECORD_CHECKS::goals_in_match(uint8_t goals, const STAFF& person, const RESULT_REF& side) {
  if (skip_) return;
  const RECORD_PLAYER_MATCH candidate{goals, STAFF_REF{}, side};
  auto beats = [](const RECORD_PLAYER_MATCH& a, const RECORD_PLAYER_MATCH& r) { return count_beats(a.count, r.count); };
  auto news = [&](const RECORD_PLAYER_MATCH&) { return goals >= 5; };
  apply(stats_, &COMP_RECORDS::goals_in_match, candidate, beats, news, RECORD_GOALS_IN_MATCH, season(), false,
        HOLDER{person});
}

void COMP_RECORD_CHECKS::player_discipline(const COMP_PLAYER_STATS& player, const STAFF& person) {
  if (skip_) return;
  const COMP_RECORD_PLAYER_CARDS candidate{player.yellow_cards, player.red_cards, STAFF_REF{}, player.club_id, 0};
  const int16_t year = season();
  auto beats = [](const COMP_RECORD_PLAYER_CARDS& a, const COMP_RECORD_PLAYER_CARDS& r) {
    return r.yellow == 255 || a.yellow + 3 * a.red > r.yellow + 3 * r.red;
  };
  auto news = [&](const COMP_RECORD_PLAYER_CARDS& old) {
    return three_seasons() && player.yellow_cards >= 2 && player.red_cards >= 2 &&
           (old.person.staff_id != person.id || old.season != year) && club_division();
  };
  apply(stats_, &COMP_RECORDS::player_discipline, candidate, beats, news, RECORD_PLAYER_DISCIPLINE, year,
        true, HOLDER{person});
}

// Youngest and oldest: a player's age at the match (today) against the holder's age at his record
// match, compared as years, then days.
void COMP_RECORD_CHECKS::age(const STAFF& person, const RESULT_REF& side) {
  if (skip_) return;
  const RECORD_AGE_ENTRY candidate{person.birth_date, STAFF_REF{}, side};
  const DATE years = age_on(current_date, person.birth_date);
  auto news = [&](bool age_rule) {
    return [&, age_rule](const RECORD_AGE_ENTRY& old) { return three_seasons() && age_rule && old.person.staff_id != person.id; };
  };
  auto age = [](const RECORD_AGE_ENTRY& r) { return age_on(r.match.date, r.birth_date); };
  apply(stats_, &COMP_RECORDS::youngest, candidate,
        [&](const RECORD_AGE_ENTRY& a, const RECORD_AGE_ENTRY& r) { return r.match.comp_id == -1 || younger(age(a), age(r)); },
        news(years.year < 20), RECORD_YOUNGEST, season(), false, HOLDER{person});
  apply(stats_, &COMP_RECORDS::oldest, candidate,
        [&](const RECORD_AGE_ENTRY& a, const RECORD_AGE_ENTRY& r) { return r.match.comp_id == -1 || younger(age(r), age(a)); },
        news(years.year > 35), RECORD_OLDEST, season(), false, HOLDER{person});
}
