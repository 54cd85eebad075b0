// Texts of the friendly news: proposals of friendly matches and their answers and cancellations,
// invitations to friendly tournaments and their answers and cancellations. Whether a proposal or
// an invitation can still be answered is the friendlies' to say (news_services).
#include <cstdint>

#include "code/database/db_world_records.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"

using namespace news_words;
using news_rule::byte_at;
using news_rule::date_at;

namespace {

constexpr int ACCEPTED = 3;
constexpr int REJECTED = 4;

const NEWS_SERVICES& s = news_services;

// The first paragraph and, when there is one, the second after a blank line.
void set_paragraphs(COMP_TEXT& out, const char* first, const char* second) {
  out.set_text(first);
  if (!second || !second[0]) return;
  out.append_text("\n\n");
  out.append_text(second);
}

// ---- 6: a friendly match proposed ----
void proposal_first_paragraph(CLUB* proposer, CLUB* receiving, const STADIUM* stadium, const DATE& date,
                              bool offered, char* text, size_t size) {
  TEXT_NAME t1 = club_text_name(proposer, false), t2 = club_text_name(receiving, false);
  DATE_TEXT day(date, DATE_WITH_WEEKDAY);
  if (stadium) {
    TEXT_NAME ground = stadium_text_name(stadium);
    lang_format(text, size,
                offered ? "{}<%s - Team 1 (e.g. Hearts)>{} have offered {}<%s - Team 2 (e.g. Falkirk)>{} a friendly "
                          "match at {}<%s - Stadium Name>{} on {}<%s - Date string>."
                        : "{}<%s - Team 1 (e.g. Hearts)>{} have challenged {}<%s - Team 2 (e.g. Falkirk)>{} to a "
                          "friendly match at {}<%s - Stadium Name>{} on {}<%s - Date string>.",
                t1.grammar, t1.grammar, t2.grammar, t2.grammar, ground.grammar, ground.grammar, PLAIN_GRAMMAR, t1.text,
                t2.text, ground.text, day.text);
  } else {
    lang_format(text, size,
                offered ? "{}<%s - Team 1 (e.g. Hearts)>{} have offered {}<%s - Team 2 (e.g. Falkirk)>{} a friendly "
                          "match on {}<%s - Date string>."
                        : "{}<%s - Team 1 (e.g. Hearts)>{} have challenged {}<%s - Team 2 (e.g. Falkirk)>{} to a "
                          "friendly match on {}<%s - Date string>.",
                t1.grammar, t1.grammar, t2.grammar, t2.grammar, PLAIN_GRAMMAR, t1.text, t2.text, day.text);
  }
}

int proposal_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* home = records.club(0);
  CLUB* away = records.club(1);
  CLUB* proposer = records.club(2);
  if (!records.valid()) return 0;
  TEXT_NAME h = club_text_name(home, false), a = club_text_name(away, false);
  if (!full) return set_names_text(out, "{}<%s - Team 1 (e.g. Hearts)>{} - {}<%s - Team 2 (e.g. Falkirk)>{} friendly proposal", {h, a});
  DATE date = date_at(item, 3, 4);
  // The home club offers a match at its ground; the away club challenges the home club to one.
  bool offered = proposer == home;
  CLUB* receiving = offered ? away : home;
  char first[TEXT_SIZE];
  proposal_first_paragraph(offered ? home : away, receiving, home->stadium, date, offered, first, sizeof first);
  char second[TEXT_SIZE] = "";
  int state = byte_at(item, 5);
  TEXT_NAME r = club_text_name(receiving, false);
  if (state == ACCEPTED) {
    format_names(second, sizeof second, "{}<%s - Team (e.g. Falkirk)>{} have accepted the proposal.", {r});
  } else if (state == REJECTED) {
    format_names(second, sizeof second, "{}<%s - Team (e.g. Falkirk)>{} have rejected the proposal.", {r});
  } else if (s.friendly_match_news_text) {
    FRIENDLY_MATCH* entry = s.friendly_next_in_list ? s.friendly_next_in_list(date, proposer) : nullptr;
    // Still open: nothing to add. Otherwise the friendlies wrote why it can no longer be answered.
    if (s.friendly_match_news_text(home, away, receiving, date, entry, second, STATUS_TEXT_SIZE)) second[0] = 0;
  }
  set_paragraphs(out, first, second);
  comp_text_add_links(&out, {&h, &a});
  return 1;
}

