// The fog of war: the starting and least levels, sightings by scouts and in matches, the daily
// decay and the saved entry fog.dat.
#include "code/managers/fog_of_war.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "code/comp/fixture.h"
#include "code/database/attributes.h"
#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

// Nations 0-3 (clubs c in nation c % 4); the club manager is the last human record (place 0), the
// national manager (no club, nation 1's side) human index 14. Nation 2 has reputation 100 and
// nation 3 reputation 89; everybody else starts in nation 3, unattached, aged 18, unknown.
class Fog : public ::testing::Test {
 protected:
  Fog() {
    current_date = DATE::from_day_of_year(100, 2003);
    save_version = SAVE_VERSION_CURRENT;
    world_.nation(2).reputation_level = 100;
    world_.nation(3).reputation_level = 89;
    world_.nation(1).player_count = 999;
    for (int p = 0; p < db_staff_count; ++p) {
      STAFF& person = world_.person(p);
      person.nation = &world_.nation(3);
      person.age = 18;
      world_.make_player(person, 100, 100);
    }
    STAFF& m = manager();
    m.player = nullptr;
    world_.make_non_player(m);
    m.nation = &world_.nation(0);
    m.record_state = 1;
    m.club = &world_.club(0);
    world_.club(0).manager = &m;
    world_.club(0).division = &division_;
    STAFF& n = national_manager();
    n.player = nullptr;
    world_.make_non_player(n);
    n.nation = &world_.nation(0);
    n.record_state = 1;
    n.national_side = &world_.national_side(1);
    world_.national_side(1).manager = &n;
  }
  ~Fog() override {
    delete fog_of_war_table;
    fog_of_war_table = nullptr;
    attribute_masking = 1;
    test::take_message_boxes();
  }

  STAFF& manager() { return world_.human_manager(15); }
  STAFF& national_manager() { return world_.human_manager(14); }
  STAFF& person(int p) { return world_.person(p); }
  FOG_OF_WAR_TABLE& table() {
    if (!fog_of_war_table) fog_of_war_table = new FOG_OF_WAR_TABLE;
    return *fog_of_war_table;
  }
  FOG_OF_WAR& fog() { return *table().create_for_manager(&manager()); }

  test::SmallWorld world_;
  CLUB_COMP division_{};
};

