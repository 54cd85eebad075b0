// The absences' news: a player absent without leave or back (3013), a missed training session
// (3017) and a coach's fitness worry (5007). Parameters:
//   3013  0-3 the player, 4 the club it is about, 5 his club (-1 none), 6 the news kind (0 back,
//         1 absent, 2 transfer row, 4 not back from leave), 7 days away, 8 his club's nation
//   3017  0-3 the player, 4 his club, 5 the variant (0-2), 6 1 when a human runs the club, 7-10 the
//         member of staff who reported it (-1 none)
//   5007  0 the player, 1 his club, 2 the variant (0-1), 3-5 his name ids, 6 the coach, 7-9 his
//         name ids (-1 none)
#include "code/absences/awol_manager.h"
#include "code/absences/conduct.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils.h"

using namespace news_event;

namespace {

constexpr int32_t AWOL_NEWS = 3013;
constexpr int32_t MISSED_TRAINING_NEWS = 3017;
constexpr int32_t FITNESS_WORRY_NEWS = 5007;
constexpr int16_t FAMOUS = 7501;
constexpr int16_t NOTED = 7250;
constexpr int LEAVE_SHORT_DAYS = 6;
constexpr int G = PERSON_GRAMMAR;

NATION* nation_of(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }

bool reader_runs(const STAFF* reader, int32_t club_id) { return reader && reader->club && reader->club->id == club_id; }

void post_by_fame(NEWS_ITEM& item, const STAFF* player, int16_t reputation) {
  if (!news_store) return;
  if (reputation >= FAMOUS) {
    news_store->post_to_all(&item);
    return;
  }
  NATION* club_nation = player->club ? player->club->nation : nullptr;
  if (club_nation) news_store->post_to_nation(&item, club_nation);
  if (player->nation && player->nation != club_nation) news_store->post_to_nation(&item, player->nation);
}

// ---- 3013 ----

const char* awol_headline(int32_t kind, int32_t id) {
  switch (kind) {
    case AWOL_NEWS_RETURNED: return "<%s - Staff Name> returns to <%s - Club Name>";
    case AWOL_NEWS_ABSENT: return id % 3 == 0 ? "<%s - Staff Name> misses training" : "<%s - Staff Name> goes AWOL";
    case AWOL_NEWS_TRANSFER_ROW:
      return id % 3 == 0 ? "<%s - Staff Name> in transfer row"
             : id % 3 == 1 ? "<%s - Staff Name> misses training"
                           : "<%s - Staff Name> goes AWOL";
    default: return "<%s - Staff Name> fails to return from leave";
  }
}

// The texts for the player's own manager, and the rumours for everyone else (they begin with the
// club's name in the possessive).
const char* awol_body(int32_t kind, int32_t days, bool nation, bool own) {
  switch (kind) {
    case AWOL_NEWS_RETURNED:
      return own ? "<%s - Staff Name> decided to report for training today and indicated a willingness to play for the club again.\n\nUnfortunately his return has caused some unrest among his team-mates."
                 : "{}<%s - Club Name>{s} <%s - Staff Name> decided to report for training today and indicated a willingness to play for the club again.\n\nIt is rumoured that his return has caused some unrest amongst his team-mates.";
    case AWOL_NEWS_ABSENT:
      return own ? "<%s - Staff Name> failed to report for training today.\n\nHis agent stated that he will no longer be available to play for <%s - Club Name> and desires a move immediately."
                 : "{}<%s - Club Name>{s} <%s - Staff Name> failed to report for training today.\n\nHis agent stated that he will no longer be available to play for the club and desires a move immediately.";
    case AWOL_NEWS_TRANSFER_ROW:
      return own ? "<%s - Staff Name> missed training today after being denied a move to <%s - Club Name>.\n\nHis agent made it clear he has no intention of returning to <%s - Club Name> as a result."
                 : "{}<%s - Club Name>{s} <%s - Staff Name> missed training today after being denied a move to <%s - Club Name>.\n\nHis agent made it clear that the player has no intention of returning to the club.";
    default: break;
  }
  if (days <= LEAVE_SHORT_DAYS)
    return own ? "<%s - Staff Name> has failed to return to <%s - Nation Name> after his leave of absence.\n\nHis agent sent a fax indicating that the player has simply missed his flight and will be returning to <%s - Club Name> in the next couple of days."
               : "{}<%s - Club Name>{s} <%s - Staff Name> has failed to return to <%s - Nation Name> after his leave of absence.\n\nIt is rumoured that his agent has contacted the club and indicated that the player has simply missed his flight and will be returning to the club in the next couple of days.";
  if (!nation)
    return own ? "<%s - Staff Name> has failed to return for training after his leave of absence.\n\nHis agent has contacted the club and indicated that the player has no intention of returning in the immediate future."
               : "{}<%s - Club Name>{s} <%s - Staff Name> has failed to return for training after his leave of absence.\n\nIt is rumoured that his agent has contacted the club and indicated that the player has no intention of returning in the immediate future.";
  return own ? "<%s - Staff Name> has failed to return to <%s - Nation Name> after his leave of absence.\n\n His agent has contacted the club and indicated that the player has no intention of returning in the immediate future."
             : "{}<%s - Club Name>{s} <%s - Staff Name> has failed to return to <%s - Nation Name> after his leave of absence.\n\nIt is rumoured that his agent has contacted the club and indicated that the player has no intention of returning in the immediate future.";
}

int awol_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  const int32_t kind = item.parameters[6], days = item.parameters[7];
  TEXT_NAME about = club_text_name(comp_text_club(item.parameters[4]), false);
  TEXT_NAME own_club = club_text_name(comp_text_club(item.parameters[5]), false);
  PERSON_TEXT player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, awol_headline(kind, item.parameters[0]), player.text, own_club.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
    return 1;
  }
  const NATION* nation = nation_of(item.parameters[8]);
  const char* nation_name = nation ? nation->name : "";
  const bool own = reader_runs(reader, item.parameters[5]);
  const char* key = awol_body(kind, days, nation != nullptr, own);
  const int og = own_club.grammar;
  if (own) {
    switch (kind) {
      case AWOL_NEWS_RETURNED: lang_format(text, key, player.text); break;
      case AWOL_NEWS_ABSENT: lang_format(text, key, player.text, own_club.text); break;
      case AWOL_NEWS_TRANSFER_ROW: lang_format(text, key, player.text, about.text, own_club.text); break;
      default:
        if (days > LEAVE_SHORT_DAYS && !nation) lang_format(text, key, player.text);
        else if (days > LEAVE_SHORT_DAYS) lang_format(text, key, player.text, nation_name);
        else lang_format(text, key, player.text, nation_name, own_club.text);
    }
  } else if (kind == AWOL_NEWS_TRANSFER_ROW) {
    lang_format(text, key, og, og, own_club.text, player.text, about.text);
  } else if (kind == AWOL_NEWS_LEAVE && (days <= LEAVE_SHORT_DAYS || nation)) {
    lang_format(text, key, og, og, own_club.text, player.text, nation_name);
  } else {
    lang_format(text, key, og, og, own_club.text, player.text);
  }
  set_text(out, text, {&about, &own_club}, {&player}, LINK_PROFILE_PAGE_3);
  return 1;
}

