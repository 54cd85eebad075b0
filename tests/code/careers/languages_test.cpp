// Languages: what a nationality gives (a neighbour's language, Dutch for a Belgian), what years
// abroad teach a coach, the skill a person has at a club, and learning and forgetting.
#include <gtest/gtest.h>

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

}  // namespace
