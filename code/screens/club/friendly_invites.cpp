// The club screen's invitation action: while the manager is arranging a friendly, another club's
// screen offers "Invite Club"; confirmed, the club is put in the friendly, which is proposed to it.
#include <cstdio>

#include "code/comp/friendly.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/parts.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t NOTICE_DAYS = 7;

CLUB* arranging_side() {
  const STAFF* manager = club_screen_manager();
  return manager ? manager->club : nullptr;
}

// The manager's side when it may invite this club: a side of the same kind that he does not run.
CLUB* inviting_side(const CLUB* club) {
  CLUB* own = arranging_side();
  if (!friendly_comps || !own || !club || club == own || club_screen_runs(club)) return nullptr;
  return club_is_national_side(own) == club_is_national_side(club) ? own : nullptr;
}

// The friendly the manager is choosing an opponent for, when this club may be invited to it.
FRIENDLY_MATCH* invitable_entry(const CLUB* club) {
  CLUB* own = inviting_side(club);
  return own ? friendly_comps->current_entry(own) : nullptr;
}

// The tour the manager is choosing clubs for, when this club of the toured nation may play it.
FRIENDLY_TOUR* invitable_tour(const CLUB* club) {
  CLUB* own = inviting_side(club);
  FRIENDLY_TOUR* tour = own ? friendly_comps->current_list_entry(own) : nullptr;
  return tour && club->nation == tour->nation ? tour : nullptr;
}

// The tour's first day still without an opponent, or null.
FRIENDLY_MATCH* open_tour_day(FRIENDLY_TOUR* tour) {
  for (int i = 0; tour && i < tour->count; ++i)
    if (!tour->slots[i].home) return &tour->slots[i];
  return nullptr;
}

// The tournament the manager's club is inviting for, when this club (of the host's kind) may be
// invited or uninvited.
FRIENDLY_TOURNAMENT* invitable_tournament(const CLUB* club) {
  CLUB* own = inviting_side(club);
  return own ? friendly_comps->current_tournament_entry(own) : nullptr;
}

bool club_free_on(CLUB* club, const DATE& date, bool at_home) {
  return friendly_comps->is_club_free(date, club, FRIENDLY_COMPUTER) &&
         friendly_comps->check_date(club, date, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, at_home ? 1 : 0) ==
             DATE_USABLE;
}

void unavailable(CLUB* club, const char* date) {
  char title[60], subtitle[60], text[300];
  lang_format(title, "Invite For Friendly");
  lang_format(subtitle, "Unavailable<%s - COMMENT - unavailable for friendly>", "");
  lang_format(text, "{}<%s - club>{} are unavailable for a friendly match on {}<%s - date>.", club->short_name_gender,
              club->short_name_gender, 0, club->short_name, date);
  club_screen_message(title, subtitle, text);
}

void ask(CLUB* club, const char* title_template, const char* text_template, const char* date, int32_t question) {
  char title[60], subtitle[60], text[300];
  lang_format(text, text_template, club->short_name_gender, club->short_name_gender, 0, club->short_name, date);
  game_hooks.file_screens_open_message(lang_format(title, title_template), lang_format(subtitle, "Please Confirm"), text, 1,
                                       club_screen_back(), club_screen_fore(), question);
}

int32_t offer(CLUB* club, FRIENDLY_MATCH* m) {
  char date[80];
  if (m->date.year < 2001) m->date = current_date.add_days(NOTICE_DAYS);
  m->date.format_long_with_weekday(date, sizeof date, 255);
  if (!club_free_on(club, m->date, !m->home)) {
    unavailable(club, date);
  } else if (m->home) {
    ask(club, "Invite For Friendly", "Invite {}<%s - club>{} for a friendly match on {}<%s - date> ?", date,
        CLUB_QUESTION_INVITE_FRIENDLY);
  } else {
    ask(club, "Offer Friendly", "Challenge {}<%s - club>{} to a friendly match on {}<%s - date> ?", date,
        CLUB_QUESTION_INVITE_FRIENDLY);
  }
  return screen_redraw;
}

int32_t offer_tour_day(CLUB* club, FRIENDLY_TOUR* tour) {
  FRIENDLY_MATCH* day = open_tour_day(tour);
  if (!day) return 0;
  char date[80];
  day->date.format_long_with_weekday(date, sizeof date, 255);
  if (club_free_on(club, day->date, true))
    ask(club, "Invite For Friendly", "Invite {}<%s - club>{} for a friendly match on {}<%s - date> ?", date,
        CLUB_QUESTION_INVITE_TOUR);
  else unavailable(club, date);
  return screen_redraw;
}

// The club joins the tour's first open day, and every day that has its club is proposed.
void join_tour(CLUB* club, FRIENDLY_TOUR* tour) {
  friendly_comps->add_tour_opponent(tour, club);
  for (int i = 0; i < tour->count; ++i) {
    FRIENDLY_MATCH& day = tour->slots[i];
    if (!day.home || day.state != FRIENDLY_PROPOSED) continue;
    day.state = FRIENDLY_ASKED;
    if (FRIENDLY_MATCH* m = friendly_comps->add_entry(tour->club, day.date, day.home, false)) friendly_comps->propose(m);
  }
  tour->choosing = 0;
}

