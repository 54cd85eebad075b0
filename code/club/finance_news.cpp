// The finance news: posting each type and writing its headline and full text from the item's
// parameters when it is shown. Amounts are shown in the display currency, rounded to its coarse
// steps.
#include "code/club/finance_news.h"

#include "code/club/cash.h"
#include "code/club/finance_util.h"
#include "code/comp/comp_text_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

using news_words::TEXT_SIZE;

constexpr int MONEY_SIZE = CASH_TEXT_MINIMUM + 25;
constexpr int64_t SMALL_BUDGET = 50000;

struct MONEY {
  char text[MONEY_SIZE] = "";
  explicit MONEY(int32_t amount) {
    cash_format(text, MONEY_SIZE, cash_convert(amount, CASH_COARSE_STEPS), CASH_COARSE_STEPS);
  }
};

int post(NEWS_ITEM& item, CLUB* club, bool nation_wide = false) {
  if (!club) {
    ERROR_REPORT();
    return 0;
  }
  if (!news_store) return 0;
  if (nation_wide && club->nation) return news_store->post_to_nation(&item, club->nation);
  return news_store->post_to_club(&item, club);
}

// The club of parameter 0 (reported when it names none).
CLUB* item_club(const NEWS_ITEM& item) {
  CLUB* club = comp_text_club(item.get_parameter(0));
  if (!club) ERROR_REPORT();
  return club;
}

STADIUM* item_stadium(const NEWS_ITEM& item, int k) {
  const int32_t id = item.get_parameter(static_cast<int8_t>(k));
  return id >= 0 && id < db_stadium_count ? &db_stadiums[id] : nullptr;
}

// A text without names or amounts.
int plain(COMP_TEXT& out, const char* words) {
  char text[TEXT_SIZE];
  lang_format(text, words);
  out.set_text(text);
  return 1;
}

// A text with one amount.
int with_amount(COMP_TEXT& out, const char* words, int32_t amount) {
  char text[TEXT_SIZE];
  lang_format(text, words, MONEY(amount).text);
  out.set_text(text);
  return 1;
}

// A text with one name (linked).
int with_name(COMP_TEXT& out, const char* words, const TEXT_NAME& name) {
  char text[TEXT_SIZE];
  lang_format(text, words, name.grammar, name.grammar, name.text);
  comp_text_set(&out, text, &name);
  return 1;
}

// The board's money for transfers (kind 1): what is left to spend decides the words.
int transfer_funds_text(COMP_TEXT& out, const CLUB& club, int32_t t, int32_t v) {
  const int64_t r = club.reputation;
  char text[TEXT_SIZE];
  if (finance::trunc(static_cast<double>(r * r) * 0.025) < v) {
    if (v <= SMALL_BUDGET)
      return with_amount(out,
                         "The board has injected <%s - Cash Amount (eg. \xA3"
                         "2 million)>.\n\nUnfortunately there is a "
                         "only a very small amount of money available for new players.",
                         t);  // £ pound sign
    lang_format(text,
                "The board has injected <%s - Cash Amount (eg. \xA3"
                "2 million)>.\n\nThere is now <%s - Cash amount "
                "(eg. \xA3"
                "50)> available to buy new players.",
                MONEY(t).text, MONEY(v).text);  // £ pound sign
    out.set_text(text);
    return 1;
  }
  if (v < 0)
    return with_amount(out,
                       "The board has injected <%s - Cash Amount (eg. \xA3"
                       "2 million)> into the club "
                       "accounts.\n\nUnfortunately there is still no money available to buy new players.",
                       t);  // £ pound sign
  return with_amount(out,
                     "The board has injected <%s - Cash Amount (eg. \xA3"
                     "2 million)> into the club.\n\nUnfortunately "
                     "there is a only a very small amount of money available with which to buy new players.",
                     t);  // £ pound sign
}

int new_board_text(COMP_TEXT& out, CLUB& club, int32_t t, int32_t v, int full) {
  const TEXT_NAME name = club_text_name(&club, full != 0);
  if (!full) return with_name(out, "New Board take control of {}<%s - Club (eg. Everton)>{}", name);
  const int64_t r = club.reputation;
  char text[TEXT_SIZE];
  if (v > SMALL_BUDGET && finance::trunc(static_cast<double>(r * r) * 0.025) < v) {
    lang_format(text,
                "A new board of directors has assumed control of {}<%s - Club (eg. Everton)>{}, the club's debts have "
                "been cleared and <%s - Cash Amount (eg. \xA3"
                "2 million)> made available for purchasing new players.",
                name.grammar, name.grammar, name.text, MONEY(v).text);  // £ pound sign
  } else if (t <= SMALL_BUDGET) {
    lang_format(text,
                "A new board of directors has assumed control of {}<%s - Club (eg. Everton)>{}.\n\nThey have agreed a "
                "financial package with the creditors to keep the club from falling into receivership.",
                name.grammar, name.grammar, name.text);
  } else {
    lang_format(text,
                "A new board of directors has assumed control of {}<%s - Club (eg. Everton)>{} with <%s - Cash Amount "
                "(eg. $2 million)> of the club's debts being cleared to keep the club from falling into receivership.",
                name.grammar, name.grammar, name.text, MONEY(t).text);
  }
  comp_text_set(&out, text, &name);
  return 1;
}

