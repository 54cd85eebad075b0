// Ratings of one player: position suitability, the condition cut-offs, international experience,
// the team sheet, the threshold, saturated rating terms, perceived ability and the standing.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "code/database/attributes.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/screens/setup/start_menu.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl.h"
#include "code/match_day/match_manager.h"
#include "code/match/match_services.h"
#include "code/selection/team_selection.h"
#include "code/selection/internal.h"
#include "framework/game_entry.h"
#include "tests/code/selection/selection_world.h"

namespace {

using namespace position_short;
using test::natural;
using test::PLAYER_PROFILE;
using test::SelectionWorld;

int32_t rate(STAFF& person, POSITION_FLAGS position, int32_t options, const CLUB* club,
             POSITION_FLAGS second = 0, const TEAM_SHEET_ENTRY* sheet = nullptr,
             int32_t threshold = -1) {
  SELECTION_SLOT slot;
  slot.position = position;
  slot.second_position = second;
  return team_selection_rate_player(&person, person.player, nullptr, slot, options, club, nullptr,
                                    nullptr, threshold, sheet);
}

PLAYER_PROFILE with(PLAYER_PROFILE s, void (*edit)(PLAYER_PROFILE&)) {
  edit(s);
  return s;
}

// The starting slots of the test's arrays.
template <int N>
SELECTION_SLOTS slot_set(const POSITION_FLAGS (&positions)[N], const POSITION_FLAGS (&seconds)[N],
                         const uint64_t (&instructions)[N], const uint8_t (&markings)[N]) {
  SELECTION_SLOTS slots;
  slots.positions = positions;
  slots.second_positions = seconds;
  slots.instructions = instructions;
  slots.markings = markings;
  slots.slot_count = N;
  return slots;
}

// Options exactly SELECT_NO_CONDITION give the position suitability alone.
TEST(TeamSelectionRating, PositionSuitability) {
  struct CASE {
    const char* name;
    PLAYER_PROFILE profile;
    POSITION_FLAGS slot, second;
    int32_t expected;
  };
  const CASE cases[] = {
      {"natural goalkeeper in goal", natural(GK), GK | C, 0, 200},
      {"natural goalkeeper outfield", natural(GK), D | C, 0, -100},
      {"outfield player in goal", natural(D), GK | C, 0, -199},
      {"no position at all",
       with({}, [](PLAYER_PROFILE& s) { s.centre = 1; }), D | C, 0, -314},
      {"bare defensive midfield takes the wing back",
       with({}, [](PLAYER_PROFILE& s) { s.wing_back = 18; }), DM, 0, 180},
      {"wide midfield with a central second position",
       with(natural(M), [](PLAYER_PROFILE& s) {
         s.attacking_midfielder = 15, s.defensive_midfielder = 10, s.right = 20, s.centre = 10;
       }),
       M | R, M | C, 166},
      {"left centre uses the left foot",
       with(natural(D), [](PLAYER_PROFILE& s) { s.left = 12, s.centre = 8; }), D | LC, 0, 70},
  };
  for (const CASE& c : cases) {
    SelectionWorld w;
    STAFF& p = w.player(1, c.profile);
    EXPECT_EQ(rate(p, c.slot, SELECT_NO_CONDITION, &w.club(), c.second), c.expected) << c.name;
  }
}

// An input built over used memory is, byte for byte, one built over zeroes: nothing is looked up
// yet (a kept answer read from leftover bytes would rate him by someone else's records), no
// threshold, not at a bare position.
TEST(TeamSelectionRating, AnInputBuiltOverUsedMemoryIsOneBuiltOverZeroedMemory) {
  using team_selection_detail::RATING_INPUT;
  alignas(RATING_INPUT) unsigned char used[sizeof(RATING_INPUT)];
  alignas(RATING_INPUT) unsigned char zeroed[sizeof(RATING_INPUT)] = {};
  std::memset(used, 0xA5, sizeof used);
  RATING_INPUT* over_used = new (used) RATING_INPUT;
  new (zeroed) RATING_INPUT;
  EXPECT_EQ(std::memcmp(used, zeroed, sizeof used), 0);
  EXPECT_EQ(over_used->threshold, -1);
  EXPECT_FALSE(over_used->at_position);

  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  over_used->person = &p;
  over_used->player = p.player;
  EXPECT_EQ(over_used->positions(), team_selection_detail::player_positions(*p.player));
}

// Each line and each side of a slot reads its own ratings of the player, alone and in a set of
// slots: every rating the suitability reads differs, so a slot read as another line or side rates
// differently.
TEST(TeamSelectionRating, EachLineAndSideReadsItsOwnRatings) {
  SelectionWorld w;
  STAFF& p = w.player(1, with({}, [](PLAYER_PROFILE& s) {
    s.goalkeeper = 3, s.sweeper = 5, s.defender = 7, s.defensive_midfielder = 9, s.midfielder = 11;
    s.attacking_midfielder = 13, s.attacker = 15, s.wing_back = 17, s.left = 12, s.right = 16, s.centre = 14;
  }));
  p.player->free_role = 19;
  p.player->left_foot = 6;
  p.player->right_foot = 8;
  constexpr POSITION_FLAGS FREE = 0x1000;
  struct CASE {
    POSITION_FLAGS slot, second;
    int32_t expected;
  };
  // Line values: 3 -> 9 - 300, 5 -> -50, 7 -> -30, 9 -> -10, 11 -> 10, 13 -> 30, 15 -> 50, 16 -> 60, 17 -> 70.
  // Side values: left 20, right 60, centre 40, left centre 6 + 140 - 120, right centre 8 + 140 - 120, free 90.
  const CASE cases[] = {
      {GK | C, 0, -251}, {SW | C, 0, -10},  {D | C, 0, 10},    {DM, 0, 170},     {DM | L, 0, 90},
      {DM | C, 0, 30},   {M | R, 0, 90},    {M, 0, 130},       {M | C, 0, 50},   {AM | L, 0, 50},
      {AM | C, 0, 100},  {F | C, 0, 90},    {C, 0, 140},       {D | LC, 0, -4},  {D | RC, 0, -2},
      {F | FREE, 0, 140}, {M | R, M | C, 76}, {F | C, D | C, 63}, {AM | C, M | L, 76},
  };
  constexpr int N = static_cast<int>(std::size(cases));
  POSITION_FLAGS positions[N], seconds[N];
  uint64_t instructions[N] = {};
  uint8_t markings[N] = {};
  for (int j = 0; j < N; ++j) positions[j] = cases[j].slot, seconds[j] = cases[j].second;
  int32_t together[N];
  team_selection_rate_player_for_slots(&p, p.player, nullptr, slot_set(positions, seconds, instructions, markings),
                                       SELECT_NO_CONDITION, &w.club(), nullptr, nullptr, -1, nullptr, together);
  for (int j = 0; j < N; ++j) {
    SCOPED_TRACE(testing::Message() << "slot " << cases[j].slot << " second " << cases[j].second);
    EXPECT_EQ(rate(p, cases[j].slot, SELECT_NO_CONDITION, &w.club(), cases[j].second), cases[j].expected);
    EXPECT_EQ(together[j], cases[j].expected);
  }
}

// Every position word (each with a second position: none, itself, or one of several lines and
// sides) rates the same in a set of slots as alone, for a player whose every line and side rating
// differs, for one who can also keep goal and for one who can play no position, with and without
// the line suitability, rated by parts and in full (age and language scale the rating); and once
// his rater leaves the side out for the sets to come (as the bench's does), it reads no side.
TEST(TeamSelectionRating, EveryPositionWordRatesInASetAsAlone) {
  SelectionWorld w;
  const auto distinct = [](PLAYER_PROFILE& s) {
    s.goalkeeper = 3, s.sweeper = 5, s.defender = 7, s.defensive_midfielder = 9, s.midfielder = 11;
    s.attacking_midfielder = 13, s.attacker = 15, s.wing_back = 17, s.left = 12, s.right = 16, s.centre = 14;
  };
  STAFF& several = w.player(1, with({}, distinct));
  STAFF& keeper = w.player(2, with(with({}, distinct), [](PLAYER_PROFILE& s) { s.goalkeeper = 12; }));
  STAFF& nowhere = w.player(3, with({}, [](PLAYER_PROFILE& s) { s.centre = 1; }));
  for (STAFF* p : {&several, &keeper, &nowhere}) {
    p->player->free_role = 19;
    p->player->left_foot = 6;
    p->player->right_foot = 8;
  }
  constexpr POSITION_FLAGS SAME = 0xFFFF;
  const POSITION_FLAGS seconds[] = {0, SAME, D | C, M | L, M | C, AM | R, DM, F | 0x1000};
  constexpr int N = 0x2000;
  std::vector<POSITION_FLAGS> positions(N), second_positions(N);
  const std::vector<uint64_t> instructions(N, 0);
  const std::vector<uint8_t> markings(N, 0);
  for (int j = 0; j < N; ++j) {
    const POSITION_FLAGS q = seconds[static_cast<size_t>(j) % std::size(seconds)];
    positions[j] = static_cast<POSITION_FLAGS>(j);
    second_positions[j] = q == SAME ? positions[j] : q;
  }
  SELECTION_SLOTS slots;
  slots.positions = positions.data();
  slots.second_positions = second_positions.data();
  slots.instructions = instructions.data();
  slots.markings = markings.data();
  slots.slot_count = N;
  const team_selection_detail::SLOT_SET set(slots);
  for (STAFF* p : {&several, &keeper, &nowhere}) {
    for (int32_t options : {SELECT_NO_CONDITION, SELECT_NO_CONDITION | SELECT_NO_POSITION,
                            SELECT_NO_CONDITION | SELECT_AGE_AND_LANGUAGE}) {
      team_selection_detail::SLOT_RATER rater(p, p->player, nullptr, options, &w.club(), nullptr, nullptr, -1,
                                              nullptr);
      std::vector<int32_t> together(N), without_side(N);
      rater.rate(set, together.data());
      rater.add_option(SELECT_NO_SIDE);
      rater.rate(set, without_side.data());
      int differences = 0;
      for (int j = 0; j < N && differences < 5; ++j) {
        const int32_t alone = rate(*p, positions[j], options, &w.club(), second_positions[j]);
        const int32_t alone_without_side = rate(*p, positions[j], options | SELECT_NO_SIDE, &w.club(),
                                                second_positions[j]);
        differences += together[j] != alone || without_side[j] != alone_without_side;
        EXPECT_EQ(together[j], alone) << "person " << p->id << " options " << options << " position " << j
                                      << " second " << second_positions[j];
        EXPECT_EQ(without_side[j], alone_without_side) << "person " << p->id << " options " << options
                                                       << " position " << j << " second " << second_positions[j];
      }
    }
  }
}

// The manager's fit reads how the player feels about the rating club and about the judge, for
// every slot of a set as alone: his dislike of the judge costs more than his dislike of the club,
// his favour of the judge gains more than his favour of the club.
TEST(TeamSelectionRating, TheManagersFitReadsHowThePlayerFeelsAboutTheClubAndTheJudge) {
  SelectionWorld w;
  STAFF& judge = w.manager();
  STAFF_PREFERENCES player_likes[5]{};
  enum { NEUTRAL, DISLIKES_CLUB, FAVOURS_CLUB, DISLIKES_JUDGE, FAVOURS_JUDGE };
  STAFF* players[5];
  for (int i = 0; i < 5; ++i) {
    players[i] = &w.player(i + 1, natural(D));
    players[i]->preferences = &player_likes[i];
  }
  player_likes[DISLIKES_CLUB].disliked_clubs[0] = &w.club();
  player_likes[FAVOURS_CLUB].favoured_clubs[1] = &w.club();
  player_likes[DISLIKES_JUDGE].disliked_staff[2] = &judge;
  player_likes[FAVOURS_JUDGE].favoured_staff[0] = &judge;
  const POSITION_FLAGS positions[] = {D | C, D | C, D | C};
  const POSITION_FLAGS seconds[] = {0, SW | C, 0};
  const uint64_t instructions[] = {0, 0, 0x4};
  const uint8_t markings[] = {0, 0, 0};
  const SELECTION_SLOTS slots = slot_set(positions, seconds, instructions, markings);
  constexpr int32_t options = SELECT_MANAGER_FIT | SELECT_NO_CONDITION | SELECT_WORLD_REPUTATION;
  int32_t rating[5][3];
  for (int i = 0; i < 5; ++i) {
    team_selection_rate_player_for_slots(players[i], players[i]->player, nullptr, slots, options, &w.club(),
                                         nullptr, &judge, -1, nullptr, rating[i]);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(rating[i][j], team_selection_rate_player(players[i], players[i]->player, nullptr,
                                                         team_selection_detail::selection_slot(slots, j), options,
                                                         &w.club(), nullptr, &judge, -1, nullptr))
          << "player " << i << " slot " << j;
    }
  }
  for (int j = 0; j < 3; ++j) {
    SCOPED_TRACE(testing::Message() << "slot " << j);
    EXPECT_LT(rating[DISLIKES_JUDGE][j], rating[DISLIKES_CLUB][j]);
    EXPECT_LT(rating[DISLIKES_CLUB][j], rating[NEUTRAL][j]);
    EXPECT_LT(rating[NEUTRAL][j], rating[FAVOURS_CLUB][j]);
    EXPECT_LT(rating[FAVOURS_CLUB][j], rating[FAVOURS_JUDGE][j]);
  }
  for (STAFF* p : players) p->preferences = nullptr;
}

