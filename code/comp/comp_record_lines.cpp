// The records screens' texts: the names of the 22 categories and of the two blocks, which
// categories a competition shows, and one line of text with links for each record of a block.
#include <cstdio>
#include <initializer_list>

#include "code/comp/comp.h"
#include "code/comp/comp_record_text_parts.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_stats_internal.h"
#include "code/comp/comp_util.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/round_codes.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace record_words;

namespace {

constexpr int NAME_MINIMUM = 50;
constexpr int SEASON_SIZE = 20;
constexpr int WORD_SIZE = 60;

constexpr const char* category_names[COMP_RECORD_CATEGORIES] = {
    "Most Times Winner",         "Most Team Points",          "Most Team Goals",
    "Most Team Conceded",        "Worst Team Discipline",     "Highest Attendance",
    "Lowest Attendance",         "Highest Average Attendance", "Biggest Win",
    "Highest Scoring Game",      "Most Games Won in Row",     "Most Games Lost in Row",
    "Most Games Without Losing", "Most Games Without Winning", "Top Goalscorer",
    "Most Goals in Match",       "Most Assists",              "Highest Average Rating",
    "Most Man of Match",         "Worst Discipline",          "Youngest Player",
    "Oldest Player",
};

bool none(uint8_t count) { return count >= 128; }

// One line being written: its competition, its text, and the words of a record's season.
struct LINE {
  const CLUB_COMP* comp;
  COMP_TEXT& out;
  char text[TEXT_SIZE] = "";
  char season[SEASON_SIZE] = "";

