// A player happy to stay after asking to leave (3008) and a player put on the transfer list
// (3050), as news: the posters, the asking price the press hears of, the clubs expected to chase
// him and the words by the player's reasons, his standing and the clubs' interest.
//   3008  0 club, 2-5 the person, 6 the grievances he had, 7 he has had a run in the team
//   3050  0 club, 1-4 the person, 5-8 the manager, 9 grievances, 10 squad status, 11 positions,
//         12 the variant, 13 the asking price, 14 n, 15 to 14 + n the interested clubs, then the
//         own-request flag
#include <algorithm>
#include <cstdint>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/news_words.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/positions.h"
#include "code/game/game.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/tactics/formation.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/shortlists.h"
#include "framework/comp_text.h"
#include "framework/message_box.h"
#include "framework/utils.h"

using namespace transfer_news;

namespace {

constexpr int32_t WITHDRAWN_NEWS = 3008;
constexpr int32_t LISTING_NEWS = 3050;
constexpr uint32_t BIGGER_CLUB = 0x1;
constexpr uint32_t CONTRACT = 0x2;
constexpr uint32_t LEFT_OUT = 0x4;
constexpr uint32_t FIRST_TEAM = 0x10;
constexpr uint32_t ADAPT = 0x20;
constexpr uint32_t CHALLENGE = 0x100;
constexpr uint32_t ROLE = 0x4000;
constexpr uint32_t HOME = 0x20000;
constexpr uint32_t PAY_DEMANDS = 0x1000000;
constexpr int KEY_PLAYER = 1;
constexpr int MOST_REASONS = 5;
constexpr int MOST_CLUBS_STORED = 3;
constexpr int32_t LEAST_PRICE = 500000;
constexpr int NEWS_CLUB_FLAGS = 538;
constexpr int NAME_BYTES = 120;

// ---- 3008 ----

int withdrawn_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CELLS cells(item);
  CLUB* club = cells.optional_club(0);
  if (!cells.ok()) return 1;
  if (plain_headline(out, item, 2, full, "<%s - Player Name> happy to stay")) return 1;
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(club, true);
  const uint32_t had = static_cast<uint32_t>(item.parameters[6]);
  WORDS w(out);
  if (had & BIGGER_CLUB)
    w.first("<%s - Player Name> has announced that he is withdrawing his request to leave {}<%s - Club Name 1>{}.\n\nHe no longer wants to move to a bigger club as he now believes that under your guidance {}<%s - Club Name 2>{} can achieve great success.",
            {arg(person), arg(c), arg(c)});
  else if ((had & (LEFT_OUT | FIRST_TEAM)) && item.parameters[7])
    w.first("<%s - Player Name> has announced that he is withdrawing his request to leave {}<%s - Club Name>{}.\n\nHe appreciates being given a run in the first team and is now happy to stay at the club.",
            {arg(person), arg(c)});
  else
    w.first("<%s - Player Name> has announced that he is withdrawing his request to leave {}<%s - Club Name>{}.\n\nHe is now happy to stay at the club.",
            {arg(person), arg(c)});
  w.link(c);
  w.link(person);
  return 1;
}

// ---- 3050 ----


// Everything one reading of a listing needs.
struct LISTING {
  CLUB* club = nullptr;
  CLUB* interested[MOST_CLUBS_STORED] = {};
  int n = 0;
  bool own_request = false;
  int32_t id = 0, status = 0, variant = 0;
  uint32_t grievances = 0;
  int64_t price = 0;
  PERSON person, short_person, manager, short_manager;
  TEXT_NAME club_long;
  TEXT_NAME clubs[MOST_CLUBS_STORED];
  char position[NAME_BYTES] = "";
  int position_grammar = PLAIN;
  char reasons[contract_news::REASONS_SIZE] = "";
  int k = 0;
  MONEY cash{0};
};

