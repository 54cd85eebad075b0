// The team-selection check before a watched match: the side's squad in the tactics store is
// scanned; the first problem that keeps players from the match refuses it with an "Ok", otherwise
// the warnings that do not block it (captain, set-piece takers, substitutes, players outside the
// squad) come before "Proceed to the match ?".
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_look.h"
#include "code/fitness/injury_manager.h"
#include "code/match_day/match_day.h"
#include "code/screens/background.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/menubar/menubar.h"
#include "code/selection/team_selection.h"
#include "code/tactics/tactics.h"
#include "code/transfers/manager.h"
#include "framework/comp_text.h"
#include "framework/date.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

enum CELL : int { CELL_CLUB = 0, CELL_FIXTURE = 1, CELL_SECOND_TEAM = 2 };

constexpr int SQUAD_SLOTS = 20;
constexpr int STARTERS = 11;
constexpr int SET_PIECE_KINDS = 5;
constexpr uint8_t FIRST_TREATMENT = 77;
constexpr uint8_t LAST_TREATMENT = 81;
constexpr int32_t LINK_CLUB_PLAYER = 2007;
constexpr int32_t LINK_NATIONAL_PLAYER = 2012;

using PLAYERS = std::vector<STAFF*>;

// What the scan of the squad found.
struct SCAN {
  int starters = 0, substitutes = 0, extras = 0;
  int named = 0;  // the substitutes that may be named
  PLAYERS international, loaned, unavailable, ineligible, banned, injured, no_permit;
  int eligibility_code = 0;
};

// The builder of the dialog's text: its pieces and the name links.
struct MESSAGE {
  COMP_TEXT* text;
  int32_t link_code;
  std::string body;

  void add_piece(const std::string& piece) {
    if (!body.empty()) body += "\n\n";
    body += piece;
  }
  // The players' names joined by "and" and commas; every name becomes a link.
  std::string names(const PLAYERS& players) const {
    std::string joined;
    for (size_t k = 0; k < players.size(); ++k) {
      char name[200], out[600];
      if (!staff_name(players[k], name, static_cast<int16_t>(sizeof name), 1)) name[0] = '\0';
      if (text && name[0]) text->add_link(name, link_code, players[k]);
      if (k == 0) {
        joined = name;
      } else if (k + 1 == players.size() && players.size() == 2) {
        joined = lang_format(out, "<%s - player 1> and <%s - player 2>", joined.c_str(), name);
      } else if (k + 1 == players.size()) {
        joined = lang_format(out, "<%s - players list>, and <%s - player>", joined.c_str(), name);
      } else {
        joined = lang_format(out, "<%s - players list>, <%s - player>", joined.c_str(), name);
      }
    }
    return joined;
  }
  // A message about the listed players in its singular or plural form.
  void about(const PLAYERS& players, const char* one, const char* several) {
    char out[1000];
    add_piece(lang_format(out, players.size() == 1 ? one : several, names(players).c_str()));
  }
};

std::string words(int number) {
  char text[200];
  utils_number_words(static_cast<uint32_t>(number), text, sizeof text, 1);
  return text;
}

// ---- The tests of one player ----

bool on_international_duty(const STAFF* p, const CLUB* club) {
  return game_services.away_with_national_squad && game_services.away_with_national_squad(p, current_date, club);
}

// The club he plays for on loan when this club loaned him out, else null.
const CLUB* loaned_to(const STAFF* p, const CLUB* club) {
  CONTRACT_MANAGER* contracts = current_contract_manager;
  if (!contracts || club_is_national_side(club)) return nullptr;
  const STAFF_CONTRACT* loan = contracts->get_loan_contract(p);
  const STAFF_CONTRACT* main = loan ? contracts->get_contract(p) : nullptr;
  if (!main || main->club_id != club->id) return nullptr;
  return loan->club_id >= 0 && loan->club_id < db_club_count ? &db_clubs[loan->club_id] : p->club;
}

int eligibility(const STAFF* p, const FIXTURE& f) {
  if (game_services.eligibility_code) return game_services.eligibility_code(p, &f);
  return game_services.ineligible_for_fixture && game_services.ineligible_for_fixture(p, &f) ? 2 : 0;
}

// The services' answers where a module filled them, else the module's own.
bool banned(const STAFF* p, const FIXTURE& f) {
  if (game_services.is_suspended) return game_services.is_suspended(p, f.comp_id);
  return discipline_manager && discipline_manager->is_suspended(p, f.comp_id, 1, nullptr);
}

