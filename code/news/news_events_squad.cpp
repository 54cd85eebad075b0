// The dressing-room and training events, each posted to one club only while a human manager runs
// it:
//   3015  0-3 player A, 4-7 person B, 8 the kind (0 B is A's manager, 1 his assistant, 2 another),
//         9 the mood of the text
//   3016  0-3 the player, 4 the club, 5 1 when his club has transfer listed him
//   3018  0-3 player A, 4-7 player B
//   3021  0-3 the player, 4 his club, 5 the text's choice (0-2)
//   5005  0-3 the player, 4-7 the coach, 8 the report's choice, 9 999 praise, 0 concern
#include "code/database/club_questions.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_events.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils.h"

using namespace news_event;

namespace {

constexpr int32_t PAIR_STORY = 3015;
constexpr int32_t UNHAPPY_WITH_ROLE = 3016;
constexpr int32_t FEUD_SETTLED = 3018;
constexpr int32_t UNHAPPY_WITH_TRAINING = 3021;
constexpr int32_t TRAINING_REPORT = 5005;
constexpr int32_t PRAISE = 999;
constexpr uint32_t CONCERN_GRIEVANCES = 0x30321;
constexpr int NO_CONTRACT_STATUS = 7;

// Whether a player's club, when he has one, is run by a human manager.
bool club_hears(const STAFF* player) { return !player->club || NEWS::club_gets_news(player->club); }

// ---- 3015 ----

// The mood of a player at odds with his manager.
int32_t manager_mood(const STAFF* a) {
  const int professionalism = a->professionalism;
  if (professionalism == 1 && utils_random(4) != 0) return 0;
  if (professionalism < 5) {
    if (staff_favours_club(a, a->club) && utils_random(4) == 0) return 0;
    // Both draws failing leaves the plain complaint.
    return utils_random(4) != 0 ? 1 : 3;
  }
  if (professionalism > 15 && utils_random(4) != 0) return 2;
  return 3;
}

// The mood of a player at odds with a team-mate: the team-mate's failing, when A cares about it.
int32_t team_mate_mood(const STAFF* a, const STAFF* b) {
  if (a->professionalism <= 15) return 3 + utils_random(3);
  if (b->professionalism < 5) return 0;
  if (b->player && b->player->work_rate < 5) return 1;
  if (b->player && b->player->teamwork < 5) return 2;
  return 3 + utils_random(3);
}

const char* pair_words(int32_t kind, int32_t mood) {
  if (kind == PAIR_WITH_MANAGER) {
    switch (mood) {
      case 0: return "After a bust-up during training, <%s - Staff Name> has indicated that he doesn't believe you are fit to manage the club.";
      case 1: return "During a bust-up during training, <%s - Staff Name> indicated that he isn't happy with your style of management.";
      case 2: return "In a private meeting, <%s - Staff Name> has indicated that he is unhappy with your style of management.";
      default: return "<%s - Staff Name> has indicated that he finds your style of management abrasive.";
    }
  }
  if (kind == PAIR_WITH_ASSISTANT) return "<%s - Staff Name> has indicated that he isn't happy working with <%s - Staff Name>.";
  switch (mood) {
    case 0: return "<%s - Staff Name> has indicated that he isn't happy enduring <%s - Staff Name>{s} unprofessional behaviour.";
    case 1: return "<%s - Staff Name> has indicated that thinks <%s - Staff Name> is letting his team-mates down through a lack of effort.";
    case 2: return "<%s - Staff Name> has indicated that he thinks <%s - Staff Name> is a selfish player.";
    case 3: return "<%s - Staff Name> has indicated that he isn't happy playing in the same team as <%s - Staff Name>.";
    case 4: return "There are rumours of dressing room unrest. It appears that <%s - Staff Name> is unhappy playing in the same team as <%s - Staff Name>.";
    default: return "Friction between <%s - Staff Name> and <%s - Staff Name> appears to be causing dressing room unrest.";
  }
}

const char* pair_headline(int32_t kind, int32_t mood) {
  if (kind == PAIR_WITH_MANAGER) {
    return mood == 0 || mood == 1 ? "<%s - Staff Name> in training ground bust-up" : "<%s - Staff Name> voices his concern";
  }
  if (kind == PAIR_WITH_ASSISTANT) return "<%s - Staff Name> speaks out on feud";
  return mood >= 1 && mood <= 3 ? "<%s - Staff Name> voices concern" : "Dressing room unrest reported";
}

int pair_story_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int32_t kind = item.parameters[8], mood = item.parameters[9];
  char text[TEXT_SIZE];
  if (!full) {
    PERSON_TEXT a = person_text(item, 0, HEADLINE_STYLE);
    lang_format(text, pair_headline(kind, mood), a.text);
    set_text(out, text, {}, {&a}, LINK_PROFILE_PAGE_3);
    return 1;
  }
  PERSON_TEXT a = person_text(item, 0, FULL_STYLE), b = person_text(item, 4, FULL_STYLE);
  const char* words = pair_words(kind, mood);
  if (kind == PAIR_WITH_MANAGER) {
    lang_format(text, words, a.text);
    b = PERSON_TEXT{};  // not named
  } else if (kind != PAIR_WITH_ASSISTANT && mood == 0) {
    lang_format(text, words, PERSON_GRAMMAR, a.text, b.text);
  } else {
    lang_format(text, words, a.text, b.text);
  }
  set_text(out, text, {}, {&a, &b}, LINK_PROFILE_PAGE_3);
  return 1;
}