TEST_F(Fog, InitialLevelsFollowTheTiesToTheManagersSides) {
  struct Case {
    const char* what;
    std::function<void(STAFF&, test::SmallWorld&)> setup;
    bool national_manager;
    int level;
  };
  CLUB_COMP* division = &division_;
  const Case cases[] = {
      {"unknown foreigner", [](STAFF&, test::SmallWorld&) {}, false, 0},
      {"no playing record", [](STAFF& p, test::SmallWorld&) { p.player = nullptr; }, false, 3},
      {"standing 10 counts", [](STAFF& p, test::SmallWorld& w) { p.nation = &w.nation(2); p.caps = 1; },
       false, 3},
      {"standing 8 does not", [](STAFF& p, test::SmallWorld&) { p.caps = 1; }, false, 0},
      {"world name", [](STAFF& p, test::SmallWorld&) { p.player->world_reputation = 5251; }, false, 3},
      {"same division, 20",
       [division](STAFF& p, test::SmallWorld& w) {
         p.club = &w.club(7);
         w.club(7).division = division;
         p.age = 20;
       },
       false, 3},
      {"same division, 19",
       [division](STAFF& p, test::SmallWorld& w) {
         p.club = &w.club(7);
         w.club(7).division = division;
         p.age = 19;
       },
       false, 0},
      {"club in the manager's club's country, famous",
       [](STAFF& p, test::SmallWorld& w) {
         p.club = &w.club(4);
         p.player->current_reputation = 4251;
       },
       false, 3},
      {"club in the manager's club's country, 22",
       [](STAFF& p, test::SmallWorld& w) { p.club = &w.club(4); p.age = 22; }, false, 2},
      {"club in the manager's club's country, 21",
       [](STAFF& p, test::SmallWorld& w) { p.club = &w.club(4); p.age = 21; }, false, 1},
      {"the manager's nationality, 24",
       [](STAFF& p, test::SmallWorld& w) { p.nation = &w.nation(0); p.age = 24; }, false, 2},
      {"the manager's nationality, 23",
       [](STAFF& p, test::SmallWorld& w) { p.nation = &w.nation(0); p.age = 23; }, false, 1},
      {"in the national side he runs",
       [](STAFF& p, test::SmallWorld& w) { p.national_side = &w.national_side(1); }, true, 3},
      {"club in his national side's country, 22",
       [](STAFF& p, test::SmallWorld& w) { p.club = &w.club(5); p.age = 22; }, true, 2},
      {"of his small nation (999 players)",
       [](STAFF& p, test::SmallWorld& w) { p.nation = &w.nation(1); }, true, 1},
      // A manager without a club has no division, club country or former players.
      {"in a division, for a manager without a club",
       [division](STAFF& p, test::SmallWorld& w) {
         p.club = &w.club(7);
         w.club(7).division = division;
         p.age = 30;
       },
       true, 0},
  };
  for (const Case& c : cases) {
    STAFF& p = person(1);
    STAFF saved = p;
    PLAYER saved_player = *p.player;
    c.setup(p, world_);
    STAFF& m = c.national_manager ? national_manager() : manager();
    EXPECT_EQ(FOG_OF_WAR::initial_level(&m, &p), c.level) << c.what;
    *saved.player = saved_player;
    p = saved;
    world_.club(7).division = nullptr;
  }
}

TEST_F(Fog, SmallNationRuleNeedsFewerThanAThousandPlayers) {
  person(1).nation = &world_.nation(1);
  world_.nation(1).player_count = 1000;
  EXPECT_EQ(FOG_OF_WAR::initial_level(&national_manager(), &person(1)), 0);
}

TEST_F(Fog, KnowledgeOfTheManagersOwnPeopleAndWithMaskingOff) {
  person(1).club = &world_.club(0);
  FOG_OF_WAR& f = fog();
  f.set_knowledge(&person(1), 0);
  f.set_knowledge(&person(2), 1);
  EXPECT_EQ(f.knowledge_of(&person(1)), 3);  // at his club, whatever is stored
  EXPECT_EQ(f.knowledge_of(&person(2)), 1);
  EXPECT_EQ(f.knowledge_of(nullptr), 0);
  attribute_masking = 0;
  EXPECT_EQ(f.knowledge_of(&person(2)), 3);
}

TEST_F(Fog, DecayDropsALevelAfter540DaysUnseenButNeverBelowTheLeast) {
  person(3).club = &world_.club(0);  // the manager's own player
  FOG_OF_WAR& f = fog();
  struct Case {
    int person;
    int level;
    int16_t days;
    int after;
    bool seen_today;
  };
  const Case cases[] = {
      {1, 2, 541, 1, true},
      {2, 2, 540, 2, false},
      {3, 0, 900, 3, false},
      {4, 1, 2000, 0, true},
      {5, 0, 541, 0, false},
  };
  for (const Case& c : cases) {
    f.set_knowledge(&person(c.person), static_cast<uint8_t>(c.level));
    f.set_last_seen(c.person, current_date.subtract_days(c.days));
  }
  f.decay();
  for (const Case& c : cases) {
    EXPECT_EQ(f.stored_level(c.person), c.after) << c.person;
    EXPECT_EQ(f.last_seen(c.person) == current_date, c.seen_today) << c.person;
  }
}

TEST_F(Fog, StandingCountsForTheLeastLevelToo) {
  person(1).nation = &world_.nation(2);
  person(1).caps = 1;
  person(2).caps = 1;  // nation 3: standing 8
  EXPECT_EQ(FOG_OF_WAR::least_level(&manager(), &person(1)), 3);
  EXPECT_EQ(FOG_OF_WAR::least_level(&manager(), &person(2)), 0);
}

