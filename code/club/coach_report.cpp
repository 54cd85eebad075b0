// The coach's report: the age band, how long he needs to know a player, his present and future
// verdicts on him against the level of the coach's club, and news 5009 posted to the coach's club
// and written from the item: the verdict sentence with the names, linked.
#include "code/club/coach_report.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "code/absences/conduct.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/player_profile.h"
#include "code/database/positions.h"
#include "code/fitness/physio_report.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/people/people_services.h"
#include "code/selection/team_selection.h"
#include "code/tactics/formation.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

using namespace news_event;

namespace {
constexpr int32_t COACH_NEWS = 5009;
constexpr int NO_KNOWLEDGE_DAYS = 180;
constexpr int32_t PRESENT_MODE = 7810;
constexpr int32_t FUTURE_MODE = 7938;
constexpr int LEAST_CLUB_RATING = 1750;
constexpr int TEAM = 11;

int peak_age(const PLAYER& p) {
  if (p.goalkeeper == 20) return 33;
  if (p.defender == 20 || p.defensive_midfielder == 20) return 31;
  if (p.midfielder == 20 || p.attacking_midfielder == 20) return 29;
  return 28;
}

int32_t rating(const STAFF* person, int32_t mode, const CLUB* club, const STAFF* judge) {
  return team_selection_rate_at_position(person, player_position_code(person), mode, club, -1, judge);
}

// The club's level as the coach sees it: the mean rating of its eleven best players (at least 500).
int club_rating(const CLUB* club, const STAFF* coach) {
  std::vector<int32_t> ratings;
  for (const STAFF* p : club->squad)
    if (p && p->player) ratings.push_back(rating(p, PRESENT_MODE, club, coach));
  std::sort(ratings.begin(), ratings.end(), std::greater<>());
  const size_t n = std::min<size_t>(ratings.size(), TEAM);
  int64_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += ratings[i];
  return std::max(500, n ? static_cast<int>(sum / static_cast<int64_t>(n)) : 500);
}

uint16_t raise(uint16_t word) { return word == 0x01 ? 0x02 : word; }
int truncated(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

int coach_age_band(const STAFF* player) {
  if (!player || !player->player) return 8;
  const int age = player->age;
  if (age > 1.15 * peak_age(*player->player) || age > 34) return 4;
  if (age < 18) return 1;
  if (age <= 23) return 2;
  return player->caps > 0 || player->player->current_reputation > 6000 ? 16 : 8;
}

int coach_acquaintance_days(const STAFF* coach, const STAFF* player) {
  if (!coach || !coach->non_player || !player || !player->player) {
    ERROR_REPORT();
    return NO_KNOWLEDGE_DAYS;
  }
  const PLAYER& p = *player->player;
  if (p.current_ability > 160 || (p.potential_ability > 160 && p.current_ability > 100)) return 0;
  const int ability = coach->non_player->current_ability;
  const int r = ability > 140 ? 5 : ability > 80 ? 10 : 15;
  if (game_services.has_loan_contract && game_services.has_loan_contract(player) && game_services.main_contract_club &&
      game_services.main_contract_club(player) >= 0)
    return r;
  const STAFF_CONTRACT* main = conduct_main_contract(player);
  if (main && (main->type & CONTRACT_TYPE_BITS) == CONTRACT_TRIAL) return (coach->id + player->id) % 10;
  return (coach->id + player->id) % 35 + r + 30;
}

void coach_assess_player(const STAFF* coach, const STAFF* player, uint16_t* present, uint16_t* future) {
  uint16_t V = 0, F = 0;
  const auto done = [&] {
    if (present) *present = V;
    if (future) *future = F;
  };
  if (!coach || !player || !player->player) return done();
  const int k = current_date.days_since(player->club_joined);
  if (k < coach_acquaintance_days(coach, player)) {
    V |= 0x10;
    F |= 0x20;
  }
  if (!coach->club) {
    ERROR_REPORT();
    return done();
  }
  const STAFF_CONTRACT* main = conduct_main_contract(player);
  const CLUB* contract_club = main && main->club_id >= 0 && main->club_id < db_club_count ? &db_clubs[main->club_id] : nullptr;
  const STAFF_CONTRACT* contract = contract_club ? conduct_club_contract(player, contract_club) : nullptr;
  if (!contract) return done();
  const PLAYER& p = *player->player;
  const int age = player->age;
  const double d = std::max(LEAST_CLUB_RATING, club_rating(coach->club, coach));
  const int32_t now_rating = rating(player, PRESENT_MODE, coach->club, coach);  // it may draw: first
  double e = static_cast<double>(now_rating + utils_random_margin(500, 500));
  double g = 0;
  if (age <= 23) {
    const int64_t margin = utils_random_margin(500, 500);  // before the rating, which may draw
    g = static_cast<double>(margin + rating(player, FUTURE_MODE, coach->club, coach));
    if (e < 3250) g = truncated(g * 0.9);
    else if (e < 5000 && age > 19) g = truncated(g * 0.95);
    const int s = p.acceleration + p.pace;
    const int b = p.work_rate + p.teamwork + p.strength + p.stamina + p.jumping;
    if (s < 24) g = truncated(g * (s / 48.0 + 0.5));
    if (b < 50) g = truncated(g * (b * 0.01 + 0.5));
    if (b >= 76 && s >= 31) g = truncated(g * 1.2);
    else if (b > 65 && s > 24) g = truncated(g * 1.1);
    else if (b > 50 && s > 24) g = truncated(g * 1.05);
  }
  const int status = contract->language_status >> 4;
  if (status == 1) {
    if (e < 1.2 * d) e = truncated(e * 1.1);
    if (g < 1.2 * d) g = truncated(g * 1.1);
  } else if (status == 2 || status == 3) {
    if (e < d) e = truncated(e * 1.1);
    if (g < d) g = truncated(g * 1.1);
  } else if (status == 4 || status == 5) {
    if (e < 0.8 * d) e = truncated(e * 1.1);
    if (g < d) g = truncated(g * 1.1);
  }
  if (p.current_reputation > 6250 && e < 1.2 * d) e = truncated(e * 1.05);
  if (coach->non_player->current_ability > player->id % 40 + 80) {
    if (p.current_ability > 145 && e < 0.9 * d) e = truncated(e * 1.15);
    else if (p.current_ability > 125 && e < 0.8 * d) e = truncated(e * 1.1);
  }
  V |= e > 1.2 * d ? 0x08 : e > d ? 0x04 : e > 0.9 * d ? 0x200 : e > 0.8 * d ? 0x02 : 0x01;
  if (age <= 24) {
    if (g > 1.2 * d) F |= 0x08;
    else if (g > d) F |= 0x04;
    else if (g > 0.9 * d) F |= 0x100;
    else if (g > 0.8 * d) F |= k >= 710 || age >= 20 ? 0x02 : 0x100;
    else F |= (k < 1050 && age < 20) || (k < 710 && age < 23) ? 0x02 : 0x01;
  } else {
    F = static_cast<uint16_t>((F & 0x20) | 0x10);
  }
  const uint8_t ambition = coach->determination, pressure = coach->pressure;
  const auto raise_both = [&] {
    V = (V & ~0x01) | (V & 0x01 ? 0x02 : 0);
    F = (F & ~0x01) | (F & 0x01 ? 0x02 : 0);
  };
  if (status == 1 || status == 2) {
    const bool raised_v = V & 0x01;
    raise_both();
    if (raised_v && ambition > 10 && pressure > 10) V |= 0x100;
  } else if (status == 3 && (pressure < 10 || ambition < 10)) {
    raise_both();
  }
  if (contract->run_in_team > 1) raise_both();
  const float appearances = game_services.player_stat_value ? game_services.player_stat_value(&p, 6, 1, 0) : 0;
  const float r = game_services.player_stat_value ? game_services.player_stat_value(&p, 6, 17, 0) : 0;
  const float a = staff_mean_rating();
  if (appearances > 2) {
    if (r > a + 0.5f) {
      V = V & 0x01 ? static_cast<uint16_t>((V & ~0x01) | 0x200) : V & 0x02 ? static_cast<uint16_t>((V & ~0x02) | 0x04) : V;
      F = F & 0x01 ? static_cast<uint16_t>((F & ~0x01) | 0x100) : F & 0x02 ? static_cast<uint16_t>((F & ~0x02) | 0x04) : F;
    } else if (r > a + 0.25f) {
      raise_both();
    }
  }
  if ((appearances > 5 && contract->run_out_of_team < 3) || contract->run_in_team > 2) {
    if (r > 7 && (V & (0x01 | 0x02))) {
      V = static_cast<uint16_t>((V & ~(0x01 | 0x02)) | 0x20);
    } else if (V & 0x01) {
      V &= ~0x01;
      if (ambition >= 11 && pressure >= 16) V |= 0x102;
      else V |= ambition <= 9 && pressure <= 5 ? 0x20 : 0x02;
    }
  }
  if (contract->listing & LISTED_BY_CLUB) V |= 0x40;
  if (player->club_job != JOB_PLAYER) V |= 0x80;
  if ((game_services.has_loan_contract && game_services.has_loan_contract(player)) ||
      (main && (main->type & CONTRACT_TYPE_BITS) == CONTRACT_TRIAL))
    F |= 0x40;
  const int positions = p.goalkeeper + p.sweeper + p.defender + p.defensive_midfielder + p.midfielder + p.attacking_midfielder +
                        p.attacker + p.wing_back + p.right_side + p.left_side + p.centre;
  if (positions > 95) F |= 0x80;
  int squad = 0;
  for (const STAFF* s : coach->club->squad) squad += s && s->player ? 1 : 0;
  if (squad < 15) {
    V = raise(V);
    F = raise(F);
  }
  (void)raise;
  return done();
}

void coach_write_report(STAFF* coach, STAFF* player) {
  if (!coach || !player || !coach->club || !player->club) return;
  uint16_t V = 0, F = 0;
  coach_assess_player(coach, player, &V, &F);
  NEWS_ITEM item(COACH_NEWS, 0);
  put_person(item, 0, coach);
  put_person(item, 4, player);
  item.parameters[8] = report_stay_band(player);
  item.parameters[9] = coach_age_band(player);
  item.parameters[10] = V;
  item.parameters[11] = F;
  // The strong and weak points the coach sees: none until the searches judge players.
  item.parameters[12] = item.parameters[13] = 0;
  item.parameters[14] = static_cast<int32_t>(player_profile_flags(player, player->club));
  item.parameters[15] = static_cast<int32_t>(player_profile_flags_b(player, player->club));
  item.parameters[16] = player->player ? formation_player_positions(player->player) : 0;
  item.parameters[17] = player->age;
  item.parameters[18] = player->club->reputation;
  item.parameters[19] = coach->club->id;
  item.parameters[20] = staff_has_agreed_future_transfer(player);
  item.parameters[21] = people_services.is_awol && people_services.is_awol(player);
  item.parameters[22] = player->non_player != nullptr;
  post_to_club(item, coach->club);
}

namespace {
int coach_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  char text[TEXT_SIZE];
  if (!full) {
    const PERSON_TEXT coach = person_text(item, 0, HEADLINE_STYLE), player = person_text(item, 4, HEADLINE_STYLE);
    lang_format(text, "<%s - Coach Name (eg. ...)> files his report on <%s - Player Name (eg. ...)>", coach.text, player.text);
    set_text(out, text, {}, {&coach, &player}, LINK_PROFILE);
    return 1;
  }
  const PERSON_TEXT coach = person_text(item, 0, FULL_STYLE), player = person_text(item, 4, FULL_STYLE);
  const PERSON_TEXT player_short = person_text(item, 4, HEADLINE_STYLE);
  COACH_VERDICT v;
  v.stay_band = item.parameters[8];
  v.age_band = item.parameters[9];
  v.present = static_cast<uint16_t>(item.parameters[10]);
  v.future = static_cast<uint16_t>(item.parameters[11]);
  v.leaving = item.parameters[20] != 0;
  v.absent = item.parameters[21] != 0;
  v.player_id = item.parameters[4];
  int order = 0;
  const char* words = coach_verdict_template(v, &order);
  const TEXT_NAME club = club_text_name(comp_text_club(item.parameters[19]), false);
  if (order == 1) lang_format(text, words, player.text, coach.text);
  else if (order == 2) lang_format(text, words, coach.text, player.text, club.text);
  else if (order == 3) lang_format(text, words, coach.text, player.text, player_short.text);
  else lang_format(text, words, coach.text, player.text);
  set_text(out, text, {&club}, {&coach, &player}, LINK_PROFILE);
  return 1;
}
}  // namespace

void coach_register_texts() { news_set_text_builder(COACH_NEWS, coach_text); }