TEST(TeamSelectionRating, CentralAttackingMidfieldTakesTheFreeRole) {
  SelectionWorld w;
  STAFF& p = w.player(1, with({}, [](PLAYER_PROFILE& s) { s.attacking_midfielder = 14; }));
  p.player->free_role = 20;
  // max(14, (14 + 20) / 2) = 17: value 70, centre 20: +100.
  EXPECT_EQ(rate(p, AM | C, SELECT_NO_CONDITION, &w.club()), 170);
}

// A player short of condition is rated by condition and position alone, far below any fit one.
TEST(TeamSelectionRating, ConditionCutOffs) {
  struct CASE {
    int32_t condition;
    bool at_position;
    int32_t expected;
  };
  const CASE cases[] = {
      {5749, false, 5749 + 100 * 200 - 25000},
      {3499, false, 3499 + 100 * 200 - 25000 - 500000},
      {4999, true, 4999 + 100 * 200 - 200000},
      // At a position 5749 is no cut-off: 100 from reputation, -108 from condition, own club.
      {5749, true, 197},
  };
  for (const CASE& c : cases) {
    SelectionWorld w;
    STAFF& p = w.player(1, natural(D));
    SelectionWorld::condition = c.condition;
    int32_t r = c.at_position
                    ? team_selection_rate_at_position(&p, D | C, SELECT_CURRENT_REPUTATION, &w.club(), -1, nullptr)
                    : rate(p, D | C, SELECT_CURRENT_REPUTATION, &w.club());
    EXPECT_EQ(r, c.expected) << c.condition << (c.at_position ? " at a position" : "");
  }
}