// The reasons he gave (at most five) and the phrase they make.
void listing_reasons(LISTING& l) {
  const char* taken[MOST_REASONS] = {};
  char adapt[contract_news::REASONS_SIZE] = "", home[contract_news::REASONS_SIZE] = "";
  const auto take = [&](const char* reason) {
    if (l.k < MOST_REASONS && reason[0]) taken[l.k++] = reason;
  };
  const uint32_t g = l.grievances;
  if (g & BIGGER_CLUB) take("wants to move to a bigger club");
  if (g & CONTRACT) take(g & PAY_DEMANDS ? "is unhappy that his pay demands have not been met" : "is unhappy with his current contract");
  if (g & CHALLENGE) take("feels he needs a new challenge in his career");
  if (g & FIRST_TEAM) {
    const int32_t i = l.id % 3;
    take(i == l.n % 3 ? "wants regular first team football"
                      : i == l.n % 2 ? "needs to be playing regular first team football" : "requires guaranteed first team football");
  }
  if (g & ADAPT) {
    if (NATION* nation = l.club->nation) {
      const TEXT_NAME name = news_words::nation_text_name(nation, true);
      say(adapt, sizeof adapt, "has found it impossible to adapt to life in {}<%s - Nation>{}", {arg(name)});
      take(adapt);
    }
  }
  if (g & ROLE) take("believes that he should have been given a more important role in the team");
  if (g & HOME) {
    const STAFF* s = contract_news::staff_at(l.id);
    if (NATION* nation = s ? s->nation : nullptr) {
      const TEXT_NAME name = news_words::nation_text_name(nation, false);
      say(home, sizeof home, "wants return to {}<%s - Home Nation>{}", {arg(name)});
      take(home);
    }
  }
  char* out = l.reasons;
  const size_t size = sizeof l.reasons;
  const bool even = l.id % 2 == 0;
  switch (l.k) {
    case 1: say(out, size, "gave the reason that he <%s - Reason 1>", {arg(taken[0])}); break;
    case 2: say(out, size, "said that he <%s - Reason 1> and <%s - Reason 2>", {arg(taken[0]), arg(taken[1])}); break;
    case 3: say(out, size, "said he <%s - Reason 1>, <%s - Reason 2> and <%s - Reason 3>", {arg(taken[0]), arg(taken[1]), arg(taken[2])}); break;
    case 4:
      say(out, size, "indicated that he <%s - Reason 1> and <%s - Reason 2>",
          {arg(taken[even ? 0 : 1]), arg(taken[even ? 2 : 3])});
      break;
    case 5: {
      static constexpr const char* FIVE[3] = {
          "claimed he was desperate to get away from his current nightmare at the club",
          "said that leaving the club was the only way to get his career back on track",
          "indicated that moving away from the club would be the best solution for all concerned"};
      const int64_t m = l.price % 3;
      say(out, size, FIVE[m < 0 ? m + 3 : m], {});
      break;
    }
    default: break;
  }
}

bool read_listing(const NEWS_ITEM& item, LISTING& l) {
  CELLS cells(item);
  l.club = cells.club(0);
  const int32_t n = item.parameters[14];
  if (n < 0 || n > MOST_CLUBS_STORED) cells.mark_bad();
  for (int i = 0; cells.ok() && i < n; ++i) l.interested[i] = cells.club(15 + i);
  if (!cells.ok()) return false;
  l.n = n;
  l.own_request = item.parameters[15 + n] != 0;
  l.id = item.parameters[1];
  l.grievances = static_cast<uint32_t>(item.parameters[9]);
  l.status = item.parameters[10];
  l.variant = item.parameters[12];
  l.price = item.parameters[13];
  l.person = person_at(item, 1, FULL_STYLE);
  l.short_person = person_at(item, 1, HEADLINE_STYLE);
  l.manager = person_at(item, 5, FULL_STYLE);
  l.short_manager = person_at(item, 5, HEADLINE_STYLE);
  l.club_long = club_name(l.club, true);
  for (int i = 0; i < n; ++i) l.clubs[i] = club_name(l.interested[i], false);
  l.position_grammar = player_position_description(static_cast<POSITION_FLAGS>(item.parameters[11]), l.position, NAME_BYTES);
  l.cash = MONEY(l.price);
  if (l.own_request) listing_reasons(l);
  return true;
}