bool needs_permit(const STAFF* p, const CLUB* club, const FIXTURE& f) {
  if (f.comp_id == named_index::RESERVE || FRIENDLY::is_friendly_comp(f.comp)) return false;
  if (game_services.needs_work_permit) return game_services.needs_work_permit(p, club, false);
  return current_transfer_manager && current_transfer_manager->needs_work_permit(p, club, false);
}

// Under treatment in English, else injured; a recovering player only while under treatment.
void test_injury(STAFF* p, SCAN& scan) {
  const int state = staff_injury_state_seen(p);
  if (state == 0) return;
  const INJURY_RECORD* injury = fitness_look_injury(p);
  const bool treatment = injury && injury->type >= FIRST_TREATMENT && injury->type <= LAST_TREATMENT;
  const bool english = current_language() == LANGUAGE_ENGLISH;
  if (state == 2) (treatment && english ? scan.unavailable : scan.injured).push_back(p);
  else if (treatment) (english ? scan.unavailable : scan.injured).push_back(p);
}

void test_player(STAFF* p, const CLUB* club, const FIXTURE& f, SCAN& scan) {
  if (on_international_duty(p, club)) scan.international.push_back(p);
  if (loaned_to(p, club)) scan.loaned.push_back(p);
  const int code = eligibility(p, f);
  if (code != 0 && (scan.ineligible.empty() || code == scan.eligibility_code)) {
    scan.ineligible.push_back(p);
    scan.eligibility_code = code;
  }
  if (banned(p, f)) scan.banned.push_back(p);
  test_injury(p, scan);
  if (needs_permit(p, club, f)) scan.no_permit.push_back(p);
}

STAFF* squad_player(const CLUB* club, int slot, bool second) {
  return tactics_data ? tactics_data->get_squad_player(club, slot, second) : nullptr;
}

// Whether the person is one of the side's squad (a club's players, a national side's squad).
bool in_side(const CLUB* club, const STAFF* person) {
  for (const STAFF* p : club->squad)
    if (p == person) return true;
  return false;
}

SCAN scan_squad(const CLUB* club, const FIXTURE& f, bool second) {
  SCAN scan;
  scan.named = f.match_word & 0xF;
  for (int s = 0; s < SQUAD_SLOTS; ++s) {
    STAFF* p = squad_player(club, s, second);
    if (!p) continue;
    if (s < STARTERS) ++scan.starters;
    else if (s < STARTERS + scan.named) ++scan.substitutes;
    else ++scan.extras;
    if (s < STARTERS + scan.named) test_player(p, club, f, scan);
  }
  return scan;
}

// ---- The refusals, in the order they decide ----

const char* eligibility_text(int code, bool one) {
  static const char* const texts[][2] = {
      {"<%s - player> is cup-tied for this match.", "<%s - players list> are cup-tied for this match."},
      {"<%s - player> is in-eligible for this match.", "<%s - players list> are in-eligible for this match."},
      {"Trialist <%s - player> is not allowed to play in this fixture.",
       "Trialists <%s - players list> are not allowed to play in this fixture."},
      {"<%s - player> cannot play for a second club in this competition.",
       "<%s - players list> cannot play for a second club in this competition."},
      {"<%s - player> was not signed before the deadline on the 31st August.",
       "<%s - players list> were not signed before the deadline on the 31st August."},
      {"<%s - player> was not signed before the deadline on the 30th September.",
       "<%s - players list> were not signed before the deadline on the 30th September."},
      {"<%s - player> was not signed before the deadline on the 31st January.",
       "<%s - players list> were not signed before the deadline on the 31st January."},
      {"<%s - player> has not been registered to play in European competitions.",
       "<%s - players list> have not been registered to play in European competitions."},
      {"<%s - player> cannot play as he is absent without permission.",
       "<%s - players list> cannot play as they are absent without permission."},
      {"<%s - player> cannot play in this competition due to a clause in his loan contract.",
       "<%s - players list> cannot play in this competition due to a clause in their loan contracts."},
      {"<%s - player> cannot play in this match due to a clause in his loan contract.",
       "<%s - players list> cannot play in this match due to a clause in their loan contracts."}};
  const int index = code >= 1 && code <= 11 ? code - 1 : 1;
  return texts[index][one ? 0 : 1];
}

