// The job market's news: who left and who was appointed, offers, rumours, the boards' and
// associations' expectations, confidence and votes, and human managers' applications. Each
// text is written from the item's parameters (people by their stored name ids) when shown.
#include "code/jobs/news.h"

#include <cstring>
#include <initializer_list>

#include "code/club/cash.h"
#include "code/comp/comp_text_names.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news_parts.h"
#include "code/jobs/reports.h"
#include "code/jobs/util.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "code/text/nation_adjectives.h"
#include "code/transfers/market_services.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/utils.h"

namespace {

using news_event::PERSON_TEXT;
using news_words::TEXT_SIZE;
constexpr int GRAMMAR_PERSON = news_words::PLAIN_GRAMMAR;
constexpr int32_t LINK_CLUB_SCREEN = 2005;
constexpr int32_t LINK_PROFILE = 2007;
constexpr int32_t LINK_PROFILE_PAGE_3 = 2010;
constexpr int32_t LINK_PROFILE_PAGE_5 = 2011;
constexpr int32_t LINK_PROFILE_NATIONAL = 2012;

using jobs_news::arg;
using jobs_news::ARG;
using jobs_news::club_param;
using jobs_news::fill;
using jobs_news::finish;
using jobs_news::join;
using jobs_news::put_name_ids;

// A person stored at k (staff id and three name ids); a human manager's names come from the text
// cells (first name at `first_cell`, the second name's cell in parameter `second_at`).
PERSON_TEXT person_at(const NEWS_ITEM& item, int k, int style, int first_cell = -1, int second_at = -1) {
  const int32_t id = item.parameters[k];
  if (first_cell >= 0 && id >= db_staff_count - 16 && id < db_staff_count) {
    PERSON_TEXT person;
    char first[100] = "", second[100] = "";
    item.get_text_parameter(static_cast<int8_t>(first_cell), first, sizeof first);
    const int32_t cell = item.parameters[second_at];
    if (cell > 0 && cell < NEWS_PARAMETERS) item.get_text_parameter(static_cast<int8_t>(cell), second, sizeof second);
    name_format(first, second, nullptr, person.text, sizeof person.text, style);
    person.record = &db_staff[id];
    return person;
  }
  return news_event::person_text(item, k, style);
}

// The chairman named by the three name ids at k.
PERSON_TEXT chairman_at(const NEWS_ITEM& item, int k, int style) {
  PERSON_TEXT person;
  const int32_t first = item.parameters[k], second = item.parameters[k + 1], common = item.parameters[k + 2];
  if (first >= 0 || second >= 0 || common >= 0)
    name_from_indexes(first, second, common, person.text, sizeof person.text, style, -1);
  return person;
}

// A human manager's first and second names as texts from `first_cell`; the second's cell at k.
void put_human_names(NEWS_ITEM& item, const STAFF* person, int first_cell, int k) {
  if (!jobs::is_human(person)) return;
  uint8_t next = 0;
  item.set_text_parameter(static_cast<int8_t>(first_cell), person->first_name ? person->first_name->text : "", &next);
  item.parameters[k] = next;
  if (next < NEWS_PARAMETERS) item.set_text_parameter(static_cast<int8_t>(next), person->second_name ? person->second_name->text : "");
}

// The nationality adjective of the side's nation linked to the side ("Didovuzivian" without one).
TEXT_NAME nationality(CLUB* side) {
  TEXT_NAME name;
  if (!side || !side->nation || !nation_adjective(side->nation, name.text, sizeof name.text, 9) || !name.text[0])
    std::strcpy(name.text, "Didovuzivian");
  name.grammar = GRAMMAR_PERSON;
  name.link = LINK_CLUB_SCREEN;
  name.record = side;
  return name;
}

TEXT_NAME job_text(int job) {
  TEXT_NAME name;
  uint8_t grammar = GRAMMAR_PERSON;
  const char* words = job_name(job, false, false, &grammar);
  if (words) std::strncpy(name.text, words, sizeof name.text - 1);
  name.grammar = static_cast<int8_t>(grammar);
  return name;
}

using jobs_news::gated;

// The scope of the leaving and appointment news: everyone for a human manager, a national side
// or a big club; else the club's nation; nothing for a club that is not active.
void post_job_news(NEWS_ITEM& item, CLUB* club, const STAFF* manager) {
  if (jobs::is_human(manager)) {
    news_store->post_to_all(&item);
  } else if (club_is_active(club)) {
    if (club_is_national_side(club) || club->reputation > 7250 || !club->nation)
      news_store->post_to_all(&item);
    else
      news_store->post_to_nation(&item, club->nation);
  }
}

// ---- 6000: a manager leaves ----

struct LEAVING_TEXT {
  int reason;
  const char* board;  // the values in the order of `board_args`
  const char* board_args;
  const char* chairman;
  const char* chairman_args;
};
// Values: P the manager, C a club name, H the chairman.
constexpr LEAVING_TEXT SACKED_TEXTS[] = {
    {2,
     "Following a run of poor results <%s - Staff Name> has been sacked by the {}<%s - Club Name 1(eg.Everton)>{} "
     "Board of Directors.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager.",
     "PCC",
     "Following a string of bad results <%s - Staff Name> has been sacked by {}<%s - Club Name 1(eg.Everton)>{} "
     "chairman <%s - Chairman Name>.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager.",
     "PCHC"},
    {4,
     "Due to overwhelming supporter pressure <%s - Staff Name> has been sacked by the {}<%s - Club Name "
     "1(eg.Everton)>{} Board of Directors.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new "
     "manager.",
     "PCC",
     "Due to overwhelming supporter pressure <%s - Staff Name> has been sacked by {}<%s - Club Name "
     "1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking "
     "for a new manager.",
     "PCHC"},
    {6,
     "<%s - Staff Name> has been sacked by the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors.\n\nThey feel "
     "that a new manager will bring a fresh approach to the team.",
     "PC",
     "<%s - Staff Name> has been sacked by {}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\nHe "
     "feels that a new manager will bring a fresh approach to the team.",
     "PCH"},
    {7,
     "Due to the club's poor league position, <%s - Staff Name> has been sacked by the {}<%s - Club Name "
     "1(eg.Everton)>{} Board of Directors.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new "
     "manager.",
     "PCC",
     "Due to the club's poor league position, <%s - Staff Name> has been sacked by {}<%s - Club Name "
     "1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking "
     "for a new manager.",
     "PCHC"},
    {8,
     "The {}<%s - Club Name 1(eg.Everton)>{} Board have sacked <%s - Staff Name>, they believe that the manager's "
     "poor relationship with his staff has caused the club to under-perform.",
     "CP",
     "{}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name> has sacked <%s - Staff Name>, he believes "
     "that the manager's poor relationship with his staff has caused the club to under-perform.",
     "CHP"},
    {9,
     "Due to reports that the players have lost confidence in <%s - Staff Name>, the {}<%s - Club Name "
     "1(eg.Everton)>{} Board have decided to install a new manager at the club and terminate his contract with "
     "immediate effect.",
     "PC",
     "Due to reports that the players have lost confidence in <%s - Staff Name>, {}<%s - Club Name 1(eg.Everton)>{} "
     "chairman <%s - Chairman Name> has decided to install a new manager at the club.",
     "PCH"},
    {10,
     "Due to continual under-performance from an expensively assembled squad, <%s - Staff Name> has been sacked by "
     "the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be "
     "looking for a new manager.",
     "PCC",
     "Due to continual under-performance from an expensively assembled squad, <%s - Staff Name> has been sacked by "
     "{}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\n{}<%s - Club Name 2(eg.Everton)>{} will "
     "now be looking for a new manager.",
     "PCHC"},
    {11,
     "<%s - Staff Name> has been sacked by the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors.\n\n{}<%s - "
     "Club Name 2(eg.Everton)>{} will now be looking for a new manager, who they hope will be able to save the club "
     "from relegation.",
     "PCC",
     "<%s - Staff Name> has been sacked by {}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\n{}<%s "
     "- Club Name 2(eg.Everton)>{} will now be looking for a new manager, hopefully to save the club from relegation.",
     "PCHC"},
    {12,
     "The {}<%s - Club Name 1(eg.Everton)>{} board have issued a press release indicating that they have "
     "reluctantly allowed manager <%s - Staff Name> to leave the club.",
     "CP",
     "{}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name> has issued a press release indicating that he "
     "has reluctantly allowed manager <%s - Staff Name> to leave the club.",
     "CHP"},
    {13,
     "The {}<%s - Club Name 1(eg.Everton)>{} Board of Directors have sacked manager <%s - Staff Name>, admitting that "
     "his appointment had been a mistake and had to be rectified if the club was to move forward.",
     "CP",
     "{}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name> has sacked manager <%s - Staff Name>, "
     "admitting that his appointment had been a mistake and had to be rectified if the club was to move forward.",
     "CHP"},
    {14,
     "The {}<%s - Club Name 1(eg.Everton)>{} board have issued a press release indicating that they has reluctantly "
     "dismissed manager <%s - Staff Name>, insisting that this sacking has nothing to do with the rumours of "
     "discontent at the club.",
     "CP",
     "{}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name> has issued a press release indicating that he "
     "has reluctantly dismissed manager <%s - Staff Name>, insisting that this sacking has nothing to do with the "
     "rumours of discontent at the club.",
     "CHP"},
    {15,
     "<%s - Staff Name> has been sacked by the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors, who believe "
     "he had taken the club as far as he could, they will now be looking for a new manager.",
     "PC",
     "<%s - Staff Name> has been sacked by {}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name>, who "
     "believes he had taken the club as far as he could, they will now be looking for a new manager.",
     "PCH"},
};
constexpr LEAVING_TEXT SACKED_OTHER = {
    0,
    "<%s - Staff Name> has been sacked by the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors.\n\n{}<%s - Club "
    "Name 2(eg.Everton)>{} will now be looking for a new manager.",
    "PCC",
    "<%s - Staff Name> has been sacked by {}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\n{}<%s - "
    "Club Name 2(eg.Everton)>{} will now be looking for a new manager.",
    "PCHC"};
constexpr LEAVING_TEXT SACKED_STAYS_PLAYER = {
    0,
    "<%s - Staff Name> has been sacked by the {}<%s - Club Name 1(eg.Everton)>{} Board of Directors.\n\nHe will "
    "remain at the club in his capacity as a player.\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a "
    "new manager.",
    "PCC",
    "<%s - Staff Name> has been sacked by {}<%s - Club Name 1(eg.Everton)>{} chairman <%s - Chairman Name>.\n\nHe "
    "will remain at the club in his capacity as a player.\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking "
    "for a new manager.",
    "PCHC"};

// Fills a text whose values follow the pattern (P manager, C club, H chairman).
void fill_pattern(char* out, const char* key, const char* pattern, const PERSON_TEXT& manager, const TEXT_NAME& club,
                  const PERSON_TEXT& chairman) {
  ARG args[6];
  int n = 0;
  for (const char* c = pattern; *c && n < 6; ++c)
    args[n++] = *c == 'P' ? arg(manager) : *c == 'C' ? arg(club) : arg(chairman);
  switch (n) {
    case 2: fill(out, key, {args[0], args[1]}); break;
    case 3: fill(out, key, {args[0], args[1], args[2]}); break;
    default: fill(out, key, {args[0], args[1], args[2], args[3]}); break;
  }
}

const LEAVING_TEXT& sacked_text(int role, int reason) {
  if (role == 1) return SACKED_STAYS_PLAYER;
  if (role == 2) return SACKED_OTHER;
  if (reason < 0 || reason >= 16) reason = 6;
  for (const LEAVING_TEXT& t : SACKED_TEXTS)
    if (t.reason == reason) return t;
  return SACKED_OTHER;
}

int national_leaving_text(char* text, int kind, int reason, const PERSON_TEXT& m, const TEXT_NAME& side,
                          const TEXT_NAME& adjective) {
  if (kind == 3) {
    fill(text, "<%s - Staff Name> has retired from his position as {}<%s - Nationality Name(eg.English)>{} manager.",
         {arg(m), arg(adjective)});
  } else if (kind == 2) {
    fill(text, "<%s - Staff Name> has resigned as manager of {}<%s - Club Name(eg.England)>{}.", {arg(m), arg(side)});
  } else if (reason == 2) {
    fill(text,
         "Following a run of poor results, <%s - Staff Name> has been sacked from his role as national team manager "
         "by the {}<%s - Nationality Name(eg.English)>{} Football Association.",
         {arg(m), arg(adjective)});
  } else if (reason == 4) {
    fill(text,
         "Due to overwhelming supporter pressure, <%s - Staff Name> has been sacked from his role as national team "
         "manager by the {}<%s - Nationality Name(eg.English)>{} Football Association.",
         {arg(m), arg(adjective)});
  } else if (reason == 6) {
    fill(text,
         "<%s - Staff Name> has been relieved of his position as {}<%s - Nationality Name(eg.English)>{} "
         "manager.\n\nThe {}<%s - Nationality Name(eg.English)>{} Football Association felt that it was time for a "
         "change and are now actively seeking a replacement.",
         {arg(m), arg(adjective), arg(adjective)});
  } else {
    fill(text,
         "<%s - Staff Name> has been sacked from his role as national team manager by the {}<%s - Nationality "
         "Name(eg.English)>{} Football Association.",
         {arg(m), arg(adjective)});
  }
  return 1;
}

void leaving_headline(char* text, int kind, int role, const PERSON_TEXT& m, const TEXT_NAME& club) {
  if (kind == 3) {
    fill(text, "{}<%s - Club Name(eg.Everton)>{} manager <%s - Staff Name> retires", {arg(club), arg(m)});
  } else if (kind == 2) {
    if (role == 3)
      fill(text, "<%s - Staff Name> resigns as manager of {}<%s - Club Name(eg.Everton)>{}", {arg(m), arg(club)});
    else
      fill(text,
           role == 1 ? "{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name> resigns as manager"
                     : "{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name> resigns as player-manager",
           {arg(club), arg(m)});
  } else if (role == 3) {
    fill(text, "{}<%s - Club Name(eg.Everton)>{} manager <%s - Staff Name> sacked", {arg(club), arg(m)});
  } else {
    fill(text,
         role == 1 ? "{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name> is sacked as manager"
                   : "{}<%s - Club Name(eg.Everton)>{s} <%s - Staff Name> is sacked as player-manager",
         {arg(club), arg(m)});
  }
}

int manager_leaves_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 5);
  if (!club) return 0;
  const int kind = item.parameters[4], role = item.parameters[7], reason = item.parameters[11];
  const PERSON_TEXT m = person_at(item, 0, full ? 1 : 5, 13, 12);
  const TEXT_NAME name = club_text_name(club, full != 0);
  char text[TEXT_SIZE];
  if (!full) {
    leaving_headline(text, kind, role, m, name);
    return finish(out, text, {&name}, {&m}, LINK_PROFILE);
  }
  if (club_is_national_side(club)) {
    const TEXT_NAME adjective = nationality(club);
    national_leaving_text(text, kind, reason, m, name, adjective);
    return finish(out, text, {&name, &adjective}, {&m}, LINK_PROFILE);
  }
  const PERSON_TEXT chairman = chairman_at(item, 8, 1);
  if (kind == 3) {
    fill(text, "<%s - Staff Name> retires from his position as {}<%s - Club Name(eg.Everton)>{} manager.",
         {arg(m), arg(name)});
  } else if (kind == 2) {
    const char* key =
        role == 1 ? "<%s - Staff Name> resigns from his position as manager at {}<%s - Club Name 1(eg.Everton)>{}. He "
                    "will remain at the club in his capacity as a player.\n\n{}<%s - Club Name 2(eg.Everton)>{} will "
                    "now be looking for a new manager."
        : role == 2 ? "<%s - Staff Name> resigns from his position as player-manager at {}<%s - Club Name "
                      "1(eg.Everton)>{}.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager."
                    : "<%s - Staff Name> resigns from his position as manager at {}<%s - Club Name "
                      "1(eg.Everton)>{}.\n\n{}<%s - Club Name 2(eg.Everton)>{} will now be looking for a new manager.";
    fill(text, key, {arg(m), arg(name), arg(name)});
  } else {
    const LEAVING_TEXT& t = sacked_text(role, reason);
    if (chairman.text[0])
      fill_pattern(text, t.chairman, t.chairman_args, m, name, chairman);
    else
      fill_pattern(text, t.board, t.board_args, m, name, chairman);
  }
  return finish(out, text, {&name}, {&m}, LINK_PROFILE);
}

