// The news of the disciplinary actions: the player's (or his team-mates') reaction (3014), the
// board's concern about frequent fining (6020) and the assistant's later opinion (5012), posted
// from the live records and written from the item's parameters alone; and the reasons' words.
#include <cstdio>
#include <cstring>

#include "code/absences/conduct.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/fines/fine_manager.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/lang_format.h"
#include "framework/utils.h"

using namespace news_event;

namespace {
constexpr int32_t PLAYER_REACTION_NEWS = 3014;
constexpr int32_t BOARD_CONCERN_NEWS = 6020;
constexpr int32_t COACH_OPINION_NEWS = 5012;
constexpr int REASON_SIZE = 50;
constexpr int SQUAD_KEY = 1;
constexpr int SQUAD_FIRST = 2;
constexpr int SQUAD_NOT_NEEDED = 7;

// 3014's parameters.
enum : int { P_REASON = 4, P_REACTION, P_COIN, P_CALM_SENIOR, P_WARNING, P_NOT_NEEDED, P_LEAVING, P_CHANGES, P_STANDING };

TEXT_PART w(const char* words) { return tr(words); }
TEXT_PART n(const char* name) { return as_is(name); }

struct POSSESSIVE {
  char text[NAME_SIZE + 8] = "";
  explicit POSSESSIVE(const char* name) { lang_format(text, sizeof text, "<%s - Player Name>{s}", PERSON_GRAMMAR, name); }
};

struct REASON_WORDS {
  char text[REASON_SIZE] = "";
  explicit REASON_WORDS(int reason) { fine_reason_text(reason, text, sizeof text, true); }
};

void reaction_headline(char* out, const NEWS_ITEM& item, const char* player) {
  const bool warning = item.parameters[P_WARNING] != 0;
  switch (item.parameters[P_REACTION]) {
    case FINE_UNFAIR:
      join(out, {n(player), w(warning ? " feels warning was harsh" : " feels fine was unfair")});
      break;
    case FINE_UNREST:
      join(out, {w("Players protest over "), n(POSSESSIVE(player).text), w(warning ? " warning" : " fine")});
      break;
    default: join(out, {n(player), w(warning ? " accepts his warning" : " accepts his fine")}); break;
  }
}

void warning_unfair(char* out, const NEWS_ITEM& item, const char* player, const char* reason) {
  const char* opening = " is shocked that you issued him with an official warning for ";
  const char* closing = item.parameters[P_LEAVING]       ? "He believes that you are victimising him because he is leaving the club."
                        : item.parameters[P_NOT_NEEDED]  ? "He believes that you are trying to force him out of the club."
                        : item.parameters[P_CALM_SENIOR] ? "He believes that this action was totally undeserved."
                                                         : nullptr;
  if (closing) join(out, {n(player), w(opening), n(reason), n(".\n\n"), w(closing)});
  else join(out, {n(player), w(" feels your official warning for "), n(reason), w(" was unfair.")});
}

void fine_unfair(char* out, const NEWS_ITEM& item, const char* player, const char* reason) {
  const char* opening = " is shocked that you have fined him for ";
  const char* closing =
      item.parameters[P_LEAVING]
          ? ". He believes that this fine is totally undeserved and feels that you are victimising him because he is leaving the club in the near future."
      : item.parameters[P_NOT_NEEDED]
          ? ". He believes that this fine is totally undeserved and feels you are trying to force him out of the club."
      : item.parameters[P_CALM_SENIOR]
          ? ". He believes that this fine is totally undeserved and warns you that if this treatment continues he may find it difficult to motivate himself during matches."
          : nullptr;
  if (closing) join(out, {n(player), w(opening), n(reason), w(closing)});
  else join(out, {n(player), w(" feels that his fine for "), n(reason), w(" was unfair.")});
}

void unrest(char* out, const NEWS_ITEM& item, const char* player, const char* reason, bool warning) {
  if (item.parameters[P_COIN])
    join(out, {w(warning ? "Several team members have commented that they feel that the official warning given to "
                         : "Several team members have commented that they feel that the fine placed on "),
               n(player), w(" for "), n(reason), w(" was unfair.")});
  else
    join(out, {w(warning ? "The official warning you gave " : "The fine you imposed on "), n(player), w(" for "), n(reason),
               w(" appears to have caused some unrest amongst his fellow players.")});
}

// The accepting player's line: his name, then the sentence; a second sentence after a blank line.
void said(char* out, const char* player, const char* sentence, const char* second = nullptr) {
  if (second) join(out, {n(player), w(sentence), n("\n\n"), w(second)});
  else join(out, {n(player), w(sentence)});
}

void warning_accepted(char* out, const NEWS_ITEM& item, const char* player) {
  const bool changed = item.parameters[P_CHANGES] != 0, calm = item.parameters[P_CALM_SENIOR] != 0;
  switch (item.parameters[P_REASON]) {
    case FINE_UNPROFESSIONAL:
      if (changed)
        said(out, player, " has acknowledged that his unprofessional behaviour is unacceptable and that he deserved a warning.",
             "He has indicated a willingness to improve his behaviour in future.");
      else if (!calm) said(out, player, " has accepted his warning about his unprofessional behaviour without comment.");
      else if (item.parameters[P_STANDING])
        said(out, player, " has grudgingly accepted his warning about his unprofessional behaviour.",
             "He believes however that as a senior squad member he should be given special treatment by the manager.");
      else said(out, player, " has grudgingly accepted his warning about his unprofessional behaviour without comment.");
      return;
    case FINE_DISMISSAL:
      said(out, player,
           calm ? " has grudgingly accepted that he deserved an official warning for his dismissal."
                : " has accepted that he deserved an official warning for his dismissal.");
      return;
    case FINE_VIOLENT:
      if (changed)
        said(out, player,
             " has accepted that he deserved his warning about his violent conduct. He has indicated a willingness to control his temperament in future matches.");
      else if (calm)
        said(out, player,
             " has grudgingly accepted that he deserved an official warning for his violent conduct. He has indicated however that he believes his agressive nature is an important part of his game.");
      else said(out, player, " has accepted his warning without comment.");
      return;
    case FINE_POOR_PERFORMANCE:
      if (changed)
        said(out, player,
             " has apologised for his poor performance in his previous match and admits that he deserved his official warning. He has said that he will try to motivate himself more for future matches.");
      else if (calm)
        said(out, player,
             " has admitted that his performance in the previous match was poor, however he feels even the best players can't always be on-form and this is just something that you should learn to accept.");
      else said(out, player, " has accepted his warning about his poor performance without comment.");
      return;
    default: said(out, player, " has accepted his warning without comment."); return;
  }
}

void fine_accepted(char* out, const NEWS_ITEM& item, const char* player) {
  const bool changed = item.parameters[P_CHANGES] != 0, calm = item.parameters[P_CALM_SENIOR] != 0;
  switch (item.parameters[P_REASON]) {
    case FINE_UNPROFESSIONAL:
      if (changed)
        said(out, player, " has acknowledged that his unprofessional behaviour is unacceptable and that he deserved his fine.",
             "He has indicated a willingness to improve his behaviour in future.");
      else said(out, player, " has accepted his fine without comment.");
      return;
    case FINE_DISMISSAL: said(out, player, " has accepted that he deserved the fine for his dismissal."); return;
    case FINE_VIOLENT:
      if (changed)
        said(out, player,
             " has accepted that he deserved his fine for his violent conduct. He has indicated a willingness to control his temperament in future matches.");
      else if (calm)
        said(out, player,
             " has grudgingly accepted that he deserved his fine for his violent conduct. He has indicated however that he believes his agressive nature is an important part of his game.");
      else said(out, player, " has accepted his fine for violent conduct without comment.");
      return;
    case FINE_POOR_PERFORMANCE:
      said(out, player,
           changed ? " has apologised for his poor performance in his previous match and admits that he deserved his fine. He has said that he will try to motivate himself more for future matches."
                   : " has accepted the fine for his poor performance without comment.");
      return;
    default: said(out, player, " has accepted his fine without comment."); return;
  }
}

void reaction_body(char* out, const NEWS_ITEM& item, const char* player) {
  const bool warning = item.parameters[P_WARNING] != 0;
  const REASON_WORDS reason(item.parameters[P_REASON]);
  switch (item.parameters[P_REACTION]) {
    case FINE_UNFAIR:
      if (warning) warning_unfair(out, item, player, reason.text);
      else fine_unfair(out, item, player, reason.text);
      return;
    case FINE_UNREST: unrest(out, item, player, reason.text, warning); return;
    case FINE_ACCEPTED:
      if (warning) warning_accepted(out, item, player);
      else fine_accepted(out, item, player);
      return;
    default: said(out, player, warning ? " has accepted his warning without comment." : " has accepted his fine without comment."); return;
  }
}

int player_reaction_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const PERSON_TEXT player = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  char text[TEXT_SIZE];
  if (full) reaction_body(text, item, player.text);
  else reaction_headline(text, item, player.text);
  set_text(out, text, {}, {&player}, LINK_PROFILE_PAGE_3);
  return 1;
}

