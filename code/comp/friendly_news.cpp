// The friendlies' news: the items they post (6-11), the status lines of an open proposal or
// invitation, and the entries the news and the fixture calendar ask of the friendlies.
#include <cstdio>

#include "code/comp/comp_text_names.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/comp/friendly.h"
#include "code/comp/friendly_internal.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/screens/club/friendly_screens.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr int STATUS_MINIMUM = 100;
constexpr int OPEN_DAYS = 2;

void post(NEWS_ITEM& item, CLUB* to) {
  if (news_store && to) news_store->post_to_club(&item, to);
}

int32_t id_of(const CLUB* club) { return club ? club->id : -1; }

// A status line naming the club.
void club_line(const char* key, CLUB* club, char* text, int length) {
  TEXT_NAME name = club_text_name(club, false);
  lang_format(text, static_cast<size_t>(length), key, name.grammar, name.grammar, name.text);
}

void plain_line(const char* key, char* text, int length) { lang_format(text, static_cast<size_t>(length), key); }

}  // namespace

namespace friendly_detail {

bool gets_news(const CLUB* club) { return club && NEWS::club_gets_news(club); }

void post_match_news(int type, CLUB* to, const FRIENDLY_MATCH& match) {
  NEWS_ITEM item(type);
  item.set_parameter(0, id_of(match.home));
  item.set_parameter(1, id_of(match.away));
  item.set_parameter(2, id_of(match.asker));
  item.set_parameter(3, match.date.day);
  item.set_parameter(4, match.date.year);
  item.set_parameter(5, match.state);
  post(item, to);
}

void post_cancelled_news(CLUB* to, const FIXTURE& fixture) {
  NEWS_ITEM item(8);
  item.set_parameter(0, fixture.home_id);
  item.set_parameter(1, fixture.away_id);
  item.set_parameter(2, fixture.day);
  item.set_parameter(3, fixture.year);
  post(item, to);
}

void post_invitation_news(const FRIENDLY_TOURNAMENT& t, CLUB* invited) {
  NEWS_ITEM item(9);
  item.set_parameter(0, id_of(t.host));
  item.set_parameter(1, id_of(invited));
  item.set_parameter(2, t.index);
  item.set_parameter(3, PLACE_ASKED);
  item.set_parameter(5, t.start.day);
  item.set_parameter(6, t.start.year);
  post(item, invited);
}

void post_answer_news(const FRIENDLY_TOURNAMENT& t, CLUB* invited, int answer) {
  NEWS_ITEM item(10);
  item.set_parameter(0, id_of(t.host));
  item.set_parameter(1, id_of(invited));
  item.set_parameter(2, t.start.day);
  item.set_parameter(3, t.start.year);
  item.set_parameter(4, answer);
  item.set_parameter(5, t.index);
  post(item, t.host);
}

void post_tournament_cancelled_news(CLUB* to, const FRIENDLY_TOURNAMENT& t) {
  NEWS_ITEM item(11);
  item.set_parameter(0, id_of(t.host));
  item.set_parameter(1, t.start.day);
  item.set_parameter(2, t.start.year);
  post(item, to);
}

}  // namespace friendly_detail