int cash_injection_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = item_club(item);
  if (!club) return 0;
  const int32_t t = item.get_parameter(1);
  const int32_t v = item.get_parameter(2);
  switch (item.get_parameter(3)) {
    case CASH_INJECTION_TRANSFER_FUNDS:
      return full ? transfer_funds_text(out, *club, t, v) : plain(out, "Transfer funds made available");
    case CASH_INJECTION_NEW_BOARD:
      return new_board_text(out, *club, t, v, full);
    case CASH_INJECTION_DEBTS_PAID:
      return full
                 ? with_amount(out,
                               "The board paid <%s - Cash Amount (eg. $2 million)> of the clubs debts to keep the club "
                               "from falling into receivership.",
                               t)
                 : with_amount(out, "<%s - Cash Amount (eg. $2 million)> Cash Injection", t);
    case CASH_INJECTION_RUNNING_COSTS:
      return full ? with_amount(out,
                                "The board has injected <%s - Cash Amount (eg. \xA3"
                                "2 million)> to help with the "
                                "club's running costs.",
                                t)  // £ pound sign
                  : with_amount(out, "<%s - Cash Amount (eg. $2 million)> Cash Injection", t);
    case CASH_INJECTION_SHARE_ISSUE:
      return full ? with_amount(out,
                                "The club has generated <%s - Cash Amount (eg. \xA3"
                                "2 million)> in extra funds "
                                "through issuing new shares in the club.",
                                t)  // £ pound sign
                  : plain(out, "Share issue announced");
    case CASH_INJECTION_SPONSOR:
      return full ? with_amount(out,
                                "A new sponsorship deal has been announced which will inject an extra <%s - Cash "
                                "Amount (eg. \xA3"
                                "2 million)> into the club's coffers.",
                                t)  // £ pound sign
                  : plain(out, "New sponsorship deal announced");
    case CASH_INJECTION_FLOTATION:
      return full ? with_name(out,
                              "{}<%s - Club (eg. Everton)>{} have become a public limited company after a deal was "
                              "agreed to restructure the club's finances and float the shares on the stock market.",
                              club_text_name(club, true))
                  : with_name(out, "{}<%s - Club (eg. Everton)>{} become a PLC", club_text_name(club, false));
    default:
      ERROR_REPORT();
      return 0;
  }
}

int stand_closed_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const bool seats = item.get_parameter(3) != 0;
  if (!full) return plain(out, seats ? "Stand closed" : "Terracing closed due to lack of maintainance");
  const STADIUM* stadium = item_stadium(item, 1);
  if (!stadium) {
    ERROR_REPORT();
    return 0;
  }
  char text[TEXT_SIZE];
  if (!seats)
    lang_format(text,
                "The Health and Safety Inspector has closed the part of the east terrace, reducing the stadium "
                "capacity to <%ld - Number of seats>.",
                static_cast<long>(stadium->capacity));
  else if (stadium->seated_capacity > 0)
    lang_format(text,
                "The Health and Safety Inspector has closed part of the west stand, reducing the seating capacity by "
                "<%ld - Number of seats>.",
                static_cast<long>(item.get_parameter(2)));
  else
    lang_format(text,
                "The Health and Safety Inspector has closed the north stand. There are no longer any seats remaining "
                "in the stadium.");
  out.set_text(text);
  return 1;
}

int financial_crisis_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = item_club(item);
  if (!club) return 0;
  const bool receivers = item.get_parameter(1) != 0;
  if (!full) return plain(out, receivers ? "Receivers called in" : "Club in financial crisis");
  const TEXT_NAME name = club_text_name(club, true);
  if (receivers)
    return with_name(out,
                     "Receivers have been appointed to deal with the financial problems at {}<%s - Club Name "
                     "(eg.Everton)>{}.\n\nYou are no longer in a position to refuse reasonable transfer offers for any "
                     "squad member.",
                     name);
  return with_name(
      out,
      "The {}<%s - Club Name (eg.Everton)>{} board have called an emergency board meeting to address the "
      "club's financial crisis.\n\nYou are no longer in a position to refuse reasonable transfer offers for "
      "any squad member.",
      name);
}

