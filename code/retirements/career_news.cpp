// The careers' news: a retirement (3002), an announced retirement (3003) and a youth promoted into
// a squad (3022), posted from the live records and written from the item's parameters alone.
//   3002  0-3 the person, 4 the reason, 5 announced, 6 his club, 7 his nation when capped (-1),
//         8 his club job (a player-coach as coach, a player-assistant as assistant), 9 caps,
//         10 his national job, 11 1 when he kept both records, 12 age, 13 a non-player record,
//         14 a player record
//   3003  0-3 the person, 4 the reason, 5 the club of his main contract (-1 none or a trial), 6 age
//   3022  0-3 the player, 4 the club, 5 age, 6 1 for a youth academy, 7 1 when the opinion is the
//         assistant's, 8-11 who gave it (-1 none), 12 potential level, 13 ability level (255 none)
#include "code/absences/conduct.h"
#include <cstring>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_events.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/people/people_services.h"
#include "code/retirements/player_regen.h"
#include "code/retirements/regen_services.h"
#include "code/selection/team_selection.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils.h"

using namespace news_event;

namespace {
constexpr int32_t RETIRES = 3002;
constexpr int32_t ANNOUNCES = 3003;
constexpr int32_t PROMOTED = 3022;
constexpr int NEWS_CLUBS = 10;
constexpr int G = PERSON_GRAMMAR;

bool playing_or_none(int job) { return job == JOB_NONE || job == JOB_PLAYER || job == JOB_RETIRED; }

int32_t news_job(int job) {
  if (job == JOB_PLAYER_COACH) return JOB_COACH;
  return job == JOB_PLAYER_ASSISTANT_MANAGER ? int32_t{JOB_ASSISTANT_MANAGER} : int32_t{job};
}

struct NAMED {
  char text[NAME_SIZE] = "";
  int grammar = 0;
};
NAMED job_words(int job) {
  NAMED out;
  uint8_t grammar = 0;
  const char* words = job_name(job, false, true, &grammar);
  std::snprintf(out.text, sizeof out.text, "%s", words ? words : "");
  out.grammar = grammar;
  return out;
}
NAMED nation_words(int32_t id) {
  NAMED out;
  if (id >= 0 && id < db_nation_count) {
    std::snprintf(out.text, sizeof out.text, "%s", db_nations[id].name);
    out.grammar = db_nations[id].name_gender;
  }
  return out;
}

// His club job as his record holds it now (16 once the record holds someone else).
int job_now(const PERSON_TEXT& person) { return person.record ? int{person.record->club_job} : int{JOB_RETIRED}; }

void post_to_news_clubs(NEWS_ITEM& item, STAFF* s) {
  CLUB* clubs[NEWS_CLUBS] = {};
  const int n = regen_services.news_clubs(s, clubs, NEWS_CLUBS);
  for (int i = 0; i < n && i < NEWS_CLUBS; ++i)
    if (clubs[i]) news_store->post_to_club(&item, clubs[i]);
}

// ---- 3002 ----

void injury_body(char* text, const NEWS_ITEM& item, const PERSON_TEXT& person, const TEXT_NAME& club, const NAMED& nation) {
  const int cg = club.grammar, ng = nation.grammar;
  const bool capped = item.parameters[9] > 0;
  const bool still_at_club = person.record && person.record->club;
  if (!capped || item.parameters[6] < 0) {
    if (!capped && still_at_club)
      lang_format(text, TEXT_SIZE, "{}<%s Club Name e.g. Brighton>{} player <%s - Staff Name> has been advised by his doctor to retire from playing professional football due to a recurring injury.\n\n",
                  cg, cg, club.text, person.text);
    else
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> has been advised by his doctor to retire from playing professional football due to a recurring injury.\n\n",
                  person.text);
    return;
  }
  const int job = job_now(person);
  if (playing_or_none(job)) {
    lang_format(text, TEXT_SIZE, "Former {}<%s - Country Name e.g. England>{} and {}<%s - Club Name>{} star <%s - Staff Name> has been advised by his doctor to retire from playing professional football due to a recurring injury.\n\n",
                ng, ng, cg, cg, nation.text, club.text, person.text);
    return;
  }
  const NAMED role = job_words(job);
  lang_format(text, TEXT_SIZE, "{}<%s - Club Name e.g. Brighton>{s} former {}<%s - Country Name e.g. England>{} international <%s - Staff Name> has been advised by his doctor to retire from playing professional football due to a recurring injury.\n\nHe will continue in his position as {}<%s - Job For Club>{} at {}<%s - Club Name eg.Everton>{}.",
              cg, cg, ng, ng, role.grammar, role.grammar, cg, cg, club.text, nation.text, person.text, role.text, club.text);
}

