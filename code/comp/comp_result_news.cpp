// The words of a knockout tie's or a group's outcome for one club: the rating of the result and
// the news body that tells how the club went through, won or went out.
#include "code/comp/comp_result_news.h"

#include <cstdint>
#include <cstdio>

#include "code/comp/comp_names.h"
#include "code/comp/comp_result_internal.h"
#include "code/comp/comp_text_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match_stats/match_stats.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/date.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace result_news;

namespace {

constexpr int TEXT_SIZE = 2000;
constexpr int SCORE_SIZE = 50;
constexpr int LEVEL_REPUTATION = 500;
constexpr int16_t FINAL_ROUND = 150;
constexpr int16_t PLAYOFF_ROUND = 160;
constexpr int ROUND_NAME_SIZE = 100;
constexpr uint8_t NOT_APPLICABLE = 255;

bool club_lost(uint8_t fate) { return fate == 2 || fate == 4 || fate == 255; }

// ---- The rating ----

// A tie's goals of the home and away sides: the aggregate, else after extra time, else full time.
struct GOALS {
  int home = 0;
  int away = 0;
};
GOALS tie_goals(const FIXTURE& f) {
  if (f.home_aggregate != NOT_APPLICABLE) return {f.home_aggregate, f.away_aggregate};
  if (f.home_extra_time != NOT_APPLICABLE) return {f.home_extra_time, f.away_extra_time};
  return {f.home_goals, f.away_goals};
}

int8_t win_rating(int margin, int lc, int lo, bool home) {
  const bool shock = margin <= 2 ? lc < lo - (home ? 8 : 13) : lc < lo - (home ? 2 : 7);
  if (shock) return RESULT_SHOCK;
  if (margin >= 5) return RESULT_BIG_WIN;
  if ((margin == 1 && lc < lo - 3) || ((margin == 3 || margin == 4) && lc < lo)) return RESULT_EXCELLENT;
  if (margin == 1 && lc < lo) return RESULT_FINE;
  return RESULT_ORDINARY;
}

int8_t draw_rating(int lc, int lo) {
  if (lc < lo - 16 || lc > lo + 15) return RESULT_SHOCK;
  if (lc < lo - 11) return RESULT_EXCELLENT;
  if (lc < lo - 3) return RESULT_FINE;
  if (lc > lo + 5) return RESULT_DISAPPOINTING;
  return RESULT_ORDINARY;
}

int8_t defeat_rating(int k, int lc, int lo) {
  if (k <= 2 ? lo < lc - 7 : lo < lc - 2) return RESULT_SHOCK;
  if (k == 1 && lo < lc - 6) return RESULT_VERY_DISAPPOINTING;
  if (k == 1 && lo < lc - 2) return RESULT_DISAPPOINTING;
  return RESULT_ORDINARY;
}

// ---- The tie from the club's side ----

struct SIDES {
  CLUB* club = nullptr;
  CLUB* opponent = nullptr;
  uint8_t club_byte = 0;
  uint8_t opponent_byte = 0;
  int goals = 0;
  int opponent_goals = 0;
};

// The club's and its opponent's side of the fixture; false (error box) for a missing fixture,
// competition or club, or a club that does not play in it.
bool sides_of(int32_t club_index, const FIXTURE* fixture, SIDES* sides) {
  if (!fixture || !fixture->comp || !fixture->home || !fixture->away ||
      (club_index != fixture->home_id && club_index != fixture->away_id)) {
    ERROR_REPORT();
    return false;
  }
  const bool home = club_index == fixture->home_id;
  const GOALS goals = tie_goals(*fixture);
  sides->club = home ? fixture->home : fixture->away;
  sides->opponent = home ? fixture->away : fixture->home;
  sides->club_byte = home ? fixture->home_outcome : fixture->away_outcome;
  sides->opponent_byte = home ? fixture->away_outcome : fixture->home_outcome;
  sides->goals = home ? goals.home : goals.away;
  sides->opponent_goals = home ? goals.away : goals.home;
  return true;
}

FAMILY family_of(int16_t next_round_code) {
  if (next_round_code >= 1) return FAMILY::ROUND;
  return next_round_code == RESULT_NEXT_STAGE ? FAMILY::NEXT_STAGE : FAMILY::LAST_TIE;
}

TIE_CASE tie_case(const FIXTURE& fixture, const SIDES& sides, int8_t rating, uint8_t fate, int16_t next_round_code) {
  TIE_CASE tie;
  tie.family = family_of(next_round_code);
  tie.won = !club_lost(fate);
  tie.aggregate = fixture.home_aggregate != NOT_APPLICABLE;
  tie.final = comp_round_base(fixture.round_code) == FINAL_ROUND && fixture.stage_code == 0;
  // Under the points series the bytes count down as a side wins: negative bytes mark the series.
  const auto club_byte = static_cast<int8_t>(sides.club_byte);
  const auto opponent_byte = static_cast<int8_t>(sides.opponent_byte);
  tie.three_matches = club_byte < 0 || opponent_byte < 0;
  tie.club_byte_lower = club_byte < opponent_byte;
  tie.opponent_byte_lower = opponent_byte < club_byte;
  tie.at_stadium = fixture.stadium != nullptr;
  tie.outcome = fixture.home_outcome != 0 ? fixture.home_outcome : fixture.away_outcome;
  tie.rating = rating;
  return tie;
}

// ---- Names ----

TEXT_NAME plain_name(const char* text, int8_t grammar) {
  TEXT_NAME name;
  std::snprintf(name.text, sizeof name.text, "%s", text);
  name.grammar = grammar;
  return name;
}

TEXT_NAME linked_comp_name(const char* text, int8_t grammar, CLUB_COMP* comp) {
  TEXT_NAME name = plain_name(text, grammar);
  name.link = LINK_COMPETITION;
  name.record = comp;
  return name;
}

bool nation_off_continent(const CLUB* club, int32_t continent) {
  const NATION* nation = club ? club->nation : nullptr;
  return nation && nation->continent && nation->continent->id != continent;
}

// A qualifying section of one continent whose tie brings in a side of another continent is the
// World Cup's playoff.
bool is_intercontinental_playoff(const FIXTURE& f) {
  const auto outsider = [&](int32_t continent) {
    return nation_off_continent(f.home, continent) || nation_off_continent(f.away, continent);
  };
  return (f.comp_id == named_index::WORLD_CUP_OCEANIA_QUALIFYING_SECTION && outsider(named_index::OCEANIA)) ||
         (f.comp_id == named_index::WORLD_CUP_ASIAN_QUALIFYING_SECTION && outsider(named_index::ASIA));
}

// The competition, stage and round of the tie (without its leg) in a name form, with its grammar.
TEXT_NAME fixture_name(const FIXTURE& f, int form) {
  TEXT_NAME name;
  CLUB_COMP* comp = f.comp;
  int16_t stage = f.stage_code;
  int16_t round = comp_round_base(f.round_code);
  if (form == COMP_NAME_LONG && is_intercontinental_playoff(f)) {
    comp = comp_text_comp(named_index::FIFA_WORLD_CUP);
    stage = 0;
    round = PLAYOFF_ROUND;
  }
  comp_full_name(comp, stage, round, form, name.text, sizeof name.text);
  name.grammar = comp_name_grammar(comp, stage, round, form == COMP_NAME_LONG ? 1 : 0);
  name.link = LINK_COMPETITION;
  name.record = f.comp;
  return name;
}

TEXT_NAME round_name(int16_t code, CLUB_COMP* comp) {
  char text[ROUND_NAME_SIZE] = "";
  if (code >= 1) comp_round_name(text, sizeof text, code, ROUND_NAME_LONG);
  return linked_comp_name(text, code >= 1 ? comp_round_name_grammar(code, ROUND_NAME_LONG) : 0, comp);
}

// The stadium with its city: "%s, %s" in English, "%s (%s)" in the other languages.
TEXT_NAME stadium_name(const STADIUM* stadium) {
  TEXT_NAME name;
  if (!stadium) return name;
  const int language = current_language();
  const bool english = language == LANGUAGE_NONE || language == LANGUAGE_ENGLISH || language == LANGUAGE_US_ENGLISH;
  if (stadium->city) {
    std::snprintf(name.text, sizeof name.text, english ? "%s, %s" : "%s (%s)", stadium->name, stadium->city->name);
  } else {
    std::snprintf(name.text, sizeof name.text, "%s", stadium->name);
  }
  name.grammar = stadium->name_gender;
  return name;
}

// ---- The body ----

struct TIE_TEXT {
  TEXT_NAME club, opponent, second, stadium, fixture, round, competition;
  char score[SCORE_SIZE] = "";
  int first_goals = 0, second_goals = 0;
};

TEXT_NAME second_name(const TIE_TEXT& t, int text) {
  switch (second_name_of(text)) {
    case SECOND_NAME::ROUND: return t.round;
    case SECOND_NAME::FIXTURE: return t.fixture;
    case SECOND_NAME::COMPETITION: return t.competition;
    case SECOND_NAME::COMPETITION_WITH_FIXTURE_GRAMMAR: {
      TEXT_NAME name = t.competition;
      name.grammar = t.fixture.grammar;
      return name;
    }
    default: return TEXT_NAME{};
  }
}

// Formats the chosen text: the grammar bytes of the names twice each in their order, then the
// values.
void format_text(char* out, const char* words, const TIE_TEXT& t, int text, bool stadium) {
  const int8_t c = t.club.grammar, s = t.second.grammar, o = t.opponent.grammar, v = t.stadium.grammar;
  const int a = t.first_goals, b = t.second_goals;
  const char *club = t.club.text, *second = t.second.text, *opponent = t.opponent.text, *venue = t.stadium.text;
  const bool named = second_name_of(text) != SECOND_NAME::NONE;
  if (!has_score(text)) {
    lang_format(out, TEXT_SIZE, words, c, c, s, s, o, o, club, second, opponent);
  } else if (named && stadium) {
    lang_format(out, TEXT_SIZE, words, c, c, s, s, o, o, v, v, club, second, a, b, opponent, venue);
  } else if (named) {
    lang_format(out, TEXT_SIZE, words, c, c, s, s, o, o, club, second, a, b, opponent);
  } else if (stadium) {
    lang_format(out, TEXT_SIZE, words, c, c, o, o, v, v, club, a, b, opponent, venue);
  } else {
    lang_format(out, TEXT_SIZE, words, c, c, o, o, club, a, b, opponent);
  }
}

bool match_stored(const FIXTURE& f) {
  return f.match_number >= 0 && match_stats_data &&
         match_stats_data->match_is_fixture(f.match_number, f.home_id, f.away_id, f.day, f.year);
}

void add_tie_links(COMP_TEXT* out, const TIE_TEXT& t, const FIXTURE& f, int text) {
  comp_text_add_links(out, {&t.club, &t.opponent});
  if (match_stored(f))
    out->add_link(t.score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(f.match_number)));
  if (!FRIENDLY::date_in_tournament(f.comp, fixture_date(f))) return;
  comp_text_add_links(out, {links_competition_name(text) ? &t.competition : &t.fixture, &t.round});
}

}  // namespace

