// The text of an injury item (type 2000): a player injured, ill, or away for a treatment or a
// leave of absence, in training or in a match. Parameters:
//   0 the player's staff id; 1, 2, 3 his first, second and common name ids (-1 when he has none:
//   0 is a real name); 4 injury type (0-81); 5/6 date of the injury; 7 days out; 8/9 his birth
//   date; 10 in a match his side, -1 in training; 11 the opponent; 12 the competition; 13 the
//   nation where an illness was caught, or -1; 14 his club, or -1; 15 270569 when 16-26 hold the
//   match's result (a RESULT_REF).
// The wording depends on the kind of absence (the injury's body area), on where it happened and on
// whether the reader manages the player's club.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "code/comp/comp_names.h"
#include "code/comp/tableless.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/database/record_utils.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace news_words;

namespace {

constexpr int32_t RESULT_MARKER = 270569;
constexpr uint8_t RESULT_CURSOR = 16;
constexpr int LAST_TYPE = 81;
constexpr int AREA_ILLNESS = 0;
constexpr int AREA_TREATMENT = 12;
constexpr int FAITH_HEALER = 77;
constexpr int PHYSIOTHERAPY = 78;
constexpr int RADIOTHERAPY = 80;
constexpr int LEAVE = 81;
constexpr int NO_RECURRING_INJURY = 255;
constexpr int LONG_ABSENCE_DAYS = 100;
constexpr int NAME_SIZE = 105;
constexpr int SHORT_TEXT = 50;

const NEWS_SERVICES& s = news_services;

// Everything the texts say of the item.
struct INJURY {
  STAFF* player = nullptr;
  CLUB* side = nullptr;  // in a match; null in training
  CLUB* opponent = nullptr;
  CLUB_COMP* comp = nullptr;
  NATION* nation = nullptr;  // where an illness was caught
  CLUB* club = nullptr;      // the player's club
  int type = 0;
  int area = -1;
  int32_t days = 0;
  bool same_person = false;  // the staff record still holds this player
  bool own_club = false;     // the reader manages the player's club
  char name[NAME_SIZE] = "";
  char injury[SHORT_TEXT] = "";
  int injury_grammar = 0;
  char length[SHORT_TEXT] = "";
  char weekday[SHORT_TEXT] = "";
  int weekday_grammar = 0;
};

void injury_name(int type, char* text, int* grammar) {
  text[0] = 0;
  if (s.injury_name_text) s.injury_name_text(type, text, SHORT_TEXT, 1);
  *grammar = s.injury_name_grammar ? s.injury_name_grammar(type) : 0;
}

bool read_records(const NEWS_ITEM& item, INJURY& in) {
  ITEM_RECORDS records(item);
  in.player = records.staff(0);
  records.name_id(1, db_first_name_count);
  records.name_id(2, db_second_name_count);
  records.name_id(3, db_common_name_count);
  in.side = records.optional_club(10);
  if (in.side) {
    in.opponent = records.club(11);
    in.comp = records.comp(12);
  }
  in.nation = records.optional_nation(13);
  in.club = records.optional_club(14);
  in.type = news_rule::byte_at(item, 4);
  if (in.type > LAST_TYPE) records.mark_bad();
  return records.valid();
}

bool read_injury(const NEWS_ITEM& item, const STAFF* reader, int full, INJURY& in) {
  if (!read_records(item, in)) return false;
  // Read through the item: its packed parameters need not be aligned for a pointer.
  auto p = [&item](int k) -> int32_t { return item.parameters[k]; };
  in.area = s.injury_body_area ? s.injury_body_area(in.type) : -1;
  in.days = p(7);
  DATE birth = news_rule::date_at(item, 8, 9);
  in.same_person = staff_name_matches(in.player, p(1), p(2), p(3), &birth);
  in.own_club = !in.club || (reader->club && reader->club == in.club);
  name_from_indexes(p(1), p(2), p(3), in.name, NAME_SIZE, full ? 1 : 5, p(0));
  injury_name(in.type, in.injury, &in.injury_grammar);
  time_length_text(in.days, in.length, sizeof in.length, 1);
  int day = news_rule::date_at(item, 5, 6).weekday();
  std::snprintf(in.weekday, sizeof in.weekday, "%s", date_weekday_name(static_cast<int16_t>(day)));
  in.weekday_grammar = date_weekday_form(current_language(), static_cast<int16_t>(day));
  return true;
}

void link_person(COMP_TEXT& out, const INJURY& in) { out.add_link(in.name, LINK_PERSON, in.player); }

// ---- Headline ----
const char* treatment_headline(int type) {
  switch (type) {
    case FAITH_HEALER: return "<%s - Player Name> to attend faith healing sessions";
    case PHYSIOTHERAPY: return "<%s - Player Name> to attend physiotherapy";
    case RADIOTHERAPY: return "<%s - Player Name> is attending radiotherapy sessions";
    case LEAVE: return "<%s - Player Name> on leave of absence";
    default: return "<%s - Player Name> to undergo surgery";
  }
}

void headline(const INJURY& in, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  if (in.area == AREA_TREATMENT) {
    lang_format(text, treatment_headline(in.type), in.name);
  } else if (in.area == AREA_ILLNESS) {
    lang_format(text, "<%s - Player Name> struck down with <%s - illness(e.g.cold)>", in.name, in.injury);
  } else {
    // One of three headlines by player and injury, two of them stronger for a long absence.
    auto k = (static_cast<int64_t>(in.player->id) + in.type) % 3;
    bool long_absence = in.days > LONG_ABSENCE_DAYS;
    if (k == 2) {
      lang_format(text, "<%s - Player name> out for <%s - Date range(e.g.a few days)>", in.name, in.length);
    } else if (k == 0) {
      lang_format(text, long_absence ? "<%s - Player name> injury shocker" : "<%s - Player name> injured", in.name);
    } else {
      lang_format(text, long_absence ? "Injury blow for <%s - Player name>" : "<%s - Player name> suffers injury",
                  in.name);
    }
  }
  out.set_text(text);
  if (in.same_person) link_person(out, in);
}

// ---- Illness ----
void illness_text(const INJURY& in, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  int g = in.injury_grammar;
  TEXT_NAME club = club_text_name(in.club, false), nation = nation_text_name(in.nation, false);
  if (!in.nation || !in.club) {
    lang_format(text, "<%s - Player Name> will be out for <%s - Date range(e.g.a few days)> with {}<%s - Illness(e.g.flu)>{}.",
                g, g, in.name, in.length, in.injury);
  } else {
    lang_format(text,
                "<%s - Player Name> will be out for <%s - Date range(e.g.a few days)> with {}<%s - Illness(e.g.flu)>{} "
                "contracted on {}<%s - Club Name(e.g.Falkirk)>{s} trip to {}<%s - Nation(e.g.Turkey)>{}.",
                g, g, club.grammar, club.grammar, nation.grammar, nation.grammar, in.name, in.length, in.injury,
                club.text, nation.text);
  }
  out.set_text(text);
  if (in.same_person) link_person(out, in);
  comp_text_add_links(&out, {&nation, &club});
}

// ---- Swedish: two injury types are told in words of their own, not translated ----
bool swedish_words(const INJURY& in) {
  return current_language() == LANGUAGE_SWEDISH && (in.type == 59 || in.type == 71);
}

void swedish_training_text(const INJURY& in, char* text, size_t size) {
  size_t n = std::strlen(in.weekday);
  char last = n ? static_cast<char>(std::tolower(static_cast<unsigned char>(in.weekday[n - 1]))) : 0;
  bool ends_in_s = last && std::strchr("csxz", last);
  // "... är borta från spel i ... efter att han fått ... under träningen i ...(s)."
  std::snprintf(text, size,
                ends_in_s ? "%s \xE4r borta fr\xE5n spel i %s efter att han f\xE5tt %s under tr\xE4ningen i %s."
                          : "%s \xE4r borta fr\xE5n spel i %s efter att han f\xE5tt %s under tr\xE4ningen i %ss.",
                in.name, in.length, in.injury, in.weekday);
}

// ---- Training: the reader's own player ----
void own_treatment_text(const INJURY& in, char* text, size_t size) {
  switch (in.type) {
    case FAITH_HEALER:
      lang_format(text, size,
                  "<%s - Player Name> will be unavailable for <%s - Date range(e.g.about 12 months)> while he "
                  "consults with a faith healer.",
                  in.name, in.length);
      break;
    case PHYSIOTHERAPY:
      lang_format(text, size,
                  "<%s - Player Name> will be unavailable for <%s - Date range(e.g.about 12 months)> while a "
                  "physiotherapist treats his injury.",
                  in.name, in.length);
      break;
    case RADIOTHERAPY:
      lang_format(text, size,
                  "<%s - Player Name> is unavailable for the foreseeable future while he attends radiotherapy sessions.",
                  in.name);
      break;
    case LEAVE:
      lang_format(text, size,
                  "<%s - Player Name> has been granted two weeks leave from the club.\n\nDuring this time he will be "
                  "unavailable to play for the team.",
                  in.name);
      break;
    default:
      lang_format(text, size,
                  "<%s - Player Name> will be unavailable for <%s - Date range(e.g.about 12 months)> because of "
                  "surgery.",
                  in.name, in.length);
  }
}

// ---- Training: another club's player ----
void other_injury_text(const INJURY& in, const TEXT_NAME& club, char* text, size_t size) {
  lang_format(text, size,
              "{}<%s club name eg Arsenal>{s} {}<%s - Player Name>{} will be out of action for {}<%s - Date "
              "range(e.g.about 12 months)> after he suffered {}<%s - Injury Name(e.g.a broken leg)>{} in training on "
              "{}<%s - Day(e.g.Saturday)>{}.",
              club.grammar, club.grammar, PLAIN_GRAMMAR, PLAIN_GRAMMAR, PLAIN_GRAMMAR, in.injury_grammar,
              in.injury_grammar, in.weekday_grammar, in.weekday_grammar, club.text, in.name, in.length, in.injury,
              in.weekday);
}

// The radiotherapy and leave texts read the same whether or not an underlying injury is known.
bool other_treatment_alike(const INJURY& in, const TEXT_NAME& club, char* text, size_t size) {
  if (in.type == RADIOTHERAPY) {
    lang_format(text, size,
                "{}<%s club name eg Arsenal>{s} <%s - Player Name> will be unavailable for the foreseeable future "
                "while he attends radiotherapy sessions.",
                club.grammar, club.grammar, club.text, in.name);
  } else if (in.type == LEAVE) {
    lang_format(text, size,
                "<%s - Player Name> has been granted two weeks leave from the club.\n\nDuring this time will be "
                "unavailable to play for the club.",
                in.name);
  } else {
    return false;
  }
  return true;
}

void other_treatment_text(const INJURY& in, const TEXT_NAME& club, char* text, size_t size) {
  if (other_treatment_alike(in, club, text, size)) return;
  int8_t c = club.grammar;
  const char* words;
  switch (in.type) {
    case FAITH_HEALER:
      words = "{}<%s club name eg Arsenal>{s} <%s - Player Name> will be unavailable for <%s - Date range(e.g.about 12 "
              "months)> while he consults with a faith healer.";
      break;
    case PHYSIOTHERAPY:
      words = "{}<%s club name eg Arsenal>{s} <%s - Player Name> will be unavailable for <%s - Date range(e.g.about 12 "
              "months)> while a physiotherapist treats his injury.";
      break;
    default:
      words = "{}<%s club name eg Arsenal>{s} <%s - Player Name> will be unavailable for <%s - Date range(e.g.about 12 "
              "months)> because of surgery.";
  }
  lang_format(text, size, words, c, c, club.text, in.name, in.length);
}

// A treatment of the player's recurring injury, named by its own injury name.
void recurring_treatment_text(const INJURY& in, int recurring, const TEXT_NAME& club, char* text, size_t size) {
  if (other_treatment_alike(in, club, text, size)) return;
  char injury[SHORT_TEXT];
  int g = 0;
  injury_name(recurring, injury, &g);
  int8_t c = club.grammar;
  switch (in.type) {
    case FAITH_HEALER:
      lang_format(text, size,
                  "{}<%s club name eg Arsenal>{s} <%s - Player Name> will be unavailable for <%s - Date range(e.g.about "
                  "12 months)> while a faith healer examines {}<%s - Injury Name(e.g.a broken leg)>{}.",
                  c, c, g, g, club.text, in.name, in.length, injury);
      break;
    case PHYSIOTHERAPY:
      lang_format(text, size,
                  "{}<%s club name eg Arsenal>{s} <%s - Player Name> will be out of action for <%s - Date "
                  "range(e.g.about 12 months)> while a physiotherapist treats {}<%s - Injury Name(e.g.a bruised "
                  "shin)>{}.",
                  c, c, g, g, club.text, in.name, in.length, injury);
      break;
    default:
      lang_format(text, size,
                  "{}<%s club name eg Arsenal>{s} <%s - Player Name>{} will be out of action for <%s - Date "
                  "range(e.g.about 12 months)> because of surgery to cure {}<%s - Injury Name(e.g.a leg fracture)>{}.",
                  c, c, PLAIN_GRAMMAR, g, g, club.text, in.name, in.length, injury);
  }
}

void training_text(const INJURY& in, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  bool treatment = in.area == AREA_TREATMENT;
  TEXT_NAME club = club_text_name(in.club, false);
  if (swedish_words(in)) {
    swedish_training_text(in, text, sizeof text);
  } else if (in.own_club && !treatment) {
    lang_format(text,
                "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered "
                "{}<%s - Injury Name(e.g.a broken leg)>{} in training on {}<%s - Day(e.g.Saturday)>{}.",
                in.injury_grammar, in.injury_grammar, in.weekday_grammar, in.weekday_grammar, in.name, in.length,
                in.injury, in.weekday);
  } else if (in.own_club) {
    own_treatment_text(in, text, sizeof text);
  } else if (!treatment) {
    other_injury_text(in, club, text, sizeof text);
  } else {
    int recurring = s.recurring_injury_type ? s.recurring_injury_type(in.player) : NO_RECURRING_INJURY;
    if (recurring == NO_RECURRING_INJURY) {
      other_treatment_text(in, club, text, sizeof text);
    } else {
      recurring_treatment_text(in, recurring, club, text, sizeof text);
    }
  }
  out.set_text(text);
  link_person(out, in);
  comp_text_add_links(&out, {&club});
}

// ---- In a match ----
// The competition's long name; a friendly match is named as plain words.
TEXT_NAME match_comp_name(CLUB_COMP* comp) {
  TEXT_NAME name = comp_text_name(comp, true);
  if (comp->id == named_index::FRIENDLY) name.grammar = PLAIN_GRAMMAR;
  if (comp_is_tableless(comp)) name.link = 0;
  return name;
}

// The injury in the words of the match's result: a win, a defeat or a draw of the player's side.
void result_text(const INJURY& in, const RESULT_REF& result, const TEXT_NAME& side, const TEXT_NAME& opponent,
                 char* score, size_t score_size, char* text, size_t size) {
  int goals_for = result.goals_for, goals_against = result.goals_against;
  std::snprintf(score, score_size, "%d-%d", goals_for > goals_against ? goals_for : goals_against,
                goals_for > goals_against ? goals_against : goals_for);
  TEXT_NAME fixture = fixture_text_name(comp_text_comp(result.comp_id), result.stage_code, result.round_code,
                                        COMP_NAME_LONG, true);
  int i = in.injury_grammar, t1 = side.grammar, f = fixture.grammar, t2 = opponent.grammar, w = in.weekday_grammar;
  if (goals_for == goals_against) {
    lang_format(text, size,
                "<%s - Player Name>{} will be out of action for <%s - Date range(e.g.about 12 months)>{} after he "
                "suffered {}<%s - Injury Name(e.g.a broken leg)>{} in {}<%s - Team Name 1(e.g.Falkirk)>{s} <%s - score "
                "name eg 1-1> {}<%s - fixture name eg Semi Final>{} draw against {}<%s - Team Name 2(e.g.Newcastle)>{} "
                "on {}<%s - Day(e.g.Saturday)>{}.",
                PLAIN_GRAMMAR, PLAIN_GRAMMAR, i, i, t1, t1, f, f, t2, t2, w, w, in.name, in.length, in.injury, side.text,
                score, fixture.text, opponent.text, in.weekday);
    return;
  }
  lang_format(text, size,
              goals_for > goals_against
                  ? "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he "
                    "suffered {}<%s - Injury Name(e.g.a broken leg)>{} in {}<%s - Team Name 1(e.g.Falkirk)>{s} <%s - "
                    "score name eg 3-1> {}<%s - fixture name eg Semi Final>{} win over {}<%s - Team Name "
                    "2(e.g.Newcastle)>{} on {}<%s - Day(e.g.Saturday)>{}."
                  : "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he "
                    "suffered {}<%s - Injury Name(e.g.a broken leg)>{} in {}<%s - Team Name 1(e.g.Falkirk)>{s} <%s - "
                    "score name eg 3-1> {}<%s - fixture name eg Semi Final>{} defeat against {}<%s - Team Name "
                    "2(e.g.Newcastle)>{} on {}<%s - Day(e.g.Saturday)>{}.",
              i, i, t1, t1, f, f, t2, t2, w, w, in.name, in.length, in.injury, side.text, score, fixture.text,
              opponent.text, in.weekday);
}

// The score links to the stored match while the match store still holds it, and the result's
// opponent to his club.
void link_result(const RESULT_REF& result, const char* score, COMP_TEXT& out) {
  if (s.match_is_fixture && s.match_is_fixture(result.match_number, result.club_id, result.opponent_id, result.date)) {
    out.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(result.match_number)));
  }
  TEXT_NAME opponent = club_text_name(news_rule::club_at(result.opponent_id), true);
  comp_text_add_links(&out, {&opponent});
}