int board_concern_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  if (!full) join(text, {w("The board make concerns known")});
  else if (item.parameters[0])
    join(text, {w("The board are concerned that your frequent fining of players will damage the squads morale. We recommend you take a more lenient stance when reviewing players actions.")});
  else
    join(text, {w("The board are upset that you haven't heeded their warning about your excessive fining of players. If you continue to disregard our feelings on this matter we may be forced to look for a new manager.")});
  out.set_text(text);
  return 1;
}

int coach_opinion_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  const PERSON_TEXT coach = person_text(item, 0, full ? FULL_STYLE : HEADLINE_STYLE);
  const PERSON_TEXT player = person_text(item, 4, full ? FULL_STYLE : HEADLINE_STYLE);
  const bool pleased = item.parameters[8] == FINE_WEAR_DOWN;
  char text[TEXT_SIZE];
  if (!full) {
    if (pleased) join(text, {n(coach.text), w(" pleased by "), n(POSSESSIVE(player.text).text), w(" reaction")});
    else join(text, {n(coach.text), w(" thinks "), n(player.text), w(" can't handle the pressure")});
  } else if (!pleased) {
    join(text, {n(coach.text), w(" has indicated to you that he thinks "), n(player.text),
                w(" is having trouble handling the pressure of first team football at the club.")});
  } else if (item.parameters[9] == 0) {
    join(text, {n(coach.text), w(" has indicated to you that he believes your disciplinary measures have helped to motivate "),
                n(player.text)});
  } else if (item.parameters[9] == 1) {
    join(text, {n(coach.text), w(" has indicated to you that he believes your disciplinary measures have had the right effect on "),
                n(player.text), n("\n\n"), w("The player was the first one into training this morning.")});
  } else {
    join(text, {n(coach.text), w(" has indicated to you that he believes your disciplinary measures have helped to focus "),
                n(player.text),
                w(" on the areas of his game where he needs to improve. He now also appears to be more determined in his approach towards training")});
  }
  set_text(out, text, {}, {&coach}, LINK_PROFILE_PAGE_3);
  return 1;
}