  // The season's words; false (no words) for a record without a season.
  bool has_season(int16_t year) {
    season[0] = 0;
    return year != 0 && key_nation_comp_season_text(year, comp, season, sizeof season) && season[0];
  }
  void finish(std::initializer_list<const TEXT_NAME*> names) {
    out.set_text(text);
    comp_text_add_links(&out, names);
  }
};

void winner_line(LINE& line, const COMP_RECORD_WINNER& r) {
  if (none(r.count)) return;
  const TEXT_NAME team = club(r.club_id);
  lang_format(line.text, "<%s - team> - <%d - wins>", team.text, int{r.count});
  line.finish({&team});
}

void team_value_line(LINE& line, const COMP_RECORD_TEAM_VALUE& r, int category) {
  if (r.value < 0) return;
  static constexpr const char* words[3][2] = {
      {"<%d - points> - {}<%s - team>{} <%s - season e.g. 1998/99>", "<%d - points> - {}<%s - team>{}"},
      {"<%d - goals> - {}<%s - team>{} <%s - season e.g. 1998/99>", "<%d - goals> - {}<%s - team>{}"},
      {"<%d - goals> - {}<%s - team>{} <%s - season e.g. 1998/99>", "<%d - goals> - {}<%s - team>{}"},
  };
  const TEXT_NAME team = club(r.club_id);
  const char* chosen = words[category - RECORD_TEAM_POINTS][line.has_season(r.season) ? 0 : 1];
  lang_format(line.text, chosen, team.grammar, team.grammar, int{r.value}, team.text, line.season);
  line.finish({&team});
}

void team_cards_line(LINE& line, const COMP_RECORD_TEAM_CARDS& r) {
  if (none(r.yellow)) return;
  const TEXT_NAME team = club(r.club_id);
  lang_format(line.text,
              line.has_season(r.season)
                  ? "{}<%s - team>{} - <%d - yellow cards> yellow cards / <%d - red cards> red cards <%s - season "
                    "e.g. 1998/99>"
                  : "{}<%s - team>{} - <%d - yellow cards> yellow cards / <%d - red cards> red cards",
              team.grammar, team.grammar, team.text, int{r.yellow}, int{r.red}, line.season);
  line.finish({&team});
}

void attendance_line(LINE& line, const RECORD_ATTENDANCE_ENTRY& r) {
  if (r.attendance < 0) return;
  const RESULT_REF match = r.match;
  const TEXT_NAME team = club(match.club_id), other = club(match.opponent_id);
  const TEXT_NAME round = stage_round(match, ROUND_NAME_SHORT), date = numeric_date(match.date);
  const long attendance = r.attendance;
  const int8_t t = team.grammar, o = other.grammar;
  if (round.text[0]) {
    lang_format(line.text,
                "<%ld - attendance> - {}<%s - team>{} v {}<%s - opposition team>{} <%s - stage and round name> {}<%s "
                "- date>",
                t, t, o, o, PLAIN, attendance, team.text, other.text, round.text, date.text);
  } else {
    lang_format(line.text, "<%ld - attendance> - {}<%s - team>{} v {}<%s - opposition team>{} {}<%s - date>", t, t, o,
                o, PLAIN, attendance, team.text, other.text, date.text);
  }
  line.finish({&team, &other, &round});
}

void average_line(LINE& line, const COMP_RECORD_AVERAGE& r) {
  if (r.value < 1) return;
  const TEXT_NAME team = club(r.club_id);
  lang_format(line.text,
              line.has_season(r.season) ? "<%ld - average attendance> - {}<%s - team>{} <%s - season year e.g. 1998/99>"
                                        : "<%ld - average attendance> - {}<%s - team>{}",
              team.grammar, team.grammar, long{r.value}, team.text, line.season);
  line.finish({&team});
}

// The biggest win and the highest scoring game: the home side named first, the score the record
// club's goals first.
void result_line(LINE& line, const RESULT_REF& r) {
  if (r.comp_id < 0) return;
  const bool away = r.venue == 2;
  const TEXT_NAME home = club(away ? r.opponent_id : r.club_id), visitors = club(away ? r.club_id : r.opponent_id);
  const TEXT_NAME round = stage_round(r, ROUND_NAME_SHORT), date = numeric_date(r.date);
  const TEXT_NAME result = score(r, r.goals_for, r.goals_against);
  const int8_t h = home.grammar, a = visitors.grammar;
  if (round.text[0]) {
    lang_format(line.text,
                "<%s - score> - {}<%s - home team>{} v {}<%s - away team>{} <%s - stage and round name> {}<%s - date>",
                h, h, a, a, PLAIN, result.text, home.text, visitors.text, round.text, date.text);
  } else {
    lang_format(line.text, "<%s - score> - {}<%s - home team>{} v {}<%s - away team>{} {}<%s - date>", h, h, a, a,
                PLAIN, result.text, home.text, visitors.text, date.text);
  }
  line.finish({&home, &visitors, &round, &result});
}

// A run's length and dates; an unbeaten or winless run that the holder is still on ends in "?".
void run_line(LINE& line, COMP_STATS& stats, const COMP_RECORD_RUN& r, int category) {
  const RECORD_RUN_ENTRY run = r.run;
  if (run.length < 0) return;
  static constexpr const char* words[4][2] = {
      {"<%ld - games won in row> - {}<%s - team>{} {}<%s - start date> to <%s - end date>",
       "<%ld - games won in row> - {}<%s - team>{}"},
      {"<%ld - games lost in row> - {}<%s - team>{} {}<%s - start date> to <%s - end date>",
       "<%ld - games lost in row> - {}<%s - team>{}"},
      {"<%ld - games without losing> - {}<%s - team>{} <%s - start date> to <%s - end date>",
       "<%ld - games without losing> - {}<%s - team>{}"},
      {"<%ld - games without winning> - {}<%s - team>{} <%s - start date> to <%s - end date>",
       "<%ld - games without winning> - {}<%s - team>{}"},
  };
  const int row = category - RECORD_WON_RUN;
  const TEXT_NAME team = club(r.club_id);
  const TEXT_NAME start = numeric_date(run.start);
  TEXT_NAME end = numeric_date(run.latest);
  if (category >= RECORD_UNBEATEN_RUN && team.record) {
    const COMP_CLUB_STATS* holder = stats.find_club(static_cast<const CLUB*>(team.record));
    if (holder) {
      const RECORD_RUN_ENTRY current = category == RECORD_UNBEATEN_RUN ? holder->unbeaten_run : holder->winless_run;
      if (current.length == run.length && current.start == run.start) std::snprintf(end.text, sizeof end.text, "?");
    }
  }
  const long length = run.length;
  const int8_t g = team.grammar;
  if (run.length < 2) {
    lang_format(line.text, words[row][1], g, g, length, team.text);
  } else if (category <= RECORD_LOST_RUN) {
    lang_format(line.text, words[row][0], g, g, PLAIN, length, team.text, start.text, end.text);
  } else {
    lang_format(line.text, words[row][0], g, g, length, team.text, start.text, end.text);
  }
  line.finish({&team});
}

// Top goalscorer, most assists and most man of the match awards.
void player_count_line(LINE& line, const COMP_RECORD_PLAYER_COUNT& r, int category) {
  if (none(r.count)) return;
  const TEXT_NAME player = person(r.person, FULL_NAME), team = club(r.club_id);
  const bool season = line.has_season(r.season);
  const int count = r.count;
  if (category == RECORD_TOP_SCORER) {
    lang_format(line.text,
                season ? "<%s - player name> (<%s - team>) - <%d - goals> <%s - season e.g. 1998/99>"
                       : "<%s - player name> (<%s - team>) - <%d - goals>",
                player.text, team.text, count, line.season);
  } else {
    static constexpr const char* words[2][2] = {
        {"<%d - assists> - <%s - player name> (<%s - team>) <%s - season e.g. 1998/99>",
         "<%d - assists> - <%s - player name> (<%s - team>)"},
        {"<%d - man of match> - <%s - player name> (<%s - team>) <%s - season e.g. 1998/99>",
         "<%d - man of match> - <%s - player name> (<%s - team>)"},
    };
    lang_format(line.text, words[category == RECORD_ASSISTS ? 0 : 1][season ? 0 : 1], count, player.text, team.text,
                line.season);
  }
  line.finish({&team, &player});
}

// Most goals in a match, youngest and oldest: the player's side and its opponent in one match.
struct MATCH_LINE {
  TEXT_NAME player, team, other, round, date;
  char venue[WORD_SIZE] = "";
  explicit MATCH_LINE(const STAFF_REF& who, const RESULT_REF& match)
      : player(person(who, SHORT_NAME)),
        team(club(match.club_id)),
        other(club(match.opponent_id)),
        round(stage_round(match, ROUND_NAME_SHORT)),
        date(numeric_date(match.date)) {
    venue_letter(match.venue, venue, sizeof venue);
  }
};

void goals_in_match_line(LINE& line, const RECORD_PLAYER_MATCH& r) {
  if (none(r.count)) return;
  const MATCH_LINE m(r.person, r.match);
  const int8_t o = m.other.grammar;
  const int goals = r.count;
  if (m.round.text[0]) {
    lang_format(line.text,
                "<%d - goals> - <%s - player name> (<%s - team>) v {}<%s - opposition team>{} (<%s - venue e.g. H>) "
                "<%s - stage and round name> {}<%s - date>",
                o, o, PLAIN, goals, m.player.text, m.team.text, m.other.text, m.venue, m.round.text, m.date.text);
  } else {
    lang_format(line.text,
                "<%d - goals> - <%s - player name> (<%s - team>) v {}<%s - opposition team>{} (<%s - venue e.g. H>) "
                "{}<%s - date>",
                o, o, PLAIN, goals, m.player.text, m.team.text, m.other.text, m.venue, m.date.text);
  }
  line.finish({&m.team, &m.other, &m.round, &m.player});
}

void age_line(LINE& line, const RECORD_AGE_ENTRY& r) {
  const RESULT_REF match = r.match;
  if (match.comp_id < 0) return;
  const MATCH_LINE m(r.person, match);
  char age[WORD_SIZE] = "";
  const DATE birth = r.birth_date;
  age_text(&match.date, &birth, age, sizeof age);
  const int8_t o = m.other.grammar;
  if (m.round.text[0]) {
    lang_format(line.text,
                "<%s - player name> (<%s - team>) - <%s - age> v {}<%s - opposition team>{} (<%s - venue e.g. H>) "
                "<%s - stage and round name> {}<%s - date>",
                o, o, PLAIN, m.player.text, m.team.text, age, m.other.text, m.venue, m.round.text, m.date.text);
  } else {
    lang_format(line.text,
                "<%s - player name> (<%s - team>) - <%s - age> v {}<%s - opposition team>{} (<%s - venue e.g. H>) "
                "{}<%s - date>",
                o, o, PLAIN, m.player.text, m.team.text, age, m.other.text, m.venue, m.date.text);
  }
  line.finish({&m.team, &m.other, &m.round, &m.player});
}

void rating_line(LINE& line, const COMP_RECORD_RATING& r) {
  if (r.average <= -1.0f) return;
  const TEXT_NAME player = person(r.person, FULL_NAME), team = club(r.club_id);
  lang_format(line.text,
              line.has_season(r.season)
                  ? "<%4.2f - average rating> - <%s - player name> (<%s - team>) (<%d - appearances> apps) <%s - "
                    "season e.g. 1998/99>"
                  : "<%4.2f - average rating> - <%s - player name> (<%s - team>) (<%d - appearances> apps)",
              static_cast<double>(r.average), player.text, team.text, int{r.appearances}, line.season);
  line.finish({&team, &player});
}

void player_cards_line(LINE& line, const COMP_RECORD_PLAYER_CARDS& r) {
  if (none(r.yellow)) return;
  const TEXT_NAME player = person(r.person, FULL_NAME), team = club(r.club_id);
  lang_format(line.text,
              line.has_season(r.season)
                  ? "<%s - player name> (<%s - team>) - <%d - yellow cards> yellow cards / <%d - red cards> red cards "
                    "<%s - season e.g. 1998/99>"
                  : "<%s - player name> (<%s - team>) - <%d - yellow cards> yellow cards / <%d - red cards> red cards",
              player.text, team.text, int{r.yellow}, int{r.red}, line.season);
  line.finish({&team, &player});
}

}  // namespace

