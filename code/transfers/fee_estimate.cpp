// What a club would pay for a player for one of its shortlist entries: his rating through the eyes
// of the club's best judge, turned into a fee that grows with its square and is cut by age, world
// reputation, the club's division, a few national markets and the entry's budget.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "code/database/attributes.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/managers/human_manager.h"
#include "code/selection/team_selection.h"
#include "code/tactics/formation.h"
#include "code/transfers/club_judges.h"
#include "code/transfers/market_services.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/shortlists.h"

namespace {

constexpr int SIDE_BITS = 0xF80;
constexpr double DOUBT_MARK = 1500000;

struct POSITION_ROW {
  double base;
  double factor;
  int peak;
};
constexpr POSITION_ROW GOALKEEPER_ROW{6000000, 0.575, 32};
constexpr POSITION_ROW DEFENDER_ROW{8000000, 0.6, 28};
constexpr POSITION_ROW DEFENSIVE_MIDFIELD_ROW{9000000, 0.65, 28};
constexpr POSITION_ROW MIDFIELD_ROW{10000000, 0.75, 28};
constexpr POSITION_ROW ATTACKING_MIDFIELD_ROW{11000000, 0.8, 28};
constexpr POSITION_ROW FORWARD_ROW{13000000, 1.0, 28};

// The largest fee at each age 16-40 (0: none).
constexpr int32_t AGE_CAPS[25] = {4500000, 6000000, 8000000, 12000000, 0, 0, 0, 0, 0, 0, 0, 0, 15000000,
                                  12000000, 10000000, 8000000, 5000000, 2500000, 1000000, 750000, 500000,
                                  500000, 500000, 500000, 500000};

POSITION_ROW position_row(int positions) {
  const int line = positions & 0x7F;
  const int side = positions & SIDE_BITS;
  const bool one_side = (side & (side - 1)) == 0;
  if (positions == 1) return GOALKEEPER_ROW;
  if (positions == 2) return DEFENDER_ROW;
  if (!one_side) return FORWARD_ROW;
  switch (line) {
    case 4: return DEFENDER_ROW;
    case 8: return DEFENSIVE_MIDFIELD_ROW;
    case 16: return MIDFIELD_ROW;
    case 32: return ATTACKING_MIDFIELD_ROW;
    default: return FORWARD_ROW;
  }
}

// The option bits of how well the manager knows the player (his staff_relation to him).
int relation_bits(int relation) {
  switch (relation) {
    case 0: return 0x40;
    case 1: return 0x50;
    case 2: return 0x10;
    case 3: return 0x30;
    default: return 0x20;
  }
}

int32_t whole(double x) { return static_cast<int32_t>(x); }

// The judge's judging of ability and of potential, as the search kept them when it has them (a
// checking run works them out from his records too and ends the run if the two part).
CLUB_JUDGES::JUDGING judging_through(const STAFF* judge, const CLUB_JUDGES::JUDGING* kept, bool checking) {
  if (!kept) return CLUB_JUDGES::judging_of(judge);
  const CLUB_JUDGES::JUDGING now = checking ? CLUB_JUDGES::judging_of(judge) : *kept;
  if (now.ability != kept->ability || now.potential != kept->potential) {
    std::fprintf(stderr, "judge %d's judging kept by the search as %d and %d where his records say %d and %d\n",
                 judge ? judge->id : -1, kept->ability, kept->potential, now.ability, now.potential);
    std::abort();
  }
  return *kept;
}

// A judge's score for the option word: his judging of ability (first-team roles) or of potential
// (`judging`, worked out by judging_through), less for a player he knows less well (`relation`, his
// staff_relation to the player).
int judge_score(const CLUB_JUDGES::JUDGING& judging, int options, int relation) {
  int score = options & 0x100 ? judging.potential : judging.ability;
  if (relation == 3) score -= 5;
  if (relation == 4) score -= 10;
  return score;
}

// The judge's staff_relation to the person, through his side kept by the search when it has it (a
// checking run asks his records too and ends the run if the two part).
int relation_of(const STAFF* person, const STAFF* judge, const STAFF_VIEWER* kept, bool checking) {
  if (!kept) return staff_relation(person, judge);
  const int relation = staff_relation(person, *kept);
  if (checking && relation != staff_relation(person, judge)) {
    std::fprintf(stderr, "person %d seen with tie %d by the kept side of judge %d where their records say %d\n",
                 person->id, relation, judge ? judge->id : -1, staff_relation(person, judge));
    std::abort();
  }
  return relation;
}

// The kept scout's tie to the player: the kept manager's (`manager_relation`, null when the manager
// is not the kept one) or another scout's asked before when their sides answer alike, else asked
// and kept in `ties` (by place, -1 not asked yet).
int scout_tie(const STAFF* person, int place, const CLUB_JUDGES& judges, const int* manager_relation, int* ties) {
  const int at = judges.tie_place(place);
  if (at == CLUB_JUDGES::MANAGER_TIE && manager_relation) return *manager_relation;
  const int own = at == CLUB_JUDGES::MANAGER_TIE ? place : at;
  if (ties[own] < 0) ties[own] = staff_relation(person, judges.scouts[own]);
  return ties[own];
}

// The best judge among the manager (`judge`, his score `best`) and the kept scouts, who are the
// club's: the scouts in falling order of their judging, each asked his tie to the player only while
// he could still come out best, as a tie only takes from a judge's score. Of equal scores the first
// in the order of places is the best, the manager before every scout.
const STAFF* judge_in_order(const CLUB& club, const STAFF* person, int options, const STAFF* judge, int best,
                            const CLUB_JUDGES& judges, const int* manager_relation) {
  const bool potential = options & 0x100;
  const int8_t* order = judges.by_judging(potential);
  int ties[CLUB_JUDGES::SCOUTS];
  std::fill(std::begin(ties), std::end(ties), -1);
  int best_place = -1;
  for (int n = 0; n < judges.kept_scouts(); ++n) {
    const int place = order[n];
    const CLUB_JUDGES::JUDGING& seen = judges.scout_judging[place];
    const int most = potential ? seen.potential : seen.ability;
    if (most < best) break;
    const STAFF* scout = club.scouts[place];
    if ((most == best && place > best_place) || !scout->non_player) continue;
    const int relation = scout_tie(person, place, judges, manager_relation, ties);
    if (potential && (relation == 3 || relation == 4) && club.reputation < 3500) continue;
    const int score = judge_score(seen, options, relation);
    if (score > best || (score == best && place < best_place)) {
      best = score;
      best_place = place;
      judge = scout;
    }
  }
  return judge;
}

// The club's best judge of the player among its manager (whose staff_relation to him is given)
// and its scouts (their sides kept in `judges` when given: a checking run also asks every scout in
// the order of places and ends the run if the two choices part).
const STAFF* choose_judge(const CLUB& club, const STAFF* person, int options, int manager_relation,
                          const CLUB_JUDGES* judges, bool checking) {
  const STAFF* judge = club.manager;
  const CLUB_JUDGES::JUDGING judging = judging_through(judge, judges ? judges->judging_of_manager(judge) : nullptr, checking);
  int best = judge_score(judging, options, manager_relation) + (judge && !(options & 0x100) ? 5 : 0);
  const bool ordered = judges && judges->keeps_scouts_of(club);
  const int* kept_relation = judges && judges->of_manager(judge) ? &manager_relation : nullptr;
  const STAFF* in_order =
      ordered ? judge_in_order(club, person, options, judge, best, *judges, kept_relation) : nullptr;
  if (ordered && !checking) return in_order;
  for (int place = 0; place < CLUB_JUDGES::SCOUTS; ++place) {
    const STAFF* scout = club.scouts[place];
    if (!scout || !scout->non_player) continue;
    const int relation = relation_of(person, scout, judges ? judges->of_scout(place, scout) : nullptr, checking);
    if ((options & 0x100) && (relation == 3 || relation == 4) && club.reputation < 3500) continue;
    const CLUB_JUDGES::JUDGING seen =
        judging_through(scout, judges ? judges->judging_of_scout(place, scout) : nullptr, checking);
    const int score = judge_score(seen, options, relation);
    if (score > best) {
      best = score;
      judge = scout;
    }
  }
  if (ordered && in_order != judge) {
    std::fprintf(stderr, "club %d's judge of person %d is %d taking the scouts by their judging where in turn %d\n",
                 club.id, person->id, in_order ? in_order->id : -1, judge ? judge->id : -1);
    std::abort();
  }
  return judge;
}

// The judge's side kept in `judges`, when it is still his (null: the rating asks his records).
const STAFF_VIEWER* kept_side_of(const CLUB& club, const STAFF* judge, const CLUB_JUDGES* judges) {
  if (!judges || !judge) return nullptr;
  if (const STAFF_VIEWER* kept = judges->of_manager(judge)) return kept;
  for (int place = 0; place < CLUB_JUDGES::SCOUTS; ++place)
    if (club.scouts[place] == judge) return judges->of_scout(place, judge);
  return nullptr;
}

// The manager's tie to the player (through his side kept in `judges` when it is his).
int manager_tie(const CLUB& club, const STAFF* person, const CLUB_JUDGES* judges, bool checking) {
  return relation_of(person, club.manager, judges ? judges->of_manager(club.manager) : nullptr, checking);
}

// The club's judge of the player, his kept side (null: none kept) and the manager's tie to him.
struct JUDGE_PICK {
  const STAFF* judge;
  const STAFF_VIEWER* side;
  int manager_relation;
};

// The club's judge of the player for judging potential or ability: as the club's searches chose
// him for a player its judges read alike (CLUB_JUDGES::choice_key), else worked out and kept for
// the next (a checking run works him out every time and ends the run if the two part).
JUDGE_PICK judge_choice(const CLUB& club, const STAFF* person, bool potential, const CLUB_JUDGES* judges,
                        bool checking) {
  const uint32_t key = judges && judges->choices ? judges->choice_key(club, *person, potential) : 0;
  JUDGE_CHOICES::CHOICE recalled;
  const JUDGE_CHOICES::CHOICE* kept = key && judges->choices->recall(key, &recalled) ? &recalled : nullptr;
  if (kept && !checking) {
    const STAFF_VIEWER* side = judges->side(kept->side);
    return {side->person(), side, kept->manager_relation};
  }
  const int relation = manager_tie(club, person, judges, checking);
  const STAFF* judge = choose_judge(club, person, potential ? 0x100 : 0, relation, judges, checking);
  const STAFF_VIEWER* side = kept_side_of(club, judge, judges);
  const JUDGE_CHOICES::CHOICE now{judges ? judges->side_number(side) : int8_t{-1}, static_cast<int8_t>(relation)};
  if (!kept) {
    if (key && now.side >= 0) judges->choices->keep(key, now);
  } else if (kept->side != now.side || kept->manager_relation != now.manager_relation) {
    std::fprintf(stderr, "club %d's judge of person %d kept as side %d (manager's tie %d) where now %d (%d)\n", club.id,
                 person->id, kept->side, kept->manager_relation, now.side, now.manager_relation);
    std::abort();
  }
  return {judge, side, relation};
}

// Whether a human controls the club, present or not: as the search's judges kept it for their club
// (a checking run asks again and ends the run if the two part).
bool human_control(const CLUB* club, const CLUB_JUDGES* judges, bool checking) {
  if (!judges || judges->club != club) return human_controls_club(club, 1, 1);
  if (checking && judges->human != human_controls_club(club, 1, 1)) {
    std::fprintf(stderr, "club %d's human control kept by the search as %d differs from now\n", club->id, judges->human);
    std::abort();
  }
  return judges->human;
}

// Whether a player at another club is listed for transfer, so that his rating r is scaled by 1.05
// (`loan`: his listing, read for a loan). A transfer's rating below both `least` and the
// reference's bar either way ends the estimate early below `least` whether he is listed or not, so
// his listing is not asked then.
bool listed_for_transfer(const STAFF* person, const STAFF_LISTING* loan, int32_t r, int32_t reference, int32_t least) {
  if (loan) return loan->transfer;
  const int64_t most = std::max<int64_t>(r, whole(1.05 * r));
  if (most < least && most < int64_t{reference} - 10000) return false;
  return staff_listing(person, nullptr).transfer;
}

// Whether a player of this age rated `r` is weighed for a youngster's premium (roles 1 to 3).
bool weighed_for_youth_premium(int age, int32_t r) { return age < 27 && r > 20000; }

// Whether the fee's working out may raise his rating `r` (his interest counted, not negative): a
// youngster's premium for a first-team role does, and a prospect's age past his peak takes it by a
// factor of at most 1 only up to a world reputation of 10,000; nothing else touches it.
bool rating_may_rise(int role, const STAFF& person, int32_t r) {
  const bool youngster = (role == 1 || role == 2 || role == 3) && weighed_for_youth_premium(person.age, r);
  return youngster || (role == 5 && person.player->world_reputation > 10000);
}

}  // namespace