int32_t offer_tournament(CLUB* club, FRIENDLY_TOURNAMENT* t, bool invite) {
  char title[60], subtitle[60], date[80], text[400];
  t->start.format_long_with_weekday(date, sizeof date, 255);
  const int g = club->short_name_gender;
  // The name is the host's typed text: only ever an argument.
  if (!invite) {
    lang_format(text, "Withdraw {}<%s - club>{s} invitation to the <%s - competition> tournament starting on {}<%s - date> ?",
                g, g, 0, club->short_name, t->name, date);
    game_hooks.file_screens_open_message(lang_format(title, "Uninvite To Tournament"), lang_format(subtitle, "Please Confirm"),
                                         text, 1, club_screen_back(), club_screen_fore(), CLUB_QUESTION_UNINVITE_TOURNAMENT);
  } else if (friendly_comps->is_club_free(t->start, club, t->type)) {
    lang_format(text, "Invite {}<%s - club>{} to the <%s - competition> tournament starting on {}<%s - date> ?", g, g, 0,
                club->short_name, t->name, date);
    game_hooks.file_screens_open_message(lang_format(title, "Invite To Tournament"), lang_format(subtitle, "Please Confirm"),
                                         text, 1, club_screen_back(), club_screen_fore(), CLUB_QUESTION_INVITE_TOURNAMENT);
  } else {
    lang_format(text, "{}<%s - club>{} are unavailable for the <%s - competition> tournament starting on {}<%s - date>.", g, g,
                0, club->short_name, t->name, date);
    club_screen_message(lang_format(title, "Invite To Tournament"),
                        lang_format(subtitle, "Unavailable<%s - COMMENT - unavailable for friendly>", ""), text);
  }
  return screen_redraw;
}

// The invitation changed: the host's invitations follow, and the Fixtures page shows them again
// when they were being followed from there.
int32_t answer_tournament(CLUB* club, FRIENDLY_TOURNAMENT* t, bool invite) {
  friendly_comps->invite_club(t->host, club, invite);
  t->choosing = 0;
  if (t->reserved) {
    sm().dialog_purpose = CLUB_QUESTION_INVITATIONS;
    sm().dialog_answer = reinterpret_cast<intptr_t>(t);
  }
  return screen_close_dialog_chain;
}

}  // namespace

bool club_screens_add_invite_button(CLUB* club) {
  int32_t code = 0;
  if (invitable_entry(club)) code = CLUB_CODE_INVITE_FRIENDLY;
  else if (invitable_tour(club) && open_tour_day(invitable_tour(club))) code = CLUB_CODE_INVITE_TOUR;
  else if (FRIENDLY_TOURNAMENT* t = invitable_tournament(club))
    code = t->holds(club) ? CLUB_CODE_UNINVITE_TOURNAMENT : CLUB_CODE_INVITE_TOURNAMENT;
  if (!code) return false;
  char text[60];
  sm().add_button(660, 4, 785, 24, 0x30, club_screen_back(), 0xC, CLUB_PAGE_FONT, club_screen_fore(),
                  lang_format(text, code == CLUB_CODE_UNINVITE_TOURNAMENT ? "Uninvite Club" : "Invite Club"), code, 0);
  return true;
}

int32_t club_screens_invite(CLUB* club, int32_t code) {
  if (code == CLUB_CODE_INVITE_FRIENDLY) {
    FRIENDLY_MATCH* m = invitable_entry(club);
    return m ? offer(club, m) : 0;
  }
  if (code == CLUB_CODE_INVITE_TOUR) {
    FRIENDLY_TOUR* tour = invitable_tour(club);
    return tour ? offer_tour_day(club, tour) : 0;
  }
  FRIENDLY_TOURNAMENT* t = invitable_tournament(club);
  if (!t || t->holds(club) != (code == CLUB_CODE_UNINVITE_TOURNAMENT)) return 0;
  return offer_tournament(club, t, code == CLUB_CODE_INVITE_TOURNAMENT);
}

bool club_screens_answer_invite(CLUB* club, int32_t* result) {
  SCREEN_MANAGER& s = sm();
  const int32_t question = s.dialog_purpose;
  if (question < CLUB_QUESTION_INVITE_FRIENDLY || question > CLUB_QUESTION_INVITE_TOURNAMENT) return false;
  const bool yes = s.dialog_answer == 2;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  *result = screen_redraw;
  if (!yes) return true;
  // Checked again: the friendly, the tour or the club's day may have gone while the question was open.
  if (question == CLUB_QUESTION_UNINVITE_TOURNAMENT || question == CLUB_QUESTION_INVITE_TOURNAMENT) {
    const bool invite = question == CLUB_QUESTION_INVITE_TOURNAMENT;
    FRIENDLY_TOURNAMENT* t = invitable_tournament(club);
    if (!t || t->holds(club) == invite || (invite && !friendly_comps->is_club_free(t->start, club, t->type))) return true;
    *result = answer_tournament(club, t, invite);
    return true;
  }
  if (question == CLUB_QUESTION_INVITE_TOUR) {
    FRIENDLY_TOUR* tour = invitable_tour(club);
    FRIENDLY_MATCH* day = open_tour_day(tour);
    if (!day || !club_free_on(club, day->date, true)) return true;
    join_tour(club, tour);
  } else {
    FRIENDLY_MATCH* m = invitable_entry(club);
    if (!m || !club_free_on(club, m->date, !m->home)) return true;
    if (m->home == arranging_side()) m->away = club;
    else m->home = club;
    m->choosing = 0;
    friendly_comps->propose(m);
  }
  *result = screen_close_dialog_chain;
  return true;
}