void announced_body(char* text, const NEWS_ITEM& item, const PERSON_TEXT& person, const TEXT_NAME& club, const NAMED& nation) {
  const int cg = club.grammar, ng = nation.grammar;
  const bool capped = item.parameters[9] > 0;
  const NAMED role = job_words(item.parameters[8]);
  const int rg = role.grammar;
  if (item.parameters[13] && !item.parameters[14]) {
    lang_format(text, TEXT_SIZE, "{}<%s - Club Name e.g. England>{} {}< %s - Job For Club>{} <%s - Staff Name> retires.\n\n{}<%s - Club Name eg.Everton>{} will be looking to recruit a new {}<%s - Job For Club>{}.",
                cg, cg, rg, rg, cg, cg, rg, rg, club.text, role.text, person.text, club.text, role.text);
  } else if (!item.parameters[11]) {
    if (capped)
      lang_format(text, TEXT_SIZE, "{}<%s - Club Name (eg.England)>{} and {}<%s - Country Name e.g. England>{} International <%s - Staff Name> retires from playing professional football.",
                  cg, cg, ng, ng, club.text, nation.text, person.text);
    else
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> retires from playing professional football.", person.text);
  } else if (!capped) {
    const int job = job_now(person);
    if (job != JOB_NONE && job != JOB_RETIRED) {
      const NAMED now = job_words(job);
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> retires from playing professional football.\n\nHe will continue in his position as club {}<%s - Job For Club>{}.",
                  now.grammar, now.grammar, person.text, now.text);
    } else {
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> retires from playing professional football.\n\nHe hopes to find a coaching position in the near future",
                  person.text);
    }
  } else if (playing_or_none(item.parameters[8])) {
    // The choice between the two hopes goes by the person, so the text reads the same each time.
    lang_format(text, TEXT_SIZE, item.parameters[0] % 2 == 0
                    ? "{}<%s - Country Name e.g. England>{} International <%s - Staff Name> retires from playing professional football.\n\nHe hopes to find a coaching role in the near future."
                    : "{}<%s - Country Name e.g. England>{} International <%s - Staff Name> retires from playing professional football.\n\nHe hopes to find a management position in the near future.",
                ng, ng, nation.text, person.text);
  } else {
    lang_format(text, TEXT_SIZE, "{}<%s - Country Name e.g. England>{} International <%s - Staff Name> retires from playing professional football.\n\nHe will continue in his position as {}<%s - Job For Club>{} at {}<%s - Club Name eg.Everton>{}.",
                ng, ng, rg, rg, cg, cg, nation.text, person.text, role.text, club.text);
  }
}