// Commitment: well-capped players of some ages are rated 5 whatever else they are.
TEST(TeamSelectionRating, InternationalExperienceByAgeAndCaps) {
  struct CASE {
    int age, caps;
    int32_t expected;  // m x 5 when the rating becomes 5, else R 0 + m
  };
  const CASE cases[] = {{25, 21, 1000}, {26, 30, 1000}, {27, 100, 1000}, {27, 20, 200},
                        {24, 21, 1000}, {28, 21, 200},  {21, 11, 1000},  {21, 10, 200}};
  STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
  for (const CASE& c : cases) {
    SelectionWorld w;
    SelectionWorld::contract = &contract;
    STAFF& p = w.player(1, natural(D));
    p.age = static_cast<int16_t>(c.age);
    p.caps = static_cast<uint8_t>(c.caps);
    p.club = nullptr;
    EXPECT_EQ(rate(p, D | C, SELECT_COMMITMENT | SELECT_NO_CONDITION, &w.club()), c.expected)
        << c.age << " years, " << c.caps << " caps";
  }
}

// Players who must not be picked whatever else they offer.
TEST(TeamSelectionRating, NeverPick) {
  constexpr int32_t options = SELECT_CURRENT_REPUTATION | SELECT_AGE_AND_LANGUAGE;
  {
    SelectionWorld w;
    STAFF& p = w.player(1, natural(D));
    p.age = 43;
    EXPECT_EQ(rate(p, D | C, options, &w.club()), RATING_NEVER_PICK) << "older than 42";
    p.age = 42;
    EXPECT_GT(rate(p, D | C, options, &w.club()), RATING_MISSING);
  }
  {
    SelectionWorld w;
    STAFF& p = w.player(1, natural(D));
    p.age = 41;
    match_services.retirement_state = [](const STAFF*) { return 1; };
    EXPECT_EQ(rate(p, D | C, options, &w.club()), RATING_NEVER_PICK) << "retiring past 40";
  }
  {
    SelectionWorld w;
    STAFF& p = w.player(1, natural(D));
    MATCH_PLAYER injured;
    injured.formation_slot = SLOT_INJURED;
    injured.condition = 10000;
    EXPECT_EQ(team_selection_rate_player(&p, p.player, &injured, SELECTION_SLOT{D | C}, options,
                                         &w.club(), nullptr, nullptr, -1, nullptr),
              RATING_NEVER_PICK)
        << "injured out of the match";
  }
}

// Squad status puts key players first, and the fringe option puts them last.
TEST(TeamSelectionRating, SquadStatusAndItsReverse) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  static STAFF_CONTRACT key, backup;
  key = backup = STAFF_CONTRACT::empty();
  key.language_status = 1 << 4;
  backup.language_status = 4 << 4;
  auto rating = [&](const STAFF_CONTRACT& c, int32_t status_option) {
    SelectionWorld::contract = &c;
    return rate(p, D | C, SELECT_CURRENT_REPUTATION | status_option, &w.club());
  };
  EXPECT_GT(rating(key, SELECT_SQUAD_STATUS), rating(backup, SELECT_SQUAD_STATUS));
  EXPECT_LT(rating(key, SELECT_FRINGE_STATUS), rating(backup, SELECT_FRINGE_STATUS));
  // A player with a grievance and a poor mood about his playing time drops below both.
  key.grievances = 0x8;
  key.satisfaction = -60;
  EXPECT_LT(rating(key, SELECT_SQUAD_STATUS), rating(backup, SELECT_SQUAD_STATUS));
}

// A player at a club of another language keeps a share of his rating by his skill in it; under
// the work-permit rule the share is smaller. His skill is raised to a floor from his rating: from
// a rating of 250 the floor is full skill.
TEST(TeamSelectionRating, LanguageShare) {
  struct CASE {
    int skill;
    uint8_t rule;
    int32_t expected;  // m 200 x own-club bonus on trunc(rating x share)
    int reputation = 5000;  // rating 100; 10800 rates 249 and 10850 rates 250
  };
  // Skill 0 is raised to trunc(100 x 0.06 - 5) = 1; at 249 to 9 and at 250 to 10.
  for (const CASE& c : {CASE{0, 0, 200 * 68}, CASE{5, 14, 200 * 89}, CASE{5, 0, 200 * 94},
                        CASE{10, 14, 200 * 105}, CASE{0, 0, 200 * 258, 10800}, CASE{0, 14, 200 * 256, 10800},
                        CASE{0, 0, 200 * 262, 10850}, CASE{0, 14, 200 * 262, 10850}}) {
    SelectionWorld w;
    static int skill;
    skill = c.skill;
    game_services.language_skill = [](const STAFF*, const CLUB*, int) { return skill; };
    w.world_.nation(0).main_language = 1;
    w.world_.nation(1).main_language = 2;
    w.world_.nation(1).national_character = c.rule;
    PLAYER_PROFILE profile = natural(D);
    profile.reputation = c.reputation;
    STAFF& p = w.player(1, profile);
    p.nation = &w.world_.nation(1);
    EXPECT_EQ(rate(p, D | C, SELECT_CURRENT_REPUTATION | SELECT_AGE_AND_LANGUAGE | SELECT_NO_CONDITION,
                   &w.club()),
              c.expected)
        << c.skill << " rule " << int{c.rule} << " reputation " << c.reputation;
  }
}