// The club's manager makes it known (variant 1).
void manager_announces(const LISTING& l, WORDS& w) {
  const ARG club = arg(l.club_long), boss = arg(l.manager), player = arg(l.person), cash = arg(l.cash.text),
            pos = arg(l.position, l.position_grammar), boss_short = arg(l.short_manager);
  if (l.n > 0 && (l.price - l.grievances) % 2 != 0) {
    const ARG first = arg(l.clubs[0]);
    if (l.own_request)
      w.first("{}<%s - Club Name>{} are ready to spend around <%s cash eg $10000000> on {}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> after the player was transfer listed at his own request today.",
              {first, cash, club, pos, player});
    else
      w.first("{}<%s - Club Name>{} are ready to spend around <%s cash eg $10000000> on <%s - Player Name> after the {}<%s - Club Name>{} {}<%s - Position Name eg forward>{} was put on the transfer list by manager <%s - Manager Name> today.",
              {first, cash, player, club, pos, boss});
    return;
  }
  if (!l.own_request)
    w.first("{}<%s - Club Name>{} boss <%s - Manager Name> has made his {}<%s - Position Name eg forward>{} <%s - Player Name> available for transfer at around <%s cash eg $10000000>.",
            {club, boss, pos, player, cash});
  else if (l.status == KEY_PLAYER)
    w.first("{}<%s - Club Name>{} boss <%s - Manager Name> has slapped a <%s cash eg $10000000> price tag on <%s - Player Name> after telling the unsettled {}<%s - Position Name eg forward>{} that he could leave the club today.",
            {club, boss, cash, player, pos});
  else if (l.k > 0)
    w.first("{}<%s - Club Name>{} boss <%s - Manager Name> has agreed to let <%s - Player Name>{} go on the transfer list at his own request.\n\n<%s Manager Name> is likely to accept offers of around <%s - cash eg \xA3" "2000000> for the player, who at a press conference <%s - reasons for unhappiness eg 'said that he wants first team football'>.",  // £
            {club, boss, player, boss_short, cash, arg(l.reasons)});
  else if (l.grievances != 0)
    w.first("{}<%s - Club Name>{} boss <%s - Manager Name> has agreed to let <%s - Player Name>{} go on the transfer list at his own request.\n\n<%s Manager Name> is likely to accept offers of around <%s - cash eg \xA3" "2000000> for the unsettled {}<%s - position name eg midfielder>{}.",  // £
            {club, boss, player, boss_short, cash, pos});
  else
    w.first("{}<%s - Club Name>{} boss <%s - Manager Name> has agreed to let <%s - Player Name>{} go on the transfer list at his own request.\n\n<%s Manager Name> is likely to accept offers of around <%s - cash eg \xA3" "2000000> for the player.",  // £
            {club, boss, player, boss_short, cash});
  if (l.n == 1)
    w.then("\n\nThe news will be of interest to {}<%s - Club Name>{}, who may well see <%s - Player Name> as an ideal signing.",
           {arg(l.clubs[0]), arg(l.short_person)});
  else if (l.n >= 2)
    w.then("\n\nThe likes of {}<%s - Club Name>{} and {}<%s - Club Name>{} are expected to lead the chase for the player.",
           {arg(l.clubs[0]), arg(l.clubs[1])});
}

