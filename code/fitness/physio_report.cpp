// The physio's report: the age and stay bands, how long he needs to know a player, his assessment
// by his skill, and news 5010 posted to his club and written from the item: the verdict, a remark,
// the current or suspected injury and the advice on a recurring one.
#include "code/fitness/physio_report.h"

#include <algorithm>
#include <cmath>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/record_utils.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

using namespace news_event;

namespace {
constexpr int32_t PHYSIO_NEWS = 5010;
constexpr int NO_KNOWLEDGE_DAYS = 180;
constexpr int FAITH_HEALER_MULTIPLE = 146;
constexpr int SPECIALIST_TYPES[] = {11, 17, 23, 30, 35, 41, 59, 76};
constexpr int GRAMMAR = 100;

// The peak age of his position: a natural goalkeeper 33, a defender 31, a midfielder 29, else 28.
int peak_age(const PLAYER& p) {
  if (p.goalkeeper == 20) return 33;
  if (p.defender == 20 || p.defensive_midfielder == 20) return 31;
  if (p.midfielder == 20 || p.attacking_midfielder == 20) return 29;
  return 28;
}

int days_at_club(const STAFF& p) { return current_date.days_since(p.club_joined); }

// The player is the physio's club's, or under contract to it.
bool at_physios_club(const STAFF& physio, const STAFF& player) {
  if (player.club == physio.club) return true;
  return game_services.main_contract_club && physio.club && game_services.main_contract_club(&player) == physio.club->id;
}

int recurring_count(const STAFF* p) { return injury_manager ? injury_manager->get_recurring_injury_count(p) : 0; }
int recurring_type(const STAFF* p) { return injury_manager ? injury_manager->get_recurring_injury_type(p) : -1; }
}  // namespace

int physio_age_band(const STAFF* player) {
  if (!player || !player->player) return 8;
  const int age = player->age;
  if (age > 1.1 * peak_age(*player->player) && age > 32) return 4;
  return age < 18 ? 1 : age <= 23 ? 2 : 8;
}

int report_stay_band(const STAFF* player) {
  if (!player) return 4;
  const int days = days_at_club(*player);
  if (days >= 1001 && player->loyalty >= 11) return 1;
  if (days < 195 - 5 * player->adaptability) return 2;
  return 4;
}

int physio_acquaintance_days(const STAFF* physio, const STAFF* player) {
  if (!physio || !physio->non_player || !player || !player->player) {
    ERROR_REPORT();
    return NO_KNOWLEDGE_DAYS;
  }
  const PLAYER& p = *player->player;
  if (p.current_ability > 160 || (p.potential_ability > 160 && p.current_ability > 100)) return 0;
  const int ability = physio->non_player->current_ability;
  const int r = ability > 140 ? 25 : ability <= 80 ? 55 : 40;
  return (physio->id + player->id) % 35 + 30 + r;
}

void physio_assess_player(const STAFF* physio, STAFF* player, uint16_t* flags, int* suspected) {
  uint16_t f = 0;
  int type = -1;
  if (flags) *flags = 0;
  if (suspected) *suspected = -1;
  if (!physio || !player || !player->player || !physio->non_player) return;
  const PLAYER& p = *player->player;
  const int ip = p.injury_proneness, nf = p.natural_fitness, rep = p.world_reputation;
  int d = (physio->id + player->id) % 120 - 60 + 10 * attribute_from_intrinsic(physio->non_player, physio->non_player->physiotherapy);
  const int count = recurring_count(player);
  if ((d > player->id % 40 - ip + 75 && count != 0) || (count > 1 && rep > 4750)) {
    type = recurring_type(player);
    f |= PHYSIO_SUSPECTS_RECURRING;
    if (count > 1 && ip + count > 15) {
      f |= PHYSIO_ADVISES_TREATMENT;
      if (physio->id % FAITH_HEALER_MULTIPLE == 0) f |= PHYSIO_FAITH_HEALER;
    }
    if (db_staff_runtime && player->id < db_staff_runtime_count) db_staff_runtime[player->id].flags |= 0x01;
  }
  if (!at_physios_club(*physio, *player)) {
    f |= PHYSIO_OTHER_CLUB;
    d = std::min(static_cast<int>(std::trunc(0.4 * d)), d - 75);
  } else if (days_at_club(*player) < physio_acquaintance_days(physio, player)) {
    f |= PHYSIO_NOT_KNOWN_LONG;
    d = std::min(d / 2, d - 50);
  }
  if (ip < 4) f |= d > 2 * (50 - ip) || rep > 4250 ? PHYSIO_RARELY_INJURED : PHYSIO_NO_VIEW;
  else if (ip <= 17) f |= PHYSIO_NO_VIEW;
  else f |= d > 2 * ip + 80 || rep > 4250 ? PHYSIO_PRONE : PHYSIO_NO_VIEW;
  if (nf >= 16 && (d > 2 * (50 - nf) || (rep > 4750 && nf > 17))) f |= PHYSIO_LOOKS_AFTER_FITNESS;
  if (nf <= 5 && (d > 2 * nf + 80 || (rep > 4750 && nf < 4))) f |= PHYSIO_STRUGGLES_WITH_FITNESS;
  if (flags) *flags = f;
  if (suspected) *suspected = type;
}