int dividend_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  if (!full) return plain(out, "Shareholders dividend payout");
  return with_amount(out,
                     "The board have announced dividends totalling <%s - Amount (eg.4 million)> will be paid to "
                     "shareholders.",
                     item.get_parameter(1));
}

const char* stadium_change_headline(int kind) {
  switch (kind) {
    case STADIUM_CHANGE_PURCHASE:
      return "Stadium purchase announced";
    case STADIUM_CHANGE_SALE:
      return "Shock stadium sale announced";
    case STADIUM_CHANGE_HEATING:
      return "Undersoil heating installed";
    case STADIUM_CHANGE_HEATING_FAILED:
      return "Stadium Facilities reduced";
    case STADIUM_CHANGE_TRAINING:
      return "Training facility upgraded";
    default:
      return "Stadium expansion plans announced";
  }
}

int stadium_change_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int kind = item.get_parameter(2);
  if (!full) return plain(out, stadium_change_headline(kind));
  const long p = item.get_parameter(1);
  char text[TEXT_SIZE];
  if (kind >= STADIUM_CHANGE_PURCHASE && kind <= STADIUM_CHANGE_HEATING) {
    const STADIUM* stadium = item_stadium(item, 1);
    if (!stadium) {
      ERROR_REPORT();
      return 0;
    }
    const TEXT_NAME name = news_words::stadium_text_name(stadium);
    if (kind == STADIUM_CHANGE_PURCHASE)
      return with_name(out,
                       "The board have announced plans to purchase {}<%s - Stadium Name (eg. Goldstone)>{} in order "
                       "to ensure the long term stability of the club.",
                       name);
    if (kind == STADIUM_CHANGE_SALE)
      return with_name(out,
                       "The board are sad to announce plans to sell {}<%s - Stadium Name (eg. Goldstone)>{}. This is "
                       "the only way which could be found to stabilise the clubs financial state.",
                       name);
    return with_name(out,
                     "The board have announced plans to install undersoil heating in the {}<%s - Stadium Name (eg. "
                     "Goldstone)>{}. This will ensure that our fixture schedule isn't affected by adverse weather "
                     "conditions.",
                     name);
  }
  switch (kind) {
    case STADIUM_CHANGE_ENLARGE_SEATS:
      lang_format(text, "The board have announced plans to enlarge the stadium by <%ld - Number> seats.", p);
      break;
    case STADIUM_CHANGE_STANDING:
      lang_format(text,
                  "The board have announced plans to increase the standing area within the ground to hold another "
                  "<%ld - Number> supporters.",
                  p);
      break;
    case STADIUM_CHANGE_INSTALL_SEATS:
      lang_format(text, "The board have announced plans to install <%ld - Number> seats within the stadium.", p);
      break;
    case STADIUM_CHANGE_HEATING_FAILED:
      return plain(out,
                   "The pitch's undersoil heating has failed and the board have decided that repairing it would be an "
                   "unnecassary expense.");
    case STADIUM_CHANGE_TRAINING:
      return plain(out,
                   "The board have announced that the planned expansion to the clubs training facilities has been "
                   "completed.");
    default:
      ERROR_REPORT();
      return 0;
  }
  out.set_text(text);
  return 1;
}

int relocation_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  if (!full) return plain(out, "Club relocation plans completed");
  CLUB* club = item_club(item);
  const STADIUM* stadium = item_stadium(item, 2);
  if (!club || !stadium) {
    if (club) ERROR_REPORT();
    return 0;
  }
  const TEXT_NAME name = club_text_name(club, true);
  const TEXT_NAME ground = news_words::stadium_text_name(stadium);
  char text[TEXT_SIZE];
  lang_format(text,
              "The {}<%s - Club Name (eg.Brighton & Hove Albion)>{} board are proud to announce the club's move to its "
              "new stadium at {}<%s - Stadium Name (eg. Falmer>{}. We expect the new stadium to cause a surge of "
              "support and interest from the local community.",
              name.grammar, name.grammar, ground.grammar, ground.grammar, name.text, ground.text);
  comp_text_set(&out, text, &name);
  return 1;
}

int ground_expansion_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  if (!full) return plain(out, "Stadium expansion plans announced");
  CLUB_COMP* comp = comp_text_comp(item.get_parameter(1));
  if (!comp) {
    ERROR_REPORT();
    return 0;
  }
  const TEXT_NAME name = comp_text_name(comp, true);
  if (item.get_parameter(2) == 0)
    return with_name(out,
                     "The board have announced plans to redevelop the stadium to allow entry into the {}<%s - "
                     "Competition (eg. Premier Division)>{}.",
                     name);
  return with_name(out,
                   "The board have announced plans to enlarge the stadium to allow entry into the {}<%s - Competition "
                   "(eg. Premier Division)>{}.",
                   name);
}