int8_t comp_result_rating(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture || !fixture->home || !fixture->away) return RESULT_ORDINARY;
  const bool home = club == fixture->home;
  const CLUB* opponent = home ? fixture->away : fixture->home;
  const GOALS goals = tie_goals(*fixture);
  const int margin = home ? goals.home - goals.away : goals.away - goals.home;
  const int lc = club->reputation / LEVEL_REPUTATION, lo = opponent->reputation / LEVEL_REPUTATION;
  if (margin > 0) return win_rating(margin, lc, lo, home);
  if (margin == 0) return draw_rating(lc, lo);
  return defeat_rating(-margin, lc, lo);
}

int comp_result_news(int32_t club_index, const FIXTURE* fixture, int8_t rating, uint8_t fate_type,
                     int16_t next_round_code, COMP_TEXT* text) {
  SIDES sides;
  if (!text || !sides_of(club_index, fixture, &sides)) {
    if (!text) ERROR_REPORT();
    return 0;
  }
  const FIXTURE& f = *fixture;
  const TEXT_CHOICE choice = choose_text(tie_case(f, sides, rating, fate_type, next_round_code));
  TIE_TEXT t;
  t.club = club_text_name(sides.club, false);
  t.opponent = club_text_name(sides.opponent, false);
  t.fixture = fixture_name(f, COMP_NAME_LONG);
  t.round = round_name(next_round_code, f.comp);
  t.competition = linked_comp_name(f.comp->name, f.comp->name_gender, f.comp);
  t.second = second_name(t, choice.text);
  // Text 78 names the stadium in every form.
  const bool names_stadium = choice.stadium || choice.text == 78;
  if (names_stadium) t.stadium = stadium_name(f.stadium);
  const bool opponent_first = opponent_goals_first(choice.text);
  t.first_goals = opponent_first ? sides.opponent_goals : sides.goals;
  t.second_goals = opponent_first ? sides.goals : sides.opponent_goals;
  lang_format(t.score, "<%d - Team 1 Goals>-<%d - Team 2 Goals>", t.first_goals, t.second_goals);
  char words[TEXT_SIZE];
  char body[TEXT_SIZE];
  format_text(body, text_template(choice.text, choice.stadium, words, sizeof words), t, choice.text, names_stadium);
  text->set_text(body);
  add_tie_links(text, t, f, choice.text);
  return 1;
}