int COMP_STATS::record_name(int category, char* output, int length) {
  if (!output || length < NAME_MINIMUM || category < 1 || category > COMP_RECORD_CATEGORIES) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(output, static_cast<size_t>(length), category_names[category - 1]);
  return 1;
}

int COMP_STATS::block_name(int block, char* output, int length) {
  if (!output || length < NAME_MINIMUM || (block != 1 && block != 2)) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(output, static_cast<size_t>(length), block == 1 ? "All Time" : "Current");
  return 1;
}

int COMP_STATS::record_shown(int category) {
  const CLUB_COMP* record = owner ? owner->comp_record : nullptr;
  if (FRIENDLY::is_friendly_comp(record)) return 0;
  if (category == RECORD_TEAM_POINTS) return owner && comp_is_club_division(owner->comp_id()) ? 1 : 0;
  if (category == RECORD_AVERAGE_ATTENDANCE) return owner && owner->scope == COMP_SCOPE_NATIONAL_TEAMS ? 0 : 1;
  return 1;
}

int COMP_STATS::show_record(int selector, int category, COMP_TEXT* text) {
  if (!text) {
    ERROR_REPORT();
    return 0;
  }
  if (selector == 1) return record_text(&all_time, category, text);
  comp_stats_work_out_season_averages(*this);
  return record_text(&season_records, category, text);
}