// ---- 3017 ----

int missed_training_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out) {
  const int32_t variant = item.parameters[5];
  TEXT_NAME club = club_text_name(comp_text_club(item.parameters[4]), false);
  PERSON_TEXT player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  PERSON_TEXT reporter = item.parameters[7] >= 0 ? person_text(item, 7, FULL_STYLE) : PERSON_TEXT{};
  const bool has_reporter = item.parameters[7] >= 0;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, item.parameters[6] ? "<%s - Staff Name> absent from training"
                      : variant != 0     ? "<%s - Staff Name> disciplined by club"
                                         : "<%s - Staff Name> rumoured to have missed training",
                player.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
    return 1;
  }
  if (reader_runs(reader, item.parameters[4])) {
    if (has_reporter) {
      static constexpr const char* reported[] = {
          "<%s - Staff Name> has reported that <%s - Staff Name> didn't turn up for training today.",
          "<%s - Staff Name> has reported that <%s - Staff Name> was absent from training today.",
          "<%s - Staff Name> has reported that <%s - Staff Name> failed to report for training today."};
      lang_format(text, reported[variant >= 0 && variant <= 2 ? variant : 0], reporter.text, player.text);
    } else {
      static constexpr const char* coach[] = {
          "Your chief coach has reported that <%s - Staff Name> failed to turn up for training today.",
          "Your chief coach has reported that <%s - Staff Name> was absent from training today.",
          "Your chief coach has reported that <%s - Staff Name> failed to report for training today."};
      lang_format(text, coach[variant >= 0 && variant <= 2 ? variant : 0], player.text);
    }
  } else if (!has_reporter) {
    lang_format(text, "The {}<%s - Club Name>{} board is rumoured to be losing patience with <%s - Staff Name>{s} lax attitude towards training.",
                club.grammar, club.grammar, G, club.text, player.text);
  } else if (variant == 1 || variant == 2) {
    lang_format(text, variant == 1 ? "{}<%s - Club Name>{} manager <%s - Staff Name> has taken the hardline with <%s - Staff Name> fining him two weeks wages for his absence from training."
                                   : "{}<%s - Club Name>{} manager <%s - Staff Name> has taken the hardline with <%s - Staff Name> fining him one weeks wages for his absence from training.",
                club.grammar, club.grammar, club.text, reporter.text, player.text);
  } else {
    lang_format(text, "{}<%s - Club Name>{} manager <%s - Staff Name> is rumoured to be losing patience with <%s - Staff Name>{s} lax attitude towards training.",
                club.grammar, club.grammar, G, club.text, reporter.text, player.text);
  }
  set_text(out, text, {&club}, {&player, &reporter}, LINK_PROFILE_PAGE_3);
  return 1;
}

