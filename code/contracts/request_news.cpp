// The news of an unhappy player: his transfer request (3007), his question about his squad status
// (3009) and his demand for a better contract (3010); the last two posters and all three texts.
//   3007  0 club, 2-5 the player, 6 his grievances, 7 answered, 8 granted, 9 his agent speaks,
//         10 his nation, 11 older than 32, 12 the contract's flags
//   3009  0 club, 2-5 the player, 6 answered, 7 status told, 8/9 listing before/after, 10 his
//         reaction, 11 his age
//   3010  0 club, 2-5 the player, 6 squad status, 7 answered, 8/9 end date, 10 wage, 11 agent
#include <cstdint>
#include <cstdio>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/news_words.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/transfers/transfer_news.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

using namespace transfer_news;

namespace {

constexpr int32_t TRANSFER_REQUEST_NEWS = 3007;
constexpr int32_t SQUAD_STATUS_NEWS = 3009;
constexpr int32_t CONTRACT_DEMAND_NEWS = 3010;
constexpr int MOST_REASONS = 5;
constexpr int AMBITIOUS_REPUTATION = 6750;
constexpr int AGENT_REPUTATION = 4750;

STAFF* person_of(const STAFF_CONTRACT* c) {
  return c && c->staff_id >= 0 && c->staff_id < db_staff_count ? &db_staff[c->staff_id] : nullptr;
}
NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count && db_nations ? &db_nations[id] : nullptr; }
ARG nation_arg(const NATION* nation, bool full) {
  return full ? arg(nation->name, static_cast<uint8_t>(nation->name_gender))
              : arg(nation->short_name, static_cast<uint8_t>(nation->short_name_gender));
}

// Reasons as words, each one formatted on its own.
struct REASONS {
  char text[MOST_REASONS][TEXT_SIZE] = {};
  int count = 0;
  bool full() const { return count == MOST_REASONS; }
  void add(const char* words) { add(words, {}); }
  void add(const char* words, std::initializer_list<ARG> args) {
    if (!full()) say(text[count++], TEXT_SIZE, words, args);
  }
};

// ---- 3007 ----

REASONS request_reasons(const NEWS_ITEM& item, const CLUB* club) {
  const auto g = static_cast<uint32_t>(item.parameters[6]);
  const bool ambitious = club->reputation < AMBITIOUS_REPUTATION;
  REASONS r;
  if (g & 0x1) r.add("wants to move to a bigger club");
  if (g & 0x2) {
    r.add(item.parameters[9] ? "has been told by his agent he can get a better contract elsewhere"
          : (g & 0x1000000) ? "is unhappy that his pay demands have not been met"
                            : "is unhappy with his current contract");
  }
  if (g & 0x4) r.add("feels he has been unfairly left out of the team");
  if (g & 0x100) r.add("feels he needs a new challenge in his career");
  if (g & 0x8) r.add("wants to work for a different manager");
  if (g & 0x10) r.add("wants regular first team football");
  if ((g & 0x20000000) && ambitious) r.add("wants to move to a more ambitious club");
  if ((g & 0x20) && club->nation)
    r.add("is finding it impossible to adapt to life in {}<%s - Nation>{}", {nation_arg(club->nation, true)});
  if (g & 0x40) r.add("wants to move for personal reasons");
  if (g & 0x80) r.add("feels he should have been allowed to talk to interested clubs");
  if (g & 0x200) r.add("feels he has been treated unfairly");
  if (g & 0x4000) r.add("feels he should have a more important role in the team");
  if (g & 0x400) r.add("feels players at this club aren't respected by their manager");
  if (g & 0x800) r.add("dislikes one of his teammates");
  if (g & 0x2000) r.add("is unhappy with your style of management");
  if (g & 0x800) r.add("dislikes the assistant manager");
  if (g & 0x20000) {
    const NATION* home = item.parameters[11] ? nation_at(item.parameters[10]) : nullptr;
    if (home) r.add("wants to end his career in {}<%s - Home Nation>{}", {nation_arg(home, false)});
    else r.add("is homesick");
  }
  if (g & 0x400000) r.add("is concerned by the club's financial instability");
  if (g & 0x2000000) r.add("wants to play in his strongest position");
  if (g & 0x4000000) r.add("would like to play more than a bit part at the club");
  if (g & 0x200000) r.add("wants to move to a club at which players show more loyalty");
  if ((g & 0x40000) && !(g & 0x1)) r.add("wants to escape the media spotlight");
  if (item.parameters[12] & 0x80) r.add("wants to move to a club where the manager listens to his player's concerns");
  return r;
}

