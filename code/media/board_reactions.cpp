// The supporters' and the board's reaction to how a manager handled the press (3040): the club's
// or the chairman's confidence in him moves, and a large move is reported to the club.
#include <algorithm>
#include <cmath>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/preferences.h"
#include "code/jobs/job_market.h"
#include "code/jobs/records.h"
#include "code/media/media_manager.h"
#include "code/media/story_parts.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "framework/random_draw.h"

using namespace media;

namespace {

constexpr int32_t REACTION = 3040;
constexpr int REPORTED_CHANGE = 500;
constexpr float UNKNOWN_AVERAGE = 6.8F;
constexpr int FAVOURED = 6;
constexpr int DISLIKED = 7;
constexpr int NEITHER = 8;

enum class FORM { CLUB = 0, CHAIRMAN = 1 };

int standing_of(FORM form, const CLUB* c, const STAFF* s) {
  if (form == FORM::CLUB) return club_is_favoured_staff(c, s) ? FAVOURED : club_is_disliked_staff(c, s) ? DISLIKED : NEITHER;
  const STAFF* chairman = c->chairman;
  if (!chairman) return NEITHER;
  return staff_favours_staff(chairman, s) ? FAVOURED : staff_dislikes_staff(chairman, s) ? DISLIKED : NEITHER;
}

// The change of the confidence value for the press's change x.
int confidence_change(FORM form, const CLUB* c, int value, int x) {
  const int e = form == FORM::CLUB ? x + static_cast<int>(std::trunc(0.05 * (value - 5000))) : x + (value - 6000) / 20;
  int g = static_cast<int>(std::trunc(0.75 * e));
  const int standing = standing_of(form, c, c->manager);
  if (standing == FAVOURED) g = g < 0 ? g / 2 : g * 2;
  if (standing == DISLIKED) g = g > 0 ? g / 2 : g * 2;
  if (g < -1000) return static_cast<int>(std::trunc((g + 1000) * 0.2)) - 1000;
  if (g > 1000) return static_cast<int>(std::trunc((g - 1000) * 0.2)) + 1000;
  return g;
}

int club_level(int change) { return change < -750 ? 5 : change < 0 ? 4 : change <= 750 ? 3 : 2; }
int chairman_level(int change, int value) {
  if (change < -750 && value <= 4499) return 5;
  if (change < 0) return value > 6250 ? 9 : 4;
  return change > 750 && value > 6250 ? 2 : 3;
}

// What the board weighs about the person the story was about.
void person_flags(ITEM_WRITER& w, const STAFF* s, const CLUB* c) {
  if (!s) {
    for (int i = 0; i < 7; ++i) w.put(0);
    return;
  }
  const STAFF_CONTRACT* main = people_services.main_contract ? people_services.main_contract(s) : nullptr;
  const int status = main ? main->squad_status() : 0;
  w.put(main && s->age > 25 && (status == 1 || status == 2) ? 1 : 0);
  float average = game_services.player_mean_rating ? game_services.player_mean_rating() : 0.0F;
  if (average <= 0.0F) average = UNKNOWN_AVERAGE;
  const int form = s->player && game_services.player_form ? game_services.player_form(s->player) : 0;
  w.put(form > 5.0F * average ? 1 : 0);
  w.put(s->loyalty > 14 ? 1 : 0);
  w.put(s->professionalism > 14 ? 1 : 0);
  w.put(days_at_club(s) > 1500 ? 1 : 0);
  const int32_t value = news_services.player_value ? news_services.player_value(const_cast<STAFF*>(s), const_cast<CLUB*>(c)) : 0;
  w.put(value > 4500000 ? 1 : 0);
  w.put(s->player && s->player->current_ability > 140 ? 1 : 0);
}

void react(FORM form, CLUB* c, STAFF* s, int code, int x, int answer, bool flag) {
  MANAGER_CLUB_RECORD* record = current_manager_manager && c ? current_manager_manager->record(c) : nullptr;
  if (!record || !c->manager) return;
  int16_t& confidence = form == FORM::CLUB ? record->board_target : record->board_confidence;
  const int change = confidence_change(form, c, confidence, x);
  const int value = std::clamp(confidence + change, 1, 10000);
  confidence = static_cast<int16_t>(value);
  if (change <= REPORTED_CHANGE && change >= -REPORTED_CHANGE) return;
  ITEM_WRITER w(REACTION);
  w.put(static_cast<int>(form));
  w.put(static_cast<int16_t>(code));
  w.put(static_cast<uint8_t>(answer));
  w.put(utils_random(4));
  w.put(c->id);
  w.put(form == FORM::CLUB ? club_level(change) : chairman_level(change, value));
  w.person(c->manager);
  if (s) {
    w.person(s);
    w.put(standing_of(form, c, s));
  } else {
    w.put(-1);
  }
  if (form == FORM::CLUB) {
    w.put(-1);
    w.put(value);
    w.put(0);
  } else {
    if (c->chairman) {
      w.person(c->chairman);
    } else {
      w.put(-1);
    }
    w.put(value);
    if (flag) {
      w.put(1);
      w.put(static_cast<int16_t>(record->expectations));
    } else {
      w.put(0);
    }
    person_flags(w, s, c);
  }
  post_to_club(w.item, c);
}

}  // namespace

void MEDIA_MANAGER::club_media_reaction(CLUB* club, STAFF* person, int code, int change, int answer) {
  react(FORM::CLUB, club, person, code, change, answer, false);
}

void MEDIA_MANAGER::chairman_media_reaction(CLUB* club, STAFF* person, int code, int change, int answer, bool flag) {
  react(FORM::CHAIRMAN, club, person, code, change, answer, flag);
}