// ---- 3016, 3018, 3021: one or two players named in each ----

int one_player_text(const NEWS_ITEM& item, int full, const char* headline, const char* words, COMP_TEXT& out) {
  PERSON_TEXT player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  lang_format(text, full ? words : headline, player.text);
  set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
  return 1;
}

int unhappy_with_role_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return one_player_text(item, full, "<%s - Staff Name> unhappy with role",
                         item.parameters[5] ? "<%s - Staff Name> is unhappy that he has been transfer listed as he feels that given the opportunity he can offer a lot more to the club."
                                            : "<%s - Staff Name> has announced that he is unhappy because he wants a more influential role in the team.",
                         out);
}

int unhappy_with_training_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  return one_player_text(item, full, "<%s - Staff Name> unhappy with training",
                         item.parameters[5] ? "<%s - Staff Name> is unhappy with his training schedule at the club."
                                            : "<%s - Staff Name> appears to have trouble motivating himself for training at the moment.",
                         out);
}

int feud_settled_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int style = full ? FULL_STYLE : HEADLINE_STYLE;
  PERSON_TEXT a = person_text(item, 0, style), b = person_text(item, 4, style);
  char text[TEXT_SIZE];
  lang_format(text, full ? "<%s - Staff Name> has apologised for the unrest caused by his feud with <%s - Staff Name>. The two players have now settled their grievances."
                         : "<%s - Staff Name> and <%s - Staff Name> settle differences",
              a.text, b.text);
  set_text(out, text, {}, {&a, &b}, LINK_PROFILE_PAGE_3);
  return 1;
}

// ---- 5005 ----

// The grievance word of the person's main contract; 0 without one.
uint32_t main_grievances(const STAFF* player) {
  if (!game_services.main_contract_club || !game_services.club_contract_grievance) return 0;
  const int32_t club = game_services.main_contract_club(player);
  if (club < 0 || club >= db_club_count) return 0;
  return game_services.club_contract_grievance(player, &db_clubs[club]);
}

int32_t concern_choice(STAFF* player) {
  const int status = news_services.rate_squad_status ? news_services.rate_squad_status(player) : NO_CONTRACT_STATUS;
  const bool unhappy = (main_grievances(player) & CONCERN_GRIEVANCES) != 0;
  if (status == NO_CONTRACT_STATUS) return 4;
  if (status >= 4) return unhappy ? 3 : 5;
  if (player->professionalism < utils_random(7)) return 0;
  if (player->ambition < utils_random(7)) return 1;
  if (player->age < 21 && player->pressure < utils_random(8)) return 2;
  if (unhappy) return 3;
  return 5 + utils_random(4);
}