// ---- 6023: an appointment ----

int appointment_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 5);
  if (!club) return 0;
  const PERSON_TEXT m = person_at(item, 0, full ? 1 : 5, 8, 7);
  const TEXT_NAME name = club_text_name(club, full != 0);
  const int32_t link = club_is_national_side(club) ? LINK_PROFILE_NATIONAL : LINK_PROFILE;
  char text[TEXT_SIZE];
  if (!full) {
    fill(text, "{}<%s - Club Name(e.g.Man City)>{} appoint <%s - Staff Name> as manager", {arg(name), arg(m)});
    return finish(out, text, {&name}, {&m}, link);
  }
  CLUB* previous = item.parameters[4] >= 0 ? club_param(item, 4) : nullptr;
  const int kind = item.parameters[6];
  const bool human = item.parameters[0] >= db_staff_count - 16;
  const int job = human ? 255 : item.parameters[7];
  const TEXT_NAME old = club_text_name(previous, true);
  const TEXT_NAME job_words = job_text(job);
  if (!previous) {
    fill(text, "{}<%s - Club Name(e.g.Man City)>{} have appointed <%s - Staff Name> as manager.", {arg(name), arg(m)});
  } else if (kind == 1) {
    if (previous == club)
      fill(text, "{}<%s - Club Name(e.g.Man City)>{} have appointed veteran player <%s - Staff Name> as their new manager.",
           {arg(name), arg(m)});
    else
      fill(text,
           "{}<%s - Club Name(e.g.Man City)>{} have appointed veteran {}<%s - Club Name(eg.Brighton)>{} player <%s - "
           "Staff Name> as their new manager.",
           {arg(name), arg(old), arg(m)});
  } else if (kind == 3) {
    fill(text,
         "{}<%s - Club Name(e.g.Man City)>{} have appointed <%s - Staff Name> as their new manager.\n\n{}<%s - Club "
         "Name(e.g. Everton)>{} are now looking for a new manager.",
         {arg(name), arg(m), arg(old)});
  } else if (previous == club && job == 0) {
    fill(text, "{}<%s - Club Name(e.g.Man City)>{} have promoted <%s - Staff Name> to the position of manager.",
         {arg(name), arg(m)});
  } else if (previous == club && job == JOB_PLAYER) {
    fill(text,
         "{}<%s - Club Name(e.g.Man City)>{} have appointed their veteran player <%s - Staff Name> as their new "
         "manager.",
         {arg(name), arg(m)});
  } else if (previous == club) {
    fill(text,
         "{}<%s - Club Name(e.g.Man City)>{} have promoted {}<%s - Job Name>{} <%s - Staff Name> to the position of "
         "manager.",
         {arg(name), arg(job_words), arg(m)});
  } else if (job == JOB_PLAYER || !job_words.text[0]) {
    fill(text,
         "{}<%s - Club Name(e.g.Man City)>{} have appointed {}<%s - Club Name(eg.Brighton)>{} {}<%s - Job Name>{} <%s "
         "- Staff Name> as their new manager.",
         {arg(name), arg(old), arg(job_words), arg(m)});
  } else {
    fill(text,
         "{}<%s - Club Name(e.g.Man City)>{} have appointed {}<%s - Club Name(eg.Brighton)>{} {}<%s - Job Name>{} <%s "
         "- Staff Name> as their new manager.\n\n{}<%s - Club Name (eg.Brighton)>{} will be looking for a new {}<%s - "
         "New Job Name (eg.Coach)>{}.",
         {arg(name), arg(old), arg(job_words), arg(m), arg(old), arg(job_words)});
  }
  return finish(out, text, {&name, &old}, {&m}, link);
}