int FRIENDLY::match_news_text(CLUB* home, CLUB* away, CLUB* invited, const DATE& date, FRIENDLY_MATCH* match,
                              char* text, int length) {
  if (text && length < STATUS_MINIMUM) {
    ERROR_REPORT();
    return 1;
  }
  if (match) {
    if (match->date.days_since(current_date) < OPEN_DAYS) {
      if (text) plain_line("This match has been cancelled.", text, length);
      return 0;
    }
    if (is_club_free(match->date, invited, FRIENDLY_COMPUTER)) return 1;
    if (text) club_line("{}<%s - Club Name(e.g. Falkirk)>{} are unavailable for this match.", invited, text, length);
    return 0;
  }
  bool arranged = false;
  if (fixture_calendar && home) {
    BYTE_LIST list;
    fixture_calendar->collect_fixtures(date, date, home->id, &list, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
    if (list.head) {
      const FIXTURE& f = *reinterpret_cast<const FIXTURE*>(list.head->data);
      arranged = f.home == home && f.away == away;
    }
  }
  if (text) plain_line(arranged ? "This match has been arranged." : "This match has been cancelled.", text, length);
  return 0;
}

int FRIENDLY::tournament_news_text(CLUB* invited, FRIENDLY_TOURNAMENT* t, char* text, int length) {
  if (text && length < STATUS_MINIMUM) {
    ERROR_REPORT();
    return 1;
  }
  if (t && t->host && t->start.days_since(current_date) >= OPEN_DAYS) {
    if (is_club_free(t->start, invited, t->type)) return 1;
    if (text) club_line("{}<%s - Club Name(e.g. Falkirk)>{} are unavailable for this competition.", invited, text, length);
    return 0;
  }
  if (text) plain_line("This competition has been cancelled", text, length);
  return 0;
}

// ---- The entries of the news and the calendar ----

namespace {

FRIENDLY* self() { return friendly_comps; }

int answer_tournament(FRIENDLY_TOURNAMENT* t, CLUB* club) {
  if (!self() || !t) return -1;
  int place = -1;
  for (int p = 1; p < FRIENDLY_PLACES; ++p)
    if (t->clubs[p] == club) place = p;
  if (place < 0) return -1;
  t->answers[place] = PLACE_INVITED;
  self()->create_tournament(t, 0, club);
  return t->clubs[place] == club && t->answers[place] == PLACE_ACCEPTED ? 3 : 4;
}

}  // namespace

void friendly_fill_services() {
  NEWS_SERVICES& s = news_services;
  s.friendly_next_in_list = [](const DATE& date, CLUB* club) { return self() ? self()->next_in_list(&date, club) : nullptr; };
  s.friendly_match_news_text = [](CLUB* home, CLUB* away, CLUB* invited, const DATE& date, FRIENDLY_MATCH* entry,
                                  char* text, int size) {
    return self() ? self()->match_news_text(home, away, invited, date, entry, text, size) : 0;
  };
  s.friendly_decide_invitation = [](FRIENDLY_MATCH* entry) {
    if (!self() || !entry) return;
    entry->state = FRIENDLY_PROPOSED;
    self()->decide_invitation(entry, 1);
  };
  s.friendly_tournament_entry = [](int number, const DATE& date) {
    return self() ? self()->tournament_entry(number, &date) : nullptr;
  };
  s.friendly_tournament_name = [](const FRIENDLY_TOURNAMENT* t) { return t ? t->name : ""; };
  s.friendly_tournament_start = [](const FRIENDLY_TOURNAMENT* t, DATE* start) {
    if (!t || !start) return false;
    *start = t->start;
    return true;
  };
  s.friendly_tournament_news_text = [](CLUB* club, FRIENDLY_TOURNAMENT* t, char* text, int size) {
    return self() ? self()->tournament_news_text(club, t, text, size) : 0;
  };
  s.friendly_answer_tournament = answer_tournament;
  // Respond on an invitation opens the club screens' answer dialogs.
  s.friendly_invitation_action = club_screens_open_friendly_invitation;
  s.tournament_invitation_action = club_screens_open_tournament_invitation;
  fixture_services.friendly_fixture_cancelled = [](const FIXTURE& fixture, CLUB* cancelling) {
    if (self()) self()->fixture_cancelled(fixture, cancelling);
  };
}

void friendly_clear_services() {
  NEWS_SERVICES& s = news_services;
  s.friendly_next_in_list = nullptr;
  s.friendly_match_news_text = nullptr;
  s.friendly_decide_invitation = nullptr;
  s.friendly_tournament_entry = nullptr;
  s.friendly_tournament_name = nullptr;
  s.friendly_tournament_start = nullptr;
  s.friendly_tournament_news_text = nullptr;
  s.friendly_answer_tournament = nullptr;
  s.friendly_invitation_action = nullptr;
  s.tournament_invitation_action = nullptr;
  fixture_services.friendly_fixture_cancelled = nullptr;
}
