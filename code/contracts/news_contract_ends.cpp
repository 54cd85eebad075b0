// Contracts running out and ending, as news: a contract due to expire or no longer protected
// (3005), a player who will leave when his contract ends (3006), and a contract, loan or trial
// that has ended (3001), told to his clubs and to the clubs watching him.
//   3005  0 his club, 2-5 the person, 6 the kind, 7 free to leave, 8 a player
//   3006  0 his club, 2-5 the person, 6 the club he will join or -1
//   3001  0 the club of his contract, 2-5 the person, 6 the kind, 7 the club he returns to or -1,
//         8 he left under the free-transfer ruling
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/news_words.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "framework/comp_text.h"
#include "framework/message_box.h"

using namespace transfer_news;

namespace {

constexpr int32_t EXPIRING_NEWS = 3005;
constexpr int32_t LEAVING_NEWS = 3006;
constexpr int32_t ENDED_NEWS = 3001;
constexpr int NO_LONGER_PROTECTED = 7;
constexpr int32_t TRIAL_ENDED = 5;
constexpr int32_t LOAN_ENDED = 6;
constexpr int32_t LEFT_AFTER_A_WHILE = 1;
constexpr int STAR = 7000;  // a reputation known beyond his clubs

// The human-run clubs that have the person on their shortlists.
std::vector<CLUB*> interested_clubs(const STAFF* person) {
  SHORTLIST_MANAGER* lists = current_transfer_manager ? current_transfer_manager->shortlists() : nullptr;
  CLUB* clubs[RECIPIENTS] = {};
  const int found = lists ? lists->get_interested_clubs(person, true, true, true, clubs, RECIPIENTS) : 0;
  std::vector<CLUB*> out;
  for (int i = 0; i < found && i < RECIPIENTS; ++i)
    if (clubs[i]) out.push_back(clubs[i]);
  return out;
}

bool permit_free(const CLUB* club) { return club->nation && nation_work_permit_free(club->nation); }

// ---- 3005 ----

// The three sentences of kinds 1-6: free to leave, a tribunal's fee, staff.
constexpr const char* EXPIRING[6][3] = {
    {"<%s - Player Name>{s} contract is due to expire in three months time.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point.",
     "<%s - Player Name>{s} contract is due to expire in three months time.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
     "<%s - Staff Name>{s} contract is due to expire in three months time."},
    {"<%s - Player Name>{s} contract is due to expire in two months time.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point.",
     "<%s - Player Name>{s} contract is due to expire in two months time.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
     "<%s - Staff Name>{s} contract is due to expire in two months time."},
    {"<%s - Player Name>{s} contract is due to expire next month.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point.",
     "<%s - Player Name>{s} contract is due to expire next month.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
     "<%s - Staff Name>{s} contract is due to expire next month."},
    {"<%s - Player Name>{s} contract is due to expire next week.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point.",
     "<%s - Player Name>{s} contract is due to expire next week.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
     "<%s - Staff Name>{s} contract is due to expire next week."},
    {"<%s - Player Name>{s} contract is due to expire in six months time.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point.",
     "<%s - Player Name>{s} contract is due to expire in six months time.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
     "<%s - Staff Name>{s} contract is due to expire in six months time."},
    {"<%s - Player Name>{s} contract is due to expire in twelve months time.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point.",
     "<%s - Player Name>{s} contract is due to expire in twelve months time.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary.",
     "<%s - Staff Name>{s} contract is due to expire in twelve months time."},
};

int expiring_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.optional_club(0);
  if (!cells.ok()) return 1;
  const PERSON person = person_at(item, 2, FULL_STYLE);
  WORDS w(out);
  if (!full) {
    w.first("<%s - Player Name>{s} contract", {arg(person)});
    w.link(person);
    return 1;
  }
  const int32_t kind = item.parameters[6];
  if (kind == NO_LONGER_PROTECTED)
    w.first("<%s - Player Name>{s} contract is no longer protected.\n\nHe may sign for another club in return for compensation set by a tribunal.",
            {arg(person)});
  else if (kind >= 1 && kind <= 6)
    w.first(EXPIRING[kind - 1][item.parameters[7] ? 0 : item.parameters[8] ? 1 : 2], {arg(person)});
  else
    return 1;
  w.link(club_name(club, true));
  w.link(person);
  return 1;
}