void physio_write_report(STAFF* physio, STAFF* player) {
  if (!physio || !player || !physio->club || !player->club) return;
  uint16_t flags = 0;
  int suspected = -1;
  physio_assess_player(physio, player, &flags, &suspected);
  NEWS_ITEM item(PHYSIO_NEWS, 0);
  put_person(item, 0, physio);
  put_person(item, 4, player);
  item.parameters[8] = flags;
  item.parameters[9] = suspected;
  item.parameters[10] = physio_age_band(player);
  item.parameters[11] = report_stay_band(player);
  // The strong and weak points the physio sees: none until the searches judge players.
  item.parameters[12] = item.parameters[13] = 0;
  const INJURY_RECORD* injury = injury_manager ? injury_manager->get_current_injury(player) : nullptr;
  item.parameters[14] = injury ? injury->type : -1;
  item.parameters[15] = injury ? injury->full_countdown : -1;
  post_to_club(item, physio->club);
}

namespace {
struct INJURY_WORDS {
  char text[60] = "";
  int grammar = GRAMMAR;
  explicit INJURY_WORDS(int type) {
    if (!injury_type_valid(type)) return;
    injury_name_text(type, text, sizeof text, 1);
    grammar = injury_name_grammar(type);
  }
};

void verdict(char* out, size_t n, uint16_t f, bool injured, const char* physio, const char* player) {
  const int g = GRAMMAR;
  if (f & PHYSIO_NOT_KNOWN_LONG)
    lang_format(out, n, "<%s - Physio Name (eg. ...)> indicates that he has not had enough contact with <%s - Player Name (eg. ...)> to be able to make a judgement as to his general fitness.",
                physio, player);
  else if ((f & PHYSIO_PRONE) && (f & PHYSIO_LOOKS_AFTER_FITNESS))
    lang_format(out, n, "In his report, physio <%s - Physio Name (eg. ...)>{} indicates that he believes <%s - Player Name (eg. ...)>{} to be a fine athlete who is unfortunately rather prone to injuries.",
                g, g, physio, player);
  else if ((f & PHYSIO_PRONE) && (f & PHYSIO_STRUGGLES_WITH_FITNESS))
    lang_format(out, n, "In his report, physio <%s - Physio Name (eg. ...)>{} states his belief that <%s - Player Name (eg. ...)>{s} difficulty in sustaining his fitness leaves him somewhat prone to injuries.",
                g, g, physio, player);
  else if (f & PHYSIO_PRONE)
    lang_format(out, n, "In his report, physio <%s - Physio Name (eg. ...)>{} has indicated that he believes <%s - Player Name (eg. ...)>{} is somewhat prone to injuries.",
                g, g, physio, player);
  else if (f & PHYSIO_RARELY_INJURED)
    lang_format(out, n, "In his report, physio <%s - Physio Name (eg. ...)>{} has indicated that he believes <%s - Player Name (eg. ...)>{} will rarely succumb to injury.",
                g, g, physio, player);
  else if (f & PHYSIO_SUSPECTS_RECURRING)
    lang_format(out, n, "<%s - Physio Name (eg. ...)>{} has indicated in his report that he has long term concerns over <%s - Player Name (eg. ...)>{s} fitness.",
                g, g, physio, player);
  else if (!injured)
    lang_format(out, n, "<%s - Physio Name (eg. ...)>{} has indicated in his report that he has no concerns over <%s - Player Name (eg. ...)>{}.",
                g, g, physio, player);
  else
    lang_format(out, n, "<%s - Physio Name (eg. ...)>{} has indicated in his report that he has no long term concerns over <%s - Player Name (eg. ...)>{}.",
                g, g, physio, player);
}

void injury_paragraph(char* out, size_t n, const NEWS_ITEM& item, const char* physio, const char* player) {
  const uint16_t f = static_cast<uint16_t>(item.parameters[8]);
  const int suspected = item.parameters[9], current = item.parameters[14];
  const int g = GRAMMAR;
  out[0] = 0;
  if (injury_type_valid(current)) {
    const INJURY_WORDS now(current);
    char period[60] = "";
    time_length_text(item.parameters[15], period, sizeof period, 1);
    if ((f & PHYSIO_SUSPECTS_RECURRING) && suspected == current)
      lang_format(out, n, "<%s - Player Name eg ...>{} currently has {}<%s - Injury string (eg. Cold)>{} and is not expected to be fully fit for at least <%s - Time Period (eg. a week)>.\n\nUnfortunately <%s - Physio eg ...> believes that the injury is likely to recur in the future.",
                  g, now.grammar, now.grammar, player, now.text, period, physio);
    else if ((f & PHYSIO_SUSPECTS_RECURRING) && injury_type_valid(suspected)) {
      const INJURY_WORDS other(suspected);
      lang_format(out, n, "In addition to his current injury, <%s - Physio Name (eg. ...)>{} believes that <%s - Player Name (eg. ...)>{} is carrying {}<%s - Injury String (eg. Groin Injury)>{} which could cause problems in the future.",
                  g, g, other.grammar, other.grammar, physio, player, other.text);
    } else
      lang_format(out, n, "<%s - Player Name eg ...>{} currently has {}<%s - Injury string (eg. Cold)>{} and is not expected to be fully fit for at least <%s - Time Period (eg. a week)>.",
                  g, now.grammar, now.grammar, player, now.text, period);
    return;
  }
  if (!injury_type_valid(suspected)) return;
  const INJURY_WORDS carried(suspected);
  const char* words =
      (f & PHYSIO_SUSPECTS_RECURRING)
          ? "This is because <%s - Physio Name (eg. ...)>{} believes <%s - Player Name (eg. ...)>{} is carrying {}<%s - Injury String (eg. Groin Injury)>{} which could cause problems in the future."
      : (f & PHYSIO_PRONE)
          ? "<%s - Physio Name (eg. ...)>{} also believes that <%s - Player Name (eg. ...)>{} is carrying {}<%s - Injury String (eg. Groin Injury)>{} which could cause problems in the future."
          : "However <%s - Physio Name (eg. ...)>{} believes that <%s - Player Name (eg. ...)>{} is carrying {}<%s - Injury String (eg. Groin Injury)>{} which could cause problems in the future.";
  lang_format(out, n, words, g, g, carried.grammar, carried.grammar, physio, player, carried.text);
}

const char* advice(const NEWS_ITEM& item) {
  const uint16_t f = static_cast<uint16_t>(item.parameters[8]);
  const int suspected = item.parameters[9];
  if (!(f & PHYSIO_ADVISES_TREATMENT) || suspected < 0) return nullptr;
  if (f & PHYSIO_FAITH_HEALER) return "The physio recommends letting a faith healer look at this injury.";
  if (std::find(std::begin(SPECIALIST_TYPES), std::end(SPECIALIST_TYPES), suspected) != std::end(SPECIALIST_TYPES))
    return "The physio recommends letting a specialist examine this injury to avoid further complications in the future. The player would be unavailable for between one and three weeks while being treated.";
  return "The physio recommends surgery to correct this problem. This surgery would put the player out of the team for somewhere between two and four months, but would cure his recurring injury.";
}

int physio_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  if (!full) {
    const PERSON_TEXT physio = person_text(item, 0, HEADLINE_STYLE), player = person_text(item, 4, HEADLINE_STYLE);
    const int32_t variant = (item.parameters[4] + item.parameters[0]) % 3;
    const int g = GRAMMAR;
    if (variant == 0)
      lang_format(text, "Physio <%s - Physio Name (eg. ...)>{} reports on <%s - Player Name (eg. ...)>{}", g, g, physio.text, player.text);
    else if (variant == 1)
      lang_format(text, "<%s - Player Name (eg. ...)>{} medical report", g, player.text);
    else
      lang_format(text, "<%s - Physio Name (eg. ...)>{} gives <%s - Player Name (eg. ...)>{} verdict", g, g, physio.text, player.text);
    set_text(out, text, {}, {&physio, &player}, LINK_PROFILE);
    return 1;
  }
  const PERSON_TEXT physio = person_text(item, 0, FULL_STYLE), player = person_text(item, 4, FULL_STYLE);
  const PERSON_TEXT physio_short = person_text(item, 0, HEADLINE_STYLE), player_short = person_text(item, 4, HEADLINE_STYLE);
  const uint16_t f = static_cast<uint16_t>(item.parameters[8]);
  char first[TEXT_SIZE], remark[TEXT_SIZE] = "", injury[TEXT_SIZE];
  verdict(first, sizeof first, f, injury_type_valid(item.parameters[14]), physio.text, player.text);
  if (f == 0 && (item.parameters[12] & 0x20))
    lang_format(remark, "He also mentions that <%s - Player Name eg ...>{s} professional approach to his health should help minimise his injuries in the future.",
                GRAMMAR, player_short.text);
  else if (f == 0 && (item.parameters[13] & 0x20))
    lang_format(remark, "However he believes that <%s - Player Name eg ...>{} has a very lax approach to his health and diet.", GRAMMAR,
                player_short.text);
  injury_paragraph(injury, sizeof injury, item, physio_short.text, player_short.text);
  const char* advised = advice(item);
  char advised_words[TEXT_SIZE] = "";
  if (advised) lang_format(advised_words, advised);
  const auto paragraph = [](const char* t) { return as_is(t[0] ? "\n\n" : ""); };
  if (advised)
    join(text, {as_is(first), paragraph(injury), as_is(injury), paragraph(advised_words), as_is(advised_words)});
  else
    join(text, {as_is(first), paragraph(remark), as_is(remark), paragraph(injury), as_is(injury)});
  set_text(out, text, {}, {&physio, &player, &physio_short, &player_short}, LINK_PROFILE);
  return 1;
}
}  // namespace

void physio_register_texts() { news_set_text_builder(PHYSIO_NEWS, physio_text); }