int COMP_STATS::record_text(const COMP_RECORDS* block, int category, COMP_TEXT* text) {
  if (!text || !block || category < 1 || category > COMP_RECORD_CATEGORIES) {
    ERROR_REPORT();
    return 0;
  }
  text->clear();
  text->set_text("-");
  LINE line{owner ? owner->comp_record : nullptr, *text};
  const COMP_RECORDS& b = *block;
  switch (category) {
    case RECORD_MOST_TIMES_WINNER: winner_line(line, b.most_times_winner); break;
    case RECORD_TEAM_POINTS: team_value_line(line, b.team_points, category); break;
    case RECORD_TEAM_GOALS: team_value_line(line, b.team_goals, category); break;
    case RECORD_TEAM_CONCEDED: team_value_line(line, b.team_conceded, category); break;
    case RECORD_TEAM_DISCIPLINE: team_cards_line(line, b.team_discipline); break;
    case RECORD_HIGHEST_ATTENDANCE: attendance_line(line, b.highest_attendance); break;
    case RECORD_LOWEST_ATTENDANCE: attendance_line(line, b.lowest_attendance); break;
    case RECORD_AVERAGE_ATTENDANCE: average_line(line, b.average_attendance); break;
    case RECORD_BIGGEST_WIN: result_line(line, b.biggest_win); break;
    case RECORD_HIGHEST_SCORING: result_line(line, b.highest_scoring); break;
    case RECORD_WON_RUN: run_line(line, *this, b.won_run, category); break;
    case RECORD_LOST_RUN: run_line(line, *this, b.lost_run, category); break;
    case RECORD_UNBEATEN_RUN: run_line(line, *this, b.unbeaten_run, category); break;
    case RECORD_WINLESS_RUN: run_line(line, *this, b.winless_run, category); break;
    case RECORD_TOP_SCORER: player_count_line(line, b.top_scorer, category); break;
    case RECORD_GOALS_IN_MATCH: goals_in_match_line(line, b.goals_in_match); break;
    case RECORD_ASSISTS: player_count_line(line, b.assists, category); break;
    case RECORD_AVERAGE_RATING: rating_line(line, b.average_rating); break;
    case RECORD_MAN_OF_MATCH: player_count_line(line, b.man_of_match, category); break;
    case RECORD_PLAYER_DISCIPLINE: player_cards_line(line, b.player_discipline); break;
    default: age_line(line, category == RECORD_YOUNGEST ? b.youngest : b.oldest); break;
  }
  return 1;
}
