// What each profile action does: the dialog it opens with its arguments, the vote's confirmation,
// the squad move, the transfer refusals and the scouting check, and the answers that come back.
#include <cstdio>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/news/note_editor.h"
#include "code/screens/national/squad_dialogs.h"
#include "code/screens/staff/discipline_dialog.h"
#include "code/screens/staff/profile_action_view.h"
#include "code/screens/staff/profile_actions.h"
#include "code/screens/staff/profile_dialogs.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/report_dialogs.h"
#include "code/screens/staff/treatment_dialog.h"
#include "code/scouts/scout_manager.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/reasons.h"
#include "framework/date.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

// Calls a dialog entry when the module that opens it is there.
template <typename HOOK, typename... ARGS>
void open(HOOK hook, ARGS... args) {
  if (hook) hook(args...);
}

// A message titled with the person's name, in the manager's club's colours, answered with Ok.
void tell(const PROFILE_ACTION_VIEW& v, const char* subtitle_template, const char* text, int32_t purpose) {
  char name[NAME_BUFFER_MINIMUM] = "", subtitle[200];
  staff_name(v.person, name, sizeof name, 1);
  uint16_t fore = colour_white, back = colour_navy;
  if (v.club) club_kit_colours(v.club, 1, &fore, &back);
  game_hooks.file_screens_open_message(name, lang_format(subtitle, subtitle_template), text, 0, fore, back, purpose);
}

int32_t ask_vote(const PROFILE_ACTION_VIEW& v, intptr_t award) {
  sm().set_value(PROFILE_CELL_VOTE, award);
  char name[NAME_BUFFER_MINIMUM] = "", text[400], title[100], subtitle[100];
  staff_name(v.person, name, sizeof name, 1);
  // Until the awards are built there is no award's name or competition to take the colours from:
  // the profile's own title colours stand in.
  lang_format(text, "Vote for <%s - player> for the <%s - award> award ?", name, "");
  game_hooks.file_screens_open_message(lang_format(title, "Vote For Award"), lang_format(subtitle, "Please Confirm"), text, 1,
                                       static_cast<uint16_t>(sm().get_value(PROFILE_CELL_TITLE_FORE)),
                                       static_cast<uint16_t>(sm().get_value(PROFILE_CELL_TITLE_BACK)), PROFILE_ASK_VOTE);
  return screen_redraw;
}

int32_t squad_move(const PROFILE_ACTION_VIEW& v) {
  CLUB* target = nullptr;
  if (!v.club || !current_contract_manager) return screen_redraw;
  if (current_contract_manager->move_to_linked_club(v.person, v.club, &target)) return screen_redraw_again;
  char text[300];
  const int g = target ? target->short_name_gender : 0;
  lang_format(text, "There is no space in the {}<%s - Club Name(e.g.Barcelona)>{} squad for this player.", g, g,
              target ? target->short_name : "");
  tell(v, "Cannot move player to squad", text, PROFILE_TOLD_SQUAD_MOVE);
  return screen_redraw;
}

int32_t new_contract(const PROFILE_ACTION_VIEW& v) {
  CLUB* other = nullptr;
  if (current_transfer_manager && current_transfer_manager->get_pending_contract_club(v.person, &other) && other) {
    char name[NAME_BUFFER_MINIMUM] = "", text[400];
    staff_name(v.person, name, sizeof name, 1);
    const int g = other->short_name_gender;
    lang_format(text, "<%s - Staff Name> has already accepted a contract offer from {}<%s - Club Name(e.g.Barcelona)>{}.", g,
                g, name, other->short_name);
    tell(v, "Cannot offer contract", text, PROFILE_TOLD_CONTRACT);
    return screen_redraw;
  }
  open(game_hooks.contract_screens_open_squad_status, v.person, nullptr, 0, 0);
  return screen_redraw;
}

// Whether the person may move to the manager's club now; the reason when not.
bool move_allowed(const PROFILE_ACTION_VIEW& v, int16_t* reason) {
  *reason = REASON_NONE;
  return v.club && current_transfer_manager && current_transfer_manager->check_move_allowed(v.person, v.club, reason, false);
}

void refuse(const PROFILE_ACTION_VIEW& v, int reason, int kind) {
  open(game_hooks.transfer_screens_open_refusal, v.person, v.club, reason, kind);
}

int32_t approach(const PROFILE_ACTION_VIEW& v, int32_t code) {
  int16_t reason = REASON_NONE;
  const bool allowed = move_allowed(v, &reason);
  switch (code) {
    case PROFILE_ACT_APPROACH_SIGN:
      if (allowed) open(game_hooks.contract_screens_open_squad_status, v.person, nullptr, 1, 0);
      else refuse(v, reason, 3);
      break;
    case PROFILE_ACT_APPROACH_BUY:
      if (!allowed) refuse(v, reason, 0);
      else if (v.person->club) open(game_hooks.transfer_screens_open_negotiation, v.person, nullptr);
      break;
    case PROFILE_ACT_TRIAL:
      if (allowed) open(game_hooks.transfer_screens_open_trial, v.person);
      else refuse(v, reason, 2);
      break;
    default: break;
  }
  return screen_redraw;
}

