// The best eleven on hand-built candidates and on seeded players, and the squad rule repair.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/person_values.h"
#include "code/game/hooks.h"
#include "code/match/match_pl.h"
#include "code/match_day/match_manager.h"
#include "code/selection/team_selection.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/selection/selection_world.h"

namespace {

using namespace position_short;
using test::natural;
using test::PLAYER_PROFILE;
using test::SelectionWorld;

constexpr int32_t OPTIONS = SELECT_CURRENT_REPUTATION;

std::vector<STAFF*> pick(SelectionWorld& w, const std::vector<STAFF*>& candidates,
                         const std::vector<POSITION_FLAGS>& positions, int extra = 0,
                         int32_t options = OPTIONS) {
  SELECTION_SLOTS slots;
  slots.positions = positions.data();
  slots.slot_count = static_cast<int>(positions.size()) - extra;
  slots.extra_count = extra;
  std::vector<STAFF*> result(positions.size(), reinterpret_cast<STAFF*>(1));
  EXPECT_EQ(team_selection_best_eleven(candidates.data(), static_cast<int>(candidates.size()), slots,
                                       result.data(), options, &w.club(), nullptr, nullptr),
            1);
  return result;
}

// The natural player of `line` with the reputation.
PLAYER_PROFILE known(POSITION_FLAGS line, int reputation) {
  PLAYER_PROFILE profile = natural(line);
  profile.reputation = reputation;
  return profile;
}

TEST(TeamSelectionEleven, TieGoesToTheEarlierCandidate) {
  SelectionWorld w;
  STAFF* a = &w.player(1, natural(D));
  STAFF* b = &w.player(2, natural(D));
  EXPECT_EQ(pick(w, {a, b}, {D | C}), std::vector<STAFF*>{a});
  EXPECT_EQ(pick(w, {b, a}, {D | C}), std::vector<STAFF*>{b});
}

TEST(TeamSelectionEleven, NoCandidateLeavesEverySlotEmpty) {
  SelectionWorld w;
  std::vector<POSITION_FLAGS> positions = {GK | C, D | C};
  SELECTION_SLOTS slots;
  slots.positions = positions.data();
  slots.slot_count = 2;
  STAFF* none[2] = {nullptr, nullptr};
  STAFF* result[2] = {none[0] + 1, none[0] + 1};
  EXPECT_EQ(team_selection_best_eleven(none, 2, slots, result, OPTIONS, &w.club(), nullptr, nullptr), 0);
  EXPECT_EQ(result[0], nullptr);
  EXPECT_EQ(result[1], nullptr);
}

// A star who is best everywhere keeps the slot where his replacement would cost most.
TEST(TeamSelectionEleven, ConflictsGoToTheLeastLoss) {
  SelectionWorld w;
  PLAYER_PROFILE all = natural(D | M | F);
  STAFF* star = &w.player(1, all);
  STAFF* defender = &w.player(2, natural(D));
  STAFF* forward = &w.player(3, natural(F));
  std::vector<STAFF*> result = pick(w, {star, defender, forward}, {D | C, M | C, F | C});
  EXPECT_EQ(result, (std::vector<STAFF*>{defender, star, forward}));
}

// The slot a star gives up goes to the earlier of two equal replacements, whichever order they
// are listed in.
TEST(TeamSelectionEleven, AGivenUpSlotGoesToTheEarlierOfEqualReplacements) {
  SelectionWorld w;
  STAFF* star = &w.player(1, known(D | F, 9000));
  STAFF* a = &w.player(2, natural(D));
  STAFF* b = &w.player(3, natural(D));
  STAFF* forward = &w.player(4, known(F, 1000));
  const struct {
    std::vector<STAFF*> candidates;
    STAFF* defender;
  } cases[] = {{{star, a, b, forward}, a}, {{star, b, a, forward}, b}, {{forward, b, star, a}, b}};
  for (const auto& c : cases)
    EXPECT_EQ(pick(w, c.candidates, {D | C, F | C}), (std::vector<STAFF*>{c.defender, star})) << c.defender->id;
}

// Two slots alike (both central defence) and a star best everywhere: he gives up the first
// central defence, then the second, whose replacement costs less than the forward's, and that
// defender gives up the first again; the star keeps the forward's slot.
TEST(TeamSelectionEleven, AStarGivesUpEachOfTwoAlikeSlots) {
  SelectionWorld w;
  STAFF* star = &w.player(1, known(D | F, 9000));
  STAFF* defender = &w.player(2, natural(D));
  STAFF* other = &w.player(3, known(D, 4000));
  STAFF* forward = &w.player(4, known(F, 1000));
  EXPECT_EQ(pick(w, {star, defender, other, forward}, {D | C, F | C, D | C}),
            (std::vector<STAFF*>{other, star, defender}));
}

// With fewer candidates than slots, a goalkeeper's slot stays empty rather than take a player
// who cannot keep goal.
TEST(TeamSelectionEleven, UnsuitableGoalkeeperLeavesTheSlotEmpty) {
  SelectionWorld w;
  STAFF* defender = &w.player(1, natural(D));
  PLAYER_PROFILE poor;
  poor.goalkeeper = 9;  // below 10: no goalkeeper, and still better in goal than anywhere else
  STAFF* stopgap = &w.player(2, poor);
  std::vector<STAFF*> result = pick(w, {defender, stopgap}, {GK | C, D | C, D | L});
  EXPECT_EQ(result, (std::vector<STAFF*>{nullptr, defender, nullptr}));
}

TEST(TeamSelectionEleven, BenchTakesTheBestOfTheRest) {
  SelectionWorld w;
  STAFF* keeper = &w.player(1, natural(GK));
  STAFF* first = &w.player(2, natural(D));
  STAFF* second = &w.player(3, natural(D));
  second->player->current_reputation = 4000;
  STAFF* third = &w.player(4, natural(D));
  third->player->current_reputation = 3000;
  STAFF* worst = &w.player(5, natural(D));
  worst->player->current_reputation = 1000;
  std::vector<STAFF*> result =
      pick(w, {worst, third, keeper, second, first}, {GK | C, D | C, D | C, D | C}, 2);
  // The second best holds both bench slots at first and gives up the earlier one.
  EXPECT_EQ(result, (std::vector<STAFF*>{keeper, first, third, second}));
}

// The side counts for a starting slot but not on the bench: a left-sided slot in the side goes to
// the left back, on the bench to the better known right back.
TEST(TeamSelectionEleven, TheBenchLeavesTheSideOut) {
  SelectionWorld w;
  STAFF* keeper = &w.player(1, natural(GK));
  PLAYER_PROFILE right_back = natural(D);
  right_back.right = 20;
  right_back.left = right_back.centre = 1;
  right_back.reputation = 6000;
  PLAYER_PROFILE left_back = right_back;
  left_back.left = 20;
  left_back.right = 1;
  left_back.reputation = 4000;
  STAFF* right = &w.player(2, right_back);
  STAFF* left = &w.player(3, left_back);
  EXPECT_EQ(pick(w, {keeper, right, left}, {GK | C, D | L}), (std::vector<STAFF*>{keeper, left}));
  EXPECT_EQ(pick(w, {keeper, right, left}, {GK | C, D | L}, 1), (std::vector<STAFF*>{keeper, right}));
}

// A candidate rates by his match player wherever the side names him among its 20 (after places
// that name nobody or somebody else): injured out of the match, the better defender is left out.
TEST(TeamSelectionEleven, ACandidateRatesByHisMatchPlayerWhereverTheSideNamesHim) {
  SelectionWorld w;
  PLAYER_PROFILE better = natural(D);
  better.reputation = 9000;
  STAFF* star = &w.player(1, better);
  STAFF* other = &w.player(2, natural(D));
  STAFF* outsider = &w.player(3, natural(F));
  const struct {
    const char* what;
    int place;  // the star's place among the side's match players; -1: not named
    STAFF* expected;
  } cases[] = {{"not named", -1, star}, {"named after an empty place and another", 2, other},
               {"named last", 19, other}};
  for (const auto& c : cases) {
    MATCH_PLAYER players[20];
    players[1].staff = outsider;
    if (c.place >= 0) {
      players[c.place].staff = star;
      players[c.place].formation_slot = SLOT_INJURED;
    }
    MATCH_MANAGER side;
    side.club = &w.club();
    side.players = players;
    const POSITION_FLAGS positions[] = {D | C};
    SELECTION_SLOTS slots;
    slots.positions = positions;
    slots.slot_count = 1;
    STAFF* const candidates[] = {star, other};
    STAFF* result[1] = {};
    team_selection_best_eleven(candidates, 2, slots, result, OPTIONS, &w.club(), &side, nullptr);
    EXPECT_EQ(result[0], c.expected) << c.what;
  }
}

TEST(TeamSelectionEleven, TeamSheetPlayersComeFirst) {
  SelectionWorld w;
  STAFF& human = w.world_.human_manager(0);
  human.non_player = nullptr;
  w.club().manager = &human;
  static int32_t named;
  STAFF* good = &w.player(1, natural(D));
  STAFF* weak = &w.player(2, natural(D));
  weak->player->current_reputation = 500;
  named = weak->id;
  game_hooks.human_team_sheet = [](STAFF*, int32_t ids[16], int32_t positions[16]) {
    for (int i = 0; i < 16; ++i) ids[i] = positions[i] = -1;
    ids[0] = named;
    return true;
  };
  EXPECT_EQ(pick(w, {good, weak}, {D | C}, 0, OPTIONS | SELECT_TEAM_SHEET), std::vector<STAFF*>{weak});
  EXPECT_EQ(pick(w, {good, weak}, {D | C}, 0, OPTIONS), std::vector<STAFF*>{good});
  // A later slot of the same role as a goalkeeper's takes the bonus by its own position.
  STAFF* keeper = &w.player(3, natural(GK));
  EXPECT_EQ(pick(w, {keeper, good, weak}, {GK | C, D | C}, 0, OPTIONS | SELECT_TEAM_SHEET),
            (std::vector<STAFF*>{keeper, weak}));
  game_hooks.human_team_sheet = nullptr;
}

// After the improvement rounds no swap of two starters, or of a starter and a substitute, raises
// the summed rating of the starting slots.
void expect_no_better_swap(SelectionWorld& w, const std::vector<STAFF*>& result,
                           const std::vector<POSITION_FLAGS>& shape, int starting, int32_t options) {
  auto rating = [&](STAFF* p, int j) {
    SELECTION_SLOT slot;
    slot.position = shape[j];
    return int64_t{team_selection_rate_player(p, p->player, nullptr, slot, options, &w.club(),
                                              nullptr, nullptr, -1, nullptr)};
  };
  for (int i = 0; i < starting; ++i) {
    STAFF* a = result[i];
    for (size_t j = i + 1; a && j < result.size(); ++j) {
      STAFF* b = result[j];
      if (!b) continue;
      int k = static_cast<int>(j);
      if (k >= starting) {
        EXPECT_LE(rating(b, i), rating(a, i)) << "substitute " << k << " for slot " << i;
      } else {
        EXPECT_LE(rating(a, k) + rating(b, i), rating(a, i) + rating(b, k)) << i << " and " << k;
      }
    }
  }
}

// Thirty players drawn from a seed: the same seed picks the same eleven and bench, with nobody
// named twice and no swap left that would raise the side.
// Persons 1..size made players drawn from the seed.
std::vector<STAFF*> drawn_squad(SelectionWorld& w, int32_t seed, int size) {
  utils_seed_random(seed);
  std::vector<STAFF*> squad;
  for (int n = 1; n <= size; ++n) {
    STAFF& person = w.player(n, PLAYER_PROFILE{});
    PLAYER& drawn = *person.player;
    drawn.current_ability = drawn.potential_ability = 0;
    drawn.home_reputation = drawn.current_reputation = drawn.world_reputation = 0;
    std::fill_n(&drawn.goalkeeper, 12, uint8_t{0});
    person.age = static_cast<int16_t>(initialise_player(person, current_date));
    squad.push_back(&person);
  }
  return squad;
}

std::vector<int32_t> seeded_pick(int32_t seed) {
  SelectionWorld w;
  std::vector<STAFF*> squad = drawn_squad(w, seed, 30);
  const std::vector<POSITION_FLAGS> shape = {GK | C, D | R, D | C, D | C, D | L, M | R, M | C,
                                             M | C,  M | L, F | C, F | C,
                                             GK | C, D | C, M | C, F | C, M | R};
  std::vector<STAFF*> result = pick(w, squad, shape, 5, 0xCA0CA);
  std::set<STAFF*> named;
  std::vector<int32_t> ids;
  for (STAFF* p : result) {
    if (p) {
      EXPECT_TRUE(named.insert(p).second) << "named twice";
    }
    ids.push_back(p ? p->id : -1);
  }
  EXPECT_GE(named.size(), 11u);
  expect_no_better_swap(w, result, shape, 11, 0xCA0CA);
  return ids;
}

TEST(TeamSelectionEleven, SeededClubsPickTheSameEleven) {
  // Seeds 54 and 70 draw squads whose first assignment the improvement rounds still better.
  for (int32_t seed : {7, 54, 70, 2001}) EXPECT_EQ(seeded_pick(seed), seeded_pick(seed)) << seed;
}

// The ids a seeded squad of `size` drawn players picks for the shape (its last `bench` slots the
// bench) under the options, folded into the digest; with `twice`, the squad lists its first player
// again at its end.
uint64_t fold_seeded_pick(uint64_t digest, int32_t seed, int size, const std::vector<POSITION_FLAGS>& shape,
                          int bench, int32_t options, bool twice) {
  SelectionWorld w;
  std::vector<STAFF*> squad = drawn_squad(w, seed, size);
  if (twice) squad.push_back(squad.front());
  for (STAFF* p : pick(w, squad, shape, bench, options)) {
    digest = (digest ^ static_cast<uint64_t>(p ? p->id : -1)) * 1099511628211ull;
  }
  return digest;
}

// Seeded squads of every size around the eleven's, for two shapes and the club's and a nation's
// options, some listing a player twice: the picks, where stars best in several slots give them up
// one by one, fold into the digest they have always given.
TEST(TeamSelectionEleven, SeededSquadsKeepTheirPicks) {
  const std::vector<POSITION_FLAGS> four_four_two = {GK | C, D | R, D | C, D | C, D | L, M | R, M | C,
                                                     M | C,  M | L, F | C, F | C,
                                                     GK | C, D | C, M | C, F | C, M | R};
  const std::vector<POSITION_FLAGS> three_five_two = {GK | C, D | C, D | C, D | C, M | R, DM | C, M | C,
                                                      AM | C, M | L, F | C, F | C,
                                                      GK | C, D | C, M | C, F | C, AM | C, D | C};
  uint64_t digest = 1469598103934665603ull;
  for (int32_t seed = 1; seed <= 24; ++seed) {
    const int size = 8 + seed % 23;
    const bool twice = seed % 3 == 0;
    digest = fold_seeded_pick(digest, seed, size, four_four_two, 5, 0xCA0CA, twice);
    digest = fold_seeded_pick(digest, seed, size, three_five_two, 6, 0x208A09C, twice);
  }
  EXPECT_EQ(digest, 2021168549108010812u);
}

// Person n made a natural player of `line`, of nation 1 (abroad) when `foreign`.
STAFF* squad_player(SelectionWorld& w, int n, POSITION_FLAGS line, bool foreign) {
  STAFF* p = &w.player(n, natural(line));
  if (foreign) p->nation = &w.world_.nation(1);
  return p;
}

// Three foreign starters where one is allowed: the two that cost least make way for the best
// local substitute and reserve, and the foreign substitute leaves the bench.
TEST(TeamSelectionSquadRule, BreachIsRepairedToTheNumberAllowed) {
  SelectionWorld w;
  auto make = [&](int n, POSITION_FLAGS line, bool foreign) { return squad_player(w, n, line, foreign); };
  STAFF* squad[6] = {make(1, GK, false), make(2, D, true), make(3, D, true),
                     make(4, F, true),   make(5, D, false), make(6, F, true)};
  STAFF* reserves[3] = {make(7, F, false), make(8, D, true), nullptr};
  std::vector<POSITION_FLAGS> positions = {GK | C, D | C, D | C, F | C, D | C, F | C};
  MATCH_SQUAD_PICK squad_pick;
  squad_pick.squad = squad;
  squad_pick.reserves = reserves;
  squad_pick.reserve_count = 3;
  squad_pick.slots.positions = positions.data();
  squad_pick.slots.slot_count = 4;
  squad_pick.slots.extra_count = 2;
  SQUAD_RULE rule{2, 0, 3, 1, 4, 1};
  EXPECT_EQ(team_selection_enforce_squad_rule(&w.club(), nullptr, rule, OPTIONS, squad_pick, nullptr), 0);
  int foreign = 0;
  std::set<STAFF*> named;
  for (STAFF* p : squad) {
    if (!p) continue;
    foreign += team_selection_is_restricted(p, &w.club(), rule) ? 1 : 0;
    EXPECT_TRUE(named.insert(p).second);
  }
  EXPECT_EQ(foreign, 1);
  EXPECT_EQ(squad[0]->nation, &w.world_.nation(0));
  for (STAFF* p : reserves) EXPECT_FALSE(p && team_selection_is_restricted(p, &w.club(), rule));
  // A rule without a kind, or one that is kept, changes nothing.
  SQUAD_RULE none{0, 0, 0, 0, 0, 0};
  EXPECT_EQ(team_selection_enforce_squad_rule(&w.club(), nullptr, none, OPTIONS, squad_pick, nullptr), 0);
  SQUAD_RULE kept{2, 0, 1, 0, 1, 1};
  EXPECT_EQ(team_selection_enforce_squad_rule(&w.club(), nullptr, kept, OPTIONS, squad_pick, nullptr), 1);
}

// Starters within the limit: the excess goes from the bench, the substitute whose replacement
// costs least making way for a reserve.
TEST(TeamSelectionSquadRule, ExcessLeavesTheBench) {
  SelectionWorld w;
  auto make = [&](int n, POSITION_FLAGS line, bool foreign) { return squad_player(w, n, line, foreign); };
  STAFF* local_forward = make(6, F, false);
  STAFF* squad[5] = {make(1, GK, false), make(2, D, true), make(3, D, false), make(4, D, true),
                     make(5, F, true)};
  STAFF* reserves[1] = {local_forward};
  std::vector<POSITION_FLAGS> positions = {GK | C, D | C, D | C, D | C, F | C};
  MATCH_SQUAD_PICK squad_pick;
  squad_pick.squad = squad;
  squad_pick.reserves = reserves;
  squad_pick.reserve_count = 1;
  squad_pick.slots.positions = positions.data();
  squad_pick.slots.slot_count = 3;
  squad_pick.slots.extra_count = 2;
  STAFF* kept_substitute = squad[3];
  SQUAD_RULE rule{2, 0, 1, 2, 3, 2};
  EXPECT_EQ(team_selection_enforce_squad_rule(&w.club(), nullptr, rule, OPTIONS, squad_pick, nullptr), 0);
  EXPECT_EQ(squad[3], kept_substitute);
  EXPECT_EQ(squad[4], local_forward);
  EXPECT_EQ(reserves[0], nullptr);
}

}  // namespace