void immediate_body(char* text, const NEWS_ITEM& item, const PERSON_TEXT& person, const TEXT_NAME& club, const NAMED& nation) {
  const int cg = club.grammar, ng = nation.grammar;
  const bool capped = item.parameters[9] > 0;
  const int32_t job = item.parameters[8];
  const NAMED role = job_words(job);
  const int rg = role.grammar;
  const bool staff_job = job == JOB_CHAIRMAN || job == JOB_MANAGING_DIRECTOR || job == JOB_GENERAL_MANAGER ||
                         job == JOB_DIRECTOR_OF_FOOTBALL || job == JOB_ASSISTANT_MANAGER || job == JOB_COACH ||
                         job == JOB_SCOUT || job == JOB_PHYSIO;
  constexpr const char* capped_plain = "{}<%s - Country eg. England>{} International <%s - Staff Name> has announced his immediate retirement from playing professional football.";
  if (item.parameters[4] == RETIRE_LEAVES_FOOTBALL && staff_job) {
    lang_format(text, TEXT_SIZE, "<%s - Staff Name> has announced his immediate retirement from professional football.\n\n{}<%s - Club Name (eg. Everton)>{} will need to search for a new {}<%s - Job For Club>{} in the near future.",
                cg, cg, rg, rg, person.text, club.text, role.text);
  } else if (!item.parameters[13] || playing_or_none(job)) {
    if (capped) lang_format(text, TEXT_SIZE, capped_plain, ng, ng, nation.text, person.text);
    else lang_format(text, TEXT_SIZE, "<%s - Staff Name> has announced his immediate retirement from playing professional football.", person.text);
  } else if (!capped) {
    lang_format(text, TEXT_SIZE, "<%s - Staff Name> has announced his immediate retirement from playing professional football.\n\nHe will continue in his position as {}< %s - Club Name >{} {}<%s - Job For Club>{}.",
                cg, cg, rg, rg, person.text, club.text, role.text);
  } else {
    const int now = job_now(person);
    const char* key = now == JOB_PLAYER_MANAGER
                          ? "{}<%s - Country eg. England>{} International <%s - Staff Name> has announced his immediate retirement from playing professional football.\n\nHe will continue in his position as {}<%s - Club(eg.Everton)>{} Manager."
                      : now == JOB_PLAYER_ASSISTANT_MANAGER
                          ? "{}<%s - Country eg. England>{} International <%s - Staff Name> has announced his immediate retirement from playing professional football.\n\nHe will continue in his position as {}< %s - Club(eg.Everton)>{} Assistant Manager."
                      : now == JOB_PLAYER_COACH
                          ? "{}<%s - Country eg. England>{} International <%s - Staff Name> has announced his immediate retirement from playing professional football.\n\nHe will continue in his position as {}< %s - Club(eg.Everton)>{} Coach."
                          : nullptr;
    if (key) lang_format(text, TEXT_SIZE, key, ng, ng, cg, cg, nation.text, person.text, club.text);
    else lang_format(text, TEXT_SIZE, capped_plain, ng, ng, nation.text, person.text);
  }
}

int retires_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  PERSON_TEXT person = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  const int32_t reason = item.parameters[4];
  if (!full) {
    lang_format(text, reason == RETIRE_INJURY   ? "<%s - Staff Name> retires due to injury"
                      : item.parameters[5] ? "<%s - Staff Name> retires"
                                           : "Shock retirement of <%s - Staff Name>",
                person.text);
    set_text(out, text, {}, {&person}, LINK_PROFILE);
    return 1;
  }
  const TEXT_NAME club = club_text_name(comp_text_club(item.parameters[6]), false);
  const NAMED nation = nation_words(item.parameters[7]);
  if (reason == RETIRE_INJURY) injury_body(text, item, person, club, nation);
  else if (reason == RETIRE_HARDSHIP)
    lang_format(text, item.parameters[12] > 26
                          ? "<%s - Staff Name> cannot support his family playing professional football.\n\nHe regretfully announces his decision to retire immediately."
                          : "<%s - Staff Name> cannot support himself playing professional football.\n\nHe regretfully announces his decision to retire immediately.",
                person.text);
  else if (item.parameters[5]) announced_body(text, item, person, club, nation);
  else immediate_body(text, item, person, club, nation);
  set_text(out, text, {}, {&person}, LINK_PROFILE);
  return 1;
}

// ---- 3003 ----

