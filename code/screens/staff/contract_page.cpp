// The Contract tab's page: the person's contract kind, wages, start and protection under the new
// transfer system, expiry, squad status, loan and its restrictions, bonuses, release clauses, his
// work-permit record and the viewing manager's note on him.
#include <cstdio>
#include <cstring>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/club/cash.h"
#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/game/loop.h"
#include "code/news/notes.h"
#include "code/screens/staff/profile_rows.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int32_t CODE_SQUAD_STATUS = 5;
constexpr int32_t CODE_NOTE = 44;
constexpr int NOTE_MOST = 499;
constexpr int MONEY_FLAGS = 6;

struct CONTRACT_VIEW {
  STAFF* person = nullptr;
  STAFF_CONTRACT* contract = nullptr;
  STAFF_CONTRACT* loan = nullptr;
  CLUB* club = nullptr;  // the club of the main contract
  int kind = -1;         // the main contract's kind, -1 without one
};

const char* text_of(char* out, size_t size, const char* template_text) { return profile_text(out, size, template_text); }

void type_row(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  char label[80], value[120];
  profile_rows_label(page, text_of(label, sizeof label, "  Type<%s - COMMENT - contract type>"));
  text_of(value, sizeof value, profile_contract_type_template(v.contract ? v.contract->type : -1));
  profile_rows_value(page, value, profile_value_colour());
}

void wages_row(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  char label[40], wage[200] = "", value[210];
  lang_format(label, "  Wages");
  if (v.contract) {
    v.contract->format_wage(wage, sizeof wage, 1, 2);
    std::snprintf(value, sizeof value, "  %s", wage);
  } else {
    std::snprintf(value, sizeof value, "  -");
  }
  profile_rows_pair(page, label, value);
}

// Started and Protected: a fixed-term contract of a player while the new transfer system is in force.
void transfer_system_rows(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  if (v.kind != CONTRACT_FIXED || !v.person->player || !job_is_playing(v.person->club_job) ||
      !transfer_system_change_in_force)
    return;
  char label[80], value[200], date[60] = "";
  const DATE start = v.contract->start_date;
  if (transfer_system_change < start) {
    start.format_numeric(date, sizeof date, 255);
    std::snprintf(value, sizeof value, "  %s", date);
  } else if (current_language() == LANGUAGE_ENGLISH || current_language() == LANGUAGE_NONE) {
    // Not translated: the sentence stands in English only (texts come out in English while no
    // language is loaded).
    std::snprintf(value, sizeof value, "  Signed before new transfer system came into force");
  } else {
    std::snprintf(value, sizeof value, "  N/A");
  }
  profile_rows_pair(page, text_of(label, sizeof label, "  Started<%s - COMMENT contract start date>"), value);
  int years = 0;
  if (v.contract->is_protected(nullptr, &years))
    lang_format(value, "  Yes");
  else
    lang_format(value, "  No (At least <%d - number of years> years since start of contract)", years);
  profile_rows_pair(page, text_of(label, sizeof label, "  Protected<%s - COMMENT contract protected>"), value);
}

void expiry_row(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  char label[40], expiry[200] = "", value[210];
  lang_format(label, "  Expires");
  if (v.contract) {
    v.contract->format_expiry(expiry, sizeof expiry);
    std::snprintf(value, sizeof value, "  %s", expiry);
  } else {
    std::snprintf(value, sizeof value, "  -");
  }
  profile_rows_pair(page, label, value);
}

void squad_status_row(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  if (!v.contract || !v.club || !slot_manager_controls_club(v.club, 0, 1) || !job_is_playing(v.person->club_job) ||
      v.kind == CONTRACT_TRIAL)
    return;
  char label[40], value[200];
  lang_format(label, "  Squad Status");
  SHORTLIST_MANAGER::format_squad_role(v.contract->squad_status(), value, sizeof value);
  profile_rows_label(page, label);
  profile_rows_button(page, value, CODE_SQUAD_STATUS, 0);
}

// A text naming the main contract's club, its name a link to the club.
void club_line(PROFILE_ROWS& page, const char* text, const CLUB* club) {
  COMP_TEXT line(text);
  if (club) line.add_link(club->short_name, LINK_CLUB, const_cast<CLUB*>(club));
  int32_t row = page.row;
  line.draw(page.area, 258, 780, &row, FONT, profile_value_colour(), 0, 0);
  page.row = row + 1;
}

void loan_rows(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  if (!v.loan) return;
  char label[40], date[100] = "", text[400];
  const char* name = v.club ? v.club->short_name : "";
  const int g = v.club ? v.club->short_name_gender : 0;
  lang_format(label, "  Loan Details");
  profile_rows_label(page, label);
  const DATE end = v.loan->end_date;
  end.format_long_with_weekday(date, sizeof date, 255);
  lang_format(text, "  On loan from {}<%s - Club Name(e.g.Chelsea)>{} until {}<%s - Date(e.g.10th November 1998)>", g, g, 0,
              name, date);
  club_line(page, text, v.club);
  if (!v.loan->release_clause[0]) {
    profile_rows_label(page, "");
    profile_rows_value(page, text_of(text, sizeof text, "  Cannot play in cup matches"), profile_value_colour());
  }
  if (!v.loan->release_clause[1]) {
    profile_rows_label(page, "");
    lang_format(text, "  Cannot play in matches against {}<%s - Club Name(e.g.Liverpool)>{}", g, g, name);
    club_line(page, text, v.club);
  }
}