// Where his potential is rated, the floor of his language skill comes from his age and
// adaptability (26 - 0.83 x (age - adaptability / 2 + 5)): from a floor of full skill his own
// skill no longer counts, below it a poor speaker loses a share.
TEST(TeamSelectionRating, TheLanguageFloorByAgeDecidesWhetherHisSkillCounts) {
  struct CASE {
    int age, adaptability;
    bool skill_counts;
  };
  for (const CASE& c : {CASE{24, 20, false}, CASE{25, 20, true}, CASE{25, 22, false}, CASE{18, 10, false},
                        CASE{30, 10, true}}) {
    int32_t ratings[2] = {};
    for (int speaks : {0, 1}) {
      SelectionWorld w;
      static int skill;
      skill = speaks ? 10 : 0;
      game_services.language_skill = [](const STAFF*, const CLUB*, int) { return skill; };
      w.world_.nation(0).main_language = 1;
      w.world_.nation(1).main_language = 2;
      PLAYER_PROFILE profile = natural(D);
      profile.age = c.age;
      STAFF& p = w.player(1, profile);
      p.adaptability = static_cast<uint8_t>(c.adaptability);
      p.nation = &w.world_.nation(1);
      ratings[speaks] = team_selection_rate_at_position(
          &p, D | C, SELECT_PERCEIVED_POTENTIAL | SELECT_AGE_AND_LANGUAGE | SELECT_NO_CONDITION, &w.club(), -1,
          nullptr);
    }
    EXPECT_GT(ratings[1], 0) << c.age << " " << c.adaptability;
    EXPECT_EQ(ratings[0] != ratings[1], c.skill_counts) << c.age << " " << c.adaptability;
  }
}

// The in-match performance (6100 here) is judged against what a player's time on the pitch lets
// him show: starters carry a handicap in the first half, and substitutes are rated as fresh.
TEST(TeamSelectionRating, MatchPerformance) {
  struct CASE {
    const char* name;
    int8_t squad_index, slot;
    int16_t period_end, clock;
    int32_t expected;  // m 200 x the own-club bonus on B
  };
  const CASE cases[] = {
      // g = -2000 + (1 - 60) x 40: p = 209, B = 238.
      {"starter in the first half", 0, 3, 495, 0, 200 * 249},
      // g = min(60 x 150, 3000): p = 62.
      {"substitute in the first half", 15, SLOT_BENCH, 495, 0, 200 * 67},
      // A computer side's starter has no handicap after half time: g = (56 - 60) x 40, p = 125.
      {"starter after half time", 0, 3, 990, 55 * 11, 200 * 131},
  };
  for (const CASE& c : cases) {
    SelectionWorld w;
    STAFF& p = w.player(1, natural(D));
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->period_end = c.period_end;
    engine->clock = c.clock;
    MATCH_MANAGER side;
    side.engine = engine.get();
    side.club = &w.club();
    MATCH_PLAYER mp;
    mp.squad_index = c.squad_index;
    mp.formation_slot = c.slot;
    mp.minute_on = MINUTE_NONE;
    EXPECT_EQ(team_selection_rate_player(&p, p.player, &mp, SELECTION_SLOT{D | C},
                                         SELECT_MATCH_PERFORMANCE | SELECT_NO_CONDITION, &w.club(),
                                         &side, nullptr, -1, nullptr),
              c.expected)
        << c.name;
  }
}

TEST(TeamSelectionRating, TeamSheetEntries) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  int32_t plain = rate(p, D | C, SELECT_CURRENT_REPUTATION, &w.club());
  TEAM_SHEET_ENTRY sheet[TEAM_SHEET_ENTRIES];
  for (TEAM_SHEET_ENTRY& e : sheet) e = {-1, -1};
  sheet[3] = {p.id, -1};
  // In the eleven: max(200 x 200, 10000) + 40000 at full condition.
  EXPECT_EQ(rate(p, D | C, SELECT_CURRENT_REPUTATION, &w.club(), 0, sheet), plain + 80000);
  sheet[3] = {-1, -1};
  sheet[12] = {p.id, -1};
  EXPECT_EQ(rate(p, D | C, SELECT_CURRENT_REPUTATION, &w.club(), 0, sheet), plain + 40000);
  // An outfield player named for the eleven gets nothing in goal.
  EXPECT_EQ(rate(p, GK | C, SELECT_CURRENT_REPUTATION, &w.club(), 0, sheet),
            rate(p, GK | C, SELECT_CURRENT_REPUTATION, &w.club()));
}

TEST(TeamSelectionRating, ThresholdEndsTheRatingEarly) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  p.player->current_reputation = 500;  // 10 on the ability scale: 10 x 200 / 1 = 2000
  EXPECT_EQ(rate(p, D | C, SELECT_CURRENT_REPUTATION, &w.club(), 0, nullptr, 2001), RATING_MISSING);
  EXPECT_NE(rate(p, D | C, SELECT_CURRENT_REPUTATION, &w.club(), 0, nullptr, 2000), RATING_MISSING);
  EXPECT_EQ(team_selection_rate_player(nullptr, nullptr, nullptr, SELECTION_SLOT{}, 0, &w.club(),
                                       nullptr, nullptr, -1, nullptr),
            RATING_MISSING);
}

// The player's ratings for the set's slots in one call, judged by the club's manager, equal his
// ratings slot by slot.
void expect_set_rates_as_alone(SelectionWorld& w, STAFF* p, const SELECTION_SLOTS& slots, int32_t options) {
  std::vector<int32_t> together(static_cast<size_t>(slots.slot_count));
  team_selection_rate_player_for_slots(p, p->player, nullptr, slots, options, &w.club(), nullptr, &w.manager(), -1,
                                       nullptr, together.data());
  for (int j = 0; j < slots.slot_count; ++j) {
    const int32_t alone = team_selection_rate_player(p, p->player, nullptr, team_selection_detail::selection_slot(slots, j),
                                                     options, &w.club(), nullptr, &w.manager(), -1, nullptr);
    EXPECT_EQ(together[static_cast<size_t>(j)], alone)
        << "person " << p->id << " options " << std::hex << options << std::dec << " slot " << j;
  }
}