void loan_refusal(const SCAN& scan, const CLUB* club, MESSAGE& m) {
  if (scan.loaned.size() > 1) {
    m.about(scan.loaned, "", "<%s - players list> have been loaned out to other clubs.");
    return;
  }
  const CLUB* to = loaned_to(scan.loaned[0], club);
  char out[600];
  const int8_t gender = to ? to->short_name_gender : 0;
  m.add_piece(lang_format(out, "<%s - player> is currently on loan to {}<%s - Club Name(e.g.Hearts)>{}.", gender, gender,
                          m.names(scan.loaned).c_str(), to ? to->short_name : ""));
}

bool squad_rule_broken(const CLUB* club, const FIXTURE& f, bool second, MESSAGE& m) {
  if (!game_services.squad_rule_breach) return false;
  STAFF* squad[SQUAD_SLOTS] = {};
  int size = 0;
  const int named = f.match_word & 0xF;
  for (int s = 0; s < STARTERS + named && s < SQUAD_SLOTS; ++s)
    if (STAFF* p = squad_player(club, s, second)) squad[size++] = p;
  SQUAD_RULE rule{};
  if (!game_services.squad_rule_breach(club, &f, squad, size, &rule)) return false;
  char out[400];
  const int selected = rule.restricted_total, allowed = rule.allowed;
  if (rule.kind == 3) {
    m.add_piece(lang_format(out, "You have selected <%d - number> players over the age of <%d - age>, but only <%d - number> may play in this competition.",
                            selected, static_cast<int>(rule.age_limit), allowed));
  } else {
    m.add_piece(lang_format(out, rule.kind == 1 ? "You have selected <%d - number> non-EU players, but only <%d - number> may play in this competition."
                                                : "You have selected <%d - number> foreign players, but only <%d - number> may play in this competition.",
                            selected, allowed));
  }
  return true;
}

void too_few_starters(const SCAN& scan, MESSAGE& m) {
  char out[600];
  const std::string squad = words(STARTERS + scan.named);
  if (scan.starters == 0) {
    m.add_piece(lang_format(out, "You have not selected any outfield players. You must select eleven outfield players, and may select a squad of up to <%s - number>.", squad.c_str()));
  } else if (scan.starters == 1) {
    m.add_piece(lang_format(out, "You have only selected one outfield player. You must select eleven outfield players, and may select a squad of up to <%s - number>.", squad.c_str()));
  } else {
    m.add_piece(lang_format(out, "You have only selected <%s - number1> outfield players. You must select eleven outfield players, and may select a squad of up to <%s - number2>.",
                            words(scan.starters).c_str(), squad.c_str()));
  }
}

bool refuse(const SCAN& scan, const CLUB* club, const FIXTURE& f, bool second, MESSAGE& m) {
  if (!scan.international.empty()) {
    m.about(scan.international, "<%s - player> is away on international duty, and is unavailable for this match.",
            "<%s - players list> are away on international duty, and are unavailable for this match.");
  } else if (!scan.loaned.empty()) {
    loan_refusal(scan, club, m);
  } else if (!scan.unavailable.empty()) {
    // These two are shown as they stand: the list is only filled in English.
    char out[1000];
    const std::string list = m.names(scan.unavailable);
    std::snprintf(out, sizeof out, scan.unavailable.size() == 1 ? "%s is currently unavailable for selection."
                                                                 : "%s are currently unavailable for selection.",
                  list.c_str());
    m.add_piece(out);
  } else if (!scan.ineligible.empty()) {
    m.about(scan.ineligible, eligibility_text(scan.eligibility_code, true), eligibility_text(scan.eligibility_code, false));
  } else if (!scan.banned.empty()) {
    m.about(scan.banned, "<%s - player> is banned for this match.", "<%s - players list> are banned for this match.");
  } else if (!scan.injured.empty()) {
    m.about(scan.injured, "<%s - player> is injured, and is unavailable for this match.",
            "<%s - players list> are injured, and are unavailable for this match.");
  } else if (!scan.no_permit.empty()) {
    m.about(scan.no_permit, "<%s - player> does not have a work permit, and is unavailable for this match.",
            "<%s - players list> do not have work permits, and are unavailable for this match.");
  } else if (!squad_rule_broken(club, f, second, m)) {
    if (scan.starters >= STARTERS) return false;
    too_few_starters(scan, m);
  }
  return true;
}

// ---- The confirmation ----