const char* own_reason_one(int job, int age, bool non_player) {
  if (!non_player)
    return "<%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire at the end of the season.";
  switch (job) {
    case JOB_NONE:
    case JOB_PLAYER:
    case JOB_RETIRED:
      return "<%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season.\n\nHe will be seeking a non-playing position in the near future.";
    case JOB_PLAYER_MANAGER:
      return "<%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season, after which he will continue in his capacity as manager of the club.";
    case JOB_PLAYER_ASSISTANT_MANAGER:
      return "<%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season, after which he will continue in his capacity as assistant manager at the club.";
    case JOB_PLAYER_COACH:
      return "<%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season, after which he will continue in his capacity as coach at the club.";
    default:
      return age < 28 ? "<%s - Staff Name> has decided he has no future in professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season."
                      : "<%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season.";
  }
}

const char* other_reason_one_with_club(int job) {
  switch (job) {
    case JOB_PLAYER_MANAGER:
      return "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season, after which he will continue in his capacity as manager at the club.";
    case JOB_PLAYER_ASSISTANT_MANAGER:
      return "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season, after which he will continue in his capacity as assistant manager at the club.";
    case JOB_PLAYER_COACH:
      return "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season, after which he will continue in his capacity as coach at the club.";
    default:
      return "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire from the playing staff at the end of the season.";
  }
}

void announcement_body(char* text, const NEWS_ITEM& item, const STAFF* reader, const PERSON_TEXT& person) {
  CLUB* club = comp_text_club(item.parameters[5]);
  const bool own = club && reader && club->manager == reader;
  // Other readers are told which club he plays for when the item names one.
  const bool with_club = club && !own;
  const TEXT_NAME name = club_text_name(with_club ? club : nullptr, false);
  const int cg = name.grammar;
  const STAFF* s = person.record;
  const int job = s ? int{s->club_job} : int{JOB_RETIRED};
  const bool non_player = s && s->non_player;
  const int32_t reason = item.parameters[4];
  if (reason == RETIRE_LAST_SEASON) {
    if (with_club)
      lang_format(text, TEXT_SIZE, "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided that this will be his last season playing professional football.",
                  cg, cg, name.text, person.text);
    else
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> has decided that this will be his last season playing professional football.", person.text);
    return;
  }
  if (reason == RETIRE_LEAVES_FOOTBALL) {
    if (s && job != JOB_RETIRED && s->club) {
      const NAMED role = job_words(job);
      if (with_club)
        lang_format(text, TEXT_SIZE, "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided to retire from his position as {}<%s - Job name(e.g.Chairman)>{} at the club.\n\nHe officially announces his decision to retire at the end of the season.",
                    cg, cg, role.grammar, role.grammar, name.text, person.text, role.text);
      else
        lang_format(text, TEXT_SIZE, "<%s - Staff Name> has decided to retire from his position as {}<%s - Job name(e.g.Chairman)>{} at the club.\n\nHe officially announces his decision to retire at the end of the season.",
                    role.grammar, role.grammar, person.text, role.text);
    } else if (s && s->national_job != JOB_RETIRED && s->national_side) {
      const NAMED role = job_words(s->national_job);
      const CLUB* side = s->national_side;
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> has decided to retire from his position as {}<%s - Nation Name(eg.England)>{} {}<%s - Job name(e.g.Chairman)>{}.\n\nHe officially announces his decision to retire at the end of the season.",
                  side->name_gender, side->name_gender, role.grammar, role.grammar, person.text, side->name, role.text);
    } else if (own) {
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> has decided that he no longer wishes to work in football and will be to retiring at the end of the season.", person.text);
    } else {
      lang_format(text, TEXT_SIZE, "<%s - Staff Name> has decided he no longer wants to work within the game.\n\nHe officially announces his decision to retire at the end of the season.", person.text);
    }
    return;
  }
  if (own || !non_player || playing_or_none(job) || !with_club) {
    if (!own && !non_player && with_club)
      lang_format(text, TEXT_SIZE, "{}<%s - Club Name (eg. Newcastle)>{s} <%s - Staff Name> has decided he is too old to play professional football.\n\nHe officially announces his decision to retire at the end of the season.",
                  cg, cg, name.text, person.text);
    else if (!own && non_player && !playing_or_none(job))
      lang_format(text, TEXT_SIZE, own_reason_one(JOB_PLAYER, 0, true), person.text);
    else
      lang_format(text, TEXT_SIZE, own_reason_one(job, item.parameters[6], non_player), person.text);
    return;
  }
  lang_format(text, TEXT_SIZE, other_reason_one_with_club(job), cg, cg, name.text, person.text);
}

