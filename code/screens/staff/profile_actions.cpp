// The profile's "Action" drop-down: which entries the manager of the current player slot is
// offered on the person, in their order and under their conditions, and the menu drawn from them.
#include "code/fitness/fitness_look.h"
#include "code/screens/staff/profile_actions.h"

#include <cstdio>
#include <cstring>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "code/database/staff_runtime.h"
#include "code/absences/awol_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/game/hooks.h"
#include "code/game/loop.h"
#include "code/managers/human_manager.h"
#include "code/national/national_teams.h"
#include "code/news/notes.h"
#include "code/people/people.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/national/squad_dialogs.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/staff/profile_action_view.h"
#include "code/scouts/scout_manager.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
// Grievances a leave of absence answers: settling abroad, personal problems, homesickness.
constexpr int32_t LEAVE_GRIEVANCES = 0x20 | 0x40 | 0x20000;
// Where the Action menu stands: in the title band's corner, or left of the "Vote For Award" button.
constexpr int32_t MENU_LEFT = 660, MENU_WIDTH = 125, VOTE_MENU_LEFT = MENU_LEFT - MENU_WIDTH - 5;

bool plays(int job) { return job == JOB_PLAYER || job == 12 || job == 13 || job == 15; }
bool squad_player(int job) { return job == JOB_PLAYER || job == 13 || job == 15; }

class LINES {
 public:
  explicit LINES(std::vector<PROFILE_MENU_LINE>& out) : out_(out) {}
  void entry(int32_t code, const char* text, intptr_t data = 0, PROFILE_MENU_KIND kind = PROFILE_MENU_ENTRY) {
    PROFILE_MENU_LINE line{kind, code, data, {}};
    std::snprintf(line.text, sizeof line.text, "%s", text);
    out_.push_back(line);
  }
  void translated(int32_t code, const char* template_text, intptr_t data = 0) {
    char text[200];
    entry(code, lang_format(text, template_text), data);
  }
  void separator() { out_.push_back({PROFILE_MENU_SEPARATOR, 0, 0, {}}); }

 private:
  std::vector<PROFILE_MENU_LINE>& out_;
};

void shortlist_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (v.contract_controlled || !game_hooks.transfer_screens_open_shortlist || !current_scout_manager) return;
  if (v.director || game_hooks.slot_manager_being_created() || !v.player || v.retired) return;
  if (current_scout_manager->is_on_shortlist(v.person))
    lines.translated(PROFILE_ACT_SHORTLIST_REMOVE, "Remove From Shortlist");
  else
    lines.translated(PROFILE_ACT_SHORTLIST_ADD, "Add To Shortlist");
}

void squad_move_line(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.club || !current_contract_manager) return;
  static const char* const texts[] = {"Promote To Seniors", "Relegate To Reserves", "Promote To 'A' Team",
                                      "Relegate To 'B' Team"};
  const int kind = current_contract_manager->linked_squad_position(v.person, v.club);
  if (kind >= 1 && kind <= 4) lines.translated(PROFILE_ACT_SQUAD_MOVE, texts[kind - 1]);
}

bool leave_offered(const PROFILE_ACTION_VIEW& v) {
  if (!v.contract || !(v.contract->grievances & LEAVE_GRIEVANCES)) return false;
  if (fitness_look_injury(v.person)) return false;
  return !(awol_manager && awol_manager->is_awol(v.person, true));
}

bool release_offered(const PROFILE_ACTION_VIEW& v) {
  if (v.loan || v.future || v.on_free_list || !squad_player(v.person->club_job) || !current_transfer_manager) return false;
  if (current_transfer_manager->get_person_offers(v.person->id, nullptr, true) > 0) return false;
  return current_transfer_manager->get_offers_from_club(v.person, nullptr) == 0;
}

void own_club_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  const STAFF& p = *v.person;
  if (((p.club && v.controls(p.club)) || v.contract_controlled) && !v.trial && squad_player(p.club_job) &&
      game_hooks.transfer_screens_open_transfer_status)
    lines.translated(PROFILE_ACT_TRANSFER_STATUS, "Set Transfer Status");
  if (p.club && v.loan && v.controls(p.club) && game_hooks.transfer_screens_open_loan_end)
    lines.translated(PROFILE_ACT_LOAN_END, "Terminate Loan Deal");
  if (!v.contract_club || !v.contract_controlled || v.trial) return;
  if (!v.future && !v.on_free_list && !v.contract->leaving && game_hooks.contract_screens_open_squad_status)
    lines.translated(PROFILE_ACT_NEW_CONTRACT, "Offer New Contract");
  if (!plays(p.club_job) && game_hooks.contract_screens_open_terminate)
    lines.translated(PROFILE_ACT_TERMINATE, "Terminate Contract");
  if (v.loan && v.loan->contract_type() != CONTRACT_LOAN_ENDING && game_hooks.transfer_screens_open_loan_end)
    lines.translated(PROFILE_ACT_LOAN_END, "Recall From Loan");
  if (plays(p.club_job)) lines.translated(PROFILE_ACT_DISCIPLINE, "Discipline Player");
  if (leave_offered(v)) lines.translated(PROFILE_ACT_LEAVE, "Give player leave of absence");
  if (release_offered(v) && game_hooks.transfer_screens_open_release)
    lines.translated(PROFILE_ACT_RELEASE, "Release On A Free");
}