// A loan: refused for a player who would need a work permit, by the move check, and while the
// first month his move could happen comes before the month it would have to; a refusal by the
// window dates names the window as its reason.
int32_t approach_to_loan(const PROFILE_ACTION_VIEW& v) {
  if (!v.club || !current_transfer_manager) return screen_redraw;
  if (current_transfer_manager->needs_work_permit(v.person, v.club, true)) {
    refuse(v, REASON_NO_NON_EU_LOAN, 1);
    return screen_redraw;
  }
  int16_t reason = REASON_NONE;
  if (!move_allowed(v, &reason)) {
    refuse(v, reason, 1);
    return screen_redraw;
  }
  int month = 0, year = 0, month2 = 0, year2 = 0;
  current_transfer_manager->get_transfer_window_date(v.club, v.contract_club, v.person, &month, &year, &month2, &year2);
  if (DATE::from_day_month_year(1, month, year) < DATE::from_day_month_year(1, month2, year2))
    refuse(v, REASON_OUTSIDE_WINDOW, 1);
  else
    open(game_hooks.transfer_screens_open_loan_offer, v.person);
  return screen_redraw;
}

int32_t scout(const PROFILE_ACTION_VIEW& v) {
  if (!current_scout_manager || !v.club) return screen_redraw;
  char text[300];
  switch (current_scout_manager->scouting_status(v.person, v.club)) {
    case SCOUTING_COVERED: staff_screens_open_scout_request(v.person, 1); break;
    case SCOUTING_WHEN_AVAILABLE: staff_screens_open_scout_request(v.person, 0); break;
    case SCOUTING_NO_SCOUTS:
      tell(v, "Cannot have player scouted", lang_format(text, "There are currently no scouts available to assess this player."),
           PROFILE_TOLD_SCOUTING);
      break;
    case SCOUTING_ALREADY:
      tell(v, "Already scouted", lang_format(text, "You are already scouting this player."), PROFILE_TOLD_SCOUTING);
      break;
    default:
      tell(v, "Cannot have player scouted",
           lang_format(text, "Your club does not have the resources available at present to have this player assessed."),
           PROFILE_TOLD_SCOUTING);
      break;
  }
  // Asked about, he goes on the shortlist whatever the scouts can do.
  current_scout_manager->add_to_shortlist(v.person);
  return screen_redraw;
}

STAFF* first_physio(const STAFF* person) {
  if (!person->club) return nullptr;
  for (STAFF* physio : person->club->physios)
    if (physio) return physio;
  return nullptr;
}

void compare(const PROFILE_ACTION_VIEW& v) {
  STAFF* first = current_scout_manager ? current_scout_manager->get_manager_pointer(1) : nullptr;
  STAFF* second = current_scout_manager ? current_scout_manager->get_manager_pointer(2) : nullptr;
  (void)v;
  if (first && second && first != second) staff_screens_open_compare(1);
  else staff_screens_open_compare_notice();
}

// The codes no menu entry carries act only for what the manager runs: the listing codes for a
// person whose contract club he runs, an offer row for an offer his club makes or receives.
int32_t unlisted_code(const PROFILE_ACTION_VIEW& v, int32_t code, intptr_t data) {
  switch (code) {
    case PROFILE_ACT_TRANSFER_LIST:
    case PROFILE_ACT_TRANSFER_UNLIST:
    case PROFILE_ACT_LOAN_LIST:
    case PROFILE_ACT_LOAN_UNLIST: {
      const int loan = code == PROFILE_ACT_LOAN_LIST || code == PROFILE_ACT_LOAN_UNLIST;
      if (v.contract_controlled) open(game_hooks.transfer_screens_open_transfer_list, v.person, loan);
      return screen_redraw;
    }
    case PROFILE_ACT_OFFER: {
      auto* offer = reinterpret_cast<TRANSFER_OFFER*>(data);
      if (offer && (v.controls(market::bidder_of(*offer)) || v.controls(market::seller_of(*offer))))
        open(game_hooks.transfer_screens_open_offer_negotiation, offer, 1);
      return screen_redraw;
    }
    default:
      // 29 (count the clubs interested) waits for the computer clubs' shortlists to count them;
      // 35 (rebalancing his attributes) is not something a manager may do to a player.
      return screen_redraw_again;
  }
}
}  // namespace

