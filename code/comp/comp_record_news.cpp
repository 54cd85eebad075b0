// The news of a broken all-time record (type 1001): its parameters, its posting from the
// competition's daily step and its text.
//   0 the competition id, 1 the category, then by category:
//   1        count, club id
//   2-4, 8   value, club id, season year
//   5        yellow cards, red cards, club id, season year
//   6, 7     attendance, the match (RESULT_REF)
//   9, 10    the match (RESULT_REF)
//   11-14    the run (length, start date, latest date), club id
//   15,17,19 count, the person (STAFF_REF), club id, season year
//   16       goals, the person, the match
//   18       average x 100, the person, appearances, club id, season year
//   20       yellow cards, red cards, the person, club id, season year
//   21, 22   day and year of birth, the person, the match
#include <initializer_list>

#include "code/comp/comp.h"
#include "code/comp/comp_record_text_parts.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/round_codes.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace record_words;

namespace {

constexpr int32_t NEWS_COMP_RECORDS = 1001;
constexpr int WORD_SIZE = 60;
constexpr uint8_t FIRST_RECORD_PARAMETER = 2;

// ---- Parameters ----

struct PACKER {
  NEWS_ITEM* item;
  uint8_t cursor = FIRST_RECORD_PARAMETER;
  PACKER& put(int32_t value) {
    item->set_parameter(static_cast<int8_t>(cursor++), value);
    return *this;
  }
  PACKER& result(const RESULT_REF& ref) {
    record_pack_result(&ref, item, &cursor);
    return *this;
  }
  PACKER& staff(const STAFF_REF& ref) {
    record_pack_staff_ref(&ref, item, &cursor);
    return *this;
  }
  PACKER& run(const RECORD_RUN_ENTRY& run) {
    const ID_DATES_REF ref{run.length, run.start, run.latest};
    record_pack_id_dates(&ref, item, &cursor);
    return *this;
  }
};

struct READER {
  const NEWS_ITEM* item;
  uint8_t cursor = FIRST_RECORD_PARAMETER;
  int32_t get() { return item->get_parameter(static_cast<int8_t>(cursor++)); }
  RESULT_REF result() {
    RESULT_REF ref;
    record_unpack_result(item, &cursor, &ref);
    return ref;
  }
  STAFF_REF staff() {
    STAFF_REF ref;
    record_unpack_staff_ref(item, &cursor, &ref);
    return ref;
  }
  ID_DATES_REF run() {
    ID_DATES_REF ref;
    record_unpack_id_dates(item, &cursor, &ref);
    return ref;
  }
};

// A club's value over a season (COMP_RECORD_TEAM_VALUE or COMP_RECORD_AVERAGE).
template <typename RECORD>
void pack_team_value(PACKER& p, const RECORD& r) {
  p.put(r.value).put(r.club_id).put(r.season);
}
void pack_player_count(PACKER& p, const COMP_RECORD_PLAYER_COUNT& r) {
  p.put(r.count).staff(r.person).put(r.club_id).put(r.season);
}
void pack_age(PACKER& p, const RECORD_AGE_ENTRY& r) {
  const DATE birth = r.birth_date;
  p.put(birth.day).put(birth.year).staff(r.person).result(r.match);
}

void pack(PACKER& p, const COMP_RECORDS& b, int category) {
  switch (category) {
    case RECORD_MOST_TIMES_WINNER: p.put(b.most_times_winner.count).put(b.most_times_winner.club_id); break;
    case RECORD_TEAM_POINTS: pack_team_value(p, b.team_points); break;
    case RECORD_TEAM_GOALS: pack_team_value(p, b.team_goals); break;
    case RECORD_TEAM_CONCEDED: pack_team_value(p, b.team_conceded); break;
    case RECORD_TEAM_DISCIPLINE: {
      const COMP_RECORD_TEAM_CARDS& r = b.team_discipline;
      p.put(r.yellow).put(r.red).put(r.club_id).put(r.season);
      break;
    }
    case RECORD_HIGHEST_ATTENDANCE: p.put(b.highest_attendance.attendance).result(b.highest_attendance.match); break;
    case RECORD_LOWEST_ATTENDANCE: p.put(b.lowest_attendance.attendance).result(b.lowest_attendance.match); break;
    case RECORD_AVERAGE_ATTENDANCE: pack_team_value(p, b.average_attendance); break;
    case RECORD_BIGGEST_WIN: p.result(b.biggest_win); break;
    case RECORD_HIGHEST_SCORING: p.result(b.highest_scoring); break;
    case RECORD_WON_RUN: p.run(b.won_run.run).put(b.won_run.club_id); break;
    case RECORD_LOST_RUN: p.run(b.lost_run.run).put(b.lost_run.club_id); break;
    case RECORD_UNBEATEN_RUN: p.run(b.unbeaten_run.run).put(b.unbeaten_run.club_id); break;
    case RECORD_WINLESS_RUN: p.run(b.winless_run.run).put(b.winless_run.club_id); break;
    case RECORD_TOP_SCORER: pack_player_count(p, b.top_scorer); break;
    case RECORD_GOALS_IN_MATCH: p.put(b.goals_in_match.count).staff(b.goals_in_match.person).result(b.goals_in_match.match); break;
    case RECORD_ASSISTS: pack_player_count(p, b.assists); break;
    case RECORD_AVERAGE_RATING: {
      const COMP_RECORD_RATING& r = b.average_rating;
      p.put(static_cast<int32_t>(r.average * 100)).staff(r.person).put(r.appearances).put(r.club_id).put(r.season);
      break;
    }
    case RECORD_MAN_OF_MATCH: pack_player_count(p, b.man_of_match); break;
    case RECORD_PLAYER_DISCIPLINE: {
      const COMP_RECORD_PLAYER_CARDS& r = b.player_discipline;
      p.put(r.yellow).put(r.red).staff(r.person).put(r.club_id).put(r.season);
      break;
    }
    case RECORD_YOUNGEST: pack_age(p, b.youngest); break;
    default: pack_age(p, b.oldest); break;
  }
}

// ---- Texts ----

struct NEWS_TEXT {
  COMP_TEXT& out;
  char text[TEXT_SIZE] = "";
  void finish(std::initializer_list<const TEXT_NAME*> names) {
    out.set_text(text);
    comp_text_add_links(&out, names);
  }
};

// The template of a match record told by the side of the record's club: at home (venue 1), away
// (2) or elsewhere, with or without the stage and round name.
const char* by_venue(const char* const (&words)[3][2], int venue, bool with_round) {
  const int row = venue == 1 ? 0 : venue == 2 ? 1 : 2;
  return words[row][with_round ? 0 : 1];
}

// Categories 2-4 and 8: a club's value.
void team_value_text(NEWS_TEXT& t, READER& r, int category) {
  const int32_t value = r.get();
  const TEXT_NAME team = club(r.get());
  if (value < 0 || !team.record) return;
  const int8_t g = team.grammar;
  switch (category) {
    case RECORD_TEAM_POINTS:
      lang_format(t.text, "The <%d - points> points gained by {}<%s - team>{} is a new record.", g, g, int{value}, team.text);
      break;
    case RECORD_TEAM_GOALS:
      lang_format(t.text, "The <%d - goals> goals scored by {}<%s - team>{} is a new record.", g, g, int{value}, team.text);
      break;
    case RECORD_TEAM_CONCEDED:
      lang_format(t.text, "The <%d - goals> goals conceded by {}<%s - team>{} is a new record.", g, g, int{value},
                  team.text);
      break;
    default:
      lang_format(t.text, "{}<%s - team>{s} average attendance of <%ld - average attendance> is a new record high.", g,
                  g, team.text, long{value});
      break;
  }
  t.finish({&team});
}

void attendance_text(NEWS_TEXT& t, READER& r, bool high) {
  const long attendance = r.get();
  const RESULT_REF match = r.result();
  if (attendance < 0) return;
  const TEXT_NAME team = club(match.club_id), other = club(match.opponent_id);
  const TEXT_NAME round = stage_round(match, ROUND_NAME_LONG);
  const int8_t g = team.grammar, o = other.grammar;
  if (round.text[0]) {
    lang_format(t.text,
                high ? "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} {}<%s - "
                       "stage and round name> match is a new record high."
                     : "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} {}<%s - "
                       "stage and round name> match is a new record low.",
                g, g, o, o, round.grammar, attendance, team.text, other.text, round.text);
  } else {
    lang_format(t.text,
                high ? "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} match "
                       "is a new record high."
                     : "The attendance of <%ld - attendance> in the {}<%s - team>{} v {}<%s - opposition team>{} match "
                       "is a new record low.",
                g, g, o, o, attendance, team.text, other.text);
  }
  t.finish({&team, &other, &round});
}

constexpr const char* biggest_win_words[3][2] = {
    {"{}<%s - team>{s} <%s - score> win at home to {}<%s - opposition team>{} in the {}<%s - stage and round name> is "
     "a new record win.",
     "{}<%s - team>{s} <%s - score> win at home to {}<%s - opposition team>{} is a new record win."},
    {"{}<%s - team>{s} <%s - score> win away at {}<%s - opposition team>{} in the {}<%s - stage and round name> is a "
     "new record win.",
     "{}<%s - team>{s} <%s - score> win away at {}<%s - opposition team>{} is a new record win."},
    {"{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - stage and round name> is a "
     "new record win.",
     "{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} is a new record win."},
};

constexpr const char* high_scoring_words[2][2] = {
    {"{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} in the {}<%s - stage and round name> is a "
     "new record high scoring game.",
     "{}<%s - team>{s} <%s - score> win against {}<%s - opposition team>{} is a new record high scoring game."},
    {"{}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{} in the {}<%s - stage and round name> is a "
     "new record high scoring game.",
     "{}<%s - team>{s} <%s - score> draw with {}<%s - opposition team>{} is a new record high scoring game."},
};

// Category 9 told from the winner's side; category 10 (the home side's result) told as the
// winner's, with the higher number first.
void result_text(NEWS_TEXT& t, READER& r, int category) {
  const RESULT_REF match = r.result();
  if (match.comp_id < 0) return;
  const bool home_lost = category == RECORD_HIGHEST_SCORING && match.goals_for < match.goals_against;
  const TEXT_NAME team = club(home_lost ? match.opponent_id : match.club_id);
  const TEXT_NAME other = club(home_lost ? match.club_id : match.opponent_id);
  const int winner_goals = home_lost ? match.goals_against : match.goals_for;
  const int loser_goals = home_lost ? match.goals_for : match.goals_against;
  const TEXT_NAME result = score(match, winner_goals, loser_goals);
  const TEXT_NAME round = stage_round(match, ROUND_NAME_LONG);
  const bool with_round = round.text[0] != 0;
  const char* words = category == RECORD_BIGGEST_WIN
                          ? by_venue(biggest_win_words, match.venue, with_round)
                          : high_scoring_words[winner_goals == loser_goals ? 1 : 0][with_round ? 0 : 1];
  const int8_t g = team.grammar, o = other.grammar;
  if (with_round) {
    lang_format(t.text, words, g, g, o, o, round.grammar, team.text, result.text, other.text, round.text);
  } else {
    lang_format(t.text, words, g, g, o, o, team.text, result.text, other.text);
  }
  t.finish({&team, &other, &round, &result});
}

void run_text(NEWS_TEXT& t, READER& r, int category) {
  const ID_DATES_REF run = r.run();
  const TEXT_NAME team = club(r.get());
  if (run.value < 2 || !team.record) return;
  const TEXT_NAME start = long_date(run.first), latest = long_date(run.second);
  const long length = run.value;
  const int8_t g = team.grammar;
  switch (category) {
    case RECORD_WON_RUN:
      lang_format(t.text,
                  "{}<%s - team>{s} <%ld - games won in row> games won in a row between {}<%s - start date> and {}<%s - "
                  "end date> is a new record.",
                  g, g, PLAIN, PLAIN, team.text, length, start.text, latest.text);
      break;
    case RECORD_LOST_RUN:
      lang_format(t.text,
                  "{}<%s - team>{s} <%ld - games lost in row> games lost in a row between {}<%s - start date> and {}<%s "
                  "- end date> is a new record.",
                  g, g, PLAIN, PLAIN, team.text, length, start.text, latest.text);
      break;
    case RECORD_UNBEATEN_RUN:
      lang_format(t.text,
                  "{}<%s - team>{s} <%ld - games without losing> games unbeaten from {}<%s - start date> is a new "
                  "record.",
                  g, g, PLAIN, team.text, length, start.text);
      break;
    default:
      lang_format(t.text,
                  "{}<%s - team>{s} <%ld - games without winning> games without winning from {}<%s - start date> is a "
                  "new record.",
                  g, g, PLAIN, team.text, length, start.text);
      break;
  }
  t.finish({&team});
}

// Categories 15, 17, 19: a player's count over the season.
void player_count_text(NEWS_TEXT& t, READER& r, int category) {
  const int count = r.get();
  const TEXT_NAME player = person(r.staff(), FULL_NAME);
  const TEXT_NAME team = club(r.get());
  if (count < 0 || count >= 128 || !team.record) return;
  const int8_t g = team.grammar;
  if (category == RECORD_TOP_SCORER) {
    lang_format(t.text, "The <%d - goals> goals scored by {}<%s - team>{s} <%s - player name>{} is a new record.", g, g,
                PLAIN, count, team.text, player.text);
  } else if (category == RECORD_ASSISTS) {
    lang_format(t.text, "The <%d - assists> assists made by {}<%s - team>{s} <%s - player name>{} is a new record.", g,
                g, PLAIN, count, team.text, player.text);
  } else {
    lang_format(t.text,
                "The <%d - man of match> man of the match awards received by {}<%s - team>{s} <%s - player name> is a "
                "new record.",
                g, g, count, team.text, player.text);
  }
  t.finish({&team, &player});
}

constexpr const char* goals_in_match_words[3][2] = {
    {"The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} at home to {}<%s - opposition team>{} "
     "in the {}<%s - stage and round name> is a new record.",
     "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} at home to {}<%s - opposition team>{} "
     "is a new record."},
    {"The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} away at {}<%s - opposition team>{} in "
     "the {}<%s - stage and round name> is a new record.",
     "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} away at {}<%s - opposition team>{} is "
     "a new record."},
    {"The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} against {}<%s - opposition team>{} in "
     "the {}<%s - stage and round name> is a new record.",
     "The <%d - goals> goals scored by <%s - player name>{} for {}<%s - team>{} against {}<%s - opposition team>{} is "
     "a new record."},
};

constexpr const char* age_words[3][2] = {
    {"<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} at home to {}<%s - opposition "
     "team>{} in the {}<%s - stage and round name> is a new record.",
     "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} at home to {}<%s - opposition "
     "team>{} is a new record."},
    {"<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} away at {}<%s - opposition team>{} "
     "in the {}<%s - stage and round name> is a new record.",
     "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} away at {}<%s - opposition team>{} "
     "is a new record."},
    {"<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} against {}<%s - opposition "
     "team>{} in the {}<%s - stage and round name> is a new record.",
     "<%s - player name>{s} appearance at the age of <%s - age> for {}<%s - team>{} against {}<%s - opposition "
     "team>{} is a new record."},
};

// Categories 16, 21 and 22: a player in one match, told by his side's venue. The first value is
// the goals (16) or the age (21, 22).
void player_match_text(NEWS_TEXT& t, READER& r, int category) {
  const bool goals = category == RECORD_GOALS_IN_MATCH;
  const int32_t count = goals ? r.get() : 0;
  DATE birth;
  if (!goals) {
    const auto day = static_cast<int16_t>(r.get());
    birth = DATE::from_day_of_year(day, r.get());
  }
  const TEXT_NAME player = person(r.staff(), FULL_NAME);
  const RESULT_REF match = r.result();
  if (match.comp_id < 0 || (goals && (count < 0 || count >= 128))) return;
  const TEXT_NAME team = club(match.club_id), other = club(match.opponent_id);
  const TEXT_NAME round = stage_round(match, ROUND_NAME_LONG);
  const bool with_round = round.text[0] != 0;
  const int8_t g = team.grammar, o = other.grammar, s = round.grammar;
  if (goals) {
    const char* words = by_venue(goals_in_match_words, match.venue, with_round);
    lang_format(t.text, words, PLAIN, g, g, o, o, s, int{count}, player.text, team.text, other.text, round.text);
  } else {
    char age[WORD_SIZE] = "";
    const DATE played = match.date;
    age_text(&played, &birth, age, sizeof age);
    const char* words = by_venue(age_words, match.venue, with_round);
    lang_format(t.text, words, PLAIN, g, g, o, o, s, player.text, age, team.text, other.text, round.text);
  }
  t.finish({&team, &other, &round, &player});
}

void winner_text(NEWS_TEXT& t, READER& r, int32_t comp_id) {
  const int count = r.get();
  const TEXT_NAME team = club(r.get());
  if (count < 0 || count >= 128 || !team.record) return;
  const int8_t g = team.grammar;
  lang_format(t.text,
              comp_is_club_division(comp_id) ? "{}<%s - team>{s} <%d - wins> titles is a new record."
                                             : "{}<%s - team>{s} <%d - wins> trophies is a new record.",
              g, g, team.text, count);
  t.finish({&team});
}

// Categories 5 and 20: yellow and red cards of a club or of a player.
void cards_text(NEWS_TEXT& t, READER& r, bool of_player) {
  const int yellow = r.get(), red = r.get();
  STAFF_REF who;
  if (of_player) who = r.staff();
  const TEXT_NAME team = club(r.get());
  if (yellow < 0 || yellow >= 128 || !team.record) return;
  const int8_t g = team.grammar;
  if (!of_player) {
    lang_format(t.text,
                "{}<%s - team>{s} <%d - yellow cards> yellow cards and <%d - red cards> red cards is a new record.", g,
                g, team.text, yellow, red);
    t.finish({&team});
    return;
  }
  const TEXT_NAME player = person(who, FULL_NAME);
  lang_format(t.text,
              "The <%d - yellow cards> yellow cards and <%d - red cards> red cards received by {}<%s - team>{s} <%s - "
              "player name> is a new record.",
              g, g, yellow, red, team.text, player.text);
  t.finish({&team, &player});
}

void rating_text(NEWS_TEXT& t, READER& r) {
  const int32_t average = r.get();
  const TEXT_NAME player = person(r.staff(), FULL_NAME);
  const int appearances = r.get();
  const TEXT_NAME team = club(r.get());
  if (average < 0 || !team.record) return;
  const int8_t g = team.grammar;
  lang_format(t.text,
              "The average rating of <%4.2f - average rating> by {}<%s - team>{s} <%s - player name>{} from <%d - "
              "appearances> appearances is a new record.",
              g, g, PLAIN, average / 100.0, team.text, player.text, appearances);
  t.finish({&team, &player});
}

int news_builder(const NEWS_ITEM& item, const STAFF*, int, COMP_TEXT& out) {
  COMP* comp = comp_table_get(item.get_parameter(0));
  COMP_STATS* stats = comp ? comp_stats_of(comp) : nullptr;
  if (!stats) {
    ERROR_REPORT();
    return 0;
  }
  return comp_stats_news_records(stats, &item, &out);
}

}  // namespace

