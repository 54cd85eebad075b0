// Player profiles: the random draws exactly where the tests reach them, statistics counted only
// after enough minutes, fixed and seeded bits, the status level, and the style phrases.
#include "code/database/player_profile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "framework/lang_format.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"
#include "tests/code/database/small_world.h"
#include "tests/support/language_fixture.h"
#include "tests/support/test_env.h"

namespace {

constexpr int LEAGUE = 2, SENIOR = 6;

// This season's statistics of the player under test, by (scope, kind).
std::map<std::pair<int, int>, float> season;
float season_value(const PLAYER*, int scope, int kind, float) {
  auto it = season.find({scope, kind});
  return it == season.end() ? 0.0f : it->second;
}

// How many draws a call makes: the draw after it from a seed equals the draw that many places
// on.
template <class CALL>
int draws_made(CALL call) {
  auto three = [] { return std::vector<int32_t>{utils_random(60000), utils_random(60000), utils_random(60000)}; };
  utils_seed_random(4711);
  call();
  const std::vector<int32_t> next = three();
  for (int n = 0; n < 100; ++n) {
    utils_seed_random(4711);
    for (int k = 0; k < n; ++k) utils_random(60000);
    if (three() == next) return n;
  }
  return -1;
}

// An outfield player of ordinary values at club 0 (no tactics, no statistics unless a test gives
// them).
class Profiles : public ::testing::Test {
 protected:
  Profiles() {
    world_.make_player(person(), 120, 3000);
    test::fill_player(player(), 10);
    player().goalkeeper = 1;
    player().defender = 1;
    player().field_37 = 10;
    person().temperament = 10;
    person().club = &club();
    season.clear();
  }
  ~Profiles() override {
    game_services.player_stat_value = nullptr;
    game_services.has_agreed_future_transfer = nullptr;
    game_services.fitness_level = nullptr;
  }
  STAFF& person() { return world_.person(3); }
  PLAYER& player() { return *person().player; }
  CLUB& club() { return world_.club(0); }
  uint32_t strengths() { return player_profile_flags(&person(), &club()); }
  uint32_t weaknesses() { return player_profile_flags_b(&person(), &club()); }
  void statistics(std::map<std::pair<int, int>, float> values) {
    season = std::move(values);
    game_services.player_stat_value = season_value;
  }