// ---- 6001, 6014, 6002: expectations and confidence ----

int board_expectations_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 0);
  if (!club) return 0;
  const auto bits = static_cast<uint16_t>(item.parameters[1]);
  char text[TEXT_SIZE];
  if (!full) {
    const char* key = club_is_national_side(club) ? "F.A. Announce Expectations"
                      : (bits & EXPECT_GLORY)     ? "Board expect glory"
                      : (bits & EXPECT_TITLE)     ? "Board want the title"
                      : (bits & 0x085)            ? "Board hope for successful season"
                      : (bits & 0x030)            ? "Board expecting difficult season"
                      : (bits & 0x308)            ? "Board look forward to new season"
                                                  : "Board announce expectations";
    lang_format(text, key);
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME name = club_text_name(club, true);
  jobs_expectations_text(club, bits, text);
  return finish(out, text, {&name}, {}, 0);
}

int fa_expectations_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* side = club_param(item, 0);
  if (!side) return 0;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "Football Association announce expectations");
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME adjective = nationality(side);
  CLUB_COMP* comp = item.parameters[2] >= 0 ? comp_text_comp(item.parameters[2]) : nullptr;
  if (!comp) {
    fill(text,
         club_is_second_national_side(side)
             ? "The {}<%s - Nationality (eg. English)>{} Football Association expect you to groom the stars of the "
               "future in the forthcoming friendly matches."
             : "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to uphold the countries "
               "honour in the forthcoming friendly matches.",
         {arg(adjective)});
    return finish(out, text, {&adjective}, {}, 0);
  }
  const TEXT_NAME competition = comp_text_name(comp, true);
  const int level = item.parameters[1];
  const char* key =
      level == 20    ? "The {}<%s - Nationality (eg. English)>{} Football Association hope the team get to the second round of the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == 120 ? "The {}<%s - Nationality (eg. English)>{} Football Association hope the team get to the quarter-finals of the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == 130 || level == 140 ? "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will get to the semi-finals of the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == 150 ? "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will win the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == -4  ? "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will qualify for the second phase of the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == -3  ? "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will qualify from the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == -2  ? "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to qualify from the {}<%s - Competition Name (eg. World Cup)>{}."
      : level == -1  ? "The {}<%s - Nationality (eg. English)>{} Football Association expect the team to win the {}<%s - Competition Name (eg. World Cup)>{}."
                     : "The {}<%s - Nationality (eg. English)>{} Football Association hope the team will perform well in the {}<%s - Competition Name (eg. World Cup)>{}.";
  fill(text, key, {arg(adjective), arg(competition)});
  return finish(out, text, {&adjective, &competition}, {}, 0);
}