int announces_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  PERSON_TEXT person = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  if (full) announcement_body(text, item, reader, person);
  else lang_format(text, "<%s - Staff Name> announces decision to retire", person.text);
  set_text(out, text, {}, {&person}, LINK_PROFILE);
  return 1;
}

// ---- 3022 ----

int promotion_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  PERSON_TEXT player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  const bool academy = item.parameters[6] != 0;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, academy ? "<%s - Staff Name> promoted from youth academy" : "<%s - Staff Name> promoted to reserve squad",
                player.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE);
    return 1;
  }
  CLUB* club = comp_text_club(item.parameters[4]);
  TEXT_NAME name = club_text_name(club, false);
  const int cg = name.grammar;
  int main = 0;
  const bool b_team = club && club_linked_club(club, &main, true);
  const char* key = b_team ? (academy ? "<%s - Staff Name> has been promoted from {}<%s - club name eg Everton>{s} youth academy to the B team for your assessment."
                                      : "<%s - Staff Name> has been promoted from {}<%s - club name eg Everton>{s} youth setup to the B team for your assessment.")
                           : (academy ? "<%s - Staff Name> has been promoted from {}<%s - club name eg Everton>{s} youth academy to the reserve squad for your assessment."
                                      : "<%s - Staff Name> has been promoted from {}<%s - club name eg Everton>{s} youth setup to the reserve squad for your assessment.");
  lang_format(text, key, cg, cg, player.text, name.text);
  PERSON_TEXT judge;
  if (item.parameters[8] >= 0) {
    judge = person_text(item, 8, FULL_STYLE);
    const bool assistant = item.parameters[7] == 1;
    const int32_t potential = item.parameters[12], ability = item.parameters[13];
    const char* opinion;
    if (potential == 2)
      opinion = assistant ? "\n\nYour assistant manager <%s - Staff Name> believes the player is a great prospect for the future who could make an immediate impact on the team."
                          : "\n\nCoach <%s - Staff Name> believes the player is a great prospect for the future who could make an immediate impact on the team.";
    else if (potential == 1 && ability == 2)
      opinion = assistant ? "\n\nYour assistant manager <%s - Staff Name> believes the player is a great prospect for the future who could make an impact on the team before too long."
                          : "\n\nCoach <%s - Staff Name> believes the player is a great prospect for the future who could make an impact on the team before too long.";
    else if (potential == 1)
      opinion = assistant ? "\n\nYour assistant manager <%s - Staff Name> believes the player is a good prospect for the future who could soon be pushing for a first team place."
                          : "\n\nCoach <%s - Staff Name> believes the player is a good prospect for the future who could soon be pushing for a first team place.";
    else
      opinion = assistant ? "\n\nYour assistant manager <%s - Staff Name> believes the player to be a good prospect for the future."
                          : "\n\nCoach <%s - Staff Name> believes the player to be a good prospect for the future.";
    char paragraph[TEXT_SIZE];
    lang_format(paragraph, opinion, judge.text);
    std::strncat(text, paragraph, sizeof text - std::strlen(text) - 1);
  }
  set_text(out, text, {&name}, {&player, &judge}, LINK_PROFILE);
  return 1;
}
}  // namespace