// ---- 3006 ----

int leaving_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.optional_club(0);
  CLUB* joins = cells.optional_club(6);
  if (!cells.ok()) return 1;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 2, HEADLINE_STYLE);
    const TEXT_NAME j = club_name(joins, false);
    if (joins) w.first("<%s - Player Name> to join {}<%s - Club Name>{}", {arg(person), arg(j)});
    else w.first("<%s - Player Name> to leave club", {arg(person)});
    if (joins) w.link(j);
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(club, true), j = club_name(joins, true);
  if (joins)
    w.first("<%s - Player Name> has decided to leave {}<%s - Club Name>{} and join {}<%s - Club Name>{} on a free transfer under the Bosman ruling when his contract has expired.",
            {arg(person), arg(c), arg(j)});
  else
    w.first("<%s - Player Name> has decided to leave {}<%s - Club Name>{} at the end of his contract under the Bosman ruling.",
            {arg(person), arg(c)});
  w.link(c);
  if (joins) w.link(j);
  w.link(person);
  return 1;
}

// ---- 3001 ----

int ended_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.optional_club(0);
  CLUB* returns_to = cells.optional_club(7);
  if (!cells.ok()) return 1;
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(club, false), r = club_name(returns_to, false);
  const int32_t kind = item.parameters[6];
  const bool left = item.parameters[8] == 1;
  const bool his_club = reader_club_is(reader, club);
  const ARG p = arg(person);
  WORDS w(out);
  if (!full) {
    if (left && !his_club) w.first("<%s - Staff Name> leaves {}<%s - Club Name>{}", {p, arg(c)});
    else if (kind == TRIAL_ENDED) w.first("<%s - Staff Name>{s} trial finishes", {p});
    else if (kind == LOAN_ENDED) w.first("<%s - Staff Name>{s} loan finishes", {p});
    else if (kind == LEFT_AFTER_A_WHILE || left) w.first("<%s - Staff Name> leaves club", {p});
    else w.first("<%s - Staff Name>{s} contract expires", {p});
    contract_news::link_person(out, person, contract_news::LINK_PERSON_PROFILE);
    if (club) w.link(c);
    return 1;
  }
  if (kind == TRIAL_ENDED)
    w.first("<%s - Staff Name> has completed his trial period and leaves the club.", {p});
  else if (kind == LOAN_ENDED)
    w.first("<%s - Staff Name> has completed his loan period and returns to {}<%s - Club Name>{}.", {p, arg(r)});
  else if (kind == LEFT_AFTER_A_WHILE)
    w.first("<%s - Staff Name>{} has been out of contract for some time and has decided to leave in order to find himself a new club.", {p});
  else if (!left)
    w.first("<%s - Staff Name>{} is now out of contract.\n\nHe is now free to discuss terms with any other club.", {p});
  else if (his_club)
    w.first("<%s - Staff Name>{} is now out of contract and has left the club under the Bosman ruling.", {p});
  else
    w.first("{}<%s - Club Name>{s} <%s - Staff Name>{} is now out of contract and has left the club under the Bosman ruling.", {arg(c), p});
  contract_news::link_person(out, person, contract_news::LINK_PERSON_PROFILE);
  if (returns_to) w.link(r);
  if (club) w.link(c);
  return 1;
}

}  // namespace