int confidence_update_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 0);
  if (!club) return 0;
  char text[TEXT_SIZE];
  const bool national = club_is_national_side(club);
  if (!full) {
    lang_format(text, national ? "Football Association Confidence Update" : "Board Confidence Update");
    out.set_text(text);
    return 1;
  }
  // The report as the board sees the manager today.
  jobs_confidence_report(club, club->manager ? jobs::days_in_post(club->manager, club) : 0, text);
  const TEXT_NAME name = club_text_name(club, true);
  return finish(out, text, {&name}, {}, 0);
}

// ---- 6005, 6006: offers and rumours ----

int job_offer_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* offering = club_param(item, 5);
  if (!offering) return 0;
  const PERSON_TEXT m = person_at(item, 0, full ? 1 : 5);
  const TEXT_NAME name = club_text_name(offering, full != 0);
  const TEXT_NAME his = club_text_name(club_param(item, 4), full != 0);
  char text[TEXT_SIZE];
  if (!full) {
    fill(text, "{}<%s - Club Name(e.g.Man City)>{} offer <%s - Staff Name> the position of manager", {arg(name), arg(m)});
    return finish(out, text, {&name}, {&m}, LINK_PROFILE_PAGE_3);
  }
  const int job = item.parameters[6];
  const bool player = job == JOB_PLAYER || job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH;
  fill(text,
       player ? "{}<%s - Club Name(e.g.Man City)>{} have offered veteran {}<%s - Club Name(eg.Brighton)>{} player <%s - "
                "Staff Name> the position of manager.\n\nHe will make a decision concerning this job offer in the near "
                "future."
              : "{}<%s - Club Name(e.g.Man City)>{} have offered {}<%s - Club Name(eg.Brighton)>{s} <%s - Staff Name> "
                "the position of manager.\n\nHe will make a decision concerning this job offer in the near future.",
       {arg(name), arg(his), arg(m)});
  return finish(out, text, {&his, &name}, {&m}, LINK_PROFILE_PAGE_3);
}

