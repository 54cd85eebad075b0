// Work permits and release clauses, as news: a move delayed for permits (4025), a permit granted
// (4026), an exchange player dropped without one (4027), a permit renewed or lapsed (3011, never
// posted), a release clause that frees a player (4031) and an extension refused for want of a
// revised permit (3020).
//   4025  0-3, 4 the bidder, 5 his club or -1, 6 he needs a permit, 7 exchange players needing
//         one, 8-11 the first of them
//   4026  0-3, 4 the club the permit is for, 5 his club or -1
//   4027  0 the seller, 1 the bidder, 2-5 the player bid for, 6-9 the player dropped, 10 the new
//         fee, 11 the fee before
//   3011  0-3, 4 extended, 5 the nation
//   4031  0-3, 4 his club, 5 the competition, 6 the clause (3 relegation), 7 the release fee
//   3020  0-3, 4 the club offering
#include <cstdio>

#include "code/comp/comp_table.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/text/nation_adjectives.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"

using namespace transfer_news;

namespace {

constexpr int32_t RENEWAL_NEWS = 3011;
constexpr int32_t EXTENSION_REFUSED_NEWS = 3020;
constexpr int32_t PERMIT_DELAY_NEWS = 4025;
constexpr int32_t PERMIT_GRANTED_NEWS = 4026;
constexpr int32_t PERMIT_REFUSED_NEWS = 4027;
constexpr int32_t RELEASE_CLAUSE_NEWS = 4031;
constexpr int PERMIT_ADJECTIVE = 8;
constexpr int RELEGATION_CLAUSE = 3;

void nationality_of(const CLUB* club, char* out, int size) {
  if (club && club->nation) nation_adjective(club->nation, out, static_cast<int16_t>(size), PERMIT_ADJECTIVE);
}

// ---- 4025 ----

int permit_delay_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* bidder = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player Name>{} transfer delayed due to work permit")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME b = club_name(bidder, false), c = club_name(current, false);
  const bool others = item.parameters[7] > 0;
  PERSON other;
  if (others) other = person_at(item, 8, FULL_STYLE);
  const ARG p = arg(person), bb = arg(b), cc = arg(c);
  if (others && item.parameters[7] == 1 && item.parameters[6] == 0 && current)
    w.first("The proposed transfer of <%s - Player Name 1>{} from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been delayed for a few weeks awaiting a decision to grant a work permit for <%s - Player Name 2>.",
            {p, cc, bb, arg(other)});
  else if (others && !current)
    w.first("The proposed transfer of <%s - Player Name 1>{} to {}<%s - Club Name>{} has been delayed for a few weeks awaiting decisions to grant work permits for players involved in the transfer.", {p, bb});
  else if (others)
    w.first("The proposed transfer of <%s - Player Name 1>{} from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been delayed for a few weeks awaiting decisions to grant work permits for players involved in the transfer.", {p, cc, bb});
  else if (!current)
    w.first("The proposed transfer of <%s - Player Name 1>{} to {}<%s - Club Name>{} has been delayed for a few weeks awaiting a decision to grant a work permit.", {p, bb});
  else
    w.first("The proposed transfer of <%s - Player Name 1>{} from {}<%s - Club Name 1>{} to {}<%s - Club Name 2>{} has been delayed for a few weeks awaiting a decision to grant a work permit.", {p, cc, bb});
  w.link(b);
  if (current) w.link(c);
  w.link(person);
  if (others) w.link(other);
  return 1;
}

// ---- 4026 ----

int permit_granted_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* to = cells.club(4);
  CLUB* current = cells.optional_club(5);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player Name>{} granted work permit")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME t = club_name(to, false), c = club_name(current, false);
  char nationality[100] = "";
  nationality_of(to, nationality, sizeof nationality);
  if (!current)
    w.first("<%s - Player Name> has been granted a conditional {}<%s - Nationality>{} work permit for his move to {}<%s - Club Name 2>{}.",
            {arg(person), arg(nationality), arg(t)});
  else
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name> has been granted a conditional {}<%s - Nationality>{} work permit for his move to {}<%s - Club Name 2>{}.",
            {arg(c), arg(person), arg(nationality), arg(t)});
  w.link(t);
  if (current) w.link(c);
  w.link(person);
  return 1;
}

// ---- 4027 ----