// The reasons joined: one as it stands, two or three in a list, two of four (the first and third
// for an even staff id, else the second and fourth), or the one sentence for five.
void join_request_reasons(char* out, const REASONS& r, int32_t staff_id) {
  const char* t[MOST_REASONS] = {r.text[0], r.text[1], r.text[2], r.text[3], r.text[4]};
  out[0] = 0;
  if (r.count == 1) {
    std::snprintf(out, TEXT_SIZE, "%s", t[0]);
  } else if (r.count == 2) {
    say(out, TEXT_SIZE, "<%s - Reason 1> and <%s - Reason 2>", {arg(t[0]), arg(t[1])});
  } else if (r.count == 3) {
    say(out, TEXT_SIZE, "<%s - Reason 1>, <%s - Reason 2> and <%s - Reason 3>", {arg(t[0]), arg(t[1]), arg(t[2])});
  } else if (r.count == 4) {
    const int first = staff_id % 2 == 0 ? 0 : 1;
    say(out, TEXT_SIZE, "said that amongst other things, he <%s - Reason 1> and <%s - Reason 2>",
        {arg(t[first]), arg(t[first + 2])});
  } else if (r.count == 5) {
    say(out, TEXT_SIZE, "claimed that he would do anything to get away from his current nightmare at the club", {});
  }
}

int unhappy_player_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  if (plain_headline(out, item, 2, full, "<%s - Player Name> requests move")) return 1;
  CELLS cells(item);
  CLUB* club = cells.club(0);
  if (!cells.ok()) return 1;
  const PERSON person = person_at(item, 2, FULL_STYLE), short_name = person_at(item, 2, HEADLINE_STYLE);
  const TEXT_NAME c = club_name(club, true);
  const REASONS r = request_reasons(item, club);
  char reasons[TEXT_SIZE];
  join_request_reasons(reasons, r, item.parameters[2]);
  const int64_t id = item.parameters[2];
  const bool agent = item.parameters[9] != 0;
  const bool agent_words = agent && (item.parameters[6] - id) % 3 != 0;
  const int k = r.count;
  WORDS w(out);
  if (k == 0) {
    w.first("<%s - Player Name> is unhappy at {}<%s - Club Name>{} and has requested a transfer.", {arg(person), arg(c)});
  } else if (k > id % 3 + 2) {
    if (agent_words && k > 3)
      w.first("<%s - Player Name>{s} agent has demanded his player be granted a transfer away from {}<%s - Club Name>{} immediately.\n\nHe said that <%s - player name> had several very good reasons for wanting to leave the club.",
              {arg(person), arg(c), arg(short_name)});
    else if (agent_words)
      w.first("<%s - Player Name>{s} agent has demanded his player be granted a transfer away from {}<%s - Club Name>{} immediately.\n\nHe said that <%s - player name> <%s - reasons for unhappiness>.",
              {arg(person), arg(c), arg(short_name), arg(reasons)});
    else
      w.first("A furious <%s - Player Name> has demanded a transfer from {}<%s - Club Name>{}.\n\nHe <%s - reasons for unhappiness>.",
              {arg(person), arg(c), arg(reasons)});
  } else if (!agent || agent_words) {
    w.first("<%s - Player Name> has requested to leave {}<%s - Club Name>{}.\n\nHe <%s - reasons for unhappiness>.",
            {arg(person), arg(c), arg(reasons)});
  } else if (k > 3) {
    w.first("<%s - Player Name>{s} agent has requested that his player is granted a transfer away from {}<%s - Club Name>{}.\n\nHe said <%s - player name> was unhappy at the club for several reasons and expected the request to be accepted.",
            {arg(person), arg(c), arg(short_name)});
  } else {
    w.first("<%s - Player Name>{s} agent has requested that his player is granted a transfer away from {}<%s - Club Name>{}.\n\nHe said <%s - player name> <%s - reasons for unhappiness>.",
            {arg(person), arg(c), arg(short_name), arg(reasons)});
  }
  if (item.parameters[7])
    w.then(item.parameters[8] == 1 ? "\n\nThe request has been granted." : "\n\nThe request has been turned down.", {});
  w.link(c);
  w.link(person);
  return 1;
}

// ---- 3009 ----

