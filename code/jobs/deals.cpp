// The boards' view of deals: whether a transfer was good value, how the board and the supporters
// take a completed one, whether a release or a deal is blocked, and how a release goes down.
#include <algorithm>
#include <cstdint>

#include "code/club/finance_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/disputes/dispute_manager.h"
#include "code/jobs/job_market.h"
#include "code/jobs/news.h"
#include "code/jobs/util.h"
#include "code/transfers/market_services.h"
#include "code/transfers/offer.h"
#include "framework/message_box.h"

namespace {

constexpr int SMALL_SQUAD = 14;
constexpr int CONTRACT_KIND_TRIAL_1 = 1;
constexpr int CONTRACT_KIND_3 = 3;
constexpr int CONTRACT_KIND_5 = 5;
constexpr int LONG_INJURY_DAYS = 90;

// A small generator of its own for the medical: seeded from the player and the club, it leaves
// the game's sequence where it was, so runs of one seed repeat.
class MEDICAL_DRAWS {
 public:
  MEDICAL_DRAWS(int32_t a, int32_t b)
      : state_(static_cast<uint32_t>(a) * 2654435761u ^ (static_cast<uint32_t>(b) + 0x9E3779B9u)) {}
  int operator()(int n) {
    state_ = state_ * 1103515245u + 12345u;
    const int r = static_cast<int>((state_ >> 16) & 0x7FFF);
    return n > 0 ? r % n : 0;
  }

 private:
  uint32_t state_;
};

int squad_size(const CLUB* c) { return club_count_squad(c, 0, false); }

int32_t value_for(const STAFF* p, const CLUB* c) {
  return market_services.player_valuation ? market_services.player_valuation(p, c) : p->value;
}

double threshold(const CLUB* c) { return (0.2 * c->reputation) * (0.2 * c->reputation); }

STAFF_CONTRACT* contract_with(const STAFF* p, const CLUB* c) {
  return current_contract_manager ? current_contract_manager->get_club_contract(p, c) : nullptr;
}

bool in_dispute(const STAFF* p) { return current_dispute_manager && current_dispute_manager->find_dispute(p) >= 0; }

bool favoured(const CLUB* c, const STAFF* p) {
  const STAFF* chair = c->chairman;
  return club_is_favoured_staff(c, p) || (chair && staff_favours_staff(p, chair));
}
bool disliked(const CLUB* c, const STAFF* p) {
  const STAFF* chair = c->chairman;
  return club_is_disliked_staff(c, p) || (chair && staff_dislikes_staff(p, chair));
}

int16_t moved(int value, int delta, int low) { return static_cast<int16_t>(std::clamp(value + delta, low, 10000)); }

// The grade's change to confidence and transfer mood (grades 1, 2, 8, 16; 4 nothing).
void grade_moves(MANAGER_CLUB_RECORD& r, int grade) {
  int conf = 0, mood = 0;
  switch (grade & 0x1F) {
    case 1: conf = -125, mood = -500; break;
    case 2: conf = -25, mood = -250; break;
    case 8: conf = 25, mood = 25; break;
    case 16: conf = 75, mood = 75; break;
    default: break;
  }
  r.board_confidence = moved(r.board_confidence, conf, 1);
  r.transfer_mood = moved(r.transfer_mood, mood, -10000);
}

// The cost of a board's block: confidence, transfer and supporters' mood.
void block_costs(MANAGER_CLUB_RECORD* r, int conf, int transfer, int supporters) {
  if (!r) return;
  r->board_confidence = moved(r->board_confidence, -conf, 1);
  r->transfer_mood = moved(r->transfer_mood, -transfer, -10000);
  r->supporter_mood = moved(r->supporter_mood, -supporters, -10000);
}

bool long_injured_veteran(const STAFF* p) {
  int days = 0, length = 0;
  return p->age >= 32 && game_services.current_injury && game_services.current_injury(p, &days, &length) &&
         days > LONG_INJURY_DAYS;
}

int days_out(const STAFF* p) {
  int days = 0, length = 0;
  return game_services.current_injury && game_services.current_injury(p, &days, &length) ? days : 0;
}

// One physio's examination: true when he finds the player unfit.
bool fails_examination(const STAFF* p, int skill, MEDICAL_DRAWS& draw) {
  const int out = days_out(p);
  const bool announced = market_services.retirement_announced && market_services.retirement_announced(p);
  const int recurring = market_services.recurring_injury_count ? market_services.recurring_injury_count(p) : 0;
  // Each comparison of two draws takes them in the order written.
  auto less = [&](int a, int b) {
    const int first = draw(a);
    return first < draw(b);
  };
  if (announced && draw(skill) != 0) return true;
  if (draw(200) + 25 < out && less(205 - 5 * skill, out)) return true;
  if (recurring > 0 && less(10, skill + recurring)) return true;
  if (draw(skill * skill * skill + 100) == 0) return true;
  return less(200, skill) && p->player && less(200, p->player->injury_proneness);
}

}  // namespace