bool needs_captain(const CLUB* club, bool second) {
  if (!tactics_data) return false;
  const uint8_t slot = tactics_data->get_captain_slot(club, second, true);
  return slot == 255 || slot >= STARTERS;
}

void confirm(const SCAN& scan, const CLUB* club, bool second, MESSAGE& m) {
  char out[600];
  if (needs_captain(club, second)) {
    const int8_t slot = match_screens_choose_captain(club, second);
    if (slot >= 0)
      m.add_piece(lang_format(out, "You have not selected a captain. <%s - player> will be selected as captain.",
                              m.names({squad_player(club, slot, second)}).c_str()));
  }
  PLAYERS takers;
  for (int kind = 0; kind < SET_PIECE_KINDS && tactics_data; ++kind) {
    for (int choice = 0; choice < 2; ++choice) {
      STAFF* taker = tactics_data->get_set_piece_taker(club, kind, choice, second);
      if (!taker || tactics_data->find_squad_slot(club, taker, second) < STARTERS) continue;
      bool listed = false;
      for (const STAFF* t : takers) listed = listed || t == taker;
      if (!listed) takers.push_back(taker);
    }
  }
  if (!takers.empty())
    m.about(takers, "<%s - player> has been specified as a set piece taker, but is not in the first eleven.",
            "<%s - players list> have been specified as set piece takers, but are not in the first eleven.");
  if (scan.substitutes < scan.named) {
    const std::string possible = words(scan.named);
    if (scan.substitutes == 0) {
      m.add_piece(lang_format(out, "You have not selected any substitutes from a possible <%s - number>.", possible.c_str()));
    } else if (scan.substitutes == 1) {
      m.add_piece(lang_format(out, "You have only selected one substitute from a possible <%s - number>.", possible.c_str()));
    } else {
      m.add_piece(lang_format(out, "You have only selected <%s - number1> substitutes from a possible <%s - number2>.",
                              words(scan.substitutes).c_str(), possible.c_str()));
    }
  }
  if (scan.extras == 1) {
    m.add_piece(lang_format(out, "You have selected one substitute outside the match squad."));
  } else if (scan.extras > 1) {
    m.add_piece(lang_format(out, "You have selected <%s - number> substitutes outside the match squad.", words(scan.extras).c_str()));
  }
  m.add_piece(lang_format(out, "Proceed to the match ?"));
}

const CLUB* shown_club() { return reinterpret_cast<const CLUB*>(sm().get_value(CELL_CLUB)); }
const FIXTURE* shown_fixture() { return reinterpret_cast<const FIXTURE*>(sm().get_value(CELL_FIXTURE)); }
bool shown_second_team() { return sm().get_value(CELL_SECOND_TEAM) != 0; }

int32_t answer(intptr_t value) {
  sm().dialog_purpose = TEAM_CHECK_PURPOSE;
  sm().dialog_answer = value;
  return screen_close_dialog;
}

}  // namespace

bool match_screens_player_refused(STAFF* person, const CLUB* club, const FIXTURE* fixture) {
  if (!person || !club || !fixture) return true;
  SCAN scan;
  test_player(person, club, *fixture, scan);
  for (const PLAYERS* list : {&scan.international, &scan.loaned, &scan.unavailable, &scan.ineligible, &scan.banned,
                              &scan.injured, &scan.no_permit})
    if (!list->empty()) return true;
  return false;
}

void match_screens_assistant_selection(CLUB* club, int second_team, const FIXTURE* fixture) {
  if (!tactics_data || !club || !fixture) return;
  const bool second = second_team != 0;
  const int size = std::min(STARTERS + (fixture->match_word & 0xF), SQUAD_SLOTS);
  for (int s = 0; s < size; ++s) {
    STAFF* p = squad_player(club, s, second);
    if (p && (!in_side(club, p) || match_screens_player_refused(p, club, fixture))) tactics_data->clear_squad_slot(club, s, second);
  }
  for (int s = 0; s < size; ++s) {
    if (squad_player(club, s, second)) continue;
    for (STAFF* p : club->squad) {
      if (!p || !p->player || tactics_data->find_squad_slot(club, p, second) != 255) continue;
      if (match_screens_player_refused(p, club, fixture)) continue;
      tactics_data->set_squad_player(club, s, p, second);
      break;
    }
  }
}