int squad_status(const STAFF_CONTRACT& contract) { return contract.squad_status(); }
}  // namespace

void fine_reason_text(int reason, char* buffer, int length, bool lower_case) {
  if (!buffer || length <= 0) return;
  buffer[0] = 0;
  if (length < REASON_SIZE) return;
  static constexpr const char* CAPITALISED[FINE_REASONS_SHOWN] = {"No Reason", "Unprofessional Behaviour",
                                                                  "Dismissal in prior match", "Violent Behaviour",
                                                                  "Poor performance"};
  static constexpr const char* LOWER[FINE_REASONS_SHOWN] = {"no reason", "unprofessional behaviour",
                                                            "dismissal in prior match", "violent behaviour",
                                                            "poor performance"};
  if (reason < 0 || reason >= FINE_REASONS_SHOWN) reason = FINE_NO_REASON;
  lang_format(buffer, static_cast<size_t>(length), lower_case ? LOWER[reason] : CAPITALISED[reason]);
}

void fine_post_player_reaction(STAFF* player, int reason, int reaction, int level, int changes) {
  STAFF_CONTRACT* main = conduct_main_contract(player);
  CLUB* club = main && main->club_id >= 0 && main->club_id < db_club_count ? &db_clubs[main->club_id] : nullptr;
  STAFF_CONTRACT* contract = club ? conduct_club_contract(player, club) : nullptr;
  if (!contract || !news_store) return;
  if (player->club && !NEWS::club_gets_news(player->club)) return;
  NEWS_ITEM item(PLAYER_REACTION_NEWS, 0);
  put_person(item, 0, player);
  const int status = squad_status(*contract);
  item.parameters[P_REASON] = reason;
  item.parameters[P_REACTION] = reaction;
  item.parameters[P_COIN] = utils_random(2);
  item.parameters[P_CALM_SENIOR] = player->temperament + player->professionalism < 12 && player->loyalty < 6 && player->player &&
                                   player->player->current_reputation > 5250;
  item.parameters[P_WARNING] = level == FINE_WARNING;
  item.parameters[P_NOT_NEEDED] = status == SQUAD_NOT_NEEDED;
  item.parameters[P_LEAVING] = staff_has_agreed_future_transfer(player);
  item.parameters[P_CHANGES] = changes;
  item.parameters[P_STANDING] = status == SQUAD_FIRST || (player->age >= 24 && status == SQUAD_KEY);
  post_to_club(item, club);
}

void fine_post_board_concern(CLUB* club, bool first_concern) {
  NEWS_ITEM item(BOARD_CONCERN_NEWS, 0);
  item.parameters[0] = first_concern ? 1 : 0;
  post_to_club(item, club);
}

void fine_post_coach_opinion(STAFF* assistant, STAFF* player, int kind) {
  if (!assistant || !player || !assistant->player || !player->player || !assistant->nation || !player->nation ||
      !assistant->club)
    return;
  NEWS_ITEM item(COACH_OPINION_NEWS, 0);
  put_person(item, 0, assistant);
  put_person(item, 4, player);
  item.parameters[8] = kind;
  item.parameters[9] = utils_random(5);
  post_to_club(item, assistant->club);
}

void fine_register_texts() {
  news_set_text_builder(PLAYER_REACTION_NEWS, player_reaction_text);
  news_set_text_builder(BOARD_CONCERN_NEWS, board_concern_text);
  news_set_text_builder(COACH_OPINION_NEWS, coach_opinion_text);
}