// The club puts him up for sale (variant 0).
void club_lists(const LISTING& l, WORDS& w) {
  const ARG club = arg(l.club_long), boss = arg(l.manager), player = arg(l.person), cash = arg(l.cash.text),
            pos = arg(l.position, l.position_grammar), why = arg(l.reasons), short_player = arg(l.short_person);
  const bool key = l.status == KEY_PLAYER;
  if (l.k > 0 && !key)
    w.first("{}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> has been made available for transfer at his own request after a meeting with manager <%s - Manager Name>.\n\n<%s - player name> <%s - reasons for unhappiness eg 'said that he wants first team football'>.",
            {club, pos, player, boss, short_player, why});
  else if (l.k > 0)
    w.first("{}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> has been sensationally put up for sale after showdown talks with boss <%s - Manager Name> today.\n\n<%s - player name> <%s - reasons for unhappiness eg 'said that he wants first team football'>.",
            {club, pos, player, boss, short_player, why});
  else if (!key && l.own_request)
    w.first("{}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> has been made available for transfer at his own request after a meeting with manager <%s - Manager Name>.",
            {club, pos, player, boss});
  else if (!key)
    w.first("{}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> has been made available for transfer by his manager <%s - Manager Name>.",
            {club, pos, player, boss});
  else if (l.own_request)
    w.first("{}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> has been sensationally put up for sale after showdown talks with boss <%s - Manager Name> today.",
            {club, pos, player, boss});
  else
    w.first("{}<%s - Club Name>{} {}<%s - Position Name eg forward>{} <%s - Player Name> has been sensationally put up for sale by boss <%s - Manager Name> today.",
            {club, pos, player, boss});
  if (l.n == 1)
    w.then("\n\nThe news has already alerted the attention of {}<%s - Club Name>{}, who are unlikely to be put off by the <%s cash eg $10000000> price tag.",
           {arg(l.clubs[0]), cash});
  else if (l.n == 2)
    w.then("\n\nA projected fee of around <%s cash eg $10000000> is unlikely to deter the likes of {}<%s - Club Name>{} and {}<%s - Club 2>{} from leading the race for his signature.",
           {cash, arg(l.clubs[0]), arg(l.clubs[1])});
  else if (l.n == 3)
    w.then("\n\nA projected fee of around <%s cash eg $10000000> is unlikely to deter {}<%s - Club Name>{}, {}<%s - Club 2>{} and {}<%s - Club 3>{} from leading the race for the player's signature.",
           {cash, arg(l.clubs[0]), arg(l.clubs[1]), arg(l.clubs[2])});
  else if (l.price % 6 < 3)
    w.then("\n\nHowever, <%s - staff name> will not be allowed to leave for less than <%s cash eg $10000000>.", {short_player, cash});
  else
    w.then("\n\n<%s - manager name> is willing to do business at around <%s cash eg $10000000>.", {arg(l.short_manager), cash});
}

void listing_headline(const NEWS_ITEM& item, const LISTING& l, WORDS& w) {
  const int64_t h = (int64_t{l.id} * (int64_t{l.variant} + item.parameters[9] / 5)) % 4;
  const ARG player = arg(l.short_person);
  if (h == 0 && (l.own_request || l.id % 20 < 6)) w.first("<%s - Player Name> on the move", {player});
  else if (h == 0) w.first("<%s - Player Name> put up for sale", {player});
  else if (h == 1) w.first("<%s - Player Name> set to leave {}<%s - Club Name>{}", {player, arg(l.club_long)});
  else if (h == 2 && l.own_request) w.first("<%s - Manager Name> grants <%s - Player Name>{} transfer request", {arg(l.short_manager), player});
  else if (h == 2) w.first("<%s - Manager Name> puts <%s - Player Name> on transfer list", {arg(l.short_manager), player});
  else w.first("Unhappy <%s - Player Name> transfer listed", {player});
}

int listing_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  LISTING l;
  if (!read_listing(item, l)) return 1;
  WORDS w(out);
  if (!full) listing_headline(item, l, w);
  else if (l.variant == 1) manager_announces(l, w);
  else club_lists(l, w);
  w.link(l.club_long);
  w.link(l.person);
  w.link(l.short_person);
  w.link(l.manager);
  for (int i = 0; i < l.n; ++i) {
    w.link(club_name(l.interested[i], true));
    w.link(l.clubs[i]);
  }
  return 1;
}

// The clubs expected to chase the player at the price, the most famous first.
std::vector<CLUB*> chasing_clubs(const STAFF* person, int64_t price) {
  std::vector<CLUB*> kept;
  SHORTLIST_MANAGER* lists = current_transfer_manager ? current_transfer_manager->shortlists() : nullptr;
  if (!lists) return kept;
  std::vector<TARGET_PAIR> pairs;
  lists->get_interested_clubs(person, pairs, true, 1, false);
  for (const TARGET_PAIR& pair : pairs) {
    if (kept.size() >= RECIPIENTS) break;
    CLUB* c = pair.club >= 0 && pair.club < db_club_count ? &db_clubs[pair.club] : nullptr;
    if (!c) continue;
    if (human_controls_club(c, 0, 1)) {
      const int64_t budget = market_services.transfer_budget ? market_services.transfer_budget(c, nullptr) : 0;
      if (static_cast<double>(budget) < 1.1 * static_cast<double>(price)) continue;
    }
    kept.push_back(c);
  }
  // Each place from the first takes any later club of a higher reputation.
  for (size_t i = 0; i < kept.size(); ++i)
    for (size_t j = i + 1; j < kept.size(); ++j)
      if (kept[j]->reputation > kept[i]->reputation) std::swap(kept[i], kept[j]);
  return kept;
}

}  // namespace