// The status sentences: by status 1-7, in the plain form and the four forms of a listing change.
enum STATUS_FORM : int { PLAIN_FORM, MADE_LOAN, PUT_ON_LIST, OFF_LIST, OFF_LOAN_LIST, STATUS_FORMS };
constexpr const char* STATUS_WORDS[7][STATUS_FORMS] = {
    {"\n\nHe has been told he is a key player.", "\n\nHe has been told he is a key player but made available for loan.",
     "\n\nHe has been told he is a key player but put on the transfer list.",
     "\n\nHe has been told he is a key player and removed from the transfer list.",
     "\n\nHe has been told he is a key player and removed from the loan list."},
    {"\n\nHe has been told he is considered part of the first team.",
     "\n\nHe has been told he is considered part of the first team but made available for loan.",
     "\n\nHe has been told he is considered part of the first team but put on the transfer list.",
     "\n\nHe has been told he is considered part of the first team and removed from the transfer list.",
     "\n\nHe has been told he is considered part of the first team and removed from the loan list."},
    {"\n\nHe has been told he is considered part of the first team squad.",
     "\n\nHe has been told he is considered part of the first team squad but made available for loan.",
     "\n\nHe has been told he is considered part of the first team squad but put on the transfer list.",
     "\n\nHe has been told he is considered part of the first team squad and removed from the transfer list.",
     "\n\nHe has been told he is considered part of the first team squad and removed from the loan list."},
    {"\n\nHe has been told he is considered a squad player.",
     "\n\nHe has been told he is considered a squad player but made available for loan.",
     "\n\nHe has been told he is considered a squad player but put on the transfer list.",
     "\n\nHe has been told he is considered a squad player and removed from the transfer list.",
     "\n\nHe has been told he is considered a squad player and removed from the loan list."},
    {"\n\nHe has been told he is considered an excellent prospect for the future.",
     "\n\nHe has been told he is considered an excellent prospect for the future and made available for loan.",
     "\n\nHe has been told he is considered an excellent prospect for the future but placed on the transfer list.",
     "\n\nHe has been told he is considered an excellent prospect for the future and removed from the transfer list.",
     "\n\nHe has been told he is considered an excellent prospect for the future and removed from the loan list."},
    {"\n\nHe has been told he is considered a decent prospect for the future.",
     "\n\nHe has been told he is considered a decent prospect for the future and made available for loan.",
     "\n\nHe has been told he is considered a decent prospect for the future but placed on the transfer list.",
     "\n\nHe has been told he is considered a decent prospect for the future and removed from the transfer list.",
     "\n\nHe has been told he is considered a decent prospect for the future and removed from the loan list."},
    {"\n\nHe has been told he is not needed by the club.",
     "\n\nHe has been told he is not needed by the club and made available for loan.",
     "\n\nHe has been told he is not needed by the club and placed on the transfer list.",
     "\n\nHe has been told he is not needed by the club but removed from the transfer list !",
     "\n\nHe has been told he is not needed by the club but removed from the loan list."},
};

STATUS_FORM status_form(int32_t before, int32_t after) {
  if (before == after) return PLAIN_FORM;
  if (after & 0x02) return MADE_LOAN;
  if (after & 0x01) return PUT_ON_LIST;
  if (before & 0x01) return OFF_LIST;
  if (before & 0x02) return OFF_LOAN_LIST;
  return PLAIN_FORM;
}

int squad_status_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  if (plain_headline(out, item, 2, full, "<%s - Player Name> seeks assurances")) return 1;
  CELLS cells(item);
  CLUB* club = cells.club(0);
  if (!cells.ok()) return 1;
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(club, true);
  const int32_t status = item.parameters[7], after = item.parameters[9];
  WORDS w(out);
  w.first("<%s - Player Name> is seeking immediate assurances regarding his future.", {arg(person)});
  if (item.parameters[6] && after != -1 && status >= 1 && status <= 7)
    w.then(STATUS_WORDS[status - 1][status_form(item.parameters[8], after)], {});
  if (item.parameters[10]) {
    if (after & 0x01) w.then("\n\nHe has been left quite confused by this and will be considering his future.", {});
    else if (status == 1) w.then("\n\nHe was pleased by this development.", {});
    else if (status == 2 || status == 3)
      w.then("\n\nHe has been left quite disappointed by this because he was hoping for a more important role at the club.\n\nHe will be considering his future in the next few weeks.", {});
    else w.then("\n\nHe has been left quite disappointed by this and will be considering his future.", {});
  }
  w.link(c);
  w.link(person);
  return 1;
}

// ---- 3010 ----