int receivers_appeased_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  if (!full) return plain(out, "Receivers appeased");
  CLUB* club = item_club(item);
  if (!club) return 0;
  return with_name(out,
                   "{}<%s - Club Name (eg. Everton)>{s} bankers have announced that the club is now in a position to "
                   "refuse and negotiate transfer offers again.",
                   club_text_name(club, true));
}

int plans_cancelled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int kind = item.get_parameter(1);
  const int reason = item.get_parameter(2);
  if (kind == STADIUM_CHANGE_TRAINING)
    return plain(out, full ? "The plans to improve the club's training facilities have been cancelled due to lack of "
                             "funds."
                           : "Training ground improvements cancelled");
  if (reason == PLANS_REFUSED_PERMISSION)
    return plain(out, full ? "Due to strong local opposition the local council have denied the club planning "
                             "permission for the proposed ground improvements."
                           : "Local council blocks planning permission");
  if (!full) return plain(out, reason == 0 ? "Stadium Expansion plans shelved" : "Stadium Expansion cancelled");
  return plain(out,
               "The club have announced that the planned ground expansion has been put on hold because of lack of "
               "funding.");
}

}  // namespace

int finance_post_cash_injection(CLUB* club, int64_t amount, int64_t budget, int kind) {
  NEWS_ITEM item(NEWS_CASH_INJECTION);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, finance::clamp32(amount));
  item.set_parameter(2, kind == CASH_INJECTION_RUNNING_COSTS ? 0 : finance::clamp32(budget));
  item.set_parameter(3, kind);
  return post(item, club, kind == CASH_INJECTION_NEW_BOARD || kind == CASH_INJECTION_FLOTATION);
}

int finance_post_stand_closed(CLUB* club, const STADIUM* stadium, int32_t places, bool seats) {
  NEWS_ITEM item(NEWS_STAND_CLOSED);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, stadium ? stadium->id : -1);
  item.set_parameter(2, static_cast<int16_t>(places));
  item.set_parameter(3, seats ? 1 : 0);
  return post(item, club);
}

int finance_post_financial_crisis(CLUB* club) {
  NEWS_ITEM item(NEWS_FINANCIAL_CRISIS);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, utils_random(2));
  return post(item, club);
}

int finance_post_dividend(CLUB* club, int64_t amount) {
  NEWS_ITEM item(NEWS_DIVIDEND);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, finance::clamp32(amount));
  item.set_parameter(2, club && club->public_company ? 1 : 0);
  return post(item, club);
}

int finance_post_stadium_change(CLUB* club, int32_t value, int kind) {
  NEWS_ITEM item(NEWS_STADIUM_CHANGE);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, value);
  item.set_parameter(2, kind);
  return post(item, club);
}

int finance_post_relocation(CLUB* club, const CITY* city, const STADIUM* stadium) {
  NEWS_ITEM item(NEWS_RELOCATION);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, city ? city->id : -1);
  item.set_parameter(2, stadium ? stadium->id : -1);
  return post(item, club);
}

int finance_post_ground_expansion(CLUB* club, const CLUB_COMP* comp, int enlargement) {
  NEWS_ITEM item(NEWS_GROUND_EXPANSION);
  item.set_parameter(0, club ? club->id : -1);
  item.set_parameter(1, comp ? comp->id : -1);
  item.set_parameter(2, enlargement ? 1 : 0);
  return post(item, club);
}

int finance_post_receivers_appeased(CLUB* club) {
  NEWS_ITEM item(NEWS_RECEIVERS_APPEASED);
  item.set_parameter(0, club ? club->id : -1);
  return post(item, club);
}

int finance_post_plans_cancelled(CLUB* club, int kind, int reason) {
  NEWS_ITEM item(NEWS_PLANS_CANCELLED);
  item.set_parameter(1, kind);
  item.set_parameter(2, reason == PLANS_REFUSED_PERMISSION ? PLANS_REFUSED_PERMISSION : utils_random(2));
  return post(item, club);
}

void finance_news_register_texts() {
  news_set_text_builder(NEWS_CASH_INJECTION, cash_injection_text);
  news_set_text_builder(NEWS_STAND_CLOSED, stand_closed_text);
  news_set_text_builder(NEWS_FINANCIAL_CRISIS, financial_crisis_text);
  news_set_text_builder(NEWS_DIVIDEND, dividend_text);
  news_set_text_builder(NEWS_STADIUM_CHANGE, stadium_change_text);
  news_set_text_builder(NEWS_RELOCATION, relocation_text);
  news_set_text_builder(NEWS_GROUND_EXPANSION, ground_expansion_text);
  news_set_text_builder(NEWS_RECEIVERS_APPEASED, receivers_appeased_text);
  news_set_text_builder(NEWS_PLANS_CANCELLED, plans_cancelled_text);
}