int training_report_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int32_t choice = item.parameters[8];
  char text[TEXT_SIZE];
  if (!full) {
    PERSON_TEXT player = person_text(item, 0, HEADLINE_STYLE), coach = person_text(item, 4, HEADLINE_STYLE);
    // Read through the item: its packed parameters need not be aligned.
    if ((static_cast<int64_t>(item.parameters[0]) + choice) % 2 == 0) {
      lang_format(text, "Training report from <%s - Coach Name>", coach.text);
      set_text(out, text, {}, {&coach}, LINK_PROFILE_PAGE_3);
    } else {
      lang_format(text, "<%s - player> training report", player.text);
      set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
    }
    return 1;
  }
  PERSON_TEXT player = person_text(item, 0, FULL_STYLE), coach = person_text(item, 4, FULL_STYLE);
  const int g = PERSON_GRAMMAR;
  if (item.parameters[9] == PRAISE) {
    if (choice == 0) {
      lang_format(text, "<%s - Coach Name Name> believes that <%s - Staff Name>{s} recent performances in training should be rewarded with an extended run in the first team.", g, coach.text, player.text);
    } else if (choice == 1) {
      lang_format(text, "<%s - Staff Name>{s} recent performances in training have resulted in a glowing reference from your assistant manager <%s - Coach Name Name>.", g, player.text, coach.text);
    } else {
      lang_format(text, "Your assistant <%s - Coach Name Name> has informed you that <%s - Staff Name> is showing signs of developing into a quality player for the club.", coach.text, player.text);
    }
  } else {
    static constexpr const char* concerns[] = {
        "<%s - Coach Name Name> is concerned that <%s - Staff Name>{s} lax attitude towards training will translate itself into poor match performances in the future.",
        "<%s - Coach Name Name> is concerned that <%s - Staff Name>{} is getting complacent and may make mistakes in future games.",
        "<%s - Coach Name Name> is concerned that <%s - Staff Name>{} isn't handling the pressures of first team football very well and may well make mistakes in future games.",
        "<%s - Coach Name Name> is concerned that <%s - Staff Name>{} isn't capable of performing to his best ability while he is unhappy.",
        "<%s - Coach Name Name> has noticed that <%s - Staff Name>{} is hard to motivate during training. He believes this is due to his frustration at not getting regular first team football.",
        "<%s - Coach Name Name> is concerned about <%s - Staff Name>{s} current form in training."};
    lang_format(text, concerns[choice >= 0 && choice < 5 ? choice : 5], g, coach.text, player.text);
  }
  set_text(out, text, {}, {&coach, &player}, LINK_PROFILE_PAGE_3);
  return 1;
}

}  // namespace

int news_player_pair_story(STAFF* player, STAFF* other, int kind) {
  if (!is_player(player) || !other || !club_hears(player)) return 0;
  NEWS_ITEM item(PAIR_STORY);
  put_person(item, 0, player);
  put_person(item, 4, other);
  item.parameters[8] = kind;
  if (kind == PAIR_WITH_MANAGER) {
    item.parameters[9] = manager_mood(player);
  } else if (kind == PAIR_WITH_TEAM_MATE) {
    item.parameters[9] = team_mate_mood(player, other);
  } else {
    item.parameters[9] = utils_random(3);
  }
  return post_to_club(item, player->club);
}

int news_unhappy_with_role(STAFF* player, CLUB* club) {
  if (!is_player(player) || !club || !club_hears(player)) return 0;
  NEWS_ITEM item(UNHAPPY_WITH_ROLE);
  put_person(item, 0, player);
  item.parameters[4] = club->id;
  item.parameters[5] = staff_transfer_listed_by_club(player, nullptr) ? 1 : 0;
  return post_to_club(item, player->club);
}

int news_feud_settled(STAFF* player, STAFF* other) {
  if (!is_player(player) || !is_player(other) || !club_hears(player)) return 0;
  NEWS_ITEM item(FEUD_SETTLED);
  put_person(item, 0, player);
  put_person(item, 4, other);
  return post_to_club(item, player->club);
}

int news_unhappy_with_training(STAFF* player) {
  if (!is_player(player) || !player->club || !NEWS::club_gets_news(player->club)) return 0;
  NEWS_ITEM item(UNHAPPY_WITH_TRAINING);
  put_person(item, 0, player);
  item.parameters[4] = player->club->id;
  item.parameters[5] = utils_random(3);
  return post_to_club(item, player->club);
}

int news_training_report(STAFF* player, STAFF* coach, CLUB* club, bool praise) {
  if (!is_player(player) || !coach || !coach->non_player || !club) return 0;
  NEWS_ITEM item(TRAINING_REPORT);
  put_person(item, 0, player);
  put_person(item, 4, coach);
  item.parameters[8] = praise ? utils_random(player->age <= 24 ? 3 : 2) : concern_choice(player);
  item.parameters[9] = praise ? PRAISE : 0;
  return post_to_club(item, club);
}

void news_register_squad_event_texts() {
  news_set_text_builder(PAIR_STORY, pair_story_text);
  news_set_text_builder(UNHAPPY_WITH_ROLE, unhappy_with_role_text);
  news_set_text_builder(FEUD_SETTLED, feud_settled_text);
  news_set_text_builder(UNHAPPY_WITH_TRAINING, unhappy_with_training_text);
  news_set_text_builder(TRAINING_REPORT, training_report_text);
}