void MANAGER_MANAGER::classify_deal(const TRANSFER_OFFER* offer, int* buyer_flags, int* seller_flags) {
  *buyer_flags = *seller_flags = 0;
  if (!offer || offer->loan == 1 || offer->person_id < 0 || offer->person_id >= db_staff_count) return;
  STAFF* p = &db_staff[offer->person_id];
  CLUB* buyer = offer->club_id >= 0 && offer->club_id < db_club_count ? &db_clubs[offer->club_id] : nullptr;
  CLUB* seller = p->club != buyer ? p->club : nullptr;
  const double F = offer->get_total_value(false, false, false, false);
  if (MANAGER_CLUB_RECORD* r = record(buyer)) {
    const int32_t v = std::max(1, value_for(p, buyer));
    r->net_spending += v;
    const double q = F / v;
    int g;
    if (threshold(buyer) >= F) g = 4;
    else if (v <= 250000) g = q < 0.125 ? 8 : q >= 8 ? 2 : 4;
    else g = q >= 6 ? 1 : q >= 2 ? 2 : q >= 0.5 ? 4 : q >= 0.2 ? 8 : 16;
    if (favoured(buyer, p)) g |= 0x40;
    if (disliked(buyer, p)) g |= 0x100;
    *buyer_flags = g;
  }
  if (MANAGER_CLUB_RECORD* r = record(seller)) {
    const int32_t v = value_for(p, seller);
    r->net_spending -= v;
    const double q = v != 0 ? F / v : 0.5;
    int g;
    if (threshold(seller) >= F) g = 4;
    else if (v <= 250000) g = q < 0.125 ? 2 : q >= 8 ? 8 : 4;
    else g = q >= 4 ? 16 : q >= 2 ? 8 : q >= 0.5 ? 4 : q >= 0.25 ? 2 : 1;
    if (favoured(seller, p)) g |= 0x20;
    if (disliked(seller, p)) g |= 0x80;
    *seller_flags = g;
  }
}

void MANAGER_MANAGER::transfer_completed(const TRANSFER_OFFER* offer) {
  int b = 0, s = 0;
  if (!offer || offer->person_id < 0 || offer->person_id >= db_staff_count) return;
  STAFF* p = &db_staff[offer->person_id];
  CLUB* buyer = offer->club_id >= 0 && offer->club_id < db_club_count ? &db_clubs[offer->club_id] : nullptr;
  CLUB* seller = p->club != buyer ? p->club : nullptr;
  classify_deal(offer, &b, &s);
  if (MANAGER_CLUB_RECORD* r = b ? record(buyer) : nullptr) {
    grade_moves(*r, b);
    int sup = 0, tr = 0;
    if (b & 0x20) sup = -100, tr = -100;
    else if (b & 0x40) sup = 50;
    else if (b & 0x80) sup = 10;
    else if (b & 0x100) sup = -100, tr = -50;
    r->supporter_mood = moved(r->supporter_mood, sup, -10000);
    r->transfer_mood = moved(r->transfer_mood, tr, -10000);
  }
  MANAGER_CLUB_RECORD* r = s ? record(seller) : nullptr;
  const CLUB_FINANCE* money = seller && current_finance_manager ? current_finance_manager->get_club_finance(seller) : nullptr;
  if (!r || club_is_national_side(seller) || (money && money->crisis_state == CRISIS_RECEIVERS)) return;
  grade_moves(*r, s);
  int sup = 0, tr = 0;
  if (s & 0x20) sup = -100, tr = -25;
  else if (s & 0x40) sup = 50, tr = 25;
  else if (s & 0x80) sup = 10;
  else if (s & 0x100) sup = -100;
  r->supporter_mood = moved(r->supporter_mood, sup, -10000);
  r->transfer_mood = moved(r->transfer_mood, tr, -10000);
  if (seller->chairman) staff_remove_favoured_staff(seller->chairman, p);
}

int MANAGER_MANAGER::board_blocks_release(const STAFF* p, CLUB* c) {
  const STAFF_CONTRACT* k = p && c ? contract_with(p, c) : nullptr;
  if (!k || k->contract_type() == CONTRACT_KIND_TRIAL_1 || k->contract_type() == CONTRACT_KIND_3 || in_dispute(p))
    return 0;
  const bool small = squad_size(c) <= SMALL_SQUAD;
  const bool playing = k->playing_time > 0;
  int result;
  if (value_for(p, c) > threshold(c)) result = !playing ? 0 : small ? 512 : 2048;
  else result = playing && small ? 512 : 0;
  if (result) block_costs(record(c), 1250, 1250, 750);
  return result;
}