int linked_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 6);
  if (!club) return 0;
  const PERSON_TEXT m = person_at(item, 0, full ? 1 : 5);
  const TEXT_NAME name = club_text_name(club, full != 0);
  char text[TEXT_SIZE];
  if (!full) {
    fill(text, "<%s - Staff Name> linked with {}<%s - Club Name(e.g.Man City)>{} job", {arg(m), arg(name)});
    return finish(out, text, {&name}, {&m}, LINK_PROFILE_PAGE_3);
  }
  CLUB* his_club = club_param(item, 5);
  const TEXT_NAME his = club_text_name(his_club, true);
  const int job = item.parameters[4], variant = item.parameters[7];
  const TEXT_NAME job_words = job_text(job);
  if (variant == 0 && job == 0) {
    fill(text, "{}<%s - Staff Name>{} is rumoured to have been approached by {}<%s - Club Name (eg. Liverpool)>{}.",
         {arg(m, 2), arg(name)});
  } else if (variant == 0 && his_club == club) {
    fill(text,
         "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Coach)>{} <%s - Staff Name> is rumoured have been "
         "offered promotion to the position of manager.",
         {arg(his), arg(job_words), arg(m)});
  } else if (variant == 0) {
    fill(text,
         "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Coach)>{} <%s - Staff Name> is rumoured to have "
         "been approached by {}<%s - Club Name (eg. Liverpool)>{}.",
         {arg(his), arg(job_words), arg(m), arg(name)});
  } else {
    static constexpr const char* WITH_JOB[] = {
        "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Coach)>{} <%s - Staff Name> is rumoured to be "
        "considering taking over the {}<%s - Club Name (eg. Liverpool)>{} manager's position.",
        "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Coach)>{} <%s - Staff Name> has been linked with "
        "the {}<%s - Club Name (eg. Liverpool)>{} manager's job.",
        "{}<%s - Club Name (eg. Everton)>{} {}<%s - Job Title (eg. Coach)>{} <%s - Staff Name> is rumoured to be "
        "interested in taking the {}<%s - Club Name (eg. Liverpool)>{} manager's position."};
    static constexpr const char* NAME_ONLY[] = {
        "<%s - Staff Name> is rumoured to be considering taking over the {}<%s - Club Name (eg. Liverpool)>{} "
        "manager's position.",
        "<%s - Staff Name> has been linked with the {}<%s - Club Name (eg. Liverpool)>{} manager's job.",
        "<%s - Staff Name> is rumoured to be interested in taking the {}<%s - Club Name (eg. Liverpool)>{} manager's "
        "position."};
    const int v = variant >= 1 && variant <= 3 ? variant - 1 : 0;
    if (job != 0)
      fill(text, WITH_JOB[v], {arg(his), arg(job_words), arg(m), arg(name)});
    else
      fill(text, NAME_ONLY[v], {arg(m), arg(name)});
  }
  return finish(out, text, {&name, &his}, {&m}, LINK_PROFILE_PAGE_3);
}

// ---- 6007: the position considered, or a vote of confidence ----

int backed_text(char* text, const NEWS_ITEM& item, CLUB* club, const PERSON_TEXT& m, const TEXT_NAME& name,
                const PERSON_TEXT& chairman) {
  const int level = item.parameters[8];
  if (level == 0 && chairman.text[0] && item.parameters[11] == 0) {
    fill(text,
         "<%s - Staff Name> has been publicly warned by {}<%s - Club Name(eg.Everton)>{} chairman <%s - chairman "
         "Name> that he expects results to improve dramatically within the next few weeks, otherwise he may need to "
         "find a more inspirational manager.",
         {arg(m), arg(name), arg(chairman)});
    return 1;
  }
  char opening[TEXT_SIZE], clause[200] = "", closing[TEXT_SIZE];
  if (club_is_national_side(club))
    fill(opening, "The {}<%s - Club Name(eg.English)>{} Football Association have announced that ", {arg(nationality(club))});
  else if (chairman.text[0])
    fill(opening, "{}<%s - Club Name(eg.Everton)>{} chairman <%s - chairman Name> has announced that ",
         {arg(name), arg(chairman)});
  else
    fill(opening, "The {}<%s - Club Name(eg.Everton)>{} Board have announced that ", {arg(name)});
  static constexpr const char* CLAUSES[] = {"", "despite rumours of a senior player's dissatisfaction with the team's progress, ",
                                            "despite increasing supporter unrest, ",
                                            "despite rumours of disharmony among the backroom staff, ",
                                            "despite increasing problems with player motivation, "};
  if (level >= 1 && level <= 4) lang_format(clause, CLAUSES[level]);
  fill(closing, "<%s - Staff Name>{s} job as manager is safe.", {arg(m, 1)});
  join(text, {opening, clause, closing});
  return 1;
}

int position_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 4);
  if (!club) return 0;
  const bool national = club_is_national_side(club);
  const bool considered = item.parameters[9] == 1;
  const PERSON_TEXT m = person_at(item, 0, full ? 1 : 5);
  const TEXT_NAME name = club_text_name(club, full != 0);
  const TEXT_NAME adjective = nationality(club);
  char text[TEXT_SIZE];
  if (!full) {
    if (considered)
      fill(text,
           national ? "{}<%s - Nationality (eg.English)>{} FA consider <%s - Staff Name>{s} position"
                    : "{}<%s - Club Name(eg.Everton)>{} board consider <%s - Staff Name>{s} position",
           {arg(national ? adjective : name), arg(m, 1)});
    else
      fill(text,
           national ? "{}<%s - Nationality (eg.English)>{} FA give <%s - Staff Name> vote of confidence"
                    : "{}<%s - Club Name(eg.Everton)>{} board give <%s - Staff Name> vote of confidence",
           {arg(national ? adjective : name), arg(m)});
    return finish(out, text, {&name, &adjective}, {&m}, LINK_PROFILE);
  }
  const PERSON_TEXT chairman = chairman_at(item, 5, 1);
  if (!considered) {
    backed_text(text, item, club, m, name, chairman);
  } else if (national) {
    fill(text,
         "It is rumoured that the {}<%s - Nationality (eg.English)>{} FA are shortlisting managers for replacing <%s - "
         "Staff Name>.",
         {arg(adjective), arg(m)});
  } else if (item.parameters[11] == 0) {
    fill(text,
         "The {}<%s - Club Name(eg.Everton)>{} board have held a meeting with <%s - Staff Name 1> during which the "
         "club's aspirations and ambitions were discussed.\n\nMedia commentators have interpreted this as an "
         "ultimatum to <%s - Staff Name 2> to start performing or get out.",
         {arg(name), arg(m), arg(m)});
  } else if (item.parameters[11] == 1) {
    fill(text,
         "The {}<%s - Club Name(eg.Everton)>{} board have made it clear that it expects boss <%s - Staff Name> to "
         "start producing some positive results shortly.",
         {arg(name), arg(m)});
  } else {
    fill(text,
         "It is rumoured that {}<%s - Club Name(eg.Everton)>{} are shortlisting managers as possible replacements for "
         "<%s - Staff Name>.",
         {arg(name), arg(m)});
  }
  return finish(out, text, {&name, &adjective}, {&m}, LINK_PROFILE);
}