JUDGE_CHOICES* SHORTLIST_MANAGER::judge_choices(const CLUB_JUDGES& judges) {
  if (!judges.club || judges.club->id < 0 || judges.club->id >= db_club_count) return nullptr;
  const size_t at = static_cast<size_t>(judges.club->id);
  if (judge_choices_.size() <= at) judge_choices_.resize(static_cast<size_t>(db_club_count));
  if (!judge_choices_[at]) judge_choices_[at] = std::make_unique<JUDGE_CHOICES>();
  JUDGE_CHOICES::PRINT print;
  judges.print(print);
  judge_choices_[at]->hold(print);
  return judge_choices_[at].get();
}

int32_t SHORTLIST_MANAGER::rated_at_position(const STAFF* person, int32_t positions, int32_t options, const CLUB* club,
                                             int32_t threshold, const STAFF* judge, const STAFF_VIEWER* side) {
  const auto at = [&](int32_t limit, int32_t* reach = nullptr) {
    return team_selection_rate_at_position(person, static_cast<POSITION_FLAGS>(positions), options, club, limit, judge,
                                           side, reach);
  };
  if (window_depth_ == 0) return at(threshold);
  player_ratings_.begin(club->id, positions);
  int32_t r = 0;
  if (!player_ratings_.recall(person->id, options, judge, threshold, &r)) {
    int32_t reach = INT32_MIN;
    r = at(threshold, &reach);
    // A full rating is kept with the highest threshold that leaves it whole, for asks above it too.
    if (r != RATING_MISSING) player_ratings_.keep_whole(person->id, options, judge, reach, r, RATING_MISSING);
    else player_ratings_.keep(person->id, options, judge, threshold, r, true);
    return r;
  }
  if (checking_facts() && r != at(threshold)) {
    std::fprintf(stderr, "person %d rated %d at positions %d of club %d as kept in the window where his records say %d\n",
                 person->id, r, positions, club->id, at(threshold));
    std::abort();
  }
  return r;
}