void own_bid_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  const TRANSFER_OFFER* bid = v.own_bid;
  if (!bid) return;
  const auto data = reinterpret_cast<intptr_t>(bid);
  if (bid->state == OFFER_TALKS_PERMITTED && !v.future && game_hooks.contract_screens_open_squad_status)
    lines.translated(PROFILE_ACT_OFFER_CONTRACT, "Offer Contract", data);
  if (game_hooks.transfer_screens_open_withdraw && game_hooks.transfer_screens_open_bid_news)
    lines.translated(PROFILE_ACT_WITHDRAW_BID, "Withdraw Transfer Bid", data);
  if ((bid->state == OFFER_NEW || bid->state == OFFER_COUNTERED) && v.contract_club && !bid->loan &&
      game_hooks.transfer_screens_open_negotiation)
    lines.translated(PROFILE_ACT_CHANGE_BID, "Change Transfer Bid", data);
}

bool trial_offered(const PROFILE_ACTION_VIEW& v) {
  if (v.person->club || !v.club || v.own_bid || v.future || v.director || !v.player || v.retired) return false;
  return !(current_contract_manager && current_contract_manager->find_contract_offer(v.person->id, v.club->id));
}

// The approaches to buy and to loan a player of a club the manager does not run.
void approach_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.contract_club || v.contract_controlled || v.future || v.own_bid || !v.club) return;
  if (v.contract->is_rolling() && v.contract_club->nation && nation_work_permit_free(v.contract_club->nation)) return;
  int main = 1;
  const bool second_of_pair = club_linked_club(v.club, &main, true) && main == 0;
  if (v.trial || second_of_pair || !v.player || v.director || v.retired) return;
  if (game_hooks.transfer_screens_open_negotiation) lines.translated(PROFILE_ACT_APPROACH_BUY, "Approach To Buy");
  if (!v.loan && !(v.person->club && v.controls(v.person->club)) && game_hooks.transfer_screens_open_loan_offer)
    lines.translated(PROFILE_ACT_APPROACH_LOAN, "Approach To Loan");
}

// Whether another club may talk terms with him now: a contract running down or rolling, or one
// past its protected years while the new transfer system is in force.
bool free_to_approach(const PROFILE_ACTION_VIEW& v) {
  if (!v.contract || v.contract_controlled) return false;
  if (v.contract->get_renewal_state() != 0 || v.contract->is_rolling()) return true;
  return transfer_system_change_in_force && v.contract->is_protected() == 0;
}

void sign_line(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.club || !game_hooks.contract_screens_open_squad_status) return;
  const bool permit_free = current_transfer_manager && current_transfer_manager->is_work_permit_free(v.person);
  const bool open = !v.person->club || v.trial || !v.player || (free_to_approach(v) && permit_free);
  if (!open || (v.contract_club && !v.trial && v.contract_controlled)) return;
  if (staff_is_human_manager(v.person) || v.director || v.own_bid || v.retired) return;
  lines.translated(PROFILE_ACT_APPROACH_SIGN, "Approach To Sign");
}

struct NATIONAL_TEXTS {
  const char* under_21;
  const char* under_23;
};
constexpr NATIONAL_TEXTS CALL_UP_YOUTH = {"Call Up To {}<%s - Nation Name(e.g.Scotland>{} Under 21 Squad",
                                          "Call Up To {}<%s - Nation Name(e.g.Scotland>{} Under 23 Squad"};
constexpr NATIONAL_TEXTS MOVE_YOUTH = {"Move To {}<%s - Nation Name(e.g.Scotland>{} Under 21 Squad",
                                       "Move To {}<%s - Nation Name(e.g.Scotland>{} Under 23 Squad"};
constexpr NATIONAL_TEXTS REMOVE_YOUTH = {"Remove From {}<%s - Nation Name(e.g.Scotland>{} Under 21 Squad",
                                         "Remove From {}<%s - Nation Name(e.g.Scotland>{} Under 23 Squad"};

