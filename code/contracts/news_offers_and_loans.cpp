// A contract offer or a trial cancelled for want of room at the club (3012, 3004) and a loan
// recalled or ended early (4024), as news: the posters and their words.
//   3012, 3004  0-3 the person, 4 the club
//   4024        0-3 the person, 4 the club he is on loan at, 5 the club he returns to, 6 the club
//               that ended the loan
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/news_words.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"

using namespace transfer_news;

namespace {

constexpr int32_t OFFER_CANCELLED_NEWS = 3012;
constexpr int32_t TRIAL_CANCELLED_NEWS = 3004;
constexpr int32_t LOAN_ENDED_NEWS = 4024;
constexpr int NO_DIRECTIVE = 0;  // the ending after a name in the termination's words

// The person and the club that had no room for him, told to that club when it gets news.
void post_no_room(int32_t type, const STAFF* person, CLUB* club) {
  if (!person || !club || !NEWS::club_gets_news(club) || !has_words(type)) return;
  NEWS_ITEM item(type);
  put_person(item, 0, person);
  item.parameters[4] = club->id;
  post_to_club(item, club);
}

int offer_cancelled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.club(4);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player name>{} contract offer cancelled")) return 1;
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME c = club_name(club, false);
  WORDS w(out);
  w.first("{}<%s - Club name>{s} contract offer to <%s - Player name> has been cancelled as they do not have enough space at the club.",
          {arg(c), arg(person)});
  w.link(c);
  w.link(person);
  return 1;
}

int trial_cancelled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.club(4);
  if (!cells.ok()) return 1;
  const PERSON person = person_at(item, 0, FULL_STYLE);
  WORDS w(out);
  if (!full) {
    w.first("<%s - Player Name>{} trial cancelled", {arg(person)});
    w.link(person);
    return 1;
  }
  const TEXT_NAME c = club_name(club, true);
  w.first("<%s - Player Name>{} proposed trial with {}<%s - Club Name 1>{} has been cancelled as {}<%s - Club Name 2>{} do not have any space in their squad.",
          {arg(person), arg(c), arg(c)});
  w.link(c);
  w.link(person);
  return 1;
}

int loan_ended_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* loan_club = cells.optional_club(4);
  CLUB* parent = cells.club(5);
  if (!cells.ok()) return 1;
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const bool recalled = item.parameters[5] == item.parameters[6];
  WORDS w(out);
  if (!full) {
    if (recalled) w.first("<%s - Player Name> recalled from loan", {arg(person)});
    else w.first("<%s - Player Name>{} loan terminated", {arg(person)});
    w.link(person);
    return 1;
  }
  const TEXT_NAME l = club_name(loan_club, false), h = club_name(parent, false);
  if (recalled)
    w.first("{}<%s - Club Name 1>{} have decided to recall <%s - Player Name> from his loan at {}<%s - Club Name 2>{}.\n\nHe will re-join {}<%s - Club Name 3>{} tomorrow.",
            {arg(h), arg(person), arg(l), arg(h)});
  else
    w.first("{}<%s - Club Name 1>{} have decided to terminate <%s - Player Name>{s} loan.\n\nHe will re-join {}<%s - Club Name 3>{} tomorrow.",
            {arg(l), arg(person, NO_DIRECTIVE), arg(h)});
  w.link(l);
  w.link(h);
  w.link(person);
  return 1;
}

}  // namespace

void CONTRACT_MANAGER::post_offer_cancelled_news(const STAFF* person, CLUB* club) {
  post_no_room(OFFER_CANCELLED_NEWS, person, club);
}

void CONTRACT_MANAGER::post_trial_cancelled_news(const STAFF* person, CLUB* club) {
  post_no_room(TRIAL_CANCELLED_NEWS, person, club);
}

void CONTRACT_MANAGER::post_loan_ended_news(STAFF* person, CLUB* acting_club) {
  const STAFF_CONTRACT* main = person ? get_contract(person) : nullptr;
  CLUB* parent = main ? contracts_club_by_id(main->club_id) : nullptr;
  if (!parent || !has_words(LOAN_ENDED_NEWS)) return;
  CLUB* loan_club = person->club;
  NEWS_ITEM item(LOAN_ENDED_NEWS);
  put_person(item, 0, person);
  item.parameters[4] = club_id(loan_club);
  item.parameters[5] = parent->id;
  item.parameters[6] = club_id(acting_club);
  // The other club of the loan hears of it.
  post_to_club(item, loan_club == acting_club ? parent : loan_club);
}

void contract_news_register_loan_texts() {
  news_set_text_builder(OFFER_CANCELLED_NEWS, offer_cancelled_text);
  news_set_text_builder(TRIAL_CANCELLED_NEWS, trial_cancelled_text);
  news_set_text_builder(LOAN_ENDED_NEWS, loan_ended_text);
}