int permit_refused_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* seller = cells.club(0);
  CLUB* bidder = cells.club(1);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 6, full, "<%s - Player Name>{} fails to get work permit")) return 1;
  WORDS w(out);
  const PERSON target = person_at(item, 2, FULL_STYLE), player = person_at(item, 6, FULL_STYLE);
  const TEXT_NAME s = club_name(seller, false), b = club_name(bidder, false);
  char nationality[100] = "";
  nationality_of(seller, nationality, sizeof nationality);
  if (item.parameters[11] < item.parameters[10]) {
    const MONEY fee(item.parameters[10]);
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name 1> has been removed from the part exchange offer for {}<%s - Club Name 2>{s} <%s - Player Name 2> as he failed to get a {}<%s - Nationality>{} work permit.\n\nThe transfer fee will be adjusted to <%s - Cash amount>.",
            {arg(b), arg(player), arg(s), arg(target), arg(nationality), arg(fee.text)});
  } else {
    w.first("{}<%s - Club Name 1>{s} <%s - Player Name 1> has been removed from the part exchange offer for {}<%s - Club Name 2>{s} <%s - Player Name 2> as he failed to get a {}<%s - Nationality>{} work permit",
            {arg(b), arg(player), arg(s), arg(target), arg(nationality)});
  }
  w.link(s);
  w.link(b);
  w.link(target);
  w.link(player);
  return 1;
}

// ---- 3011 ----

int renewal_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const bool extended = item.parameters[4] != 0;
  const int32_t nation_id = item.parameters[5];
  NATION* nation = nation_id >= 0 && nation_id < db_nation_count && db_nations ? &db_nations[nation_id] : nullptr;
  if (!extended && !nation) return 1;
  WORDS w(out);
  if (!full) {
    const PERSON person = person_at(item, 0, HEADLINE_STYLE);
    w.first(extended ? "<%s - Player Name>{s} work permit renewed" : "<%s - Player Name>{s} work permit expires", {arg(person)});
    w.link(person);
    return 1;
  }
  const PERSON person = person_at(item, 0, FULL_STYLE);
  TEXT_NAME name;
  if (nation) {
    std::snprintf(name.text, sizeof name.text, "%s", nation->name);
    name.grammar = nation->name_gender;
    name.link = transfer_news::LINK_CLUB;
    name.record = nation_national_side(nation);
  }
  if (extended)
    w.first("<%s - Player Name>{s} work permit has been extended for another year.", {arg(person)});
  else
    w.first("<%s - Player Name>{s} work permit has expired and will not be renewed due to him not having played enough games in {}<%s - Nation>{}.",
            {arg(person), arg(name)});
  w.link(person);
  if (nation && name.record) w.link(name);
  return 1;
}

// ---- 4031 ----

int release_clause_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.club(4);
  CLUB_COMP* comp = comp_text_comp(item.parameters[5]);
  if (!cells.ok() || !comp) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player Name>{} release clause activated")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME c = club_name(club, false);
  TEXT_NAME name = comp_text_name(comp, true);
  const MONEY fee(item.parameters[7]);
  w.first(item.parameters[6] == RELEGATION_CLAUSE
              ? "<%s - Player Name> can now leave {}<%s - Club Name 1>{} for a transfer fee of <%s - Cash> due to the club being relegated from the {}<%s - Competition Name>{}."
              : "<%s - Player Name> can now leave {}<%s - Club Name 1>{} for a transfer fee of <%s - Cash> due to the club not achieving promotion from the {}<%s - Competition Name>{}.",
          {arg(person), arg(c), arg(fee.text), arg(name)});
  w.link(person);
  w.link(c);
  if (comp_table_get(comp->id)) {
    name.link = transfer_news::LINK_COMPETITION;
    w.link(name);
  }
  return 1;
}

// ---- 3020 ----

int extension_refused_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.club(4);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 0, full, "<%s - Player Name>{} contract offer cancelled")) return 1;
  WORDS w(out);
  const PERSON person = person_at(item, 0, FULL_STYLE);
  const TEXT_NAME c = club_name(club, false);
  w.first("<%s - Player Name>{s} contract with {}<%s - Club Name>{} may not be extended at this time as a revised work permit cannot be issued.\n\nThis is due to the fact that he has missed too many games.",
          {arg(person), arg(c)});
  w.link(person);
  w.link(c);
  return 1;
}

}  // namespace

// ---- posting ----