int MANAGER_MANAGER::release_verdict(STAFF* p, CLUB* c) {
  const STAFF_CONTRACT* k = contract_with(p, c);
  if (!k || k->contract_type() == CONTRACT_KIND_TRIAL_1 || k->contract_type() == CONTRACT_KIND_5) return 4;
  const int32_t V = value_for(p, c);
  if (V < 2500000 && c->chairman && staff_favours_staff(p, c->chairman)) return 4;
  const bool small = squad_size(c) <= SMALL_SQUAD;
  const bool playing = k->playing_time > 0;
  int news = 0, result;
  if (V > threshold(c)) {
    if (!small && !playing) news = 1, result = 1;
    else if (!playing) news = 50, result = 1024;
    else news = result = 2048;
  } else if (!playing) {
    if (!p->player || 0.8 * c->reputation >= p->player->current_reputation) {
      if (!small) return 4;
      news = 50, result = 2;
    } else if (small) {
      news = 50, result = 1;
    } else {
      news = 2, result = 2;
    }
  } else if (!small) {
    news = 1, result = 1;
  } else {
    news = 50, result = 2048;
  }
  jobs_post_board_departure_reaction(p, c, news);
  return result;
}

void MANAGER_MANAGER::release_reaction(STAFF* p, CLUB* c) {
  MANAGER_CLUB_RECORD* r = record(c);
  const STAFF_CONTRACT* k = p && c ? contract_with(p, c) : nullptr;
  if (!r || !k) {
    ERROR_REPORT();
    return;
  }
  const int playing = k->playing_time;
  const int result = release_verdict(p, c);
  const bool veteran = long_injured_veteran(p);
  struct STEP {
    int conf, transfer, supporters;
  };
  STEP s{0, 0, 0};
  auto add = [&](int conf, int transfer, int supporters) {
    s.conf += conf, s.transfer += transfer, s.supporters += supporters;
  };
  if (result == 1) {
    if (veteran) add(25, 25, 150);
    if (playing > 50) add(250, 500, 500);
    else if (playing > 0) add(125, 250, 250);
    else add(50, 100, 0);
  } else if (result == 2) {
    if (veteran) add(25, 50, 50);
    else if (playing > 50) add(125, 250, 250);
    else if (playing > 0) add(25, 50, 50);
    else add(10, 10, 0);
  } else if (result == 1024) {
    if (veteran) add(125, 250, 200);
    if (playing > 50) add(500, 1000, 1000);
    else if (playing > 0) add(250, 500, 500);
    else add(125, 250, 0);
  }
  if (club_is_favoured_staff(c, p)) s.supporters += 500;
  if (c->chairman && staff_favours_staff(p, c->chairman)) s.supporters += 500;
  block_costs(r, s.conf, s.transfer, s.supporters);
}

int MANAGER_MANAGER::board_blocks_deal(const STAFF* p, CLUB* c, int32_t fee, bool buying) {
  if (!p || !c) return 0;
  if (buying && days_out(p) > 20) {
    MEDICAL_DRAWS draw(p->id, c->id);
    for (const STAFF* physio : c->physios) {
      if (!physio || !physio->non_player) continue;
      const int skill = attribute_from_intrinsic(physio->non_player, physio->non_player->physiotherapy);
      if (fails_examination(p, skill, draw)) return 8192;
    }
  }
  const STAFF_CONTRACT* k = current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
  if (!k || k->contract_type() == CONTRACT_KIND_TRIAL_1 || k->contract_type() == CONTRACT_KIND_3 || !p->club ||
      !human_controls_club(c, 0, 1))
    return 0;
  const double m = std::clamp(threshold(c), 150000.0, 2000000.0);
  const int32_t contract_value = value_for(p, p->club);
  MANAGER_CLUB_RECORD* r = record(c);
  if (buying) {
    const int32_t budget = market_services.transfer_budget ? market_services.transfer_budget(c, nullptr) : 0;
    if (fee > 1.2 * budget) return 2048;
    if (m >= fee) return 0;
    const int state = jobs::financial_state(c);
    const double u = 0.65 * m + std::min(value_for(p, c), contract_value) +
                     (state == 2 ? 1250000 : state == 1 ? 650000 : 65000);
    if (0.275 * fee > u) {
      block_costs(r, 250, 500, 500);
      return 2048;
    }
    return 0;
  }
  if (jobs::nation_runs_division(c) && c->division->id != named_index::A_LOWER_DIVISION && squad_size(c) < 15) {
    block_costs(r, 1250, 1250, 500);
    return 512;
  }
  const double l = std::min(value_for(p, nullptr), contract_value);
  const int32_t V = value_for(p, p->club);
  if (m >= l || V < fee) return 0;
  const int playing = k->playing_time;
  if ((l > 2.0 * fee && playing > 25) || (l > 5000000 && playing > 0 && l > 2.5 * fee)) {
    block_costs(r, 1250, 1250, 500);
    return 2048;
  }
  if (l > 6.0 * fee) {
    block_costs(r, 500, 500, 250);
    return 2048;
  }
  return 0;
}