// ---- 6003, 5008, 6004: a human manager's applications and offers ----

int application_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 0);
  if (!club) return 0;
  const TEXT_NAME name = club_text_name(club, full != 0);
  const bool dismissed = item.parameters[1] == 1;
  char text[TEXT_SIZE];
  const char* key =
      !full ? (dismissed ? "{}<%s - Club Name(e.g.Man City)>{} dismiss your job application"
                         : "{}<%s - Club Name(e.g.Man City)>{} acknowledge your job application")
            : (dismissed ? "{}<%s - Club Name(e.g.Man City)>{} dismiss your job application.\n\nThey have not forgiven "
                           "you for your performance as manager earlier this season."
                         : "{}<%s - Club Name(e.g.Man City)>{} acknowledge your job application.\n\nThey will announce "
                           "their choice of manager shortly.");
  fill(text, key, {arg(name)});
  return finish(out, text, {&name}, {}, 0);
}

int board_memo_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "Memo from board received");
    out.set_text(text);
    return 1;
  }
  CLUB* club = club_param(item, 1);
  if (!club) return 0;
  const TEXT_NAME name = club_text_name(club, true);
  static constexpr const char* MEMOS[] = {
      "Your board of directors have heard rumours that you are looking at management opportunities elsewhere.\n\n"
      "They stress that if these rumours were substantiated then they would be forced to look for a manager who was "
      "more committed to {}<%s - Club Name (eg. Everton)>{}.",
      "Your board of directors are aware that you are interested in managing another club.\n\nThey are keen to remind "
      "you that your responsibilities lie with {}<%s - Club Name (eg. Everton)>{} and hope that you are committed to "
      "staying at the club.",
      "The {}<%s - Club Name (eg. Everton)>{} board of directors are unimpressed by reports that you have shown an "
      "interest in managing another club.\n\nThey warn that if you are not committed to the club they will be forced "
      "to search for your replacement."};
  const uint32_t pick = (static_cast<uint32_t>(item.parameters[0]) + static_cast<uint32_t>(item.parameters[2])) % 3;
  fill(text, MEMOS[pick], {arg(name)});
  return finish(out, text, {&name}, {}, 0);
}

int offer_to_human_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 0);
  if (!club) return 0;
  const TEXT_NAME name = club_text_name(club, full != 0);
  char text[TEXT_SIZE];
  if (!full) {
    fill(text, "{}<%s - Club Name(e.g.Man City)>{} offer you the position of manager", {arg(name)});
    return finish(out, text, {&name}, {}, 0);
  }
  const int answer = item.parameters[1];
  char first[TEXT_SIZE], rest[TEXT_SIZE] = "";
  if (club_is_second_national_side(club)) {
    char offer[TEXT_SIZE], waiting[200];
    fill(offer,
         "The {}<%s - Nationality (e.g.English)>{} Football Association offer you the position of manager of the "
         "{}<%s - Club Name (eg.England)>{} Under 21 team.",
         {arg(nationality(club)), arg(name)});
    lang_format(waiting, "\n\nThey await your acceptance of this job offer.");
    join(first, {offer, waiting});
  } else if (club_is_national_side(club)) {
    const TEXT_NAME adjective = nationality(club);
    fill(first,
         "The {}<%s - Nationality (e.g.English)>{} Football Association offer you the position of manager.\n\nThey "
         "await your acceptance of this job offer.",
         {arg(adjective)});
  } else {
    fill(first, "{}<%s - Club Name(e.g.Man City)>{} offer you the position of manager.", {arg(name)});
    if (answer == 0) {
      char expected[TEXT_SIZE];
      jobs_expectations_text(club, static_cast<uint16_t>(item.parameters[3]), expected);
      const int32_t funds = item.parameters[2];
      const double b = static_cast<double>(club->reputation) * club->reputation * 0.05 + 500000;
      char money[CASH_TEXT_MINIMUM + 25] = "";
      cash_format(money, sizeof money, cash_convert(funds, CASH_COARSE_STEPS), 4);
      char funds_text[TEXT_SIZE] = "";
      if (funds > b)
        lang_format(funds_text,
                    item.parameters[4] == 1
                        ? "\n\nThere is a transfer fund of <%s - Transfer funds (eg. \xA3"
                          "1 million)> available to help you achieve these goals."
                        : "\n\nIn order to help you achieve these goals the board is willing to make <%s - Transfer "
                          "funds (eg. \xA3"
                          "1 million)> available for purchases.",
                    money);  // £ pound sign
      else if (funds > 50000)
        lang_format(funds_text, "\n\nThere is a small amount of money available in transfer funds to help you achieve these goals.");
      char waiting[200];
      lang_format(waiting, "\n\nThey await your acceptance of this job offer.");
      join(rest, {"\n\n", expected, funds_text, waiting});
    }
  }
  if (answer == 1 || answer == 2) {
    char decided[200];
    lang_format(decided, answer == 1 ? "\n\nYou have accepted this job offer." : "\n\nYou have declined this job offer.");
    join(rest, {decided});
  }
  join(text, {first, rest});
  return finish(out, text, {&name}, {}, 0);
}

// ---- 6008, 6017, 6018: the board on a release, the association's verdict, a protest ----