  test::SmallWorld world_;
};

TEST_F(Profiles, DrawsHappenExactlyWhereTheTestsReachThem) {
  struct Case {
    const char* what;
    int8_t positioning, tackling;
    bool goalkeeper, fitness_known, transfers_known;
    float tackles, minutes;
    int strength_draws, weakness_draws;
  } cases[] = {
      // Strength: status, stamina, passing, positioning, 8 attributes, consistency, dribbling.
      // Weakness: bookings, 3 for stamina, passing, positioning, jumping, technique, work rate,
      // anticipation, temper, consistency, dribbling, flair.
      {"plain outfield player", 0, 0, false, false, false, 0, 0, 14, 14},
      {"the status draw is made without a transfer manager too", 0, 0, false, false, true, 0, 0, 14, 14},
      {"good positioning and tackling, no tackles: the ability test", 60, 60, false, false, false, 0, 0, 16, 14},
      {"twenty tackles a game pass at once", 60, 60, false, false, false, 20, 0, 16, 14},
      {"two tackles a game fail, then the ability test", 60, 60, false, false, false, 2, 0, 17, 14},
      {"poor positioning and tackling with tackles", -60, -60, false, false, false, 2, 0, 14, 16},
      {"poor positioning and tackling without tackles", -60, -60, false, false, false, 0, 0, 14, 15},
      {"goalkeepers skip the outfield weaknesses", 0, 0, true, false, false, 0, 0, 14, 11},
      {"with the injuries the fitness counter is drawn against", 0, 0, false, true, false, 0, 0, 14, 15},
      {"over 1400 minutes the goals and scoring tests draw", 0, 0, false, false, false, 0, 1500, 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().positioning = c.positioning;
    player().tackling = c.tackling;
    player().goalkeeper = c.goalkeeper ? 20 : 1;
    player().dribbling = -100;  // never dribbles well enough for the nested draw
    game_services.fitness_level = c.fitness_known ? +[](int32_t) { return 0; } : nullptr;
    game_services.has_agreed_future_transfer = c.transfers_known ? +[](const STAFF*) { return false; } : nullptr;
    statistics({{{LEAGUE, 14}, c.tackles}, {{LEAGUE, 22}, c.minutes}});
    EXPECT_EQ(draws_made([&] { strengths(); }), c.strength_draws);
    EXPECT_EQ(draws_made([&] { weaknesses(); }), c.weakness_draws);
  }
}

TEST_F(Profiles, StatisticsCountOnlyAfterEnoughMinutes) {
  // Poor raw passing that only a pass bonus lifts; a goalless player with many appearances.
  player().passing = -30;
  player().finishing = -100;
  auto seen = [&](float minutes) {
    statistics({{{LEAGUE, 13}, 100}, {{LEAGUE, 22}, minutes}, {{SENIOR, 1}, 30}, {{LEAGUE, 1}, 30}});
    uint32_t any_strength = 0, any_weakness = 0;
    for (int seed = 1; seed <= 60; ++seed) {
      utils_seed_random(seed);
      any_strength |= strengths();
      any_weakness |= weaknesses();
    }
    return std::make_pair(any_strength, any_weakness);
  };
  auto [short_strength, short_weakness] = seen(180);
  EXPECT_FALSE(short_strength & PROFILE_PASSING);
  EXPECT_FALSE(short_weakness & WEAKNESS_SCORING_RATE);
  auto [long_strength, long_weakness] = seen(181);
  EXPECT_TRUE(long_strength & PROFILE_PASSING);
  EXPECT_TRUE(long_weakness & WEAKNESS_SCORING_RATE);

  // Assists without appearances add nothing (and never divide by zero).
  statistics({{{LEAGUE, 13}, 66}, {{LEAGUE, 22}, 500}, {{LEAGUE, 5}, 4}});
  player().passing = -49;  // 1 above the bonus: passes only against a draw of 0 or less
  for (int seed = 1; seed <= 60; ++seed) {
    utils_seed_random(seed);
    EXPECT_FALSE(strengths() & PROFILE_PASSING);
  }
}

TEST_F(Profiles, FixedBitsAndTheSeededWords) {
  player().attacker = 20;
  player().right_side = 20;
  player().defender = 20;
  player().centre = 20;
  statistics({{{LEAGUE, 14}, 9}, {{LEAGUE, 21}, 2}, {{LEAGUE, 16}, 60}, {{LEAGUE, 1}, 10}, {{LEAGUE, 2}, 3}});
  const uint32_t fixed = PROFILE_FULL_BACK | PROFILE_CENTRE_BACK | PROFILE_ATTACKER | PROFILE_VERSATILE |
                         PROFILE_TACKLER | PROFILE_ACCURATE_SHOOTER;
  utils_seed_random(77);
  const uint32_t s = strengths();
  EXPECT_EQ(s & fixed, fixed);
  EXPECT_FALSE(s & (PROFILE_GOALKEEPER | PROFILE_MIDFIELDER | PROFILE_STATUS_LEVEL));
  const uint32_t w = weaknesses();
  EXPECT_EQ(w & 0x800230u, 0x800230u);  // full back, centre back, attacker, versatile
  EXPECT_TRUE(w & WEAKNESS_SHOOTS_RARELY);
  // The same seed gives the same words: two reports on one day agree, later ones differ.
  utils_seed_random(77);
  EXPECT_EQ(strengths(), s);
  EXPECT_EQ(weaknesses(), w);

  EXPECT_EQ(player_profile_flags(nullptr, &club()), 0u);
  EXPECT_EQ(player_profile_flags_b(&person(), nullptr), 0u);
}

TEST_F(Profiles, StatusLevelNeedsATransferManagerAndNoAgreedMove) {
  ASSERT_TRUE(staff_runtime_allocate(db_staff_count));
  db_staff_runtime[person().id].level_flags = 0x0F;  // above every draw of 0-2
  static bool agreed = false;
  struct Case {
    bool transfers_known, agreed_move, expected;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    agreed = c.agreed_move;
    game_services.has_agreed_future_transfer = c.transfers_known ? +[](const STAFF*) { return agreed; } : nullptr;
    EXPECT_EQ((strengths() & PROFILE_STATUS_LEVEL) != 0, c.expected);
  }
  staff_runtime_free();
}

struct StyleCase {
  const char* what;
  int32_t id;
  POSITION_FLAGS positions;
  uint32_t word;
  int age, caps;
  const char* phrase;  // "" none
  int italian_code;
};

TEST(StylePhrases, TheFirstMatchingRowOfThePlayersKind) {
  test::SmallWorld world;
  constexpr uint32_t ATT = PROFILE_ATTACKER, SCORE = PROFILE_SCORING_RATE, PACE = PROFILE_PACE;
  const StyleCase cases[] = {
      {"pacey hitman: (id + word) mod 3 is 1", 3, 0x40, ATT | SCORE | PACE, 25, 0, "pacey hitman", 1},
      {"the same with an accurate shot: deadly", 1, 0x40, ATT | SCORE | PACE | PROFILE_ACCURATE_SHOOTER, 25, 0,
       "deadly attacker", 1},
      {"pacey goalscorer otherwise", 2, 0x40, ATT | SCORE | PACE, 25, 0, "pacey goalscorer", 1},
      {"prolific striker", 2, 0x40, ATT | SCORE, 25, 0, "prolific striker", 3},
      {"an attacker without a row gets none, not even veteran", 2, 0x40, ATT, 36, 0, "", 7},
      {"inspirational midfielder: code 0", 4, 0x10, SCORE | PROFILE_TACKLER | PROFILE_PASSING, 25, 0,
       "inspirational midfielder", 0},
      {"a wide passer is no playmaker", 4, 0x90, PROFILE_PASSING | PROFILE_WORK_RATE, 25, 0,
       "hard working midfielder", 1},
      {"playmaker", 4, 0x10, PROFILE_PASSING, 25, 0, "playmaker", 1},
      {"full back", 5, 0x4, PROFILE_FULL_BACK | PACE, 25, 0, "pacey full-back", 1},
      {"cultured defender", 5, 0x4, PROFILE_CENTRE_BACK | PROFILE_FULL_BACK | PROFILE_TECHNIQUE | PROFILE_PASSING,
       25, 0, "cultured defender", 1},
      {"veteran at 35, id 3", 3, 0x20, 0, 35, 0, "veteran", 4},
      {"35 is no veteran for id 5 (over 33 + 2 needed)", 5, 0x20, 0, 35, 0, "", 7},
      {"a goalkeeper never gets a phrase", 3, 0x1, PROFILE_GOALKEEPER, 36, 0, "", 7},
      {"rookie: (id + word) mod 3 is 0, under 18 + id mod 3, no caps", 3, 0x20, 0, 17, 0, "rookie", 4},
      {"a capped youngster is no rookie", 3, 0x20, 0, 17, 1, "", 7},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.person(c.id).age = static_cast<int16_t>(c.age);
    world.person(c.id).caps = static_cast<uint8_t>(c.caps);
    char out[40] = "unchanged";
    const int english = *c.phrase && c.italian_code == 0 ? 0 : 7;  // the midfielders' 0 holds everywhere
    EXPECT_EQ(player_style_description(c.id, c.positions, c.word, out, sizeof out, 7), english);
    EXPECT_STREQ(out, *c.phrase ? c.phrase : "unchanged");
    {
      test::ScopedLanguage italian(LANGUAGE_ITALIAN);
      EXPECT_EQ(player_style_description(c.id, c.positions, c.word, out, sizeof out, 7), c.italian_code);
    }
    {
      test::ScopedLanguage spanish(LANGUAGE_SPANISH);
      EXPECT_EQ(player_style_description(c.id, c.positions, c.word, out, sizeof out, 7),
                *c.phrase && c.italian_code == 0 ? 0 : 1);
    }
  }
  test::take_message_boxes();
  char small[29] = "unchanged";
  EXPECT_EQ(player_style_description(1, 0x40, ATT | SCORE, small, sizeof small, 7), 0);
  EXPECT_STREQ(small, "unchanged");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