// The demand is met once his contract changed or his club has made him an offer.
bool demand_answered(const NEWS_ITEM& item) {
  CONTRACT_MANAGER* m = current_contract_manager;
  const int32_t id = item.parameters[2];
  if (!m || id < 0 || id >= db_staff_count) return false;
  const STAFF_CONTRACT* c = m->get_contract(&db_staff[id]);
  if (!c) return true;
  const DATE end = c->end_date;
  return c->wage != item.parameters[10] || end.day != item.parameters[8] || end.year != item.parameters[9] ||
         m->find_contract_offer(id, item.parameters[0]) != nullptr;
}

int contract_demand_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  if (plain_headline(out, item, 2, full, "<%s - Player Name> wants new contract")) return 1;
  CELLS cells(item);
  CLUB* club = cells.club(0);
  if (!cells.ok()) return 1;
  if (item.parameters[7] == 0 && demand_answered(item)) store_cell(item, reader, 7, 1);
  const PERSON person = person_at(item, 2, FULL_STYLE);
  const TEXT_NAME c = club_name(club, true);
  const int32_t status = item.parameters[6];
  static constexpr const char* AGENT[] = {
      "<%s - Player Name>{s} agent has informed you that he believes his client deserves a better contract at the club.\n\nHe would like to begin negotiations immediately.",
      "<%s - Player Name>{s} agent has informed you that as a key member of the first team his client deserves a better contract at the club.\n\nHe would like to begin negotiations immediately.",
      "<%s - Player Name>{s} agent has informed you that as a regular member of the first team his client deserves a better contract at the club.\n\nHe would like to begin negotiations immediately.",
      "<%s - Player Name>{s} agent has informed you that as a member of the first team squad his client deserves a better contract at the club.\n\nHe would like to begin negotiations immediately."};
  static constexpr const char* OWN[] = {
      "<%s - Player Name> feels that he deserves a better contract at the club and would like to begin negotiations immediately.",
      "As a key member of the first team, <%s - Player Name> feels that he deserves a better contract at the club and would like to begin negotiations immediately.",
      "As a regular member of the first team, <%s - Player Name> feels that he deserves a better contract at the club and would like to begin negotiations immediately.",
      "As a member of the first team squad, <%s - Player Name> feels that he deserves a better contract at the club and would like to begin negotiations immediately."};
  const int form = status >= 1 && status <= 3 ? status : 0;
  WORDS w(out);
  w.first(item.parameters[11] ? AGENT[form] : OWN[form], {arg(person)});
  w.link(c);
  w.link(person);
  return 1;
}

// The player's contract and club for a poster; null (error box for no contract) when he cannot
// ask.
CLUB* asking_club(const STAFF_CONTRACT* contract, STAFF** person) {
  if (!contract) {
    ERROR_REPORT();
    return nullptr;
  }
  *person = person_of(contract);
  if (!*person || CONTRACT_MANAGER::move_under_way(*person)) return nullptr;
  return contracts_club_by_id(contract->club_id);
}

}  // namespace

void CONTRACT_MANAGER::post_squad_status_query_news(const STAFF_CONTRACT* contract) {
  STAFF* person = nullptr;
  CLUB* club = asking_club(contract, &person);
  const STAFF_CONTRACT* main = person ? get_contract(person) : nullptr;
  if (!club || (main && main->contract_type() == CONTRACT_TRIAL)) return;
  NEWS_ITEM item(SQUAD_STATUS_NEWS);
  item.parameters[0] = club->id;
  news_event::put_person(item, 2, person);
  item.parameters[8] = item.parameters[9] = contract->listing;
  item.parameters[11] = staff_age(person, current_date);
  news_event::post_to_club(item, club);
}

void CONTRACT_MANAGER::post_contract_demand_news(const STAFF_CONTRACT* contract) {
  STAFF* person = nullptr;
  CLUB* club = asking_club(contract, &person);
  if (!club) return;
  NEWS_ITEM item(CONTRACT_DEMAND_NEWS);
  item.parameters[0] = club->id;
  news_event::put_person(item, 2, person);
  item.parameters[6] = contract->squad_status();
  const DATE end = contract->end_date;
  item.parameters[8] = end.day;
  item.parameters[9] = end.year;
  item.parameters[10] = contract->wage;
  item.parameters[11] = person->loyalty <= 9 && person->professionalism <= 4 && person->player &&
                                person->player->world_reputation > AGENT_REPUTATION
                            ? 1
                            : 0;
  news_event::post_to_club(item, club);
}

void contract_news_register_request_texts() {
  news_set_text_builder(TRANSFER_REQUEST_NEWS, unhappy_player_text);
  news_set_text_builder(SQUAD_STATUS_NEWS, squad_status_text);
  news_set_text_builder(CONTRACT_DEMAND_NEWS, contract_demand_text);
}
