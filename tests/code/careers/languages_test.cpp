// Languages: what a nationality gives (a neighbour's language, Dutch for a Belgian, a nation's
// second and third languages to either nationality), what years abroad teach a coach, the skill a
// person has at a club, learning and forgetting, and every entry found again after entries were
// put in and taken out before, among and after other people's.
#include <gtest/gtest.h>

#include <map>
#include <utility>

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

}  // namespace