TEST_F(Fog, ScoutsRaiseTheLevelByTheirJudgement) {
  FOG_OF_WAR& f = fog();
  STAFF& scout = world_.make_non_player(person(30));
  scout.non_player->current_ability = 200;
  scout.non_player->judging_ability = -35;
  ASSERT_EQ(attribute_from_intrinsic(scout.non_player, -35), 15);
  std::set<int> from_zero;
  utils_seed_random(7);
  for (int i = 0; i < 300; ++i) {
    f.set_knowledge(&person(1), 0);
    f.see_person(&person(1), &scout);
    from_zero.insert(f.stored_level(1));
  }
  EXPECT_EQ(from_zero, (std::set<int>{2, 3}));  // never a single step
  // A weak judge sometimes gives only one step.
  scout.non_player->current_ability = 0;
  scout.non_player->judging_ability = 0;
  ASSERT_LT(attribute_from_intrinsic(scout.non_player, 0), 15);
  std::set<int> weak;
  for (int i = 0; i < 300; ++i) {
    f.set_knowledge(&person(1), 1);
    f.see_person(&person(1), &scout);
    weak.insert(f.stored_level(1));
  }
  EXPECT_TRUE(weak.count(2));
  // Without a scout the person is known at once, and counts as seen today.
  f.set_knowledge(&person(2), 0);
  f.set_last_seen(2, current_date.subtract_days(30));
  f.see_person(&person(2), nullptr);
  EXPECT_EQ(f.stored_level(2), 3);
  EXPECT_EQ(f.last_seen(2), current_date);
}

TEST_F(Fog, MatchShowsTheOpponentsWhoPlayed) {
  FOG_OF_WAR& f = fog();
  FOG_MATCH_ENTRY home[FOG_MATCH_ENTRIES], away[FOG_MATCH_ENTRIES];
  for (int i = 0; i < FOG_MATCH_ENTRIES; ++i) {
    home[i] = {-1, 255};
    away[i] = {10 + i, 255};
    f.set_knowledge(&person(10 + i), 0);
  }
  away[11].came_on_minute = 60;
  FIXTURE fixture;
  fixture.home_id = 0;  // the manager's club
  fixture.away_id = 1;
  table().see_match_opponents(fixture, home, away);
  for (int i = 0; i < FOG_MATCH_ENTRIES; ++i) {
    EXPECT_EQ(f.stored_level(10 + i), i <= 11 ? 3 : 0) << i;
  }
  // A side no human manager runs sees nobody.
  f.set_knowledge(&person(10), 0);
  world_.club(0).manager = nullptr;
  table().see_match_opponents(fixture, home, away);
  EXPECT_EQ(f.stored_level(10), 0);
}

TEST_F(Fog, ForgetPersonForgetsHimEverywhere) {
  FOG_OF_WAR& f = fog();
  FOG_OF_WAR* g = table().create_for_manager(&national_manager());
  f.set_knowledge(&person(1), 3);
  g->set_knowledge(&person(1), 2);
  table().forget_person(&person(1));
  EXPECT_EQ(f.stored_level(1), 0);
  EXPECT_EQ(g->stored_level(1), 0);
}

// fog.dat written by a table of two managers: the last staff record (place 0) and human index 14.
class FogFile : public Fog {
 protected:
  std::string save() {
    std::string archive = folder_.file("game" + std::to_string(saves_++) + ".sav");
    EXPECT_EQ(table().save_to_disk(archive.c_str()), 1);
    return archive;
  }
  test::TempFolder folder_;
  int saves_ = 0;
};