void CONTRACT_MANAGER::post_contract_expiring_news(const STAFF_CONTRACT* contract, int kind, bool bosman,
                                                   bool tell_interested) {
  STAFF* person = contract ? contract_news::staff_at(contract->staff_id) : nullptr;
  if (!person) {
    ERROR_REPORT();
    return;
  }
  if (!has_words(EXPIRING_NEWS)) return;
  CLUB* club = contracts_club_by_id(contract->club_id);
  NEWS_ITEM item(EXPIRING_NEWS);
  item.parameters[0] = contract->club_id;
  put_person(item, 2, person);
  item.parameters[6] = kind;
  item.parameters[7] = bosman ? 1 : 0;
  item.parameters[8] = person->player ? 1 : 0;
  post_to_club(item, club);
  // The clubs watching him hear of it where players need no permits, as at his own club.
  if (!tell_interested || (club && club->nation && !permit_free(club))) return;
  for (CLUB* other : interested_clubs(person))
    if (other != club && permit_free(other)) post_to_club(item, other);
}

void CONTRACT_MANAGER::post_player_leaving_news(const STAFF_CONTRACT* contract, const int32_t* new_club) {
  STAFF* person = contract ? contract_news::staff_at(contract->staff_id) : nullptr;
  if (!person) {
    ERROR_REPORT();
    return;
  }
  if (!has_words(LEAVING_NEWS)) return;
  NEWS_ITEM item(LEAVING_NEWS);
  item.parameters[0] = contract->club_id;
  put_person(item, 2, person);
  item.parameters[6] = new_club ? *new_club : -1;
  post_to_club(item, contracts_club_by_id(contract->club_id));
}

void CONTRACT_MANAGER::post_contract_end_news(STAFF* person, int kind, bool bosman) {
  const STAFF_CONTRACT* main = person ? get_contract(person) : nullptr;
  CLUB* home = main ? contracts_club_by_id(main->club_id) : nullptr;
  if (!home || !has_words(ENDED_NEWS)) return;
  NEWS_ITEM item(ENDED_NEWS);
  item.parameters[0] = home->id;
  put_person(item, 2, person);
  item.parameters[6] = kind;
  item.parameters[7] = kind == LOAN_ENDED ? home->id : -1;
  item.parameters[8] = bosman ? 1 : 0;
  CLUB* registered = person->club;
  const bool loan = kind == LOAN_ENDED;
  const std::vector<CLUB*> watching = interested_clubs(person);
  if (bosman && person->player) {
    const int world = person->player->world_reputation, current = person->player->current_reputation;
    if (world > STAR) {
      if (news_store) news_store->post_to_all(&item);
      return;
    }
    if (current > STAR) {
      // Known across his nations: each nation concerned once, then the watching clubs elsewhere.
      NATION* own = person->nation;
      NATION* home_nation = home->nation;
      NATION* registered_nation = registered ? registered->nation : nullptr;
      if (news_store && own) news_store->post_to_nation(&item, own);
      if (news_store && home_nation && home_nation != own) news_store->post_to_nation(&item, home_nation);
      if (news_store && registered && registered != home && registered_nation && registered_nation != own &&
          registered_nation != home_nation)
        news_store->post_to_nation(&item, registered_nation);
      for (CLUB* c : watching)
        if (c != home && !(loan && c == registered) && c->nation != own && c->nation != home_nation &&
            c->nation != registered_nation)
          post_to_club(item, c);
      return;
    }
  }
  post_to_club(item, home);
  if (loan && registered && registered != home) post_to_club(item, registered);
  for (CLUB* c : watching)
    if (c != home && !(loan && c == registered)) post_to_club(item, c);
}

bool CONTRACT_MANAGER::free_to_leave_on(const STAFF* person, const DATE& date) {
  return person && staff_age(person, date) >= 24 && current_transfer_manager &&
         current_transfer_manager->is_work_permit_free(person);
}

void contract_news_register_end_texts() {
  news_set_text_builder(EXPIRING_NEWS, expiring_text);
  news_set_text_builder(LEAVING_NEWS, leaving_text);
  news_set_text_builder(ENDED_NEWS, ended_text);
}