class NATIONAL_LINES {
 public:
  NATIONAL_LINES(const PROFILE_ACTION_VIEW& v, LINES& lines, const NATION* nation)
      : lines_(lines), nation_(nation), side_(nation_national_side(nation)) {
    under_23_ = national_squad_is_under_23(nation);
    young_ = staff_age(v.person, current_date) < (under_23_ ? 24 : 22);
    bool unavailable = false;
    all_ = human_manager_table && human_manager_table->controls_all_national_teams(v.manager, &unavailable);
    const CLUB* second = nation_second_side(nation);
    free_second_ = second && !second->manager;
    b_squad_ = side_ && club_passes_nation_rule(side_);
  }
  void add(int32_t code, int level, const char* template_text) {
    if (!side_) return;
    char text[200];
    const int g = side_->short_name_gender;
    lines_.entry(code, lang_format(text, template_text, g, g, side_->short_name), level);
  }
  void youth(int32_t code, const NATIONAL_TEXTS& texts) { add(code, 2, under_23_ ? texts.under_23 : texts.under_21); }

  LINES& lines_;
  const NATION* nation_;
  CLUB* side_;
  bool under_23_ = false, young_ = false, all_ = false, free_second_ = false, b_squad_ = false;
};

void national_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  const CLUB* managed = v.manager ? v.manager->national_side : nullptr;
  if (!managed || !managed->nation || !national_team_is_eligible(v.person, v.manager)) return;
  const NATION* nation = managed->nation;
  lines.separator();
  NATIONAL_LINES n(v, lines, nation);
  const bool in_main = NATIONAL_TEAMS::is_in_squad(v.person, nation, 0);
  const bool in_b = NATIONAL_TEAMS::is_in_squad(v.person, nation, 1);
  const bool in_youth = NATIONAL_TEAMS::is_in_squad(v.person, nation, 2);
  if (club_is_second_national_side(managed)) {
    if (in_youth) n.youth(PROFILE_ACT_NATIONAL_REMOVE, REMOVE_YOUTH);
    else if (n.young_) n.youth(PROFILE_ACT_NATIONAL_ADD, CALL_UP_YOUTH);
    return;
  }
  const bool all = n.all_;
  if (in_main) {
    n.add(PROFILE_ACT_NATIONAL_REMOVE, 0, "Remove From {}<%s - Nation Name(e.g.Scotland)>{} Squad");
    if (all && n.b_squad_) n.add(PROFILE_ACT_NATIONAL_ADD, 1, "Move To {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad");
    if (all && n.free_second_ && n.young_) n.youth(PROFILE_ACT_NATIONAL_ADD, MOVE_YOUTH);
  } else if (in_b) {
    n.add(PROFILE_ACT_NATIONAL_ADD, 0, "Move To {}<%s - Nation Name(e.g.Scotland>{} Squad");
    if (all) n.add(PROFILE_ACT_NATIONAL_REMOVE, 1, "Remove From {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad");
    if (all && n.free_second_ && n.young_) n.youth(PROFILE_ACT_NATIONAL_ADD, MOVE_YOUTH);
  } else if (in_youth) {
    n.add(PROFILE_ACT_NATIONAL_ADD, 0, "Move To {}<%s - Nation Name(e.g.Scotland>{} Squad");
    if (all && n.b_squad_) n.add(PROFILE_ACT_NATIONAL_ADD, 1, "Move To {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad");
    if (all && n.free_second_) n.youth(PROFILE_ACT_NATIONAL_REMOVE, REMOVE_YOUTH);
  } else {
    n.add(PROFILE_ACT_NATIONAL_ADD, 0, "Call Up To {}<%s - Nation Name(e.g.Scotland>{} Squad");
    if (all && n.b_squad_) n.add(PROFILE_ACT_NATIONAL_ADD, 1, "Call Up To {}<%s - Nation Name(e.g.Scotland>{} 'B' Squad");
    if (all && n.free_second_ && n.young_) n.youth(PROFILE_ACT_NATIONAL_ADD, CALL_UP_YOUTH);
  }
}

void scout_line(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.club || v.person->club == v.club || v.contract_club == v.club || !v.player || !current_scout_manager) return;
  if (!current_scout_manager->has_report(v.person, v.club)) lines.translated(PROFILE_ACT_SCOUT, "Scout Player");
}

void nickname_line(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  const bool common = v.person->common_name && v.person->common_name->text[0];
  const bool own = human_manager_table && human_manager_table->has_nickname(v.person);
  if (own || common) lines.translated(PROFILE_ACT_EDIT_NICKNAME, "Edit Nickname");
  else lines.translated(PROFILE_ACT_SET_NICKNAME, "Set Nickname");
}

void staff_report_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.player || !v.club || profile_action_report_club(v.person) != v.club) return;
  const bool physio = club_count_physios(v.club) > 0;
  const bool coach = profile_action_coach(v.person) != nullptr;
  if (!physio && !coach) return;
  lines.separator();
  if (physio) lines.translated(PROFILE_ACT_PHYSIO_REPORT, "Request Physio Report");
  if (coach) lines.translated(PROFILE_ACT_COACH_REPORT, "Request Coach Report");
}