// ---- 7: a friendly proposal answered ----
int proposal_answer_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* first = records.club(0);
  CLUB* second = records.club(1);
  CLUB* proposer = records.club(2);
  if (!records.valid()) return 0;
  int state = byte_at(item, 5);
  // Only accepted and rejected proposals are told; another state has no words.
  if (state != ACCEPTED && state != REJECTED) return out.set_text("");
  CLUB* answering = first == proposer ? second : first;
  if (!full) {
    return set_names_text(out,
                          state == ACCEPTED ? "{}<%s - Team 1 (e.g. Hearts)>{} accepts friendly proposal"
                                            : "{}<%s - Team 1 (e.g. Hearts)>{} rejects friendly proposal",
                          {club_text_name(answering, false)});
  }
  TEXT_NAME t1 = club_text_name(answering, true), t2 = club_text_name(proposer, true);
  DATE_TEXT day(date_at(item, 3, 4), DATE_WITH_WEEKDAY);
  char text[TEXT_SIZE];
  lang_format(text,
              state == ACCEPTED ? "{}<%s - Team 1 (e.g. Hearts)>{} have accepted the offer from {}<%s - Team 2 (e.g. "
                                  "Falkirk)>{} for a friendly match on {}<%s - Date string>."
                                : "{}<%s - Team 1 (e.g. Hearts)>{} have rejected the offer from {}<%s - Team 2 (e.g. "
                                  "Falkirk)>{} for a friendly match on {}<%s - Date string>.",
              t1.grammar, t1.grammar, t2.grammar, t2.grammar, PLAIN_GRAMMAR, t1.text, t2.text, day.text);
  out.set_text(text);
  TEXT_NAME links[] = {club_text_name(first, true), club_text_name(second, true)};
  comp_text_add_links(&out, {&links[0], &links[1]});
  return 1;
}

// ---- 8: a friendly match cancelled ----
int friendly_cancelled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* first = records.club(0);
  CLUB* second = records.club(1);
  if (!records.valid()) return 0;
  TEXT_NAME a = club_text_name(first, false), b = club_text_name(second, false);
  if (!full) return set_names_text(out, "{}<%s - Team 1 (e.g. Hearts)>{} - {}<%s - Team 2 (e.g. Falkirk)>{} friendly cancelled", {a, b});
  DATE_TEXT day(date_at(item, 2, 3), DATE_WITH_WEEKDAY);
  char text[TEXT_SIZE];
  lang_format(text,
              "The friendly match between {}<%s - Club Name 1(e.g.Hearts)>{} and {}<%s - Club Name 2(e.g.Falkirk)>{} "
              "scheduled for the {}<%s - Date string(e.g.1st April 1998)> has been cancelled.",
              a.grammar, a.grammar, b.grammar, b.grammar, PLAIN_GRAMMAR, a.text, b.text, day.text);
  comp_text_set(&out, text, &a, &b);
  return 1;
}

// ---- 9, 10: friendly tournament invitations ----
FRIENDLY_TOURNAMENT* tournament_at(const NEWS_ITEM& item, int number_k, const DATE& date) {
  return s.friendly_tournament_entry ? s.friendly_tournament_entry(byte_at(item, number_k), date) : nullptr;
}

// The tournament's name, linked to the invitations of the invited club (the screen that lists
// its tournament invitations).
TEXT_NAME tournament_name(FRIENDLY_TOURNAMENT* entry, CLUB* invited) {
  const char* name = s.friendly_tournament_name ? s.friendly_tournament_name(entry) : nullptr;
  return linked_text(name, LINK_FRIENDLY_ENTRY, invited);
}

int invitation_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* inviting = records.club(0);
  CLUB* invited = records.club(1);
  if (!records.valid()) return 0;
  TEXT_NAME t1 = club_text_name(inviting, false), t2 = club_text_name(invited, false);
  if (!full) return set_names_text(out, "{}<%s - Team 1 (e.g. Hearts)>{} friendly competition invitation", {t1});
  DATE date = date_at(item, 5, 6);
  FRIENDLY_TOURNAMENT* entry = tournament_at(item, 2, date);
  TEXT_NAME name = entry ? tournament_name(entry, invited) : TEXT_NAME{};
  char first[TEXT_SIZE];
  if (entry) {
    DATE start = date;
    if (s.friendly_tournament_start) s.friendly_tournament_start(entry, &start);
    DATE_TEXT day(start, DATE_WITH_WEEKDAY);
    lang_format(first,
                "{}<%s - Team 1 (e.g. Hearts)>{} have invited {}<%s - Team 2 (e.g. Falkirk)>{} to the <%s - Competition "
                "Name> tournament starting on {}<%s - Date string>.",
                t1.grammar, t1.grammar, t2.grammar, t2.grammar, PLAIN_GRAMMAR, t1.text, t2.text, name.text, day.text);
  } else {
    DATE_TEXT day(date, DATE_WITH_WEEKDAY);
    lang_format(first,
                "{}<%s - Team 1 (e.g. Hearts)>{} have invited {}<%s - Team 2 (e.g. Falkirk)>{} to a friendly competition "
                "starting on {}<%s - Date string>.",
                t1.grammar, t1.grammar, t2.grammar, t2.grammar, PLAIN_GRAMMAR, t1.text, t2.text, day.text);
  }
  char second[TEXT_SIZE] = "";
  int state = byte_at(item, 3);
  if (state == ACCEPTED) {
    format_names(second, sizeof second, "{}<%s - Team (e.g. Falkirk)>{} have accepted the invitation.", {t2});
  } else if (state == REJECTED) {
    format_names(second, sizeof second, "{}<%s - Team (e.g. Falkirk)>{} have declined the invitation.", {t2});
  } else if (entry && s.friendly_tournament_news_text) {
    if (s.friendly_tournament_news_text(invited, entry, second, STATUS_TEXT_SIZE)) second[0] = 0;
  }
  // Without an entry an open invitation (state 2), like any other state, says no more.
  set_paragraphs(out, first, second);
  comp_text_add_links(&out, {&t1, &t2, &name});
  return 1;
}