int match_text(const NEWS_ITEM& item, const INJURY& in, COMP_TEXT& out) {
  TEXT_NAME comp = match_comp_name(in.comp);
  TEXT_NAME side = club_text_name(in.side, false), opponent = club_text_name(in.opponent, false);
  char text[TEXT_SIZE];
  char score[SHORT_TEXT] = "";
  RESULT_REF result;
  bool with_result = item.parameters[15] == RESULT_MARKER;
  if (with_result) {
    uint8_t cursor = RESULT_CURSOR;
    record_unpack_result(&item, &cursor, &result);
    ITEM_RECORDS records(item);
    if (result.comp_id != -1) records.comp_by_id(result.comp_id);
    if (result.goals_for != -1) records.club_by_id(result.opponent_id);
    if (!records.valid()) return 0;
  }
  if (swedish_words(in)) {
    // "... är borta från spel i ... efter att han fått ... i ... matchen mellan ... och ... den ..."
    std::snprintf(text, sizeof text, "%s \xE4r borta fr\xE5n spel i %s efter att han f\xE5tt %s i %s matchen mellan %s och %s den %s.",
                  in.name, in.length, in.injury, comp.text, side.text, opponent.text, in.weekday);
  } else if (!with_result) {
    int i = in.injury_grammar, c = comp.grammar, t1 = side.grammar, t2 = opponent.grammar, w = in.weekday_grammar;
    lang_format(text,
                "<%s - Player Name> will be out of action for <%s - Date range(e.g.about 12 months)> after he suffered "
                "{}<%s - Injury Name(e.g.a broken leg)>{} in the {}<%s - Competition(e.g.Scottish Cup)>{} match between "
                "{}<%s - Team Name 1(e.g.Falkirk)>{} and {}<%s - Team Name 2(e.g.Newcastle)>{} on {}<%s - "
                "Day(e.g.Saturday)>{}.",
                i, i, c, c, t1, t1, t2, t2, w, w, in.name, in.length, in.injury, comp.text, side.text, opponent.text,
                in.weekday);
  } else {
    result_text(in, result, side, opponent, score, sizeof score, text, sizeof text);
  }
  out.set_text(text);
  comp_text_add_links(&out, {&comp});
  link_person(out, in);
  comp_text_add_links(&out, {&side, &opponent});
  if (with_result && result.goals_for != -1) link_result(result, score, out);
  return 1;
}

int injury_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  INJURY in;
  if (!read_injury(item, reader, full, in)) return 0;
  if (!full) {
    headline(in, out);
  } else if (in.area == AREA_ILLNESS) {
    illness_text(in, out);
  } else if (!in.side) {
    training_text(in, out);
  } else {
    return match_text(item, in, out);
  }
  return 1;
}

}  // namespace

void news_register_injury_text() { news_set_text_builder(2000, injury_text); }