int32_t SHORTLIST_MANAGER::estimate_fee(const CLUB* club, const STAFF* person, const SHORTLIST_ENTRY& entry,
                                        int32_t* rating, int32_t reference, bool cap, const CLUB_JUDGES* judges,
                                        int32_t least) {
  int32_t out_rating = 0;
  if (rating) *rating = 0;
  if (!club || !person || !person->player) return 0;
  // The window's kept rating of him is asked for while his judge is chosen.
  if (window_depth_ > 0) player_ratings_.prefetch(person->id);
  const CLUB& c = *club;
  const PLAYER& pl = *person->player;
  const int role = entry.role();
  const bool human_club = human_control(club, judges, checking_facts());
  // Roles 2 and 3 judge his ability, the others his potential (the option word's 0x100).
  const JUDGE_PICK choice = human_club ? JUDGE_PICK{nullptr, nullptr, manager_tie(c, person, judges, checking_facts())}
                                       : judge_choice(c, person, role != 2 && role != 3, judges, checking_facts());
  const int manager_relation = choice.manager_relation;
  // A manager without a non-playing record judges without one (no other person's record is
  // borrowed for him).
  int options;
  if (role == 2 || role == 3) {
    options = entry.target == person->id && person->club == club && human_club ? 0x815882 : 0x5882;
    options += relation_bits(manager_relation);
  } else if (role == 4) {
    options = 0x5982 + relation_bits(manager_relation);
  } else {
    options = 0x5902;
  }
  // A loan's estimate reads his listing before the rating; a transfer's only when the rating asks it.
  const STAFF_LISTING loan_listing = entry.loan() ? staff_listing(person, nullptr) : STAFF_LISTING{false, false};
  const bool listed_for_loan = loan_listing.loan;
  const double fb = entry.loan() ? (listed_for_loan ? 16 : 6) : 4;
  const int32_t limit = reference > -1 ? whole(static_cast<double>(reference) * reference * 0.000025 / fb) : -1;
  const POSITION_FLAGS positions = static_cast<POSITION_FLAGS>(entry.positions);
  int32_t r;
  if (human_club) {
    const STAFF* judge = club_assistant_or_best_coach(club);
    if (c.manager && market_services.is_on_scout_shortlist(person, c.manager)) {
      const int32_t r0 = team_selection_rate_at_position(person, positions, options, club, -1, judge);
      r = std::max(r0 + 15000, whole(1.5 * r0));
    } else {
      r = team_selection_rate_at_position(person, positions, options, club, limit, judge);
    }
  } else {
    r = rated_at_position(person, positions, options, club, limit, choice.judge, choice.side);
    if (person->club != club && listed_for_transfer(person, entry.loan() ? &loan_listing : nullptr, r, reference, least))
      r = whole(1.05 * r);
  }
  out_rating = r;
  auto answer = [&](double fee) {
    if (rating) *rating = out_rating;
    return whole(fee);
  };
  if (r < 0 || r < reference - 10000 || entry.loan()) {
    if (entry.loan() && listed_for_loan) out_rating = std::max(r + 5000, whole(1.2 * r));
    return answer(0);
  }
  const int n = interest_count(person);
  if (n) {
    out_rating = std::min(r + 5000, whole(r * (1 + 0.01 * n * n)));
    r = out_rating;
  }
  // A rating below `least` that the rest cannot raise is passed over whatever the fee.
  if (out_rating < least && !rating_may_rise(role, *person, r)) return answer(0);
  POSITION_ROW row = position_row(positions);
  double f = row.factor;
  int peak = row.peak;
  const bool sided = positions & SIDE_BITS;
  const int32_t x11 = entry.need_value;
  bool large = false;
  int32_t v;
  if (r >= 35000 && x11 >= r / 8 && sided) {
    large = true;
    v = whole(((0.00005 * r - 1) * r + 0.25 * x11) * 0.32);
  } else {
    v = whole((0.25 * x11 + 0.75 * r) * 0.32);
  }
  v = std::max(v, 1);
  const int age = person->age;
  auto youth_premium = [&]() {
    if (!weighed_for_youth_premium(age, r)) return;
    const int p = team_selection_perceived_ability(c.manager, person, club, 1, r / 4);
    double q = std::min(220.0 * p / r, f + 0.6);
    if (age == 24) q = 0.7 * q + 0.3;
    if (age == 25) q = (q + 1) / 2;
    if (age == 26) q = 0.3 * q + 0.7;
    if ((r > 1.05 * reference || large) && q > 1)
      q *= std::clamp(static_cast<double>(rating::recorded_reputation(c)) / std::max<int>(c.reputation, 1000), 1.0, 1.2);
    if (q > 1) {
      f *= q;
      v = whole(v * (q + 1) / 2);
      out_rating = whole(r * (q + 1) / 2);
    }
  };
  switch (role) {
    case 1:
    case 2: youth_premium(); break;
    case 3:
      v = whole(sided ? v * 10.0 / 11 : v * 2.0 / 3);
      youth_premium();
      break;
    case 4: v = whole(0.5 * v); break;
    case 5:
      v = whole(v / 3.0);
      peak -= 9;
      break;
    case 6: v = whole(0.2 * v); break;
    default: break;
  }
  const int32_t wr = pl.world_reputation;
  if (age > peak) {
    const int d = age - peak;
    double g = 1 / (0.3 * d + 0.8);
    const double w = wr > 6000 ? 0.00025 * wr - 1.5 : 0;
    if (rating::foreign_to(*person, c.nation)) g /= 0.15 * d + 0.9;
    else if (age > peak + 2 && (role == 3 || role == 4) && pl.current_reputation < c.reputation) g *= 1 - (d - 2) / 15.0;
    if (role == 5) out_rating = whole(((1 - w) * g + w) * out_rating);
    v = whole(((1 - w) * g + w) * v);
  }
  const int x = pl.injury_proneness;
  v = whole(v * (1 - x * x / 6000.0));
  double fee = static_cast<double>(v) * v * row.base / 100000000.0;
  const double rep = c.reputation;
  if (role == 6) fee = std::min(fee, rep > 5000 ? (rep - 5000) * 20 + 50000 : 10 * rep);
  if (role == 5) {
    const double k = (rep - 5000) * 0.2 + 500;
    fee = std::min(fee, rep > 5000 ? k * k : 0.01 * rep * rep);
  }
  if (wr <= 5000) {
    fee = std::min(fee, 10000000 * f);
  } else if (wr <= 8000) {
    fee = std::min(fee, 1666.67 * wr * f + 1650000);
  } else if (wr < 9000) {
    fee = std::min(fee, (7500.0 * wr - 45000000) * f);
    f *= 1.5;
  } else {
    fee = 100000000;
    f *= 2.5;
  }
  if (age >= 16 && age <= 40 && AGE_CAPS[age - 16]) fee = std::min(fee, f * AGE_CAPS[age - 16]);
  if (fee > DOUBT_MARK) {
    const int p = team_selection_perceived_ability(c.manager, person, club, 2, out_rating / 4);
    if (p < 145) fee = (fee - DOUBT_MARK) * std::max(0.025 * p - 2.625, 0.0) + DOUBT_MARK;
  }
  if (c.division && c.division->reputation < 16) {
    const double k = std::max<double>(c.reputation / 500, c.division->reputation);
    double most = std::max(670000 * k, 1000000.0);
    if (wr > 8000) most += 10000.0 * (wr - 8000);
    if (fee > most) fee = whole(most * std::min(f, 1.0));
  }
  if (nation_is(c.nation, {named_index::PORTUGAL})) fee = fee < 6000000 ? fee * (0.3 + 0.6 * fee / 6000000) : fee * 0.9;
  if (nation_is(c.nation, {named_index::FRANCE})) fee = whole(0.8 * fee);
  if (cap) fee = std::min<double>(fee, std::max(entry.budget, 1));
  return answer(fee);
}

int32_t SHORTLIST_MANAGER::estimate_fee(const CLUB* club, const STAFF* person) {
  if (shortlist_short_answers.fee) return shortlist_short_answers.fee(club, person);
  if (!club || !person || !person->player) return person ? person->value : 0;
  const SHORTLIST_ENTRY* entry = find_entry(club, person, 0, false);
  SHORTLIST_ENTRY made;
  if (!entry) {
    made.positions = static_cast<int16_t>(formation_player_positions(person->player));
    made.set_role(intended_role(club, person));
    entry = &made;
  }
  return estimate_fee(club, person, *entry, nullptr, -1, false);
}