// One row a listed item, its label on the first; the none text when there is no item.
template <typename EACH>
void list_rows(PROFILE_ROWS& page, const char* label, const char* none_template, EACH each) {
  bool any = false;
  each([&](const char* value, uint16_t colour) {
    profile_rows_label(page, any ? "" : label);
    profile_rows_value(page, value, colour);
    any = true;
  });
  if (any) return;
  char none[80];
  profile_rows_pair(page, label, text_of(none, sizeof none, none_template));
}

void bonus_rows(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  char label[40];
  lang_format(label, "  Bonuses");
  list_rows(page, label, "  None<%s - COMMENT - no bonuses>", [&](auto add) {
    if (!v.contract) return;
    for (int kind : {BONUS_GOAL, BONUS_ASSIST, BONUS_CLEAN_SHEET}) {
      if (v.contract->bonus(kind) < 0) continue;
      char bonus[300], value[310];
      v.contract->format_bonus(kind, bonus, sizeof bonus, false);
      std::snprintf(value, sizeof value, "  %s", bonus);
      add(value, profile_value_colour());
    }
  });
}

void clause_rows(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  char label[40];
  lang_format(label, "  Clauses");
  list_rows(page, label, "  None<%s - COMMENT - no clauses>", [&](auto add) {
    if (!v.contract) return;
    char money[60];
    cash_format(money, sizeof money, cash_convert(v.contract->release_fee, MONEY_FLAGS), MONEY_FLAGS);
    for (int kind = 0; kind < CLAUSE_KINDS; ++kind) {
      const uint8_t state = v.contract->release_clause[kind];
      if (!state) continue;
      char name[100], value[200];
      STAFF_CONTRACT::clause_name(kind, name, sizeof name);
      std::snprintf(value, sizeof value, "  %s (%s)", name, money);
      add(value, state == CLAUSE_ACTIVATED ? profile_alert_colour() : profile_value_colour());
    }
  });
}

void work_permit_row(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  TRANSFER_MANAGER* market = current_transfer_manager;
  int played = 0, missed = 0;
  if (!market || !v.club || v.kind != CONTRACT_FIXED || !v.person->player ||
      !market->work_permit_games(v.person, &played, &missed) || !market->needs_work_permit(v.person, v.club, true))
    return;
  char label[40], value[200];
  lang_format(label, "  Work Permit");
  profile_work_permit_text(played, missed, value, sizeof value);
  profile_rows_pair(page, label, value);
}

void note_row(PROFILE_ROWS& page, const CONTRACT_VIEW& v) {
  char label[40], summary[NOTE_SUMMARY_SIZE] = "", value[NOTE_SUMMARY_SIZE + 4];
  lang_format(label, "  Notes");
  const STAFF* viewer = reinterpret_cast<const STAFF*>(sm().entry().manager);
  if (notes_store && viewer && notes_store->note_summary(viewer, v.person, summary) && summary[0]) {
    summary[NOTE_MOST] = 0;
    std::snprintf(value, sizeof value, "  %s", summary);
  } else {
    std::snprintf(value, sizeof value, "  - ");
  }
  profile_rows_label(page, label);
  profile_rows_button(page, value, CODE_NOTE, 0);
}

bool refused(const STAFF* p) {
  const int j = p->club_job;
  return j == JOB_CHAIRMAN || j == JOB_MANAGING_DIRECTOR ||
         (p->national_job == JOB_MANAGER && !(p->club && j == JOB_PLAYER)) || p->id < 0 || p->id >= db_staff_count - 16;
}
}  // namespace

void staff_screens_draw_contract_page(int32_t top, int32_t bottom) {
  auto* person = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!person) return;
  if (refused(person)) {
    profile_page_refusal(top, bottom, "There is no contract information available.");
    return;
  }
  CONTRACT_VIEW v;
  v.person = person;
  if (current_contract_manager) {
    v.contract = current_contract_manager->get_contract(person);
    v.loan = current_contract_manager->get_loan_contract(person);
  }
  if (v.contract) {
    v.club = market::club_of(v.contract->club_id);
    v.kind = v.contract->contract_type();
  }
  PROFILE_ROWS page = profile_rows_area(top, bottom, 2, 7);
  type_row(page, v);
  wages_row(page, v);
  transfer_system_rows(page, v);
  expiry_row(page, v);
  squad_status_row(page, v);
  loan_rows(page, v);
  bonus_rows(page, v);
  clause_rows(page, v);
  work_permit_row(page, v);
  note_row(page, v);
  profile_rows_fill(page);
}