// Under the options a match squad is picked with, a player's own terms are summed once and each
// slot adds its own: every slot rates as it does alone, for players of each kind (a keeper, one
// at another club, a temporary one at a nation whose flags are set; without a contract and as a
// rotation player or one not needed), each condition band (full, squared by a
// role, low enough to decide the rating) and slots sharing a position but not a role or a role
// but not a position. Under the options a national squad is picked with (commitment scales the
// sum, no condition) the sum is worked out once for the set, and with a role or the condition
// (which a role may square) rated slot by slot: each slot still rates as alone.
TEST(TeamSelectionRating, SlotsRatedByPartsRateAsAlone) {
  SelectionWorld w;
  static STAFF_CONTRACT rotation, not_needed;
  rotation = not_needed = STAFF_CONTRACT::empty();
  rotation.set_squad_status(3);
  rotation.run_out_of_team = 4;
  not_needed.set_squad_status(7);
  const POSITION_FLAGS positions[] = {GK | C, D | C, D | C, D | L, M | C, M | C, F | C, F | C, D | C};
  const POSITION_FLAGS seconds[] = {0, 0, 0, 0, 0, AM | C, 0, 0, M | C};
  const uint64_t instructions[] = {0, 0x4, 0x8000, 0x8000, 0, 0x2000, 0x800000, 0x20000000, 0x4};
  const uint8_t markings[] = {0, 2, 0, 0, 1, 1, 0, 4, 2};
  SELECTION_SLOTS slots = slot_set(positions, seconds, instructions, markings);
  slots.team_instructions = 0x100;
  STAFF& keeper = w.player(1, natural(GK));
  STAFF& defender = w.player(2, natural(D));
  STAFF& forward = w.player(3, with(natural(F), [](PLAYER_PROFILE& s) { s.age = 35; }));
  STAFF& elsewhere = w.player(4, natural(M));
  elsewhere.club = &w.world_.club(1);
  STAFF& temporary = w.player(5, natural(M));
  temporary.id = db_staff_count + 5;
  w.club().nation->flags = 1;
  const int32_t option_sets[] = {0xCA0CA | SELECT_SQUAD_STATUS, 0xCA0CA, 0x8A0CB | SELECT_FRINGE_STATUS,
                                 0x4A1CA | SELECT_CONDITION_BALANCE | SELECT_FOREIGN_PENALTY,
                                 SELECT_ROLE_ATTRIBUTES | SELECT_NO_CONDITION | SELECT_CAPS_PENALTY,
                                 SELECT_COMMITMENT | SELECT_NO_CONDITION | SELECT_HOME_REPUTATION |
                                     SELECT_INTERNATIONAL_RATING,
                                 SELECT_COMMITMENT | SELECT_NO_CONDITION | SELECT_ROLE_ATTRIBUTES |
                                     SELECT_WORLD_REPUTATION,
                                 SELECT_COMMITMENT | SELECT_CURRENT_REPUTATION, SELECT_COMMITMENT | 0xCA0CA};
  const STAFF_CONTRACT* contracts[] = {nullptr, &rotation, &not_needed};
  for (const STAFF_CONTRACT* contract : contracts) {
    SelectionWorld::contract = contract;
    for (int32_t condition : {10000, 8200, 5000, 3000}) {
      SelectionWorld::condition = condition;
      for (int32_t options : option_sets) {
        SCOPED_TRACE(condition);
        for (STAFF* p : {&keeper, &defender, &forward, &elsewhere, &temporary})
          expect_set_rates_as_alone(w, p, slots, options);
      }
    }
  }
}

// A player's rater kept from one set of slots to the next, as the bench keeps the starting slots'
// raters (with the side left out from then on), rates every later set as alone, whichever kinds
// of line and side a later set reads for the first time; under the match squad's options (his
// terms summed once) and a national squad's (commitment scales the sum), with and without the
// position counting.
TEST(TeamSelectionRating, AKeptRaterRatesEveryLaterSetAsAlone) {
  SelectionWorld w;
  PLAYER_PROFILE everywhere = natural(SW | D | DM | M | AM | F);
  everywhere.left = everywhere.right = 20;
  STAFF& all_round = w.player(1, everywhere);
  STAFF& keeper = w.player(2, natural(GK));
  const POSITION_FLAGS starting[] = {GK | C, D | L};
  const POSITION_FLAGS further[] = {M, F | R, D | L, AM | LC, DM | C};
  const POSITION_FLAGS seconds[] = {0, 0, 0, 0, M | R};
  const POSITION_FLAGS bench[] = {GK, D, SW, F};
  struct Set {
    SELECTION_SLOTS slots;
    int32_t added;  // the option added before the set is rated
  };
  Set sets[3];
  sets[0].slots.positions = starting;
  sets[0].slots.slot_count = static_cast<int>(std::size(starting));
  sets[1].slots.positions = further;
  sets[1].slots.second_positions = seconds;
  sets[1].slots.slot_count = static_cast<int>(std::size(further));
  sets[2].slots.positions = bench;
  sets[2].slots.slot_count = static_cast<int>(std::size(bench));
  sets[0].added = sets[1].added = 0;
  sets[2].added = SELECT_NO_SIDE;
  for (const int32_t first_options : {0xCA0CA, 0xCA0CA | SELECT_NO_POSITION, SELECT_COMMITMENT | 0xCA0CA}) {
    for (STAFF* p : {&all_round, &keeper}) {
      team_selection_detail::SLOT_RATER rater(p, p->player, nullptr, first_options, &w.club(), nullptr, &w.manager(),
                                              -1, nullptr);
      int32_t options = first_options;
      for (const Set& set : sets) {
        rater.add_option(set.added);
        options |= set.added;
        std::vector<int32_t> together(static_cast<size_t>(set.slots.slot_count));
        rater.rate(team_selection_detail::SLOT_SET(set.slots), together.data());
        for (int j = 0; j < set.slots.slot_count; ++j) {
          const int32_t alone =
              team_selection_rate_player(p, p->player, nullptr, team_selection_detail::selection_slot(set.slots, j),
                                         options, &w.club(), nullptr, &w.manager(), -1, nullptr);
          EXPECT_EQ(together[static_cast<size_t>(j)], alone)
              << "person " << p->id << " options " << std::hex << options << std::dec << " slot " << j;
        }
      }
    }
  }
}

// Rated for a set of slots with the fit to the manager's style, and no other term that reads the
// slot, each player gets what one rating per slot gives: the sum is kept for each kind of slot the
// fit tells apart (goalkeeper's, the line, central or wide, forward's) and for a suitability too
// low for the fit to count.
TEST(TeamSelectionRating, SlotsRatedWithTheManagersFitRateAsAlone) {
  SelectionWorld w;
  NON_PLAYER& style = *w.manager().non_player;
  style.attacking = 15;
  style.man_marking = 12;
  style.closing_down = 14;
  style.directness = 16;
  style.discipline = 12;
  style.youngsters = 15;
  // The last two name two lines each: the fit reads the goalkeeper's and the forward's bits apart
  // from the line it weighs the style by.
  const POSITION_FLAGS positions[] = {GK | C, D | C, D | L, SW | C, DM | C, DM | R, M | C, M | L, AM | C,
                                      AM | R, F | C, F | L, D | LC, M | C, D | F | C, GK | D | C};
  SELECTION_SLOTS slots;
  slots.positions = positions;
  slots.slot_count = static_cast<int>(std::size(positions));
  PLAYER_PROFILE everywhere = natural(SW | D | DM | M | AM | F);
  everywhere.left = everywhere.right = 20;
  STAFF& all_round = w.player(1, everywhere);
  PLAYER& p = *all_round.player;
  p.marking = 15;
  p.jumping = 16;
  p.work_rate = 14;
  p.crossing = 18;
  p.tackling = 15;
  p.creativity = 17;
  // His suitability is 100 in central defence, 90 left of centre: the fit counts only in the first.
  STAFF& plain_defender = w.player(2, with(natural(D), [](PLAYER_PROFILE& s) { s.defender = 10; }));
  STAFF& keeper = w.player(3, natural(GK));
  const int32_t option_sets[] = {SELECT_MANAGER_FIT | SELECT_NO_CONDITION | SELECT_CURRENT_REPUTATION,
                                 SELECT_MANAGER_FIT | SELECT_NO_CONDITION | SELECT_COMMITMENT | SELECT_WORLD_REPUTATION,
                                 SELECT_MANAGER_FIT | SELECT_NO_CONDITION | SELECT_NO_SIDE | SELECT_CURRENT_REPUTATION,
                                 SELECT_MANAGER_FIT | SELECT_NO_CONDITION | SELECT_NO_POSITION | SELECT_CURRENT_REPUTATION};
  for (int32_t options : option_sets) {
    for (STAFF* person : {&all_round, &plain_defender, &keeper}) expect_set_rates_as_alone(w, person, slots, options);
  }
}

