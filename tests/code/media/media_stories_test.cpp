// The press's story triggers on a small built world: what each item holds, who receives it, what
// the store keeps, and the reactions of the squads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/contracts/staff_contract.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/game/game.h"
#include "code/jobs/job_market.h"
#include "code/jobs/records.h"
#include "code/match/match_note.h"
#include "code/media/answers.h"
#include "code/media/media_manager.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/news/news_events_world.h"
#include "tests/support/test_env.h"

namespace {

std::vector<STAFF_CONTRACT> contracts;
int consequences = 0;

class MediaStories : public ::testing::Test, public test::NewsEventsWorld {
 protected:
  MediaStories() : store_(nullptr) {
    media_store = &store_;
    current_date = DATE::from_day_month_year(1, 9, 2001);
    game_start_date = DATE::from_day_month_year(1, 6, 2001);
    std::strcpy(db_club_comps[0].name, "Ardanian League");
    for (int c : {0, 2}) club(c)->division = &db_club_comps[0];
    contracts.assign(db_staff_count, STAFF_CONTRACT::empty());
    for (int i = 0; i < 6; ++i) {
      STAFF* p = person(i);
      p->professionalism = p->loyalty = p->temperament = 20;
      p->pressure = p->ambition = 10;
      p->player->world_reputation = 3000;
      contracts[static_cast<size_t>(i)].staff_id = i;
      contracts[static_cast<size_t>(i)].club_id = p->club ? p->club->id : -1;
    }
    for (int h : {0, 1, 2}) {
      human(h)->non_player = &managers_[h];
      human(h)->club_joined = current_date.subtract_days(300);
    }
    person(9)->non_player->current_reputation = 5000;
    people_services.club_contract = [](const STAFF* p, const CLUB* c) -> STAFF_CONTRACT* {
      STAFF_CONTRACT& k = contracts[static_cast<size_t>(p->id)];
      return k.staff_id == p->id && c && k.club_id == c->id ? &k : nullptr;
    };
    news_services.news_clubs = [](STAFF*, int, CLUB** out, int) {
      out[0] = &db_clubs[0];
      return 1;
    };
    consequences = 0;
    media_answers.story_consequences = [](STAFF*, CLUB*, int, int) { ++consequences; };
    utils_seed_random(11);
  }
  ~MediaStories() override {
    media_store = nullptr;
    people_services_reset();
    media_answers = media_store_answers();
  }
  static int32_t at(const NEWS_ITEM& item, int k) { return test::copy_of(item.parameters[k]); }
  static std::vector<int32_t> cells(const NEWS_ITEM& item, int first, int last) {
    std::vector<int32_t> v;
    for (int k = first; k < last; ++k) v.push_back(at(item, k));
    return v;
  }
  static std::vector<int32_t> block(const STAFF* p) {
    if (!p) return {-1, -1, -1, -1};
    return {p->id, p->first_name ? p->first_name->id : -1, p->second_name ? p->second_name->id : -1,
            p->common_name ? p->common_name->id : -1};
  }
  NEWS_ITEM only_item(int h) {
    std::vector<NEWS_ITEM> items = items_of(h);
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? NEWS_ITEM() : items[0];
  }
  static FIXTURE played(CLUB* home, CLUB* away) {
    FIXTURE f;
    f.home = home;
    f.away = away;
    f.home_id = home->id;
    f.away_id = away->id;
    f.year = 2001;
    f.day = 270;
    f.home_goals = 1;
    f.away_goals = 1;
    f.home_penalties = 4;
    f.away_penalties = 3;
    return f;
  }
  MEDIA_MANAGER store_;
  NON_PLAYER managers_[3] = {};
};

TEST_F(MediaStories, AQuestionAboutAPlayerHoldsItsCellsAndIsToldOnce) {
  STAFF* p = person(0);
  store_.player_complaint_story(p, club(0), 1, nullptr, person(1));
  const NEWS_ITEM item = only_item(0);
  EXPECT_EQ(item.type_id, 3024);
  EXPECT_EQ(cells(item, 0, 4), block(p));
  EXPECT_EQ(at(item, 4), 0);
  EXPECT_GE(at(item, 6), 0);
  EXPECT_LE(at(item, 6), 6);
  EXPECT_EQ(cells(item, 7, 11), (std::vector<int32_t>{0, 0, 1, 0})) << "nation, city, code, a human's answer later";
  EXPECT_EQ(cells(item, 11, 15), block(nullptr)) << "no rival manager";
  EXPECT_EQ(cells(item, 15, 18), (std::vector<int32_t>{1, 0, 23}));
  EXPECT_EQ(cells(item, 19, 23), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(cells(item, 23, 27), block(human(0)));
  EXPECT_EQ(at(item, 27), -1);
  EXPECT_EQ(at(item, 28), 0) << "no fixture";
  EXPECT_EQ(at(item, 31), -1) << "no outlets";
  EXPECT_EQ(cells(item, 33, 35), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(cells(item, 35, 39), block(person(1)));
  ASSERT_EQ(store_.stories().size(), 1u);
  const STORY_RECORD story = store_.stories()[0];
  EXPECT_EQ(test::copy_of(story.news_type), 3024);
  EXPECT_EQ(test::copy_of(story.code), 1);
  EXPECT_EQ(consequences, 0) << "a human manager answers himself";
  EXPECT_LE(test::copy_of(contracts[0].satisfaction), 0) << "the story weighs on him";

  store_.player_complaint_story(p, club(0), 1, nullptr, nullptr);
  EXPECT_EQ(items_of(0).size(), 1u) << "the same story is not told twice";
}

TEST_F(MediaStories, AQuestionAfterAMatchAtAComputerClubCarriesTheResultAndItsAnswer) {
  STAFF* p = person(4);
  const FIXTURE f = played(club(2), club(0));
  store_.player_complaint_story(p, club(2), 1, &f, nullptr);
  const NEWS_ITEM item = only_item(0);
  EXPECT_GE(at(item, 10), 1) << "the computer manager's answer";
  EXPECT_LE(at(item, 10), 3);
  EXPECT_EQ(at(item, 28), 1);
  EXPECT_EQ(cells(item, 29, 31), (std::vector<int32_t>{270, 2001}));
  EXPECT_EQ(cells(item, 34, 37), (std::vector<int32_t>{1, 2, 0})) << "at home, the club and its opponent";
  EXPECT_EQ(at(item, 40), 1) << "the club won the shoot-out";
  EXPECT_EQ(at(item, 43), -1) << "the outlet after the profile and positions";
  EXPECT_EQ(consequences, 1);
  EXPECT_EQ(test::copy_of(store_.stories()[0].response), at(item, 10));
}

TEST_F(MediaStories, PraiseRaisesThePlayersReputationsAndNeedsARealDivision) {
  STAFF* p = person(1);
  store_.player_praise_story(p, club(0), 43, nullptr);
  const NEWS_ITEM item = only_item(0);
  EXPECT_EQ(item.type_id, 3037);
  EXPECT_EQ(cells(item, 0, 5), (std::vector<int32_t>{block(p)[0], block(p)[1], block(p)[2], block(p)[3], 0}));
  EXPECT_EQ(at(item, 7), 0);
  EXPECT_EQ(cells(item, 9, 14), (std::vector<int32_t>{block(human(0))[0], block(human(0))[1], block(human(0))[2],
                                                      block(human(0))[3], 0}));
  EXPECT_EQ(cells(item, 16, 23), (std::vector<int32_t>{0, 0, 0, 0, -1, -1, 0})) << "division, no fixture, no deal";
  EXPECT_EQ(cells(item, 23, 32), (std::vector<int32_t>{-1, -1, -1, -1, -1, -1, 0, -1, -1}))
      << "no pundit, no hosts, no shoot-out";
  EXPECT_EQ(cells(item, 33, 36), (std::vector<int32_t>{-1, 23, 0}));
  EXPECT_EQ(test::copy_of(p->player->current_reputation), 5200);
  EXPECT_EQ(test::copy_of(p->player->home_reputation), 200);
  EXPECT_EQ(test::copy_of(p->player->world_reputation), 3100);

  STAFF* q = person(2);
  std::strcpy(db_club_comps[0].name, "A Lower Division");
  store_.player_praise_story(q, club(0), 43, nullptr);
  std::strcpy(db_club_comps[0].name, "Ardanian League");
  store_.player_praise_story(q, club(0), 51, nullptr);
  EXPECT_EQ(items_of(0).size(), 1u) << "below the modelled leagues, and a tournament praise without a tournament";
  EXPECT_EQ(test::copy_of(q->player->current_reputation), 5000);
}

TEST_F(MediaStories, AClubInTheSpotlightWithAnUnknownCodeIsCode99AndKeepsItsShootOutCell) {
  store_.run_ended_story(club(0), 5, nullptr, nullptr, 3, 77);
  EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0})) << "the club's nation (Alpha is no English club)";
  const NEWS_ITEM item = only_item(0);
  EXPECT_EQ(item.type_id, 3039);
  EXPECT_EQ(cells(item, 0, 2), (std::vector<int32_t>{-1, 0})) << "variant 0 for an unknown code";
  EXPECT_EQ(cells(item, 3, 5), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(cells(item, 7, 11), (std::vector<int32_t>{0, 0, 99, 0}));
  EXPECT_EQ(cells(item, 15, 20), (std::vector<int32_t>{-1, -1, -1, -1, 0}));
  EXPECT_EQ(cells(item, 20, 30), (std::vector<int32_t>{3, 0, -1, -1, 77, -1, -1, 0, 0, -1}))
      << "a, last winner, hosts, b, job, caps, the shoot-out cell and the outlet";
  EXPECT_TRUE(store_.story_exists(nullptr, club(0), 3039, 99, nullptr));

  current_date = DATE::from_day_month_year(1, 5, 2001);
  store_.run_ended_story(club(2), 60, nullptr, nullptr, 0, -1);
  EXPECT_EQ(store_.stories().size(), 1u) << "nothing before the game's start";
}

TEST_F(MediaStories, APlayerSpeakingOutIsStoredUnlessHisAssistantConfirmsIt) {
  MATCH_NOTE note{};
  note.staff_id = 0;
  note.club_id = 0;
  note.is_captain = 1;
  note.link = -1;
  note.kind = 30;
  store_.player_blast_story(note, nullptr);
  NEWS_ITEM item = only_item(0);
  EXPECT_EQ(item.type_id, 3033);
  EXPECT_EQ(cells(item, 0, 7), (std::vector<int32_t>{block(person(0))[0], block(person(0))[1], block(person(0))[2],
                                                     block(person(0))[3], 0, 1, 30}));
  EXPECT_EQ(cells(item, 8, 16), (std::vector<int32_t>{0, 30, 0, -1, -1, -1, -1, 0})) << "no fixture: no result block";
  EXPECT_EQ(at(item, 17), -1) << "the outlet after its type";
  EXPECT_TRUE(store_.story_exists(person(0), club(0), 3033, 30, nullptr));

  note.staff_id = 1;
  note.handled = 1;
  store_.player_blast_story(note, nullptr);
  EXPECT_EQ(items_of(0).size(), 1u) << "confirmed without the assistant named: nothing";
  note.link = 8;
  store_.player_blast_story(note, nullptr);
  item = items_of(0)[0];
  EXPECT_EQ(cells(item, 8, 12), (std::vector<int32_t>{1, 30, 0, 8}));
  EXPECT_FALSE(store_.story_exists(person(1), club(0), 3033, 30, nullptr)) << "a confirmed report is not stored";
}

TEST_F(MediaStories, APlayerWhoWantsGamesTellsHisClub) {
  contracts[0].satisfaction = -40;
  store_.player_wants_games_story(person(0), 0);
  const NEWS_ITEM item = only_item(0);
  EXPECT_EQ(item.type_id, 3048);
  EXPECT_EQ(cells(item, 4, 9), (std::vector<int32_t>{block(human(0))[0], block(human(0))[1], block(human(0))[2],
                                                     block(human(0))[3], 0}));
  EXPECT_EQ(at(item, 12), -1);
  EXPECT_EQ(cells(item, 15, 22), (std::vector<int32_t>{0, -40, 23, 0, 0, 0, 0}));
  EXPECT_TRUE(store_.story_exists(person(0), club(0), 3048, 131, nullptr));
}

TEST_F(MediaStories, ATrophyStoryIsPostedOnlyAfterHalfAYearInTheJob) {
  human(0)->club_joined = current_date.subtract_days(179);
  store_.trophy_reaction_story(club(0), &db_club_comps[0], 1);
  EXPECT_TRUE(items_of(0).empty());
  human(0)->club_joined = current_date.subtract_days(180);
  store_.trophy_reaction_story(club(0), &db_club_comps[0], 1);
  const NEWS_ITEM item = only_item(0);
  EXPECT_EQ(item.type_id, 46);
  EXPECT_EQ(cells(item, 9, 14), (std::vector<int32_t>{1, 5000, 1, 180, 5000}));
}

TEST_F(MediaStories, ATemperStoryGoesToTheNationOfAWellKnownPlayer) {
  club(1)->manager = human(1);
  const FIXTURE f = played(club(0), club(1));
  store_.player_temper_story(person(0), person(3), &f);
  EXPECT_EQ(counts(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(only_item(0).type_id, 3046);
  person(1)->player->world_reputation = 4751;
  store_.player_temper_story(person(1), person(3), &f);
  EXPECT_EQ(counts(), (std::vector<int>{2, 1, 0}));
}

TEST_F(MediaStories, APunditIsAnOldInternationalOfTheClubsNation) {
  STAFF* veteran = person(7);
  veteran->age = 40;
  veteran->caps = 60;
  EXPECT_EQ(store_.pick_pundit(club(0), nullptr), veteran);
  EXPECT_EQ(store_.pick_pundit(club(3), nullptr), nullptr) << "Delta is a club of Belmar";
  EXPECT_EQ(store_.pick_pundit(nullptr, nullptr), nullptr);
  veteran->caps = 49;
  EXPECT_EQ(store_.pick_pundit(club(0), nullptr), nullptr) << "each drawn record is checked itself";
}

TEST_F(MediaStories, AGlasgowClubLinkedWithItsRivalAllButSurelyTurnsAgainstThePlayer) {
  auto disliked_in = [&](const char* own, const char* linked) {
    std::strcpy(club(0)->name, own);
    std::strcpy(club(1)->name, linked);
    int n = 0;
    for (int seed = 1; seed <= 20; ++seed) {
      utils_seed_random(seed);
      club(0)->disliked_staff[0] = club(0)->disliked_staff[1] = club(0)->disliked_staff[2] = nullptr;
      CLUB* clubs[] = {club(1)};
      store_.teammates_reaction(31, person(0), club(0), clubs, 1);
      n += club_is_disliked_staff(club(0), person(0)) ? 1 : 0;
    }
    return n;
  };
  EXPECT_GE(disliked_in("Glasgow Celtic", "Glasgow Rangers"), 18);
  EXPECT_LE(disliked_in("Alpha United", "Bravo United"), 14);
}

TEST_F(MediaStories, ASigningUnsettlesTheSquadOnlyForAnEstablishedPlayer) {
  STAFF* newcomer = person(3);
  STAFF* rival = person(1);
  rival->club_joined = current_date.subtract_days(400);
  club(0)->squad[0] = rival;
  STAFF_CONTRACT& fears = contracts[1];
  fears.set_flags(0x800);
  newcomer->age = 18;
  store_.transfer_squad_reaction(newcomer, club(0), club(1), true);
  EXPECT_EQ(test::copy_of(fears.flags) & 0x800, 0x800) << "an 18-year-old changes nothing";
  newcomer->age = 25;
  store_.transfer_squad_reaction(newcomer, club(0), club(1), true);
  EXPECT_EQ(test::copy_of(fears.flags) & 0x800, 0) << "his fear came true";
  EXPECT_NE(static_cast<uint32_t>(test::copy_of(fears.grievances)) & 0x80000000U, 0u);
}

// ---- transfer interest and rumours ----

class MediaRumours : public MediaStories {
 protected:
  MediaRumours() {
    people_services.main_contract = [](const STAFF* p) -> STAFF_CONTRACT* {
      STAFF_CONTRACT& k = contracts[static_cast<size_t>(p->id)];
      return k.staff_id == p->id && k.club_id >= 0 ? &k : nullptr;
    };
  }
  // Mornings until a rumour reaches the first human manager (at most 400).
  int mornings_until_rumour() {
    for (int day = 1; day <= 400; ++day) {
      store_.transfer_rumours();
      for (const NEWS_ITEM& item : items_of(0))
        if (item.type_id == 4028) return day;
    }
    return 0;
  }
  int rumours() {
    int n = 0;
    for (const NEWS_ITEM& item : items_of(0)) n += item.type_id == 4028 ? 1 : 0;
    return n;
  }
};

TEST_F(MediaRumours, AClubsInterestIsKeptOnceWithItsFeeCapped) {
  store_.add_transfer_interest(person(0), club(2), 60000000, 1.5);
  store_.add_transfer_interest(person(0), club(2), 1000, 3.0);
  store_.add_transfer_interest(person(0), nullptr, 1000, 3.0);
  ASSERT_EQ(store_.interests().size(), 1u);
  const TRANSFER_INTEREST r = store_.interests()[0];
  EXPECT_EQ(test::copy_of(r.fee), 50000000);
  EXPECT_EQ(test::copy_of(r.factor), 150);
  store_.remove_transfer_interest(person(0));
  EXPECT_TRUE(store_.interests().empty());
}

TEST_F(MediaRumours, ARumourNamesAtMostFiveClubsAndALaterInterestStartsNoOther) {
  for (int c : {0, 1, 3, 4, 5, 6, 7}) store_.add_transfer_interest(person(4), club(c), 1000000, 1.0);
  ASSERT_GT(mornings_until_rumour(), 0);
  const NEWS_ITEM item = items_of(0)[0];
  EXPECT_EQ(cells(item, 0, 4), block(person(4)));
  EXPECT_EQ(at(item, 4), 2);
  EXPECT_EQ(at(item, 6), 1000000);
  EXPECT_EQ(at(item, 7), 3) << "the computer manager's answer";
  EXPECT_EQ(cells(item, 10, 14), block(person(9)));
  EXPECT_EQ(at(item, 15), 5);
  int reported = 0;
  for (const TRANSFER_INTEREST& r : store_.interests()) reported += r.rumour_state == 1 ? 1 : 0;
  EXPECT_EQ(reported, 5);
  for (int day = 0; day < 300; ++day) store_.transfer_rumours();
  EXPECT_EQ(rumours(), 1) << "the player's rumour was told";
  for (const TRANSFER_INTEREST& r : store_.interests()) EXPECT_NE(r.rumour_state, 0) << "drawn, but told no more";
}

// Once reported, a settled player of a computer club who stands well there may answer the talk:
// the club's 4030 item, and every interest in him is marked so.
TEST_F(MediaRumours, AReportedPlayerOfAComputerClubMayBringTheClubsAnswer) {
  STAFF* p = person(4);
  p->club_joined = current_date.subtract_days(100);
  for (int c : {0, 1}) store_.add_transfer_interest(p, club(c), 1000000, 1.0);
  ASSERT_GT(mornings_until_rumour(), 0);
  const auto answered = [this] {
    for (const NEWS_ITEM& item : items_of(0))
      if (item.type_id == 4030) return true;
    return false;
  };
  for (int day = 0; day < 400 && !answered(); ++day) store_.transfer_rumours();
  EXPECT_FALSE(answered()) << "not while his standing is low";
  contracts[4].playing_time = 100;
  for (int day = 0; day < 400 && !answered(); ++day) store_.transfer_rumours();
  ASSERT_TRUE(answered());
  ASSERT_EQ(store_.interests().size(), 2u);
  for (const TRANSFER_INTEREST& r : store_.interests()) EXPECT_EQ(test::copy_of(r.rumour_state), 2);
  EXPECT_EQ(rumours(), 1);
}

TEST_F(MediaRumours, InterestIsForgottenAfterAMonthOrWithoutAClub) {
  store_.add_transfer_interest(person(0), club(2), 1000, 1.0);
  store_.add_transfer_interest(person(5), club(2), 1000, 1.0);
  contracts[5].club_id = -1;
  store_.transfer_rumours();
  ASSERT_EQ(store_.interests().size(), 1u) << "a player without a club";
  current_date = current_date.add_days(31);
  store_.transfer_rumours();
  EXPECT_EQ(store_.interests().size(), 1u) << "31 days are kept";
  current_date = current_date.add_days(1);
  store_.transfer_rumours();
  EXPECT_TRUE(store_.interests().empty());
}

// ---- a player caught on camera ----

class CaughtOnCamera : public MediaStories {
 protected:
  CaughtOnCamera() {
    EXPECT_TRUE(staff_runtime_allocate(db_staff_count));
    EXPECT_TRUE(comp_table_create(db_comp_count));
    league_.comp_record = &db_club_comps[0];
    comp_table_set(0, &league_);
    fixture_ = played(club(0), club(2));
    fixture_.comp_id = 0;
    fixture_.comp = &db_club_comps[0];
  }
  ~CaughtOnCamera() override {
    comp_table_free();
    staff_runtime_free();
    named_index::FRIENDLY = -1;
  }
  uint8_t& marks(int i) { return db_staff_runtime[i].level_flags; }
  COMP league_;
  FIXTURE fixture_;
};

TEST_F(CaughtOnCamera, AMarkedPlayerIsReportedOnceAndTheOtherClubDislikesHim) {
  media_caught_on_camera(person(0), club(0), &fixture_);
  EXPECT_TRUE(items_of(0).empty()) << "not marked by the match";
  marks(0) = 0x40 | 0x3;
  media_caught_on_camera(person(0), club(0), &fixture_);
  ASSERT_EQ(items_of(0).size(), 1u);
  const NEWS_ITEM item = items_of(0)[0];
  EXPECT_EQ(item.type_id, 3019);
  EXPECT_EQ(cells(item, 0, 5), (std::vector<int32_t>{block(person(0))[0], block(person(0))[1], block(person(0))[2],
                                                     block(person(0))[3], 0}));
  EXPECT_EQ(at(item, 17), 1) << "the shoot-out cell";
  EXPECT_EQ(marks(0), 0x3) << "the mark is handled";
  EXPECT_TRUE(club_is_disliked_staff(club(2), person(0)));
  media_caught_on_camera(person(0), club(0), &fixture_);
  EXPECT_EQ(items_of(0).size(), 1u);
}

TEST_F(CaughtOnCamera, AFriendlyBringsNeitherBanNorStory) {
  named_index::FRIENDLY = 0;
  marks(0) = 0x40;
  media_caught_on_camera(person(0), club(0), &fixture_);
  EXPECT_TRUE(items_of(0).empty());
  EXPECT_FALSE(club_is_disliked_staff(club(2), person(0)));
}

// ---- the board's and the supporters' reaction ----

TEST_F(MediaStories, AConfidenceMoveOfExactly500IsKeptButNotReported) {
  MANAGER_MANAGER market(nullptr);
  current_manager_manager = &market;
  MANAGER_CLUB_RECORD* record = market.record(club(0));
  ASSERT_NE(record, nullptr);
  record->board_target = 5000;
  record->board_confidence = 6000;
  const size_t before = items_of(0).size();  // the new market's own news
  store_.club_media_reaction(club(0), nullptr, 1, 667, 2);
  EXPECT_EQ(test::copy_of(record->board_target), 5500);
  EXPECT_EQ(items_of(0).size(), before);
  store_.club_media_reaction(club(0), nullptr, 1, 668, 2);  // 668 + 25 from the value, three quarters
  EXPECT_EQ(test::copy_of(record->board_target), 6019);
  ASSERT_EQ(items_of(0).size(), before + 1);
  NEWS_ITEM item = items_of(0)[0];
  EXPECT_EQ(item.type_id, 3040);
  EXPECT_EQ(cells(item, 0, 3), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(cells(item, 4, 6), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(cells(item, 6, 10), block(human(0)));
  EXPECT_EQ(cells(item, 10, 14), (std::vector<int32_t>{-1, -1, 6019, 0}));

  store_.chairman_media_reaction(club(0), person(0), 7, -1000, 1, true);
  EXPECT_EQ(test::copy_of(record->board_confidence), 5250);
  item = items_of(0)[0];
  EXPECT_EQ(cells(item, 0, 6), (std::vector<int32_t>{1, 7, 1, at(item, 3), 0, 4}));
  EXPECT_EQ(cells(item, 10, 15), (std::vector<int32_t>{block(person(0))[0], block(person(0))[1], block(person(0))[2],
                                                      block(person(0))[3], 8}));
  EXPECT_EQ(cells(item, 15, 19), block(person(6))) << "the chairman";
  EXPECT_EQ(cells(item, 19, 21), (std::vector<int32_t>{5250, 1}));
  EXPECT_EQ(cells(item, 22, 29), (std::vector<int32_t>{0, 0, 1, 1, 1, 0, 0})) << "all seven flags about the player";
  current_manager_manager = nullptr;
}

// ---- the answers' consequences ----

TEST_F(MediaStories, DefendingAPlayerWhoWantsGamesPleasesOrDisappointsHim) {
  STAFF* p = person(0);
  STAFF_CONTRACT& c = contracts[0];
  c.satisfaction = 90;
  store_.wants_games_consequences(p, club(0), 1);
  EXPECT_EQ(test::copy_of(c.satisfaction), 100) << "a loyal player in the side thanks his manager";
  EXPECT_EQ(items_of(0).size(), 1u);
  EXPECT_EQ(at(items_of(0)[0], 15), 1);
  c.run_out_of_team = 5;
  c.satisfaction = -90;
  store_.wants_games_consequences(p, club(0), 1);
  EXPECT_EQ(test::copy_of(c.satisfaction), -100);
  EXPECT_NE(static_cast<uint32_t>(test::copy_of(c.grievances)) & 0x8000000U, 0u);
  EXPECT_EQ(at(items_of(0)[0], 15), 2) << "his renewed complaint";
  p->pressure = 20;
  c.satisfaction = 0;
  utils_seed_random(1);
  store_.wants_games_consequences(p, club(0), 2);
  EXPECT_TRUE(p->pressure == 20 || p->pressure == 19);
}

}  // namespace