int invitation_answer_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* inviting = records.club(0);
  CLUB* invited = records.club(1);
  if (!records.valid()) return 0;
  int state = byte_at(item, 4);
  if (state != ACCEPTED && state != REJECTED) return out.set_text("");
  bool accepted = state == ACCEPTED;
  if (!full) {
    return set_names_text(out,
                          accepted ? "{}<%s - Team 1 (e.g. Hearts)>{} accepts friendly competition proposal"
                                   : "{}<%s - Team 1 (e.g. Hearts)>{} rejects friendly competition proposal",
                          {club_text_name(invited, false)});
  }
  DATE date = date_at(item, 2, 3);
  FRIENDLY_TOURNAMENT* entry = tournament_at(item, 5, date);
  TEXT_NAME t1 = club_text_name(invited, true), t2 = club_text_name(inviting, true);
  TEXT_NAME name = entry ? tournament_name(entry, invited) : TEXT_NAME{};
  DATE_TEXT day(date, DATE_PLAIN);
  char text[TEXT_SIZE];
  if (entry) {
    lang_format(text,
                accepted ? "{}<%s - Team 1 (e.g. Hearts)>{} have accepted the invitation from {}<%s - Team 2 (e.g. "
                           "Falkirk)>{} to the <%s - Competition Name> friendly competition starting on the {}<%s - Date "
                           "string>."
                         : "{}<%s - Team 1 (e.g. Hearts)>{} have declined the invitation from {}<%s - Team 2 (e.g. "
                           "Falkirk)>{} to the <%s - Competition Name> friendly competition starting on the {}<%s - Date "
                           "string>.",
                t1.grammar, t1.grammar, t2.grammar, t2.grammar, PLAIN_GRAMMAR, t1.text, t2.text, name.text, day.text);
  } else {
    lang_format(text,
                accepted ? "{}<%s - Team 1 (e.g. Hearts)>{} have accepted the invitation from {}<%s - Team 2 (e.g. "
                           "Falkirk)>{} to a friendly competition starting on the {}<%s - Date string>."
                         : "{}<%s - Team 1 (e.g. Hearts)>{} have declined the invitation from {}<%s - Team 2 (e.g. "
                           "Falkirk)>{} to a friendly competition starting on the {}<%s - Date string>.",
                t1.grammar, t1.grammar, t2.grammar, t2.grammar, PLAIN_GRAMMAR, t1.text, t2.text, day.text);
  }
  return set_linked_text(out, text, {&t1, &t2, &name});
}

// ---- 11: a friendly tournament cancelled ----
int tournament_cancelled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  ITEM_RECORDS records(item);
  CLUB* organiser = records.club(0);
  if (!records.valid()) return 0;
  TEXT_NAME club = club_text_name(organiser, false);
  if (!full) return set_names_text(out, "{}<%s - Club Name(e.g.Falkirk)>{} friendly competition cancelled", {club});
  DATE_TEXT day(date_at(item, 1, 2), DATE_WITH_WEEKDAY);
  char text[TEXT_SIZE];
  lang_format(text,
              "The friendly competition organised by {}<%s - Club Name(e.g.Falkirk)>{} scheduled for {}<%s - Date "
              "string> has been cancelled.",
              club.grammar, club.grammar, PLAIN_GRAMMAR, club.text, day.text);
  comp_text_set(&out, text, &club);
  return 1;
}

}  // namespace

void news_register_friendly_texts() {
  news_set_text_builder(6, proposal_text);
  news_set_text_builder(7, proposal_answer_text);
  news_set_text_builder(8, friendly_cancelled_text);
  news_set_text_builder(9, invitation_text);
  news_set_text_builder(10, invitation_answer_text);
  news_set_text_builder(11, tournament_cancelled_text);
}