// Five components and a club average of 9 give (9 x 25 - 170) x 5 = 275, held at 127: a better
// Rated for several slots in one call, each player gets what one rating per slot gives: what is
// looked up about him once serves every slot, and the next player's lookups are his own.
TEST(TeamSelectionRating, SeveralSlotsRateAsOneAtATime) {
  SelectionWorld w;
  static STAFF_CONTRACT key;
  key = STAFF_CONTRACT::empty();
  key.language_status = 1 << 4;
  key.playing_time = 10;
  SelectionWorld::contract = &key;
  game_services.language_skill = [](const STAFF* person, const CLUB*, int) { return person->id == 1 ? 2 : 9; };
  w.world_.nation(0).main_language = 1;
  w.world_.nation(1).main_language = 2;
  STAFF& defender = w.player(1, natural(D));
  STAFF& forward = w.player(2, with(natural(F), [](PLAYER_PROFILE& s) { s.age = 36; }));
  defender.nation = forward.nation = &w.world_.nation(1);
  // Slots 5-9 repeat slot 1 or 4 (alike: rated once) or differ from slot 1 in one field only.
  const POSITION_FLAGS positions[] = {GK | C, D | C, D | C, M | L, F | C, D | C, D | C, D | C, D | C, F | C};
  const POSITION_FLAGS seconds[] = {0, 0, 0, 0, 0, 0, 0, 0, M | C, 0};
  const uint64_t instructions[] = {0, 0x4, 0x8000, 0x40, 0x800000, 0x4, 0x4, 0x8, 0x4, 0x800000};
  const uint8_t markings[] = {0, 2, 4, 1, 0, 2, 0, 2, 2, 0};
  constexpr int SLOTS = 10;
  const SELECTION_SLOTS slots = slot_set(positions, seconds, instructions, markings);
  const int32_t options = 0xCA0CA | SELECT_ROLE_ATTRIBUTES | SELECT_AGE_AND_LANGUAGE | SELECT_COMMITMENT |
                          SELECT_MANAGER_FIT | SELECT_CONDITION_BALANCE;
  for (STAFF* p : {&defender, &forward}) {
    int32_t together[SLOTS], alone[SLOTS];
    team_selection_rate_player_for_slots(p, p->player, nullptr, slots, options, &w.club(), nullptr, &w.manager(), -1,
                                         nullptr, together);
    for (int j = 0; j < SLOTS; ++j) {
      alone[j] = team_selection_rate_player(p, p->player, nullptr, team_selection_detail::selection_slot(slots, j),
                                            options, &w.club(), nullptr, &w.manager(), -1, nullptr);
      EXPECT_EQ(together[j], alone[j]) << "person " << p->id << " slot " << j;
    }
    // Each field the slot differs in moves the defender's rating, so a slot is never taken for one it is not
    // alike to.
    if (p != &defender) continue;
    for (int j : {6, 7, 8}) EXPECT_NE(alone[j], alone[1]) << "slot " << j;
  }
}

// average never rates lower than a worse one.
TEST(TeamSelectionRating, AverageRatingTermsSaturate) {
  constexpr int32_t options = SELECT_AVERAGE_RATING | SELECT_HOME_REPUTATION | SELECT_WORLD_REPUTATION |
                              SELECT_CURRENT_REPUTATION | SELECT_PERCEIVED_ABILITY |
                              SELECT_PERCEIVED_POTENTIAL | SELECT_NO_CONDITION;
  std::vector<int32_t> ratings;
  for (float average : {7.5f, 8.0f, 9.0f, 9.9f}) {
    SelectionWorld w;
    static float club_average;
    club_average = average;
    match_services.stat_value = [](const PLAYER*, int scope, int kind, float fallback) {
      return scope == 6 && kind == 18 ? club_average : fallback;
    };
    STAFF& p = w.player(1, natural(D));
    ratings.push_back(team_selection_rate_at_position(&p, D | C, options, &w.club(), -1, nullptr));
  }
  for (size_t i = 1; i < ratings.size(); ++i) EXPECT_GE(ratings[i], ratings[i - 1]) << i;
}

TEST(TeamSelectionPerceived, JudgingErrorRange) {
  struct CASE {
    int quality, low, high;
  };
  for (const CASE& c : {CASE{20, -1, 0}, CASE{0, -21, 20}, CASE{1, -20, 19}}) {
    int low = INT_MAX, high = INT_MIN;
    for (int64_t h = -5000; h <= 5000; ++h) {
      int e = team_selection_detail::judging_error(c.quality, h);
      low = std::min(low, e);
      high = std::max(high, e);
    }
    EXPECT_EQ(low, c.low) << c.quality;
    EXPECT_EQ(high, c.high) << c.quality;
  }
}

TEST(TeamSelectionPerceived, SameJudgeSameViewAndBoundedError) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  const int ability = p.player->current_ability;
  // Without a judge the quality is 1: with the reputation estimate at the ability the view is
  // ability + err / 2, err in -20..19, also for seeds that make the hash negative.
  for (int32_t seed : {INT_MIN, INT_MIN + 7, -123457, -1, 0, 99, 123457, INT_MAX}) {
    game_seed_value = seed;
    int v = team_selection_perceived_ability(nullptr, &p, &w.club(), PERCEIVED_CURRENT, ability * 50);
    EXPECT_GE(v, ability - 10) << seed;
    EXPECT_LE(v, ability + 9) << seed;
  }
  STAFF& judge = w.manager();
  for (int32_t seed = 0; seed < 200; ++seed) {
    game_seed_value = seed;
    EXPECT_EQ(team_selection_perceived_ability(&judge, &p, &w.club(), PERCEIVED_POTENTIAL, -1),
              team_selection_perceived_ability(&judge, &p, &w.club(), PERCEIVED_POTENTIAL, -1));
  }
}

