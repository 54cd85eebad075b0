// Languages: what a nationality gives (a neighbour's language, Dutch for a Belgian, a nation's
// second and third languages to either nationality), what years abroad teach a coach, the skill a
// person has at a club, learning and forgetting, and every entry found again after entries were
// put in and taken out before, among and after other people's.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/code/careers/stats_world.h"

namespace {

constexpr int DUTCH = 7;
constexpr int NORWEGIAN = 22;
constexpr int SWEDEN = 0, BELGIUM = 1, ABROAD = 2, HOME = 3;
constexpr int SPANISH = 40, ENGLISH = 41;

class LanguagesTest : public test::StatsWorld {
 protected:
  LanguagesTest() {
    named_index::SWEDEN = SWEDEN;
    named_index::BELGIUM = BELGIUM;
    world_.nation(ABROAD).main_language = SPANISH;
    world_.nation(HOME).main_language = ENGLISH;
    world_.club(4).nation = &world_.nation(ABROAD);
  }

  STAFF& person_of(int n, int nation, int adaptability) {
    STAFF& p = world_.person(n);
    p.nation = &world_.nation(nation);
    p.adaptability = static_cast<uint8_t>(adaptability);
    return p;
  }
};

TEST_F(LanguagesTest, ANationalityGivesLevelsByAdaptability) {
  const STAFF& adaptable = person_of(1, SWEDEN, 20);
  const STAFF& rigid = person_of(2, SWEDEN, 1);
  const STAFF& belgian = person_of(3, BELGIUM, 1);
  EXPECT_EQ(PLAYER_STATS::language_exposure(&adaptable, NORWEGIAN), 500);
  start_store();
  EXPECT_EQ(stats_->language_level(adaptable.id, NORWEGIAN), 10);
  EXPECT_EQ(stats_->language_level(rigid.id, NORWEGIAN), 6) << "(500 - 190) / 50";
  EXPECT_EQ(stats_->language_level(belgian.id, DUTCH), 10) << "810 / 50, capped";
  EXPECT_EQ(stats_->language_level(belgian.id, NORWEGIAN), 0);
}

// A nation's second and third languages, each of either nationality, give the levels of their
// exposure; a language neither nation gives is not seeded.
TEST_F(LanguagesTest, TheSecondAndThirdLanguagesOfBothNationalitiesGiveLevels) {
  constexpr int FRENCH = 12, GERMAN = 13, ITALIAN = 64, PORTUGUESE = 1;
  world_.nation(HOME).second_language = FRENCH;
  world_.nation(HOME).third_language = GERMAN;
  world_.nation(ABROAD).second_language = ITALIAN;
  world_.nation(ABROAD).third_language = PORTUGUESE;
  STAFF& dual = person_of(1, HOME, 20);
  dual.second_nation = &world_.nation(ABROAD);
  start_store();
  const struct {
    int language, level;
  } cases[] = {{FRENCH, 10}, {GERMAN, 6}, {ITALIAN, 6}, {PORTUGUESE, 2}, {SPANISH, 0}, {NORWEGIAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(stats_->language_level(dual.id, c.language), c.level) << c.language;
}

TEST_F(LanguagesTest, YearsAbroadTeachACoachTheClubsLanguage) {
  STAFF& coach = person_of(1, HOME, 15);
  world_.make_non_player(coach);
  coach.club = &world_.club(4);
  coach.club_joined = DATE::from_day_month_year(1, 6, game_start_date.year - 12);
  STAFF& newcomer = person_of(2, HOME, 15);
  world_.make_non_player(newcomer);
  newcomer.club = &world_.club(4);
  newcomer.club_joined = game_start_date;
  start_store();
  EXPECT_EQ(stats_->language_level(coach.id, SPANISH), 7) << "trunc(10 x 15 x 0.05)";
  EXPECT_EQ(stats_->language_level(newcomer.id, SPANISH), 0);
  EXPECT_EQ(stats_->get_language_skill(&coach, &world_.club(4), SPANISH, false), 7);
  EXPECT_EQ(stats_->get_language_skill(&coach, nullptr, ENGLISH, false), 10) << "his own";
}

// A new game's real players with past seasons: the seasons played in a nation teach its language,
// and the days at his club abroad teach the club nation's even without a season played there.
class LanguagesFromPastSeasonsTest : public test::StatsWorld {
 protected:
  static constexpr int HOME = 3, ABROAD = 2, FAR = 1;
  static constexpr int ENGLISH = 41, SPANISH = 40, LAST_LANGUAGE = 64;
  LanguagesFromPastSeasonsTest() : StatsWorld(sizes()) {
    world_.nation(HOME).main_language = ENGLISH;
    world_.nation(ABROAD).main_language = SPANISH;
    world_.nation(FAR).main_language = LAST_LANGUAGE;
    world_.club(0).nation = &world_.nation(HOME);
    world_.club(4).nation = &world_.nation(ABROAD);
    world_.club(5).nation = &world_.nation(FAR);
  }
  static test::SmallWorld::Sizes sizes() {
    test::SmallWorld::Sizes s;
    s.staff_history = 4;
    return s;
  }
  STAFF& player_of(int n, int club, int adaptability) {
    STAFF& p = player(n, club);
    p.nation = &world_.nation(HOME);
    p.adaptability = static_cast<uint8_t>(adaptability);
    return p;
  }
  void season(int row, STAFF& person, int year, int club, int appearances) {
    db_staff_history[row] = STAFF_HISTORY{row, &person, static_cast<int16_t>(year), &world_.club(club), 0,
                                          static_cast<uint8_t>(appearances), 0};
  }
  void import() {
    stats_ = std::make_unique<PLAYER_STATS>();
    stats_->start_new_game(true);
  }
};

TEST_F(LanguagesFromPastSeasonsTest, SeasonsAbroadAndDaysAtAClubAbroadTeachTheirLanguages) {
  // At a Spanish club for 12 years, his one past season at home: the days alone teach Spanish.
  STAFF& settled = player_of(1, 4, 15);
  settled.club_joined = DATE::from_day_month_year(1, 6, game_start_date.year - 12);
  season(0, settled, game_start_date.year - 1, 0, 30);
  // At home, two past seasons in the nation of the last language: 174 + 176 exposure, level 7.
  STAFF& travelled = player_of(2, 0, 20);
  season(1, travelled, game_start_date.year - 3, 5, 0);
  season(2, travelled, game_start_date.year - 2, 5, 0);
  // Just arrived at the Spanish club, his past season at home: nothing to learn.
  STAFF& newcomer = player_of(3, 4, 15);
  newcomer.club_joined = game_start_date;
  season(3, newcomer, game_start_date.year - 1, 0, 30);
  import();
  EXPECT_EQ(stats_->language_level(settled.id, SPANISH), 10);
  EXPECT_EQ(stats_->language_level(travelled.id, LAST_LANGUAGE), 7);
  EXPECT_EQ(stats_->language_level(newcomer.id, SPANISH), 0);
  EXPECT_EQ(stats_->language_level(travelled.id, SPANISH), 0);
}

TEST_F(LanguagesTest, LearningAddsUpToTenAndForgettingAMissingEntryChangesNothing) {
  const STAFF& p = person_of(1, HOME, 10);
  start_store();
  const int32_t entries = stats_->language_count();
  stats_->remove_language(&p, SPANISH);
  EXPECT_EQ(stats_->language_count(), entries);
  stats_->improve_language(&p, SPANISH, 4, true);
  stats_->improve_language(&p, SPANISH, 9, true);
  EXPECT_EQ(stats_->language_level(p.id, SPANISH), 10);
  stats_->remove_language(&p, SPANISH);
  EXPECT_EQ(stats_->language_level(p.id, SPANISH), 0);
  EXPECT_EQ(stats_->language_count(), entries);
  // Many entries, added unsorted, are still found once sorted.
  for (int n = 59; n >= 0; --n) stats_->add_language(&world_.person(n), 1 + n % 60, 3, false);
  stats_->sort_languages();
  EXPECT_EQ(stats_->language_level(world_.person(42).id, 43), 3);
  // Entries learnt one at a time go into their places: every one of them is found.
  for (int n = 59; n >= 0; n -= 3) stats_->improve_language(&world_.person(n), 61 + n % 3, 2 + n % 5, true);
  for (int n = 59; n >= 0; n -= 3)
    EXPECT_EQ(stats_->language_level(world_.person(n).id, 61 + n % 3), 2 + n % 5) << n;
  EXPECT_EQ(stats_->language_level(world_.person(42).id, 43), 3);
}

// One change to the list and what it does to the levels a look-up must find.
struct LANGUAGE_STEP {
  char kind;  // 'i' improve (sorted), 's' set (sorted), 'r' remove, 'u' add unsorted, 'o' sort, 'l' save and load
  int person;  // a person of the world, or -1 for one beyond the staff table
  int language;
  int level;
};

TEST_F(LanguagesTest, EveryLevelIsFoundAfterEachChangeAroundOtherPeoplesEntries) {
  for (int n = 10; n < 20; ++n) person_of(n, SWEDEN, n + 1);  // Norwegian and Danish for each
  for (int n = 30; n < 60; ++n) person_of(n, HOME, 10);        // none
  start_store();
  STAFF beyond{};
  beyond.id = db_staff_count + 3;
  std::map<std::pair<int32_t, int>, int> levels;
  for (int32_t i = 0; i < stats_->language_count(); ++i) {
    // The row is packed: its fields are read by value, not bound to references.
    const LANGUAGE_SKILL& row = stats_->language_at(i);
    levels[{int32_t{row.staff_id}, int{row.language}}] = row.level;
  }
  ASSERT_GE(levels.size(), 20u);
  const LANGUAGE_STEP steps[] = {
      {'i', 5, 40, 3},   {'i', 15, 1, 2},  {'i', 15, 64, 5}, {'s', 12, 22, 4},  {'r', 11, 22, 0},
      {'r', 11, 32, 0},  {'i', 59, 9, 4},  {'i', 0, 9, 12},  {'u', 2, 50, 7},   {'i', 30, 3, 1},
      {'u', 40, 6, 2},   {'u', 41, 6, 3},  {'l', 0, 0, 0},   {'i', 14, 8, 1},   {'r', 5, 40, 0},
      {'i', -1, 5, 6},   {'i', 13, 5, 2},  {'u', 1, 5, 1},   {'o', 0, 0, 0},    {'r', 59, 9, 0},
  };
  for (const LANGUAGE_STEP& step : steps) {
    const STAFF* who = step.person < 0 ? &beyond : &world_.person(step.person);
    const auto level = [&]() -> int& { return levels[{who->id, step.language}]; };
    switch (step.kind) {
      case 'i': stats_->improve_language(who, step.language, step.level, true); level() = std::min(level() + step.level, 10); break;
      case 's': stats_->set_language_level(who, step.language, step.level, true); level() = step.level; break;
      case 'r': stats_->remove_language(who, step.language); level() = 0; break;
      case 'u': stats_->add_language(who, step.language, step.level, false); level() = step.level; break;
      case 'o': stats_->sort_languages(); break;
      default: ASSERT_EQ(load_bytes(saved_entry("languages.sav"), stats_), 1);
    }
    for (const auto& [key, expected] : levels)
      ASSERT_EQ(stats_->language_level(key.first, key.second), expected)
          << "after " << step.kind << " " << step.person << ": person " << key.first << ", language " << key.second;
    for (int n = 0; n < 60; ++n) {
      for (int language = 1; language <= 64; ++language) {
        if (levels.count({world_.person(n).id, language})) continue;
        ASSERT_EQ(stats_->language_level(world_.person(n).id, language), 0) << n << " " << language;
      }
    }
  }
}

// A person's languages given way to new ones at once, against taking each out and setting each
// new level one by one: the saved list (its size, count and every slot) and every look-up agree.
struct REPLACE_CASE {
  const char* name;
  std::vector<LANGUAGE_STEP> before;  // 'i' improve, 's' set (both sorted), 'u' add unsorted
  int person;                         // -1 for one beyond the staff table
  std::vector<LANGUAGE_LEVEL> wanted;
  bool full;  // others' entries fill the list to its capacity first
};

class ReplaceLanguagesTest : public LanguagesTest {
 protected:
  ReplaceLanguagesTest() {
    for (int n = 10; n < 20; ++n) person_of(n, SWEDEN, n + 1);  // Norwegian and Danish for each
    for (int n = 30; n < 60; ++n) person_of(n, HOME, 10);        // none
    beyond_.id = db_staff_count + 3;
  }

  const STAFF* who(int person) { return person < 0 ? &beyond_ : &world_.person(person); }

  // A fresh store as the case has it before the change.
  void prepare(const REPLACE_CASE& c) {
    start_store();
    for (const LANGUAGE_STEP& step : c.before) {
      if (step.kind == 'i') stats_->improve_language(who(step.person), step.language, step.level, true);
      if (step.kind == 's') stats_->set_language_level(who(step.person), step.language, step.level, true);
      if (step.kind == 'u') stats_->add_language(who(step.person), step.language, step.level, false);
    }
    for (int n = 30; c.full && stats_->language_count() % 100 != 0; n = n == 59 ? 30 : n + 1)
      stats_->improve_language(&world_.person(n), 1 + stats_->language_count() % 64, 1, true);
  }

  // The saved list and the level of every person of the world and every language code.
  std::pair<std::string, std::vector<int>> seen() {
    std::vector<int> levels;
    for (int n = -1; n < 60; ++n)
      for (int language = 0; language <= 70; ++language) levels.push_back(stats_->language_level(who(n)->id, language));
    return {saved_entry(("replaced" + std::to_string(saves_++) + ".sav").c_str()), levels};
  }

  STAFF beyond_{};
  int saves_ = 0;
};

TEST_F(ReplaceLanguagesTest, GivingWayAtOnceLeavesWhatTakingOutAndSettingOneByOneLeaves) {
  const REPLACE_CASE cases[] = {
      {"more than before", {}, 12, {{5, 3}, {22, 7}, {32, 1}, {60, 10}}, false},
      {"fewer than before", {{'i', 12, 40, 2}}, 12, {{40, 4}}, false},
      {"none left", {}, 12, {}, false},
      {"as many as before", {}, 12, {{22, 2}, {33, 5}}, false},
      // Person 29 holds the last entries: his second Danish entry and the code 70 keep the list in order.
      {"a second entry kept", {{'s', 29, 0, 4}, {'u', 29, 32, 9}, {'u', 29, 70, 3}}, 29, {{50, 12}}, false},
      {"a second entry set", {{'s', 29, 0, 4}, {'u', 29, 32, 9}, {'u', 29, 70, 3}}, 29, {{32, 6}, {50, 12}}, false},
      {"a full list grows", {}, 12, {{5, 3}, {22, 7}, {32, 1}, {60, 10}}, true},
      {"a list out of order", {{'u', 5, 9, 1}}, 12, {{9, 2}, {22, 3}}, false},
      {"a person beyond the index", {{'i', -1, 5, 6}, {'i', -1, 9, 1}}, -1, {{7, 3}}, false},
      {"the first person", {{'i', 0, 3, 3}}, 0, {{2, 1}, {3, 8}}, false},
  };
  for (const REPLACE_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c);
    for (int language = 1; language <= 64; ++language) stats_->remove_language(who(c.person), language);
    for (const LANGUAGE_LEVEL& w : c.wanted) stats_->set_language_level(who(c.person), w.language, w.level, true);
    const auto one_by_one = seen();
    prepare(c);
    stats_->replace_languages(who(c.person), c.wanted.data(), static_cast<int>(c.wanted.size()));
    const auto at_once = seen();
    EXPECT_EQ(at_once.first, one_by_one.first) << "the saved list";
    EXPECT_EQ(at_once.second, one_by_one.second) << "the levels looked up";
  }
}

}  // namespace