int departure_reaction_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 4);
  if (!club) return 0;
  const PERSON_TEXT player = person_at(item, 0, full ? 1 : 5);
  const TEXT_NAME name = club_text_name(club, true);
  const int32_t flags = item.parameters[5];
  char text[TEXT_SIZE];
  if (!full) {
    const char* key = (flags & 0x800)   ? "Board block <%s - Staff Name>{} departure"
                      : (flags & 0x400) ? "Board shocked by release of <%s - Staff Name>{}"
                      : (flags & 0x001) ? "Board upset by release of <%s - Staff Name>{}"
                                        : "Board surprised at <%s - Staff Name>{} departure";
    fill(text, key, {arg(player, 1)});
    return finish(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
  }
  if (flags & 0x800) {
    fill(text,
         (flags & 0x200) ? "The {}<%s - Club Name(e.g.Man City)>{} Board have blocked the Free Transfer of <%s - Staff "
                           "Name>{}.\n\nThe squad is too small to allow anyone to be released from contract."
                         : "The {}<%s - Club Name(e.g.Man City)>{} Board have blocked the Free Transfer of <%s - Staff "
                           "Name>{}.\n\nHe is considered to be too valuable a player to release.",
         {arg(name), arg(player, 1)});
  } else {
    const char* key =
        (flags & 0x400) ? "The {}<%s - Club Name(e.g.Man City)>{} Board were extremely disappointed by your ludicrous "
                          "decision to release <%s - Staff Name> from his contract.\n\nOur already small squad will "
                          "be further stretched by his departure."
        : (flags & 0x001) ? "The {}<%s - Club Name(e.g.Man City)>{} Board were very disappointed by your decision to "
                            "release <%s - Staff Name> from his contract."
        : (flags & 0x200) ? "The {}<%s - Club Name(e.g.Man City)>{} Board were amazed by your decision to release <%s "
                            "- Staff Name> from his contract.\n\nOur already small squad will be further stretched "
                            "by his departure."
                          : "The {}<%s - Club Name(e.g.Man City)>{} Board were surprised by your decision to release "
                            "<%s - Staff Name> from his contract.";
    fill(text, key, {arg(name), arg(player)});
  }
  return finish(out, text, {&name}, {&player}, LINK_PROFILE_PAGE_3);
}

int fa_assessment_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* side = club_param(item, 0);
  if (!side) return 0;
  const TEXT_NAME adjective = nationality(side);
  char text[TEXT_SIZE];
  if (!full) {
    fill(text, "{}<%s - Nationality (eg. English)>{} FA performance assessment", {arg(adjective)});
    return finish(out, text, {&adjective}, {}, 0);
  }
  CLUB_COMP* comp = comp_text_comp(item.parameters[1]);
  TEXT_NAME competition = comp ? comp_text_name(comp, true) : TEXT_NAME{};
  const int grade = item.parameters[2];
  const char* key =
      grade == 3    ? "The {}<%s - Nationality (eg. English)>{} Football Association are delighted with your performance as manager within the {}<%s - Competition Name (eg. World Cup)>{}."
      : grade == 2  ? "The {}<%s - Nationality (eg. English)>{} Football Association are very pleased with your performance as manager within the {}<%s - Competition Name (eg. World Cup)>{}."
      : grade == 0  ? "The {}<%s - Nationality (eg. English)>{} Football Association are satisfied with your performance as manager within the {}<%s - Competition Name (eg. World Cup)>{}."
      : grade == -1 ? "The {}<%s - Nationality (eg. English)>{} Football Association are less than satisfied with your performance as manager within the {}<%s - Competition Name (eg. World Cup)>{}."
      : grade == -2 ? "The {}<%s - Nationality (eg. English)>{} Football Association are disappointed with your performance as manager within the {}<%s - Competition Name (eg. World Cup)>{}."
                    : "The {}<%s - Nationality (eg. English)>{} Football Association are very disappointed with your performance as manager within the {}<%s - Competition Name (eg. World Cup)>{}.";
  fill(text, key, {arg(adjective), arg(competition)});
  return finish(out, text, {&adjective, &competition}, {}, 0);
}

int supporter_protest_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB* club = club_param(item, 0);
  if (!club) return 0;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "Supporter Protest");
    out.set_text(text);
    return 1;
  }
  const TEXT_NAME name = club_text_name(club, true);
  const PERSON_TEXT manager = person_at(item, 1, 1);
  fill(text,
       "{}<%s - Club Name (eg. Brighton)>{} supporters gathered outside the training ground today to protest against "
       "<%s - Manager Name>{s} poor handling of club affairs.",
       {arg(name), arg(manager, 1)});
  return finish(out, text, {&name}, {&manager}, LINK_PROFILE_PAGE_5);
}

}  // namespace

// ---- Posting ----

void jobs_post_manager_leaves(STAFF* manager, int kind, int reason, CLUB* club, int role) {
  if (!manager || !club || kind == 5 || gated()) return;
  NEWS_ITEM item(6000);
  news_event::put_person(item, 0, manager);
  item.parameters[4] = kind;
  item.parameters[5] = club->id;
  item.parameters[7] = role;
  put_name_ids(item, 8, jobs::chairman(club));
  item.parameters[11] = reason;
  put_human_names(item, manager, 13, 12);
  post_job_news(item, club, manager);
}

void jobs_post_appointment(STAFF* manager, CLUB* previous, CLUB* club, int kind, int previous_job) {
  if (!manager || !club || kind == 5 || gated()) return;
  const bool shown = club_is_national_side(club)
                         ? club->nation && (club->nation->flags & 0x3)
                         : jobs::nation_runs_division(club);
  if (!shown) return;
  NEWS_ITEM item(6023);
  news_event::put_person(item, 0, manager);
  item.parameters[4] = previous ? previous->id : -1;
  item.parameters[5] = club->id;
  item.parameters[6] = kind;
  item.parameters[7] = previous ? previous_job : 255;
  put_human_names(item, manager, 8, 7);
  post_job_news(item, club, manager);
}

void jobs_post_board_expectations(CLUB* club, uint16_t bits) {
  if (!club || gated()) return;
  NEWS_ITEM item(6001);
  item.parameters[0] = club->id;
  item.parameters[1] = bits;
  news_store->post_to_club(&item, club);
}

void jobs_post_fa_expectations(CLUB* side, int level, int32_t competition) {
  if (!side || !news_store) return;
  NEWS_ITEM item(6014);
  item.parameters[0] = side->id;
  item.parameters[1] = level;
  item.parameters[2] = competition;
  news_store->post_to_club(&item, side);
}