int32_t staff_screens_handle_action(STAFF* person, int32_t code, intptr_t data, bool on_compare) {
  if (!person) return 0;
  const PROFILE_ACTION_VIEW v = profile_action_view(person);
  auto* bid = reinterpret_cast<TRANSFER_OFFER*>(data);
  switch (code) {
    case PROFILE_VOTE: return ask_vote(v, data);
    case PROFILE_ACT_SQUAD_MOVE: return squad_move(v);
    case PROFILE_ACT_TRANSFER_STATUS: open(game_hooks.transfer_screens_open_transfer_status, person, nullptr, -1, 0); break;
    case PROFILE_ACT_TERMINATE: open(game_hooks.contract_screens_open_terminate, person); break;
    case PROFILE_ACT_DISCIPLINE: fine_open_discipline_dialog(person); break;
    case PROFILE_ACT_NOTE: notes_edit_screen_open(person); break;
    case PROFILE_ACT_RELEASE: open(game_hooks.transfer_screens_open_release, person); break;
    case PROFILE_ACT_LOAN_END: open(game_hooks.transfer_screens_open_loan_end, person); break;
    case PROFILE_ACT_SHORTLIST_REMOVE:
    case PROFILE_ACT_SHORTLIST_ADD:
      open(game_hooks.transfer_screens_open_shortlist, person, code == PROFILE_ACT_SHORTLIST_ADD ? 1 : 0);
      break;
    case PROFILE_ACT_COMPARE_FIRST:
    case PROFILE_ACT_COMPARE_SECOND:
      if (on_compare) return 0;
      open(game_hooks.transfer_screens_open_comparison_choice, person, 1, code == PROFILE_ACT_COMPARE_FIRST ? 1 : 2);
      break;
    case PROFILE_ACT_COMPARE:
      if (on_compare) return 0;
      compare(v);
      break;
    case PROFILE_ACT_OFFER_CONTRACT: open(game_hooks.contract_screens_open_squad_status, person, bid, 1, 0); break;
    case PROFILE_ACT_CHANGE_BID: open(game_hooks.transfer_screens_open_negotiation, person, bid); break;
    case PROFILE_ACT_NEW_CONTRACT: return new_contract(v);
    case PROFILE_ACT_WITHDRAW_BID:
      if (bid && bid->state == OFFER_REJECTED) open(game_hooks.transfer_screens_open_bid_news, bid, bid->fee);
      else if (bid) open(game_hooks.transfer_screens_open_withdraw, bid);
      break;
    case PROFILE_ACT_APPROACH_SIGN:
    case PROFILE_ACT_APPROACH_BUY:
    case PROFILE_ACT_TRIAL: return approach(v, code);
    case PROFILE_ACT_APPROACH_LOAN: return approach_to_loan(v);
    case PROFILE_ACT_NATIONAL_ADD:
    case PROFILE_ACT_NATIONAL_REMOVE:
      national_squad_change_open(person, static_cast<int>(data), code == PROFILE_ACT_NATIONAL_ADD ? 1 : 0);
      break;
    case PROFILE_ACT_EDIT_NICKNAME:
    case PROFILE_ACT_SET_NICKNAME: staff_screens_open_nickname(person); break;
    case PROFILE_ACT_SCOUT: return scout(v);
    case PROFILE_ACT_COACH_REPORT:
      if (STAFF* coach = profile_action_coach(person)) coach_request_report_dialog(person, coach);
      return screen_redraw_again;
    case PROFILE_ACT_PHYSIO_REPORT:
      if (STAFF* physio = first_physio(person)) physio_request_report_dialog(person, physio);
      return screen_redraw_again;
    case PROFILE_ACT_REHABILITATION:
    case PROFILE_ACT_LEAVE: treatment_dialog_open(person, code == PROFILE_ACT_LEAVE); break;
    case PROFILE_ACT_TRANSFER_LIST:
    case PROFILE_ACT_TRANSFER_UNLIST:
    case PROFILE_ACT_LOAN_LIST:
    case PROFILE_ACT_LOAN_UNLIST:
    case PROFILE_ACT_OFFER:
    case PROFILE_ACT_COUNT_INTERESTED:
    case PROFILE_ACT_REBALANCE: return unlisted_code(v, code, data);
    default: return 0;
  }
  return screen_redraw;
}

int32_t staff_screens_take_action_answer(STAFF* person) {
  if (!sm().returning) return 0;
  const int32_t purpose = sm().dialog_purpose;
  if (purpose != PROFILE_ASK_VOTE && purpose != PROFILE_TOLD_SQUAD_MOVE && purpose != PROFILE_TOLD_CONTRACT &&
      purpose != PROFILE_TOLD_SCOUTING)
    return 0;
  const intptr_t answer = sm().dialog_answer;
  sm().dialog_purpose = 0;
  sm().dialog_answer = 0;
  if (purpose != PROFILE_ASK_VOTE) return screen_redraw;
  void* award = reinterpret_cast<void*>(sm().get_value(PROFILE_CELL_VOTE));
  sm().set_value(PROFILE_CELL_VOTE, 0);
  if (answer != 2 || !award) return screen_redraw;
  game_hooks.award_add_vote(award, reinterpret_cast<STAFF*>(sm().entry().manager), person);
  return screen_close_dialog_chain;
}