int comp_final_news(int32_t club_index, const FIXTURE* fixture, uint8_t fate_type, COMP_TEXT* text) {
  SIDES sides;
  if (!text || !sides_of(club_index, fixture, &sides)) {
    if (!text) ERROR_REPORT();
    return 0;
  }
  const TEXT_NAME club = club_text_name(sides.club, false);
  const TEXT_NAME name = fixture_name(*fixture, COMP_NAME_SHORT);
  const char* words = club_lost(fate_type)
                          ? "{}<%s - Club Name(e.g.Falkirk)>{} defeat in {}<%s - Fixture name - Scottish Cup "
                            "Third Round)>{}"
                          : "{}<%s - Club Name(e.g.Falkirk)>{} win in {}<%s - Fixture name - Scottish Cup Final>{}";
  char headline[TEXT_SIZE];
  lang_format(headline, words, club.grammar, club.grammar, name.grammar, name.grammar, club.text, name.text);
  comp_text_set(text, headline, &club, &name);
  return 1;
}

int comp_group_news(int32_t club_index, int16_t group_code, const CLUB_COMP* comp, uint8_t fate_type,
                    int long_flag, COMP_TEXT* text) {
  CLUB* club_record = comp_text_club(club_index);
  if (!text || !club_record || !comp) {
    ERROR_REPORT();
    return 0;
  }
  const bool qualified = fate_type == 6 || fate_type == 7;
  if (!qualified && fate_type != 254) return 1;
  auto* record = const_cast<CLUB_COMP*>(comp);
  const TEXT_NAME club = club_text_name(club_record, false);
  char words[TEXT_SIZE];
  if (!long_flag) {
    const TEXT_NAME name = comp_text_name(record, false);
    lang_format(words,
                qualified ? "{}<%s - Team Name (e.g. Falkirk)>{} qualify from {}<%s - European Championships Name>{} "
                            "group"
                          : "{}<%s - Team Name (e.g. Falkirk)>{} fail to qualify from {}<%s - European "
                            "Championships Name>{} group",
                club.grammar, club.grammar, name.grammar, name.grammar, club.text, name.text);
    comp_text_set(text, words, &club, &name);
    return 1;
  }
  const TEXT_NAME name = linked_comp_name(comp->name, comp->name_gender, record);
  TEXT_NAME group = round_name(group_code, record);
  group.link = LINK_COMPETITION_ROUND;
  group.record = comp_group_link(comp, group_code);
  lang_format(words,
              qualified ? "{}<%s - Team Name(e.g.Falkirk)>{} have qualified from {}<%s - Group Name(e.g.Group A)>{} "
                          "in the {}<%s - Competition Name(e.g.Champions League)>{}."
                        : "{}<%s - Team Name(e.g.Falkirk)>{} have failed to qualify from {}<%s - Group Name(e.g.Group "
                          "A)>{} in the {}<%s - Competition Name(e.g.Champions League)>{}.",
              club.grammar, club.grammar, group.grammar, group.grammar, name.grammar, name.grammar, club.text,
              group.text, name.text);
  comp_text_set(text, words, &club, &name, &group);
  return 1;
}

int comp_tie_fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  FIXTURE fixture;
  uint8_t index = 5;
  comp_unpack_fixture_ref(&item, &fixture, &index);
  const int32_t club = item.get_parameter(0);
  const auto fate = static_cast<uint8_t>(item.get_parameter(2));
  const auto rating = static_cast<int8_t>(item.get_parameter(3));
  const auto next_round_code = static_cast<int16_t>(item.get_parameter(static_cast<int8_t>(index)));
  if (long_form) return comp_result_news(club, &fixture, rating, fate, next_round_code, out);
  return comp_final_news(club, &fixture, fate, out);
}