// The judge's eye follows his records from one player to the next: each (ability, judging) pair
// gives the same view whichever pair was asked before it, and the pairs give different views.
TEST(TeamSelectionPerceived, TheJudgesEyeFollowsHisRecords) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  STAFF& judge = w.manager();
  struct PAIR {
    int16_t ability;
    int8_t judging;  // attributes 20, 7, 1 and 13
  };
  const PAIR pairs[] = {{200, 0}, {0, 0}, {0, -100}, {100, 0}};
  const auto view = [&](const PAIR& pair) {
    judge.non_player->current_ability = pair.ability;
    judge.non_player->judging_potential = pair.judging;
    return team_selection_perceived_ability(&judge, &p, &w.club(), PERCEIVED_POTENTIAL, 5000);
  };
  bool views_differ = false;
  for (int32_t seed = 0; seed < 50; ++seed) {
    game_seed_value = seed;
    std::vector<int> forward;
    for (const PAIR& pair : pairs) forward.push_back(view(pair));
    for (size_t i = std::size(pairs); i-- > 0;) EXPECT_EQ(view(pairs[i]), forward[i]) << seed << " " << i;
    views_differ = views_differ || forward[0] != forward[2];
  }
  EXPECT_TRUE(views_differ);
}

TEST(TeamSelectionPerceived, ExpertJudgeOfAFamousPlayerKnowsTheAbility) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  STAFF& judge = w.manager();
  judge.non_player->current_ability = 200;
  judge.non_player->judging_ability = 127;
  ASSERT_EQ(attribute_from_intrinsic(judge.non_player, judge.non_player->judging_ability), 20);
  const int ability = p.player->current_ability;
  for (int32_t seed = 0; seed < 1000; ++seed) {
    game_seed_value = seed;
    // c = 150: c + 100 is above every h mod 200.
    ASSERT_EQ(team_selection_perceived_ability(&judge, &p, &w.club(), PERCEIVED_CURRENT, 7500), ability)
        << seed;
  }
}

TEST(TeamSelectionScore, StandingByAge) {
  struct CASE {
    int age;
    int16_t expected;
  };
  // Influence 10 over 1000 days: trunc(10 x 1 - 0.5 + 1.5 + 0.5) = 11.
  for (const CASE& c : {CASE{17, 5}, CASE{20, 8}, CASE{23, 9}, CASE{25, 11}, CASE{30, 11}}) {
    SelectionWorld w;
    STAFF& p = w.player(1, natural(D));
    p.age = static_cast<int16_t>(c.age);
    p.club->reputation = 5000;
    EXPECT_EQ(team_selection_score(&p, nullptr, &w.club()), c.expected) << c.age;
  }
  EXPECT_EQ(team_selection_score(nullptr, nullptr, nullptr), RATING_MISSING);
}

// The bound of a standing, worked out without the contract, is never below the standing, whatever
// the contract code, the contract's satisfaction and squad status, the tenure, age, loyalty,
// professionalism, Influence and fame; the best contract brings the standing close to it.
TEST(TeamSelectionScore, NoStandingIsAboveItsBound) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  p.club->reputation = 5000;
  static int last_byte = -1;
  game_services.club_contract_last_byte = [](const STAFF*, const CLUB*) { return last_byte; };
  STAFF_CONTRACT best{}, worst{};
  best.satisfaction = INT8_MAX;
  best.set_squad_status(1);
  worst.satisfaction = -100;
  worst.set_squad_status(8);
  const STAFF_CONTRACT* contracts[] = {nullptr, &best, &worst};
  int checked = 0;
  for (int influence : {0, 1, 12, 20})
    for (int code_byte : {-1, 10, 0, 15})
      for (const STAFF_CONTRACT* contract : contracts)
        for (int days : {0, 1500, 9000})
          for (int age : {17, 25, 30})
            for (int professionalism : {5, 20})
              for (int loyalty : {0, 20})
                for (int fame : {0, 9999}) {
                  p.player->influence = static_cast<uint8_t>(influence);
                  last_byte = code_byte;
                  SelectionWorld::contract = contract;
                  p.club_joined = current_date.subtract_days(static_cast<int16_t>(days));
                  p.age = static_cast<int16_t>(age);
                  p.professionalism = static_cast<uint8_t>(professionalism);
                  p.loyalty = static_cast<uint8_t>(loyalty);
                  p.player->world_reputation = static_cast<int16_t>(fame);
                  const int standing = team_selection_score(&p, nullptr, &w.club());
                  const double bound = team_selection_score_bound(&p, &w.club());
                  ASSERT_LE(standing, bound) << influence << " " << code_byte << " " << days << " " << age;
                  // Code 0, the best contract, the highest age factor and nothing taken off.
                  if (code_byte == 10 && contract == &best && age == 30 && professionalism == 20 && days > 0) {
                    EXPECT_GT(standing, bound - 3) << influence << " " << days << " " << fame;
                  }
                  ++checked;
                }
  EXPECT_EQ(checked, 4 * 4 * 3 * 3 * 3 * 2 * 2 * 2);
}

}  // namespace

// One player's ratings at several positions with his estimate kept equal his ratings one at a
// time, whatever the options (reputations, perceived ability, squad status, condition) and
// whatever the positions, a threshold that cannot be reached included.
TEST(TeamSelectionRating, RatingsAtPositionsWithAKeptEstimateRateAsAlone) {
  const int32_t option_sets[] = {
      SELECT_CURRENT_REPUTATION,
      SELECT_CURRENT_REPUTATION | SELECT_HOME_REPUTATION | SELECT_PERCEIVED_ABILITY | SELECT_PERCEIVED_POTENTIAL,
      SELECT_WORLD_REPUTATION | SELECT_SQUAD_STATUS | SELECT_NO_CONDITION,
      SELECT_CURRENT_REPUTATION | SELECT_FORM | SELECT_AVERAGE_RATING | SELECT_FRINGE_STATUS,
  };
  const POSITION_FLAGS positions[] = {D | C, GK | C, M | R, D | LC, DM, D | C};
  for (int32_t options : option_sets) {
    for (const PLAYER_PROFILE& profile : {natural(D), natural(GK), natural(M)}) {
      for (int32_t threshold : {-1, 0, 100000}) {
        SelectionWorld w;
        STAFF& p = w.player(1, profile);
        TEAM_SELECTION_AT_POSITIONS kept(&p, options, &w.club(), threshold, nullptr);
        for (POSITION_FLAGS position : positions) {
          SCOPED_TRACE(testing::Message() << options << " " << position << " " << threshold);
          EXPECT_EQ(kept.rate(position), team_selection_rate_at_position(&p, position, options, &w.club(), threshold, nullptr));
        }
      }
    }
  }
}