// ---- 5007 ----

int fitness_worry_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const int32_t variant = item.parameters[2];
  // The player's block is split: his id first, his name ids at 3-5.
  NEWS_ITEM named = item;
  named.parameters[1] = item.parameters[3];
  named.parameters[2] = item.parameters[4];
  named.parameters[3] = item.parameters[5];
  PERSON_TEXT player = person_text(named, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, variant ? "<%s - Staff Name> fitness worry" : "<%s - Staff Name> lacking fitness", player.text);
    set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
    return 1;
  }
  TEXT_NAME club = club_text_name(comp_text_club(item.parameters[1]), false);
  const int cg = club.grammar;
  PERSON_TEXT coach = item.parameters[6] >= 0 ? person_text(item, 6, FULL_STYLE) : PERSON_TEXT{};
  if (item.parameters[6] >= 0) {
    if (variant)
      lang_format(text, "{}<%s - Club Name>{} coach <%s - Staff Name> has voiced concerns over <%s - Staff Name>{s} general fitness after his poor showing in training today.",
                  cg, cg, G, club.text, coach.text, player.text);
    else
      lang_format(text, "{}<%s - Club Name>{} coach <%s - Staff Name> reported that <%s - Staff Name> turned up late for training today and showed a distinct lack of match fitness.",
                  cg, cg, club.text, coach.text, player.text);
  } else if (variant) {
    lang_format(text, "Various members of the {}<%s - Club Name>{} backroom staff have voiced concerns over <%s - Staff Name>{s} general fitness after his poor showing in training today.",
                cg, cg, G, club.text, player.text);
  } else {
    lang_format(text, "<%s - Staff Name>{s} apparent lack of match fitness after turning up late for training today has disappointed senior members of {}<%s - Club Name>{s} playing staff.",
                G, cg, cg, player.text, club.text);
  }
  set_text(out, text, {&club}, {&player, &coach}, LINK_PROFILE_PAGE_3);
  return 1;
}

}  // namespace

void awol_post_awol_news(STAFF* player, CLUB* club, int news_kind, int days) {
  if (!player || !player->player || !player->club || !club) return;
  NEWS_ITEM item(AWOL_NEWS, 0);
  put_person(item, 0, player);
  item.parameters[4] = club->id;
  item.parameters[5] = player->club->id;
  item.parameters[6] = news_kind;
  item.parameters[7] = static_cast<int16_t>(days);
  item.parameters[8] = player->club->nation ? player->club->nation->id : -1;
  post_by_fame(item, player, player->player->world_reputation);
}

void awol_post_missed_training_news(STAFF* player, CLUB* club) {
  if (!player || !player->player || !club) return;
  NEWS_ITEM item(MISSED_TRAINING_NEWS, 0);
  put_person(item, 0, player);
  item.parameters[4] = club->id;
  item.parameters[5] = utils_random(3);
  const bool human = conduct_human_club(club);
  item.parameters[6] = human ? 1 : 0;
  STAFF* reporter = nullptr;
  if (club->manager && !human) {
    reporter = club->manager;
  } else if (utils_random(2) != 0) {
    int slot = utils_random(5);
    for (int tries = 0; !club->coaches[slot] && tries < 1000; ++tries) slot = utils_random(5);
    reporter = club->coaches[slot];
  } else {
    reporter = club->assistant_manager;
  }
  if (reporter) put_person(item, 7, reporter);
  else for (int k = 7; k <= 10; ++k) item.parameters[k] = -1;
  if (!news_store) return;
  if (NEWS::club_gets_news(club)) news_store->post_to_club(&item, club);
  else if (club->nation && player->player->current_reputation > NOTED) news_store->post_to_nation(&item, club->nation);
}

void awol_post_fitness_worry_news(STAFF* player, CLUB* club, STAFF* coach) {
  if (!player || !club || !news_store) return;
  NEWS_ITEM item(FITNESS_WORRY_NEWS, 0);
  put_person(item, 2, player);
  item.parameters[0] = player->id;
  item.parameters[1] = club->id;
  item.parameters[2] = utils_random(2);
  if (coach) put_person(item, 6, coach);
  else for (int k = 6; k <= 9; ++k) item.parameters[k] = -1;
  news_store->post_to_club(&item, club);
}

void awol_register_texts() {
  news_set_text_builder(AWOL_NEWS, awol_text);
  news_set_text_builder(MISSED_TRAINING_NEWS, missed_training_text);
  news_set_text_builder(FITNESS_WORRY_NEWS, fitness_worry_text);
}