void TRANSFER_MANAGER::post_work_permit_delay_news(const TRANSFER_OFFER& offer) {
  STAFF* person = market::person_of(offer);
  CLUB* bidder = market::bidder_of(offer);
  if (!person || !has_words(PERMIT_DELAY_NEWS)) return;
  CLUB* current = market::club_of(current_club_id(person));
  NEWS_ITEM item(PERMIT_DELAY_NEWS);
  put_person(item, 0, person);
  item.parameters[4] = offer.club_id;
  item.parameters[5] = club_id(current);
  item.parameters[6] = bidder && needs_work_permit(person, bidder, false) ? 1 : 0;
  int32_t count = 0;
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) {
    STAFF* player = market::staff_of(e.staff_id);
    if (!player || !current || !needs_work_permit(player, current, false)) continue;
    if (count++ == 0) put_person(item, 8, player);
  }
  item.parameters[7] = count;
  post_to_offer_clubs(item, offer, TO_BIDDER | TO_CLUB | TO_LOAN_AND_BIDDERS | TO_SHORTLISTS);
}

void TRANSFER_MANAGER::post_work_permit_granted_news(const STAFF& person, const CLUB* club, const TRANSFER_OFFER& offer) {
  if (!club || !has_words(PERMIT_GRANTED_NEWS)) return;
  NEWS_ITEM item(PERMIT_GRANTED_NEWS);
  put_person(item, 0, &person);
  item.parameters[4] = club->id;
  item.parameters[5] = current_club_id(&person);
  post_to_offer_clubs(item, offer, TO_BIDDER | TO_CLUB);
}

void TRANSFER_MANAGER::post_work_permit_refused_news(const TRANSFER_OFFER& offer, const STAFF& player, int32_t fee_before) {
  STAFF* target = market::person_of(offer);
  CLUB* bidder = market::bidder_of(offer);
  CLUB* seller = market::club_of(current_club_id(target));
  if (!target || !has_words(PERMIT_REFUSED_NEWS) || !(NEWS::club_gets_news(bidder) || NEWS::club_gets_news(seller))) return;
  NEWS_ITEM item(PERMIT_REFUSED_NEWS);
  item.parameters[0] = club_id(seller);
  item.parameters[1] = offer.club_id;
  put_person(item, 2, target);
  put_person(item, 6, &player);
  item.parameters[10] = offer.fee;
  item.parameters[11] = fee_before;
  CLUB* clubs[2] = {bidder, seller};
  post_to_clubs(item, clubs, 2);
}

void TRANSFER_MANAGER::post_release_clause_news(const STAFF& person, const CLUB_COMP* competition, int kind,
                                                const STAFF_CONTRACT& contract) {
  CLUB* club = market::club_of(contract.club_id);
  if (!competition || !club || !has_words(RELEASE_CLAUSE_NEWS)) return;
  if (market_services.retirement_announced && market_services.retirement_announced(&person)) return;
  if (has_agreed_future_transfer(&person, nullptr)) return;
  NEWS_ITEM item(RELEASE_CLAUSE_NEWS);
  put_person(item, 0, &person);
  item.parameters[4] = club->id;
  item.parameters[5] = competition->id;
  item.parameters[6] = kind;
  item.parameters[7] = contract.release_fee;
  CLUB* clubs[20] = {};
  const int n = get_news_clubs(&person, TO_CLUB | TO_SHORTLISTS, clubs, 20);
  post_to_clubs(item, clubs, n);
}

void TRANSFER_MANAGER::post_contract_offer_cancelled_news(const STAFF& person, CLUB* offering) {
  if (!offering || !has_words(EXTENSION_REFUSED_NEWS)) return;
  NEWS_ITEM item(EXTENSION_REFUSED_NEWS);
  put_person(item, 0, &person);
  item.parameters[4] = offering->id;
  CLUB* own = market::club_of(current_club_id(&person));
  if (own) post_to_club(item, own);
  if (own != offering) post_to_club(item, offering);
}

void transfer_news_register_permit_texts() {
  news_set_text_builder(RENEWAL_NEWS, renewal_text);
  news_set_text_builder(EXTENSION_REFUSED_NEWS, extension_refused_text);
  news_set_text_builder(PERMIT_DELAY_NEWS, permit_delay_text);
  news_set_text_builder(PERMIT_GRANTED_NEWS, permit_granted_text);
  news_set_text_builder(PERMIT_REFUSED_NEWS, permit_refused_text);
  news_set_text_builder(RELEASE_CLAUSE_NEWS, release_clause_text);
}
