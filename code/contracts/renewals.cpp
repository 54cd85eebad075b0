// A contract running down: on the date marks ahead of its end a computer club offers its wanted
// players new terms (more generous the nearer the end and the more it wants them), and a club that
// could not make an offer has the player's refusal recorded. Human managers renew through their
// screens, told of the marks by news.
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/shortlist_view.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"

namespace {

bool computer_run(const CLUB* club) { return club && !human_controls_club(club, 0, 1); }

bool retiring(const STAFF* person) {
  return market_services.on_retirement_list && market_services.on_retirement_list(person);
}

// The factors of a wanted player by squad status: the first for statuses 1-2 (or 1-3), the second
// for the middle statuses, each only with the club's renewal entry for him.
struct MARK_FACTORS {
  int top_last;    // the last status of the top group
  double top;      // with an entry
  int middle_last; // the last status of the middle group
  double middle;   // with an entry
  int plain_last;  // the last status that still gets an offer of 1.0
};

}  // namespace

// The offer of `factor`; when the club makes none, the refusal is recorded and posted as the
// person's answer (setting his refused bit when asked).
void CONTRACT_MANAGER::offer_or_record_refusal(STAFF* person, const STAFF_CONTRACT& c, CLUB* club, double factor,
                                               bool set_refused_bit) {
  if (offer_contract(person, nullptr, nullptr, -1, factor, 2)) return;
  CONTRACT_OFFER_RECORD record{};
  record.terms = STAFF_CONTRACT::empty();
  record.terms.staff_id = person->id;
  record.terms.club_id = club ? club->id : -1;
  record.terms.set_type(CONTRACT_FIXED);
  record.terms.set_squad_status(c.squad_status());
  record.job = static_cast<uint8_t>(person->club_job);
  record.answer = 1;
  record.offered = current_date;
  record.offer_id = record.transfer_id = record.spare_record = -1;
  if (set_refused_bit && db_staff_runtime && person->id >= 0 && person->id < db_staff_runtime_count)
    db_staff_runtime[person->id].level_flags |= 0x80;
  post_offer_answer_news(record, true);
  report_offer_answer(record, false);
}

// The blocks of the marks ahead of the end (state: the renewal state of the contract).
void CONTRACT_MANAGER::renew_running_down(STAFF* person, STAFF_CONTRACT& c, CLUB* club, int state) {
  const DATE end = c.end_date;
  // Most Evenings a contract stands on none of the marks: nothing more is asked then.
  const bool on_mark = (state & 1) || end == marks[MARK_550] || end == marks[MARK_365] ||
                       (current_date == game_start_date && end < marks[MARK_365]) || !(current_date < end);
  if (!on_mark) return;
  const bool playing = job_is_playing(person->club_job);
  const bool player = person->player && person->club_job == JOB_PLAYER;
  const bool computer = computer_run(club);
  const int status = c.squad_status();
  const bool entry = club && shortlist_view.has_renewal_entry(club, person);
  const auto offer = [&](double with_entry, bool record) {
    const double factor = entry ? with_entry : 1.0;
    if (record) offer_or_record_refusal(person, c, club, factor, true);
    else offer_contract(person, nullptr, nullptr, -1, factor, 2);
  };
  // The factors of the last four marks for a playing person at a computer club.
  const auto by_status = [&](const MARK_FACTORS& f, bool record_top) {
    if (status >= 1 && status <= f.top_last) offer(f.top, record_top);
    else if (status > f.top_last && status <= f.middle_last) offer(f.middle, false);
    else if (status > f.middle_last && status <= f.plain_last) offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
  };
  if (retiring(person)) {
    if (!(current_date < c.end_date)) renew_ended(person, c, club);
    return;
  }
  if (playing && end == marks[MARK_550]) {
    if (computer && status >= 1 && status <= 3 && entry) offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
  } else if (playing && (end == marks[MARK_365] || (current_date == game_start_date && end < marks[MARK_365]))) {
    if (end == marks[MARK_365]) post_contract_expiring_news(&c, 6, free_to_leave_on(person, marks[MARK_365]), false);
    if (computer && ((status >= 1 && status <= 3) || status == 5) && entry) offer_or_record_refusal(person, c, club, 1.0, false);
  } else if (playing && (state == 3 || state == 5)) {
    if (computer) by_status({3, 1.2, 5, 1.0, 5}, false);
  } else if (state == 1) {
    if (player) post_contract_expiring_news(&c, 5, free_to_leave_on(person, marks[MARK_182]), true);
    else if (!computer) post_contract_expiring_news(&c, 5, false, false);
    if (!player && computer) offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
    if (playing && computer) by_status({3, 1.1, 3, 1.0, 6}, true);
  } else if (state == 7) {
    if (!computer) post_contract_expiring_news(&c, 1, player && free_to_leave_on(person, marks[MARK_91]), false);
    if (player && computer) by_status({2, 1.3, 5, 1.1, 6}, true);
    else if (!player && computer) offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
  } else if (playing && (state == 9 || state == 11)) {
    if (computer) by_status({2, 1.4, 5, 1.2, 6}, false);
  } else if (state == 13) {
    if (!computer) post_contract_expiring_news(&c, 4, player && free_to_leave_on(person, marks[MARK_7]), false);
    if (player && computer) by_status({2, 1.4, 5, 1.2, 6}, false);
    else if (!player && computer) offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
  } else if (!(current_date < end)) {
    renew_ended(person, c, club);
  }
}

// The contract has ended: it turns rolling; an unhappy player decides to leave, a wanted one on
// loan is offered new terms.
void CONTRACT_MANAGER::renew_ended(STAFF* person, STAFF_CONTRACT& c, CLUB* club) {
  turn_rolling(c);
  post_contract_end_news(person, 2, false);
  const bool player = person->player && person->club_job == JOB_PLAYER;
  if (player && (c.is_unhappy() || (c.flags & CONTRACT_FLAG_WANTS_TO_LEAVE))) {
    c.leaving = 1;
    c.clear_flags(CONTRACT_FLAG_WANTS_TO_LEAVE);
    return;
  }
  if (!computer_run(club)) return;
  if (!player) {
    offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
    return;
  }
  const bool on_loan = get_loan_contract(person) != nullptr;
  const bool entry = shortlist_view.has_renewal_entry(club, person);
  const int status = c.squad_status();
  if (!on_loan) return;  // a player out of contract at home stays on his rolling contract
  if (status >= 1 && status <= 2) offer_contract(person, nullptr, nullptr, -1, entry ? 1.4 : 1.0, 2);
  else if (status >= 3 && status <= 5) offer_contract(person, nullptr, nullptr, -1, entry ? 1.2 : 1.0, 2);
  else if (status == 6) offer_contract(person, nullptr, nullptr, -1, 1.0, 2);
  // A listed player of status 0 or 7 and above goes onto the free-transfer list with the free
  // transfers.
}