namespace contract_news {

int store_chasing_clubs(NEWS_ITEM& item, CLUB* const* clubs, int count, bool own_request) {
  int n = std::min(count, MOST_CLUBS_STORED);
  for (int i = 0; i < n; ++i) item.parameters[15 + i] = clubs[i] ? clubs[i]->id : -1;
  if (n >= 2 && clubs[1] == clubs[0]) n = 1;
  else if (n == 3 && (clubs[2] == clubs[0] || clubs[2] == clubs[1])) n = 2;
  item.parameters[14] = n;
  item.parameters[15 + n] = own_request ? 1 : 0;
  return n;
}

}  // namespace contract_news

int64_t CONTRACT_MANAGER::listing_price(int64_t asking, int g) {
  const int64_t p = static_cast<int64_t>((0.8 + 0.01 * g) * static_cast<double>(asking));
  int64_t step = 100000;
  if (p > 10000 && p < 200000) step = 10000;
  else if (p > 4999999) step = 1000000;
  else if (p >= 1000000) step = 250000;
  return p - p % step;
}

void CONTRACT_MANAGER::post_request_withdrawn_news(const STAFF_CONTRACT* contract, uint32_t reasons) {
  STAFF* person = contract ? contract_news::staff_at(contract->staff_id) : nullptr;
  if (!person) {
    ERROR_REPORT();
    return;
  }
  if (!has_words(WITHDRAWN_NEWS)) return;
  NEWS_ITEM item(WITHDRAWN_NEWS);
  item.parameters[0] = contract->club_id;
  put_person(item, 2, person);
  item.parameters[6] = static_cast<int32_t>(reasons);
  item.parameters[7] = contract->run_in_team > 1 ? 1 : 0;
  post_to_club(item, contracts_club_by_id(contract->club_id));
}

void CONTRACT_MANAGER::report_contract_situation(STAFF* person, CLUB* club) {
  if (!person || !person->player || !club || !club->manager || !has_words(LISTING_NEWS)) return;
  const STAFF_CONTRACT* contract = get_club_contract(person, club);
  if (!contract) return;
  NEWS_ITEM item(LISTING_NEWS);
  item.parameters[0] = club->id;
  put_person(item, 1, person);
  put_person(item, 5, club->manager);
  item.parameters[9] = static_cast<int32_t>(contract->grievances);
  const int status = contract->squad_status();
  item.parameters[10] = status;
  item.parameters[11] = formation_player_positions(person->player);
  item.parameters[12] = utils_random(2);
  const bool by_club = staff_transfer_listed_by_club(person, club);
  int64_t price = person->value;
  if (!human_controls_club(club, 0, 1) || (!by_club && status != KEY_PLAYER)) {
    const int64_t asking = get_asking_price(club, nullptr, person, nullptr, true, true);
    price = listing_price(asking, utils_random(41));
  }
  if (price < LEAST_PRICE) return;
  item.parameters[13] = static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX));
  const std::vector<CLUB*> chasing = chasing_clubs(person, price);
  contract_news::store_chasing_clubs(item, chasing.data(), static_cast<int>(chasing.size()), !by_club);
  CLUB* clubs[RECIPIENTS] = {};
  const int found = current_transfer_manager ? current_transfer_manager->get_news_clubs(person, NEWS_CLUB_FLAGS, clubs, RECIPIENTS) : 0;
  post_to_clubs(item, clubs, std::min(found, RECIPIENTS));
}

void contract_news_register_listing_texts() {
  news_set_text_builder(WITHDRAWN_NEWS, withdrawn_text);
  news_set_text_builder(LISTING_NEWS, listing_text);
}