// Offered while his rehabilitation mark stands and a treatment would mend his recurring injury.
// Drawing changes no record, so a mark that no longer applies is left for the injuries to clear.
void rehabilitation_line(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.club || profile_action_report_club(v.person) != v.club || !injury_manager) return;
  const int32_t id = v.person->id;
  if (!db_staff_runtime || id < 0 || id >= db_staff_runtime_count || !(db_staff_runtime[id].flags & 1)) return;
  const INJURY_RECORD* injury = injury_manager->look_current_injury(v.person);
  if (injury && injury_type_row(injury->type).area == AREA_REHABILITATION) return;
  const int recurring = injury_manager->get_recurring_injury_type(v.person);
  if (recurring < 0 || recurring >= INJURY_TYPE_COUNT) return;
  lines.separator();
  lines.translated(PROFILE_ACT_REHABILITATION, "Send for Rehabilitation");
}

void note_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.in_table || !notes_store) return;
  lines.separator();
  if (notes_store->find_note(v.manager, v.person)) lines.translated(PROFILE_ACT_NOTE, "Edit Manager Note");
  else lines.translated(PROFILE_ACT_NOTE, "Create Manager Note");
}

void compare_choice_line(LINES& lines, int slot) {
  STAFF* chosen = current_scout_manager ? current_scout_manager->get_manager_pointer(slot) : nullptr;
  char text[200], name[NAME_BUFFER_MINIMUM] = "";
  const int32_t code = slot == 1 ? PROFILE_ACT_COMPARE_FIRST : PROFILE_ACT_COMPARE_SECOND;
  if (chosen && staff_name(chosen, name, sizeof name, 1))
    lang_format(text, slot == 1 ? "Set as 1st player in comparison ( <%s - Staff Name> )"
                                : "Set as 2nd player in comparison ( <%s - Staff Name> )",
                name);
  else
    lang_format(text, slot == 1 ? "Set as 1st player in comparison" : "Set as 2nd player in comparison");
  lines.entry(code, text, 0, PROFILE_MENU_COMPARE);
}

void compare_lines(const PROFILE_ACTION_VIEW& v, LINES& lines) {
  if (!v.player || !v.in_table || v.retired || !game_hooks.transfer_screens_open_comparison_choice) return;
  compare_choice_line(lines, 1);
  compare_choice_line(lines, 2);
  char text[200];
  lines.entry(PROFILE_ACT_COMPARE, lang_format(text, "Compare two chosen players"), 0, PROFILE_MENU_COMPARE);
}
}  // namespace

std::vector<PROFILE_MENU_LINE> profile_action_lines(STAFF* person, bool vote_shown) {
  std::vector<PROFILE_MENU_LINE> out;
  if (!person) return out;
  const PROFILE_ACTION_VIEW v = profile_action_view(person);
  LINES lines(out);
  if (!vote_shown) {
    shortlist_lines(v, lines);
    squad_move_line(v, lines);
    own_club_lines(v, lines);
    own_bid_lines(v, lines);
    if (trial_offered(v) && game_hooks.transfer_screens_open_trial) lines.translated(PROFILE_ACT_TRIAL, "Offer Trial");
    approach_lines(v, lines);
    sign_line(v, lines);
    national_lines(v, lines);
    scout_line(v, lines);
    nickname_line(v, lines);
    staff_report_lines(v, lines);
    rehabilitation_line(v, lines);
    note_lines(v, lines);
  }
  compare_lines(v, lines);
  return out;
}

void staff_screens_add_action_menu(STAFF* person, bool vote_shown) {
  const std::vector<PROFILE_MENU_LINE> lines = profile_action_lines(person, vote_shown);
  if (lines.empty()) return;
  char title[60];
  // Beside the "Vote For Award" button when it stands in the menu's place, so both can be clicked.
  const int32_t left = vote_shown ? VOTE_MENU_LEFT : MENU_LEFT;
  const int16_t menu = setup_menu(left, 4, left + MENU_WIDTH, 24, lang_format(title, "Action"));
  const bool only_compare = lines.front().kind == PROFILE_MENU_COMPARE;
  int16_t compare = only_compare ? menu : -1;
  for (const PROFILE_MENU_LINE& line : lines) {
    if (line.kind == PROFILE_MENU_SEPARATOR) {
      menubar_add_separator(menu);
      continue;
    }
    if (line.kind == PROFILE_MENU_COMPARE && compare < 0) compare = setup_submenu(menu, lang_format(title, "Compare Players"));
    setup_menu_item(line.kind == PROFILE_MENU_COMPARE ? compare : menu, line.text, line.code, line.data, false, false);
  }
}