void jobs_post_confidence_update(CLUB* club) {
  if (!club || gated() || !human_controls_club(club, 1, 1)) return;
  NEWS_ITEM item(6002);
  item.parameters[0] = club->id;
  item.parameters[1] = club->manager ? jobs::days_in_post(club->manager, club) : 100;
  news_store->post_to_club(&item, club);
}

void jobs_post_job_offer(STAFF* person, CLUB* club) {
  if (!person || !club || !person->club || gated()) return;
  NEWS_ITEM item(6005);
  news_event::put_person(item, 0, person);
  item.parameters[4] = person->club->id;
  item.parameters[5] = club->id;
  item.parameters[6] = person->club_job;
  news_store->post_to_club(&item, person->club);
}

void jobs_post_linked_with_job(STAFF* person, CLUB* club) {
  if (!person || !club || !person->club || gated() || utils_random(4) == 0) return;
  NEWS_ITEM item(6006);
  news_event::put_person(item, 0, person);
  item.parameters[4] = person->club_job;
  item.parameters[5] = person->club->id;
  item.parameters[6] = club->id;
  item.parameters[7] = utils_random(4);
  // The clubs concerned: the one with the job and the person's own.
  news_store->post_to_club(&item, club);
  if (person->club != club) news_store->post_to_club(&item, person->club);
}

void jobs_post_position_considered(CLUB* club, bool considered) {
  MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(club) : nullptr;
  STAFF* manager = club ? club->manager : nullptr;
  if (!r || !manager || gated()) return;
  r->position_considered = current_date;
  const int conf = r->board_confidence;
  int level = 0;
  if (r->board_target < conf - 500 && utils_random(3) == 0)
    level = 2;
  else if (r->staff_confidence < conf - 500 && utils_random(3) == 0)
    level = 1;
  else if (r->long_term_confidence < conf - 500 && utils_random(3) == 0)
    level = utils_random(5) != 0 ? 4 : 3;
  int variant = utils_random(10);
  if (manager->non_player && attribute_from_intrinsic(manager->non_player, manager->non_player->motivating) > 10)
    variant = 1;
  NEWS_ITEM item(6007);
  news_event::put_person(item, 0, manager);
  item.parameters[4] = club->id;
  STAFF* chairman = jobs::chairman(club);
  put_name_ids(item, 5, chairman);
  item.parameters[10] = chairman ? chairman->id : -1;
  item.parameters[8] = level;
  item.parameters[9] = considered ? 1 : 0;
  item.parameters[11] = variant;
  if (jobs::is_human(manager)) {
    news_store->post_to_all(&item);
  } else if (club->reputation <= 5000) {
    if (club->division && club->division->id != named_index::A_LOWER_DIVISION)
      news_store->post_to_competition(&item, club->division);
  } else if (club->nation) {
    news_store->post_to_nation(&item, club->nation);
  }
}

void jobs_post_application_answer(STAFF* human, CLUB* club, int answer) {
  if (!human || !club || !news_store) return;
  NEWS_ITEM item(6003);
  item.parameters[0] = club->id;
  item.parameters[1] = answer;
  news_store->add(&item, human);
}

void jobs_post_board_memo(STAFF* human, CLUB* club) {
  if (!human || !club || !human->club || !news_store) return;
  NEWS_ITEM item(5008);
  item.parameters[0] = human->id;
  item.parameters[1] = human->club->id;
  item.parameters[2] = club->id;
  put_name_ids(item, 3, human);
  put_human_names(item, human, 7, 6);
  news_store->add(&item, human);
}

void jobs_offer_job_to_human(CLUB* club, STAFF* human) {
  MANAGER_CLUB_RECORD* r = current_manager_manager ? current_manager_manager->record(club) : nullptr;
  if (!r || !human || club->manager || !news_store) return;
  NEWS_ITEM item(6004);
  item.parameters[0] = club->id;
  item.parameters[1] = 0;
  if (club_is_national_side(club)) {
    item.parameters[3] = -1;
  } else {
    r->net_spending = 0;
    item.parameters[2] = market_services.transfer_budget ? market_services.transfer_budget(club, nullptr) : 0;
    const uint8_t flags = r->flags;
    club->manager = human;
    r->flags |= BOARD_NEW_MANAGER;
    current_manager_manager->set_expectations(club, false);
    item.parameters[3] = r->expectations;
    club->manager = nullptr;
    r->flags = static_cast<uint8_t>((r->flags & ~BOARD_NEW_MANAGER) | (flags & BOARD_NEW_MANAGER));
    item.parameters[4] = utils_random(2);
  }
  news_store->add(&item, human);
}

void jobs_post_board_departure_reaction(STAFF* player, CLUB* club, int32_t flags) {
  if (!player || !club || gated() || !NEWS::club_gets_news(club)) return;
  NEWS_ITEM item(6008);
  news_event::put_person(item, 0, player);
  item.parameters[4] = club->id;
  item.parameters[5] = flags;
  news_store->post_to_club(&item, club);
}

void jobs_post_fa_assessment(CLUB* side, int32_t competition, int grade) {
  if (!side || gated()) return;
  NEWS_ITEM item(6017);
  item.parameters[0] = side->id;
  item.parameters[1] = competition;
  item.parameters[2] = grade;
  news_store->post_to_club(&item, side);
}

void jobs_post_supporter_protest(CLUB* club) {
  STAFF* manager = club ? club->manager : nullptr;
  if (!manager || gated()) return;
  NEWS_ITEM item(6018);
  item.parameters[0] = club->id;
  news_event::put_person(item, 1, manager);
  news_store->post_to_club(&item, club);
}

void jobs_news_register_texts() {
  news_set_text_builder(6000, manager_leaves_text);
  news_set_text_builder(6001, board_expectations_text);
  news_set_text_builder(6002, confidence_update_text);
  news_set_text_builder(6003, application_text);
  news_set_text_builder(6004, offer_to_human_text);
  news_set_text_builder(6005, job_offer_text);
  news_set_text_builder(6006, linked_text);
  news_set_text_builder(6007, position_text);
  news_set_text_builder(6008, departure_reaction_text);
  news_set_text_builder(6017, fa_assessment_text);
  news_set_text_builder(6018, supporter_protest_text);
  news_set_text_builder(6014, fa_expectations_text);
  news_set_text_builder(6023, appointment_text);
  news_set_text_builder(5008, board_memo_text);
}