int8_t match_screens_choose_captain(const CLUB* club, int second_team) {
  if (!club) {
    ERROR_REPORT();
    return -1;
  }
  int8_t best = -1;
  int16_t best_score = 0;
  for (int s = 0; s < STARTERS; ++s) {
    const STAFF* p = squad_player(club, s, second_team != 0);
    if (!p) continue;
    const int16_t score = team_selection_score(p, nullptr, club);
    if (best < 0 || score > best_score) {
      best = static_cast<int8_t>(s);
      best_score = score;
    }
  }
  return best;
}

int match_screens_team_check_text(const CLUB* club, const FIXTURE* fixture, int second_team, COMP_TEXT* text,
                                  char* subtitle, size_t subtitle_size) {
  if (!club || !fixture || !text || !subtitle) {
    ERROR_REPORT();
    return 0;
  }
  const bool second = second_team != 0;
  MESSAGE m{text, club_is_national_side(club) ? LINK_NATIONAL_PLAYER : LINK_CLUB_PLAYER, {}};
  text->clear();
  const SCAN scan = scan_squad(club, *fixture, second);
  const bool refused = refuse(scan, club, *fixture, second, m);
  if (!refused) confirm(scan, club, second, m);
  text->set_text(m.body.c_str());
  lang_format(subtitle, subtitle_size, refused ? "Team Selection" : "Please Confirm");
  return refused ? 1 : 2;
}

void match_screens_open_team_check() {
  SCREEN_MANAGER& s = sm();
  // Without a side in a viewed match there is nothing to check, and a dialog without its buttons
  // could never be left: nothing is pushed.
  const MENUBAR_STATE* state = s.entry().manager ? menubar_state(nullptr) : nullptr;
  const MATCH_DAY_FIXTURE* viewed = state ? state->watched_fixture : nullptr;
  if (!viewed || !state->watched_club) {
    ERROR_REPORT();
    return;
  }
  if (!s.add_screen(match_screens_draw_team_check, match_screens_team_check_events, 1)) return;
  const CLUB* club = state->watched_club;
  const FIXTURE& f = viewed->copy;
  const uint8_t first_team = club == f.home ? f.home_first_team : f.away_first_team;
  s.set_value(CELL_CLUB, reinterpret_cast<intptr_t>(club));
  s.set_value(CELL_FIXTURE, reinterpret_cast<intptr_t>(&f));
  s.set_value(CELL_SECOND_TEAM, first_team == 0 ? 1 : 0);
}

void match_screens_draw_team_check() {
  SCREEN_MANAGER& s = sm();
  const CLUB* club = shown_club();
  background_for_club(const_cast<CLUB*>(club), 0, 0);
  background_picture();
  menubar_build(4, 0);
  COMP_TEXT text;
  char subtitle[100] = "", name[200] = "";
  const int kind = match_screens_team_check_text(club, shown_fixture(), shown_second_team(), &text, subtitle, sizeof subtitle);
  if (!kind) return;
  uint16_t fore = 0, back = 0;
  club_kit_colours(club, 1, &fore, &back);
  club_name(club, shown_second_team(), name, sizeof name, 1, false);
  s.add_title(back, fore, name);
  s.add_subtitle(subtitle);
  gui_text_panel_plain(110, 145, 780, 535, 0x30, colour_navy, 10, 3, colour_light_grey, &text);
  char label[40];
  if (kind == 1) {
    s.add_button(100, 555, 790, 590, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(label, "Ok"), TEAM_CHECK_OK, 0);
    return;
  }
  const int16_t area = s.display().add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, 1, 0, -1);
  s.add_area_button(area, 0, 0, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(label, "No"), TEAM_CHECK_NO, 0);
  s.add_area_button(area, 1, 0, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(label, "Yes"), TEAM_CHECK_YES, 0);
}

int32_t match_screens_team_check_events(int16_t event) {
  SCREEN_MANAGER& s = sm();
  switch (s.object_command(event)) {
    case TEAM_CHECK_OK: return answer(TEAM_CHECK_OK);
    case TEAM_CHECK_NO: return answer(TEAM_CHECK_NO);
    case TEAM_CHECK_YES: {
      const CLUB* club = shown_club();
      const bool second = shown_second_team();
      if (club && tactics_data && needs_captain(club, second)) {
        const int8_t slot = match_screens_choose_captain(club, second);
        if (slot >= 0) tactics_data->set_captain(club, slot, second);
      }
      return answer(TEAM_CHECK_YES);
    }
    default: break;
  }
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