TEST_F(FogFile, RoundTripKeepsLevelsDatesAndPlaces) {
  FOG_OF_WAR& f = fog();
  FOG_OF_WAR* g = table().create_for_manager(&national_manager());
  f.set_knowledge(&person(1), 2);
  f.set_last_seen(1, DATE::from_day_of_year(7, 2002));
  g->set_knowledge(&person(2), 1);
  std::string archive = save();
  std::string bytes = test::archive_entry_bytes(archive, FOG_ENTRY_NAME);
  int32_t staff = db_staff_count;
  EXPECT_EQ(bytes.size(), 1u + 16 * 4 + 2 * (4 + 9u * staff));
  int32_t first_id;
  std::memcpy(&first_id, bytes.data() + 5, 4);
  EXPECT_EQ(first_id, manager().id);  // place 0 is the last staff record

  FOG_OF_WAR_TABLE loaded(archive.c_str());
  FOG_OF_WAR* lf = loaded.for_manager(&manager());
  FOG_OF_WAR* lg = loaded.for_manager(&national_manager());
  ASSERT_TRUE(lf && lg);
  EXPECT_EQ(loaded.at_place(0), lf);
  EXPECT_EQ(loaded.at_place(1), lg);
  EXPECT_EQ(lf->stored_level(1), 2);
  EXPECT_EQ(lf->last_seen(1), DATE::from_day_of_year(7, 2002));
  EXPECT_EQ(lg->stored_level(2), 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(FogFile, MaskingOffWritesOneZeroByte) {
  fog();
  attribute_masking = 0;
  std::string archive = save();
  EXPECT_EQ(test::archive_entry_bytes(archive, FOG_ENTRY_NAME), std::string(1, '\0'));
  attribute_masking = 1;
  FOG_OF_WAR_TABLE loaded(archive.c_str());
  EXPECT_EQ(attribute_masking, 0);
  EXPECT_EQ(loaded.for_manager(&manager()), nullptr);
}

TEST_F(FogFile, DamagedEntriesAreRefusedAndFreshKnowledgeBuilt) {
  person(1).club = &world_.club(4);
  person(1).age = 30;  // known at 2 from the start
  fog().set_knowledge(&person(1), 0);
  std::string good = test::archive_entry_bytes(save(), FOG_ENTRY_NAME);
  const size_t place0_id = 5, place0_entries = 9, place1_flag = 9 + 9 * db_staff_count;
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"masking byte 2", [](std::string& b) { b[0] = 2; }},
      {"present flag 2", [](std::string& b) { b[1] = 2; }},
      {"another record at place 0", [=](std::string& b) { b[place0_id] = static_cast<char>(b[place0_id] - 1); }},
      {"level 4", [=](std::string& b) { b[place0_entries + 9] = 4; }},
      {"day 400", [=](std::string& b) { b[place0_entries + 1] = char(0x90); b[place0_entries + 2] = 1; }},
      {"cut short", [=](std::string& b) { b.resize(place1_flag - 3); }},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    std::string archive = folder_.file(std::string("damaged") + std::to_string(saves_++) + ".sav");
    test::write_archive_entry(archive, FOG_ENTRY_NAME, bytes);
    attribute_masking = 1;
    FOG_OF_WAR_TABLE loaded(archive.c_str());
    EXPECT_EQ(test::take_message_boxes().size(), 1u) << c.what;
    // Both active managers get fresh knowledge.
    FOG_OF_WAR* lf = loaded.for_manager(&manager());
    ASSERT_NE(lf, nullptr) << c.what;
    EXPECT_EQ(lf->stored_level(1), 2) << c.what;
    EXPECT_NE(loaded.for_manager(&national_manager()), nullptr) << c.what;
  }
}

TEST_F(FogFile, SavesOlderThanTheEntryBuildFreshKnowledge) {
  fog().set_knowledge(&person(1), 3);
  std::string archive = save();
  save_version = -254005;
  attribute_masking = 1;
  FOG_OF_WAR_TABLE loaded(archive.c_str());
  ASSERT_NE(loaded.for_manager(&manager()), nullptr);
  EXPECT_EQ(loaded.for_manager(&manager())->stored_level(1), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
