// The ban news: 2002 posted whenever a ban is imposed (to the player's club for short bans, to
// every manager for a famous player's long ban, else to the clubs concerned), and the texts of
// 2002 and 2003 written from the item alone: the ban, its scope and reason, the match, the score
// and, once appealed, the appeal.
#include <cstdio>
#include <cstring>
#include <string>

#include "code/comp/comp_names.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/record_utils.h"
#include "code/fitness/discipline_manager.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"

using namespace news_event;
using news_words::DATE_TEXT;

namespace {
constexpr int32_t BAN_NEWS = 2002;
constexpr int32_t FURTHER_BAN_NEWS = 2003;
constexpr int32_t LINK_BANNED_PLAYER = 2009;
constexpr int NEWS_CLUB_FLAGS = 218;
constexpr int MOST_NEWS_CLUBS = 30;
constexpr int SHORT_BAN_DAYS = 50;
constexpr int16_t FAMOUS = 8000;
constexpr int SCOPE_SIZE = 70;
constexpr int SCOPE_FORM = 4;
constexpr int PART_SIZE = 600;
constexpr int16_t NO_TABLE_STAGES[] = {160, 1048, 1049};

// The parameters.
enum : int {
  P_APPEALED = 0, P_OFFICIAL, P_MATCHES, P_DAYS, P_START_DAY, P_START_YEAR, P_BODIES,
  P_REASON = 10, P_COUNT, P_GLOBAL, P_NOT_APPEALABLE, P_FURTHER, P_POSTED_DAY, P_POSTED_YEAR,
  P_PLAYER = 17, P_HAS_FIXTURE = 23, P_FIXTURE = 24,
};

struct PART {
  char text[PART_SIZE] = "";
};

// What a text needs of an item, read once.
struct BAN_ITEM {
  int matches, days, reason, count;
  bool further, global, appealed, has_fixture;
  bool starts_later;
  DATE start;
  uint8_t bodies[BODY_SLOTS];
  STAFF_REF player;
  RESULT_REF match;
};

BAN_ITEM read_item(const NEWS_ITEM& item) {
  BAN_ITEM b{};
  b.matches = item.parameters[P_MATCHES];
  b.days = item.parameters[P_DAYS];
  b.reason = item.parameters[P_REASON];
  b.count = item.parameters[P_COUNT];
  b.further = item.parameters[P_FURTHER] != 0;
  b.global = item.parameters[P_GLOBAL] != 0;
  b.appealed = item.parameters[P_APPEALED] != 0;
  b.has_fixture = item.parameters[P_HAS_FIXTURE] != 0;
  b.starts_later = item.parameters[P_START_YEAR] != 0;
  if (b.starts_later)
    b.start = DATE::from_day_of_year(static_cast<int16_t>(item.parameters[P_START_DAY]), item.parameters[P_START_YEAR]);
  for (int k = 0; k < BODY_SLOTS; ++k) {
    const int32_t body = item.parameters[P_BODIES + k];
    b.bodies[k] = body >= 0 && body < RULING_BODY_COUNT ? static_cast<uint8_t>(body) : NO_BODY;
  }
  uint8_t cursor = P_PLAYER;
  record_unpack_staff_ref(&item, &cursor, &b.player);
  cursor = P_FIXTURE;
  if (b.has_fixture) record_unpack_result(&item, &cursor, &b.match);
  return b;
}

bool time_ban(const BAN_ITEM& b) { return b.matches == TIME_BAN; }

// ---- the headline ----

void headline(char* out, const BAN_ITEM& b, const char* player) {
  PART length;
  if (time_ban(b)) {
    char period[60] = "";
    time_length_text(b.days, period, sizeof period, 0);
    lang_format(length.text, sizeof length.text, " banned for <%s - length(e.g.2 weeks)>", period);
  } else if (b.matches == 1) {
    lang_format(length.text, sizeof length.text, " banned for one match");
  } else {
    lang_format(length.text, sizeof length.text, " banned for <%d - number(e.g.3)> matches", b.matches);
  }
  join(out, {as_is(player), as_is(length.text)});
}

// ---- the body ----

struct SCOPE_WORD {
  char text[SCOPE_SIZE] = "";
  int grammar = news_words::PLAIN_GRAMMAR;
};

SCOPE_WORD scope_of(const BAN_ITEM& b) {
  SCOPE_WORD s;
  if (discipline_manager) s.grammar = discipline_manager->scope_text(b.bodies, s.text, sizeof s.text, b.global, SCOPE_FORM);
  return s;
}

// The lead of a ban sentence: "has been banned for one ... match after" and its kin.
void lead(PART& out, const BAN_ITEM& b, const SCOPE_WORD& s, bool allow_start) {
  const int g = s.grammar;
  const size_t n = sizeof out.text;
  const DATE_TEXT start(b.start, news_words::DATE_PLAIN);
  const bool later = allow_start && b.starts_later && !b.further;
  if (time_ban(b)) {
    if (b.further)
      lang_format(out.text, n, "has been banned from {}<%s - Scope(e.g.European)>{} matches for a further <%d - Number(e.g.30)> days after",
                  g, g, s.text, b.days);
    else if (later)
      lang_format(out.text, n, "has been banned from {}<%s - Scope(e.g.European)>{} matches for <%d - Number(e.g.30)> days starting on the <%s - Date(e.g.12th March)>, after",
                  g, g, s.text, b.days, start.text);
    else
      lang_format(out.text, n, "has been banned from {}<%s - Scope(e.g.European)>{} matches for <%d - Number(e.g.30)> days after", g, g,
                  s.text, b.days);
  } else if (b.matches == 1) {
    if (b.further)
      lang_format(out.text, n, "has been banned for a further {}<%s - Scope(e.g.European)>{} match after", g, g, s.text);
    else if (later)
      lang_format(out.text, n, "has been banned for one {}<%s - Scope(e.g.European)>{} match starting on the <%s - Date(e.g.12th March)>, after",
                  g, g, s.text, start.text);
    else
      lang_format(out.text, n, "has been banned for one {}<%s - Scope(e.g.European)>{} match after", g, g, s.text);
  } else {
    if (b.further)
      lang_format(out.text, n, "has been banned for a further <%d - Number(e.g.3)> {}<%s - Scope(e.g.European)>{} matches after", g, g,
                  b.matches, s.text);
    else if (later)
      lang_format(out.text, n, "has been banned for <%d - Number(e.g.3)> {}<%s - Scope(e.g.European)>{} matches starting on the <%s - Date(e.g.12th March)>, after",
                  g, g, b.matches, s.text, start.text);
    else
      lang_format(out.text, n, "has been banned for <%d - Number(e.g.3)> {}<%s - Scope(e.g.European)>{} matches after", g, g, b.matches,
                  s.text);
  }
}

// The match's sides, competition and score (the higher score first).
struct MATCH_WORDS {
  TEXT_NAME side, opponent, comp;
  char score[16] = "";
};

MATCH_WORDS match_words(const RESULT_REF& m) {
  MATCH_WORDS w;
  w.side = club_text_name(comp_text_club(m.club_id), true);
  w.opponent = club_text_name(comp_text_club(m.opponent_id), true);
  w.comp = news_words::fixture_text_name(comp_text_comp(m.comp_id), m.stage_code, m.round_code, COMP_NAME_LONG, true);
  const int a = m.goals_for, c = m.goals_against;
  std::snprintf(w.score, sizeof w.score, "%d-%d", a > c ? a : c, a > c ? c : a);
  return w;
}

// Form A names the competition and both sides; form B the side's result. Form A unless the
// competition is a club's division, or a tableless one of the named stages or with a round.
bool form_a(const RESULT_REF& m) {
  if (comp_is_club_division(m.comp_id)) return false;
  const CLUB_COMP* comp = comp_text_comp(m.comp_id);
  if (comp && comp_is_tableless(comp)) {
    for (int16_t stage : NO_TABLE_STAGES)
      if (m.stage_code == stage) return false;
    if (m.round_code != 0) return false;
  }
  return true;
}

void match_form(PART& out, const MATCH_WORDS& w, const RESULT_REF& m, bool a) {
  const size_t n = sizeof out.text;
  const int s = w.side.grammar, o = w.opponent.grammar, c = w.comp.grammar;
  if (a) {
    lang_format(out.text, n, "the {}<%s - Competition(e.g.Reserve)>{} match between {}<%s - Club Name>{} and {}<%s - Club Name>{}", c, c,
                s, s, o, o, w.comp.text, w.side.text, w.opponent.text);
    return;
  }
  const char* words = m.goals_for > m.goals_against
                          ? "{}<%s - Club Name>{s} <%s - score line eg 2-1> win over {}<%s - Club Name>{}"
                      : m.goals_for < m.goals_against
                          ? "{}<%s - Club Name>{s} <%s - score line eg 2-1> defeat by {}<%s - Club Name>{}"
                          : "{}<%s - Club Name>{s} <%s - score line eg 1-1> draw with {}<%s - Club Name>{}";
  lang_format(out.text, n, words, s, s, o, o, w.side.text, w.score, w.opponent.text);
}

// The reason phrase; false for reasons with no ban sentence.
bool reason_phrase(PART& out, const BAN_ITEM& b, const MATCH_WORDS* w, bool time, bool allow_form_a) {
  const size_t n = sizeof out.text;
  const char* before_match = nullptr;
  const char* without_match = nullptr;
  switch (b.reason) {
    case BAN_POINTS: lang_format(out.text, n, "collecting <%d - number(e.g.21)> points.", b.count); return true;
    case BAN_SUCCESSIVE_YELLOWS:
      lang_format(out.text, n, "collecting <%d - number(e.g.21)> yellow cards in successive matches.", b.count);
      return true;
    case BAN_YELLOW_CARDS:
      if (b.count != 1) {
        lang_format(out.text, n, "collecting <%d - number(e.g.21)> yellow cards.", b.count);
        return true;
      }
      before_match = "collecting a yellow card in";
      without_match = "collecting a yellow card.";
      break;
    case BAN_RED_CARD:
      before_match = time ? "collecting a red card in" : "being sent off in";
      without_match = time ? "collecting a red card." : "being sent off.";
      break;
    case BAN_MISCONDUCT:
      before_match = "his misconduct in";
      without_match = "his misconduct.";
      break;
    default: return false;
  }
  // A ban the bodies impose away from a match names none.
  if (!w) {
    lang_format(out.text, n, without_match);
    return true;
  }
  PART match;
  match_form(match, *w, b.match, allow_form_a && !time && form_a(b.match));
  join(out.text, {tr(before_match), as_is(" "), as_is(match.text), as_is(".")});
  return true;
}

void score_paragraph(PART& out, const MATCH_WORDS& w, const RESULT_REF& m) {
  const int d = m.goals_for - m.goals_against, t = m.goals_for + m.goals_against;
  const int g = w.side.grammar;
  const size_t n = sizeof out.text;
  const char* side = w.side.text;
  if (d >= 6) lang_format(out.text, n, "{}<%s - Club Name>{} ran riot with a <%s - score line eg 7-0> victory.", g, g, side, w.score);
  else if (d >= 4) lang_format(out.text, n, "{}<%s - Club Name>{} ran out easy <%s - score line eg 4-0> winners.", g, g, side, w.score);
  else if (d >= 1 && t < 6) lang_format(out.text, n, "{}<%s - Club Name>{} won the match <%s - score line eg 1-0>.", g, g, side, w.score);
  else if (d >= 1) lang_format(out.text, n, "{}<%s - Club Name>{} won a thrilling game <%s - score line eg 5-4>.", g, g, side, w.score);
  else if (d == 0 && t == 0) lang_format(out.text, n, "The match ended in a <%s - score line eg 0-0> stalemate.", w.score);
  else if (d == 0 && t < 6) lang_format(out.text, n, "The match ended in a <%s - score line eg 1-1> draw.", w.score);
  else if (d == 0) lang_format(out.text, n, "The match ended in a thrilling <%s - score line eg 3-3> draw.", w.score);
  else if (d >= -3 && t < 6) lang_format(out.text, n, "{}<%s - Club Name>{} were beaten <%s - score line eg 1-0>.", g, g, side, w.score);
  else if (d >= -3) lang_format(out.text, n, "{}<%s - Club Name>{} were beaten <%s - score line eg 4-3> in a cracking match.", g, g, side, w.score);
  else if (d >= -5) lang_format(out.text, n, "{}<%s - Club Name>{} were easily beaten <%s - score line eg 4-0>.", g, g, side, w.score);
  else
    lang_format(out.text, n, "{}<%s - Club Name>{} found themselves on the wrong end of a humiliating <%s - score line eg 7-0> defeat.",
                g, g, side, w.score);
}

// An assault on a referee (a global world-body ban): the days and the match.
void assault_sentence(PART& out, const BAN_ITEM& b, const MATCH_WORDS* w) {
  const size_t n = sizeof out.text;
  if (!w) {
    lang_format(out.text, n, "has been banned for <%d - Number(e.g.90)> days after his assault on a referee.", b.days);
  } else if (form_a(b.match)) {
    const int c = w->comp.grammar, s = w->side.grammar, o = w->opponent.grammar;
    lang_format(out.text, n,
                "has been banned for <%d - Number(e.g.90)> days after his assault on a referee in the {}<%s - Competition(e.g.Reserve)>{} match between {}<%s - Club Name>{} and {}<%s - Club Name>{}.",
                c, c, s, s, o, o, b.days, w->comp.text, w->side.text, w->opponent.text);
  } else {
    const int s = w->side.grammar, o = w->opponent.grammar;
    lang_format(out.text, n,
                "has been banned for <%d - Number(e.g.90)> days after his assault on a referee in the match between {}<%s - Club Name>{} and {}<%s - Club Name>{}.",
                s, s, o, o, b.days, w->side.text, w->opponent.text);
  }
}

// 2002's body; the score paragraph follows a sentence that names the match in form A.
void ban_body(char* out, const BAN_ITEM& b, const char* player, const MATCH_WORDS* w) {
  PART sentence, score;
  const bool with_result = w && b.match.goals_for >= 0;
  if (b.bodies[WORLD_SLOT] == WORLD_BODY && b.global) {
    assault_sentence(sentence, b, w);
    if (with_result) score_paragraph(score, *w, b.match);
    join(out, {as_is(player), as_is(" "), as_is(sentence.text), as_is(score.text[0] ? "\n\n" : ""), as_is(score.text)});
    return;
  }
  PART lead_words, reason;
  lead(lead_words, b, scope_of(b), true);
  if (!reason_phrase(reason, b, w, time_ban(b), true)) {
    char words[60] = "";
    BAN_RECORD ban;
    ban.reason = static_cast<uint8_t>(b.reason);
    ban.count = static_cast<int16_t>(b.count);
    DISCIPLINE_MANAGER::ban_reason_text(ban, words, sizeof words);
    std::snprintf(reason.text, sizeof reason.text, "%s.", words);
  }
  const bool named_in_a = w && !time_ban(b) && form_a(b.match) &&
                          (b.reason == BAN_RED_CARD || b.reason == BAN_MISCONDUCT || (b.reason == BAN_YELLOW_CARDS && b.count == 1));
  if (named_in_a && with_result) score_paragraph(score, *w, b.match);
  const char* appeal =
      "You have appealed against this decision, the Football Association have indicated that they will announce their decision on this matter in the near future.";
  join(out, {as_is(player), as_is(" "), as_is(lead_words.text), as_is(" "), as_is(reason.text),
             as_is(score.text[0] ? "\n\n" : ""), as_is(score.text), as_is(b.appealed ? "\n\n" : ""),
             b.appealed ? tr(appeal) : as_is("")});
}

// 2003's body: a ban added to one he has.
void further_body(char* out, const BAN_ITEM& b, const char* player, const MATCH_WORDS* w) {
  const SCOPE_WORD s = scope_of(b);
  const int g = s.grammar;
  PART words, reason;
  if (time_ban(b)) lang_format(words.text, sizeof words.text, "has been given a further ban in {}<%s - Scope(e.g.European)>{} matches after", g, g, s.text);
  else if (b.matches == 1)
    lang_format(words.text, sizeof words.text, "has been given a further ban of one {}<%s - Scope(e.g.European)>{} match after", g, g, s.text);
  else
    lang_format(words.text, sizeof words.text, "has been given a further ban of <%d - Number(e.g.3)> {}<%s - Scope(e.g.European)>{} matches after", g,
                g, b.matches, s.text);
  reason_phrase(reason, b, w, time_ban(b), false);
  join(out, {as_is(player), as_is(" "), as_is(words.text), as_is(" "), as_is(reason.text)});
}

int ban_text(const NEWS_ITEM& item, int full, COMP_TEXT& out, bool further_item) {
  const BAN_ITEM b = read_item(item);
  NEWS_ITEM names(item.type_id, 0);  // the player's names as a person block
  names.parameters[0] = b.player.staff_id;
  names.parameters[1] = b.player.first_name_id;
  names.parameters[2] = b.player.second_name_id;
  names.parameters[3] = b.player.common_name_id;
  const PERSON_TEXT player = person_text(names, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  if (!full) {
    headline(text, b, player.text);
    set_text(out, text, {}, {&player}, LINK_BANNED_PLAYER);
    return 1;
  }
  MATCH_WORDS words;
  if (b.has_fixture) words = match_words(b.match);
  const MATCH_WORDS* w = b.has_fixture ? &words : nullptr;
  if (further_item && !b.global) further_body(text, b, player.text, w);
  else ban_body(text, b, player.text, w);
  out.set_text(text);
  link_person(out, player, LINK_BANNED_PLAYER);
  if (!w) return 1;
  comp_text_add_links(&out, {&words.side, &words.opponent});
  const RESULT_REF& m = b.match;
  if (news_services.match_is_fixture && news_services.match_is_fixture(m.match_number, m.club_id, m.opponent_id, m.date))
    out.add_link(words.score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(m.match_number)));
  return 1;
}

int ban_after_match_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) { return ban_text(item, full, out, false); }
int ban_appeal_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) { return ban_text(item, full, out, true); }