void regen_post_retirement_news(STAFF* s, const RETIREMENT_ENTRY& entry) {
  CLUB* club = s->club;
  if (!news_store || !club || !NEWS::club_gets_news(club)) return;
  if (s->player && (s->club_job == JOB_MANAGER || s->club_job == JOB_COACH)) return;
  NEWS_ITEM item(RETIRES, 0);
  put_person(item, 0, s);
  item.parameters[4] = entry.reason;
  item.parameters[5] = entry.announced;
  item.parameters[6] = club->id;
  item.parameters[7] = s->caps > 0 && s->nation ? s->nation->id : -1;
  item.parameters[8] = news_job(s->club_job);
  item.parameters[9] = s->caps;
  item.parameters[10] = s->national_job;
  item.parameters[11] = s->player && s->non_player ? 1 : 0;
  item.parameters[12] = s->age;
  item.parameters[13] = s->non_player ? 1 : 0;
  item.parameters[14] = s->player ? 1 : 0;
  const int16_t world = s->player ? s->player->world_reputation : 0;
  const bool manager = s->club_job == JOB_MANAGER;
  const NON_PLAYER* np = s->non_player;
  if (s->nation && s->nation->standing > 8 && (world > 8500 || (np && np->world_reputation > 8750 && manager))) {
    news_store->post_to_all(&item);
  } else if (world > 7500 || (np && np->current_reputation > 7250 && manager)) {
    if (s->nation) news_store->post_to_nation(&item, s->nation);
    if (club->nation && club->nation != s->nation) news_store->post_to_nation(&item, club->nation);
  } else if (club->division && manager) {
    news_store->post_to_competition(&item, club->division);
  } else if (!s->player) {
    news_store->post_to_club(&item, club);
  } else {
    post_to_news_clubs(item, s);
  }
  const STAFF_CONTRACT* contract = conduct_main_contract(s);
  if (entry.reason == RETIRE_INJURY && s->player && s->player->current_reputation > 4250 && contract)
    news_insurance_payout(comp_text_club(contract->club_id), s, s->value);
}

void regen_post_announcement_news(STAFF* s, const RETIREMENT_ENTRY& entry) {
  if (!news_store || (s->player && (s->club_job == JOB_MANAGER || s->club_job == JOB_COACH))) return;
  NEWS_ITEM item(ANNOUNCES, 0);
  put_person(item, 0, s);
  item.parameters[4] = entry.reason;
  const STAFF_CONTRACT* contract = conduct_main_contract(s);
  item.parameters[5] = contract && contract->contract_type() != CONTRACT_TRIAL ? contract->club_id : -1;
  item.parameters[6] = s->age;
  post_to_news_clubs(item, s);
}

void regen_post_promotion_news(STAFF* s, CLUB* club) {
  if (!news_store || !club) return;
  NEWS_ITEM item(PROMOTED, 0);
  put_person(item, 0, s);
  item.parameters[4] = club->id;
  item.parameters[5] = s->age;
  item.parameters[6] = club->training_facilities > 15 ? 1 : 0;
  const int r = club->reputation, y = club->training_facilities;
  const int h = r / 50 + 75, k = r / 100 + 50;
  STAFF* judges[6] = {club->assistant_manager, club->coaches[0], club->coaches[1], club->coaches[2], club->coaches[3],
                      club->coaches[4]};
  for (int i = 0; i < 6; ++i) {
    STAFF* judge = judges[i];
    if (!judge) continue;
    const int c = utils_random(2500) + r / 2;
    const int e = team_selection_perceived_ability(judge, s, club, 2, static_cast<int32_t>(c + 12.5 * y));
    const int g = team_selection_perceived_ability(judge, s, club, 1, e);
    item.parameters[7] = i == 0 ? 1 : 0;
    put_person(item, 8, judge);
    item.parameters[12] = e > h ? 2 : e > k ? 1 : 0;
    item.parameters[13] = g > h ? 2 : g > k ? 1 : 0;
    news_store->post_to_club(&item, club);
    return;
  }
  for (int p = 7; p <= 12; ++p) item.parameters[p] = -1;
  item.parameters[13] = 255;
  news_store->post_to_club(&item, club);
}

void regen_register_texts() {
  news_set_text_builder(RETIRES, retires_text);
  news_set_text_builder(ANNOUNCES, announces_text);
  news_set_text_builder(PROMOTED, promotion_text);
}
