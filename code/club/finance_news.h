// The finance news: board money, closed stands, financial crises, dividends, stadium plans,
// relocations and ground expansions, receivers appeased and cancelled plans. Each type has its
// posting operation, which fills the item's parameters from the live records, and a text builder
// registered with the news, which writes the headline or the full text from the parameters alone.
#pragma once
#include <cstdint>

struct CITY;
struct CLUB;
struct CLUB_COMP;
struct STADIUM;

constexpr int32_t NEWS_CASH_INJECTION = 6009;
constexpr int32_t NEWS_STAND_CLOSED = 6010;
constexpr int32_t NEWS_FINANCIAL_CRISIS = 6011;
constexpr int32_t NEWS_DIVIDEND = 6012;
constexpr int32_t NEWS_STADIUM_CHANGE = 6013;
constexpr int32_t NEWS_RELOCATION = 6015;
constexpr int32_t NEWS_GROUND_EXPANSION = 6016;
constexpr int32_t NEWS_RECEIVERS_APPEASED = 6019;
constexpr int32_t NEWS_PLANS_CANCELLED = 6024;

// The kinds of board money (news 6009).
constexpr int CASH_INJECTION_TRANSFER_FUNDS = 1;
constexpr int CASH_INJECTION_NEW_BOARD = 2;
constexpr int CASH_INJECTION_DEBTS_PAID = 3;
constexpr int CASH_INJECTION_RUNNING_COSTS = 4;
constexpr int CASH_INJECTION_SHARE_ISSUE = 5;
constexpr int CASH_INJECTION_SPONSOR = 6;
constexpr int CASH_INJECTION_FLOTATION = 7;

// The kinds of stadium plans (news 6013 and 6024).
constexpr int STADIUM_CHANGE_ENLARGE_SEATS = 1;
constexpr int STADIUM_CHANGE_STANDING = 2;
constexpr int STADIUM_CHANGE_INSTALL_SEATS = 3;
constexpr int STADIUM_CHANGE_PURCHASE = 4;
constexpr int STADIUM_CHANGE_SALE = 5;
constexpr int STADIUM_CHANGE_HEATING = 6;
constexpr int STADIUM_CHANGE_HEATING_FAILED = 7;
constexpr int STADIUM_CHANGE_TRAINING = 8;
// The reason of a cancelled plan that the council refused.
constexpr int PLANS_REFUSED_PERMISSION = 2;

// Posting: each goes to the club's human manager, board money after a new board or a flotation
// to every human manager of the club's nation. 1 when posted.
int finance_post_cash_injection(CLUB* club, int64_t amount, int64_t budget, int kind);
int finance_post_stand_closed(CLUB* club, const STADIUM* stadium, int32_t places, bool seats);
int finance_post_financial_crisis(CLUB* club);
int finance_post_dividend(CLUB* club, int64_t amount);
int finance_post_stadium_change(CLUB* club, int32_t value, int kind);
int finance_post_relocation(CLUB* club, const CITY* city, const STADIUM* stadium);
int finance_post_ground_expansion(CLUB* club, const CLUB_COMP* comp, int enlargement);
int finance_post_receivers_appeased(CLUB* club);
// The reason is PLANS_REFUSED_PERMISSION or, for any other value, drawn as 0 or 1.
int finance_post_plans_cancelled(CLUB* club, int kind, int reason);

// Registers the text builders of the finance news.
void finance_news_register_texts();