// The side of the fixture the player played for: his national side in an international, else his
// club; null when neither is in it.
CLUB* side_in(const STAFF& p, const FIXTURE& f) {
  CLUB* side = f.home && club_is_national_side(f.home) ? p.national_side : p.club;
  return side && (side == f.home || side == f.away) ? side : nullptr;
}
}  // namespace

void discipline_post_ban_news(STAFF* p, const BAN_RECORD& ban, const FIXTURE* fixture) {
  if (!p || !news_store) return;
  CLUB* clubs[MOST_NEWS_CLUBS] = {};
  const int club_count = news_services.news_clubs ? news_services.news_clubs(p, NEWS_CLUB_FLAGS, clubs, MOST_NEWS_CLUBS) : 0;
  NEWS_ITEM item(BAN_NEWS, 0);
  item.parameters[P_OFFICIAL] = fixture ? fixture->referee : -1;
  item.parameters[P_MATCHES] = ban.matches;
  item.parameters[P_DAYS] = ban.days;
  if (current_date < ban.start) {
    item.parameters[P_START_DAY] = ban.start.day;
    item.parameters[P_START_YEAR] = ban.start.year;
  }
  for (int k = 0; k < BODY_SLOTS; ++k) item.parameters[P_BODIES + k] = ban.bodies[k];
  item.parameters[P_REASON] = ban.reason;
  item.parameters[P_COUNT] = ban.count;
  item.parameters[P_GLOBAL] = (ban.flags & BAN_GLOBAL) ? 1 : 0;
  item.parameters[P_NOT_APPEALABLE] = (ban.flags & BAN_NOT_APPEALABLE) ? 1 : 0;
  item.parameters[P_FURTHER] = (ban.flags & BAN_FURTHER) ? 1 : 0;
  item.parameters[P_POSTED_DAY] = current_date.day;
  item.parameters[P_POSTED_YEAR] = current_date.year;
  STAFF_REF ref;
  record_fill_staff_ref(p, &ref);
  uint8_t cursor = P_PLAYER;
  record_pack_staff_ref(&ref, &item, &cursor);
  if (fixture) {
    CLUB* side = side_in(*p, *fixture);
    if (!side) return;  // a fixture without the player's side announces nothing
    item.parameters[P_HAS_FIXTURE] = 1;
    RESULT_REF result;
    record_fill_result(fixture, side, &result);
    cursor = P_FIXTURE;
    record_pack_result(&result, &item, &cursor);
  }
  if (ban.days <= SHORT_BAN_DAYS) {
    if (p->club && NEWS::club_gets_news(p->club)) post_to_club(item, p->club);
    return;
  }
  if (p->player && p->player->world_reputation > FAMOUS) {
    news_store->post_to_all(&item);
    return;
  }
  for (int i = 0; i < club_count; ++i) post_to_club(item, clubs[i]);
}

void discipline_register_ban_texts() {
  news_set_text_builder(BAN_NEWS, ban_after_match_text);
  news_set_text_builder(FURTHER_BAN_NEWS, ban_appeal_text);
}