// A squad rated at several positions at once gives each player what his ratings one at a time
// give, whichever way the ratings are worked out (the sums by the fit to the judge's style, by
// parts with and without the condition and the squad status, the full way), at repeated positions,
// for a missing player and past a threshold that cannot be reached.
TEST(TeamSelectionRating, ASquadAtPositionsRatesAsEachAlone) {
  const int32_t option_sets[] = {
      SELECT_AVERAGE_RATING | SELECT_CURRENT_REPUTATION | SELECT_PERCEIVED_ABILITY | SELECT_NO_CONDITION |
          SELECT_MANAGER_FIT,
      SELECT_CURRENT_REPUTATION | SELECT_PERCEIVED_ABILITY | SELECT_NO_CONDITION | SELECT_CAPS_PENALTY |
          SELECT_NO_WORK_PERMIT,
      SELECT_CURRENT_REPUTATION | SELECT_SQUAD_STATUS | SELECT_HIDDEN_ATTRIBUTE | SELECT_FOREIGN_PENALTY,
      SELECT_WORLD_REPUTATION | SELECT_ROLE_ATTRIBUTES | SELECT_FRINGE_STATUS,
      SELECT_WORLD_REPUTATION | SELECT_AGE_AND_LANGUAGE | SELECT_NO_CONDITION,
  };
  const POSITION_FLAGS positions[] = {D | C, GK | C, M | R, D | C, AM | C, F | C, D | LC};
  constexpr int WIDTH = sizeof positions / sizeof positions[0];
  static STAFF_CONTRACT rotation;
  rotation = STAFF_CONTRACT::empty();
  rotation.set_squad_status(3);
  rotation.run_out_of_team = 4;
  for (int32_t options : option_sets) {
    for (int32_t threshold : {-1, 100000}) {
      SelectionWorld w;
      SelectionWorld::contract = &rotation;
      SelectionWorld::condition = 8000;
      STAFF& defender = w.player(1, natural(D));
      STAFF& keeper = w.player(2, natural(GK));
      STAFF& midfielder = w.player(3, with(natural(M), [](PLAYER_PROFILE& s) { s.right = 18, s.age = 33; }));
      defender.caps = 12;
      midfielder.nation = &w.world_.nation(1);
      const STAFF* squad[] = {&defender, nullptr, &keeper, &midfielder};
      constexpr int PEOPLE = sizeof squad / sizeof squad[0];
      int32_t ratings[PEOPLE * WIDTH];
      team_selection_rate_squad_at_positions(squad, PEOPLE, positions, WIDTH, options, &w.club(), threshold,
                                             &w.manager(), ratings);
      for (int k = 0; k < PEOPLE; ++k)
        for (int j = 0; j < WIDTH; ++j) {
          SCOPED_TRACE(testing::Message() << options << " " << threshold << " player " << k << " position " << j);
          EXPECT_EQ(ratings[k * WIDTH + j],
                    squad[k] ? team_selection_rate_at_position(squad[k], positions[j], options, &w.club(), threshold,
                                                               &w.manager())
                             : RATING_MISSING);
        }
      SelectionWorld::contract = nullptr;
      SelectionWorld::condition = 10000;
    }
  }
}

// A judge's side kept by the caller gives the rating his records give, through the reputation he
// sees (the club's current one, the world one from abroad); a kept side of another person is left
// alone.
TEST(TeamSelectionRating, AJudgesKeptSideRatesAsHisRecords) {
  SelectionWorld w;
  STAFF& p = w.player(1, natural(D));
  p.player->current_reputation = 9000;
  p.player->home_reputation = 6000;
  p.player->world_reputation = 1000;
  STAFF& abroad = w.world_.make_non_player(w.world_.person(41));
  abroad.club = &w.world_.club(3);
  abroad.nation = &w.world_.nation(3);
  STAFF& boss = w.manager();
  const STAFF_VIEWER boss_side(&boss), abroad_side(&abroad);
  struct CASE {
    STAFF* judge;
    const STAFF_VIEWER* kept;
  };
  const int32_t options = SELECT_PERCEIVED_ABILITY | SELECT_NO_CONDITION | SELECT_AGE_AND_LANGUAGE;
  std::vector<int32_t> plain;
  for (const CASE& c : {CASE{&boss, &boss_side}, CASE{&abroad, &abroad_side}, CASE{&boss, &abroad_side},
                        CASE{&abroad, &boss_side}}) {
    SCOPED_TRACE(testing::Message() << c.judge->id << " " << c.kept->person()->id);
    const int32_t alone = team_selection_rate_at_position(&p, D | C, options, &w.club(), -1, c.judge);
    EXPECT_EQ(team_selection_rate_at_position(&p, D | C, options, &w.club(), -1, c.judge, c.kept), alone);
    plain.push_back(alone);
  }
  EXPECT_NE(plain[0], plain[1]);
}

// The highest threshold a rating at a position reaches: any threshold up to it gives the full
// rating, any above it the rating cut short, whatever the options (reputations of unlike sizes so
// that the least of the tests is not the last) and the player.
TEST(TeamSelectionRating, AThresholdAboveTheReachCutsTheRatingShort) {
  const int32_t option_sets[] = {
      SELECT_CURRENT_REPUTATION,
      SELECT_CURRENT_REPUTATION | SELECT_HOME_REPUTATION | SELECT_PERCEIVED_ABILITY | SELECT_PERCEIVED_POTENTIAL,
      SELECT_WORLD_REPUTATION | SELECT_HOME_REPUTATION | SELECT_NO_CONDITION,
      SELECT_HOME_REPUTATION | SELECT_CURRENT_REPUTATION | SELECT_FORM,
  };
  struct REPUTATIONS {
    int16_t current, home, world;
  };
  const REPUTATIONS reputations[] = {{9000, 500, 3000}, {500, 9000, 200}, {4000, 4000, 9500}};
  for (int32_t options : option_sets) {
    for (const REPUTATIONS& r : reputations) {
      SelectionWorld w;
      STAFF& p = w.player(1, natural(D));
      p.player->current_reputation = r.current;
      p.player->home_reputation = r.home;
      p.player->world_reputation = r.world;
      int32_t reach = INT32_MIN;
      const int32_t whole = team_selection_rate_at_position(&p, D | C, options, &w.club(), -1, nullptr, nullptr, &reach);
      ASSERT_NE(whole, RATING_MISSING);
      ASSERT_GE(reach, 0);
      struct ASK {
        int32_t threshold;
        int32_t expected;
      };
      for (const ASK& a : {ASK{0, whole}, ASK{reach - 1, whole}, ASK{reach, whole}, ASK{reach + 1, RATING_MISSING},
                           ASK{reach + 500, RATING_MISSING}}) {
        SCOPED_TRACE(testing::Message() << options << " " << r.current << " " << a.threshold << " of " << reach);
        EXPECT_EQ(team_selection_rate_at_position(&p, D | C, options, &w.club(), a.threshold, nullptr), a.expected);
      }
    }
  }
}