int comp_records_pack_news(int32_t comp_id, const COMP_RECORDS* block, int category, NEWS_ITEM* item) {
  if (!block || !item || category < 1 || category > COMP_RECORD_CATEGORIES) {
    ERROR_REPORT();
    return 0;
  }
  item->set_parameter(0, comp_id);
  item->set_parameter(1, category);
  PACKER packer{item};
  pack(packer, *block, category);
  return 1;
}

int COMP_STATS::post_record_news() {
  if (!news_pending) return 0;
  for (int category = 1; category <= COMP_RECORD_CATEGORIES; ++category) {
    if (!record_flags[category]) continue;
    NEWS_ITEM item(NEWS_COMP_RECORDS, 0);
    if (owner && news_store && comp_records_pack_news(owner->comp_id(), &all_time, category, &item))
      news_store->post_by_competition_scope(&item, owner->comp_record);
    record_flags[category] = 0;
  }
  news_pending = 0;
  return 1;
}

int comp_stats_news_records(COMP_STATS* stats, const NEWS_ITEM* item, COMP_TEXT* text) {
  if (!stats || !item || !text) {
    ERROR_REPORT();
    return 0;
  }
  text->clear();
  text->set_text("");
  NEWS_TEXT t{*text};
  READER r{item};
  const int category = item->get_parameter(1);
  switch (category) {
    case RECORD_MOST_TIMES_WINNER: winner_text(t, r, item->get_parameter(0)); break;
    case RECORD_TEAM_POINTS:
    case RECORD_TEAM_GOALS:
    case RECORD_TEAM_CONCEDED:
    case RECORD_AVERAGE_ATTENDANCE: team_value_text(t, r, category); break;
    case RECORD_TEAM_DISCIPLINE: cards_text(t, r, false); break;
    case RECORD_HIGHEST_ATTENDANCE:
    case RECORD_LOWEST_ATTENDANCE: attendance_text(t, r, category == RECORD_HIGHEST_ATTENDANCE); break;
    case RECORD_BIGGEST_WIN:
    case RECORD_HIGHEST_SCORING: result_text(t, r, category); break;
    case RECORD_WON_RUN:
    case RECORD_LOST_RUN:
    case RECORD_UNBEATEN_RUN:
    case RECORD_WINLESS_RUN: run_text(t, r, category); break;
    case RECORD_TOP_SCORER:
    case RECORD_ASSISTS:
    case RECORD_MAN_OF_MATCH: player_count_text(t, r, category); break;
    case RECORD_AVERAGE_RATING: rating_text(t, r); break;
    case RECORD_PLAYER_DISCIPLINE: cards_text(t, r, true); break;
    case RECORD_GOALS_IN_MATCH:
    case RECORD_YOUNGEST:
    case RECORD_OLDEST: player_match_text(t, r, category); break;
    default: break;  // an unknown category has no words
  }
  return 1;
}

void comp_record_news_register_text() { news_set_text_builder(NEWS_COMP_RECORDS, news_builder); }
