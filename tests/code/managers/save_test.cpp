// human_manager.dat: a round trip, the layouts of older saves and damaged entries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/managers/human_manager.h"
#include "code/game/save_version.h"
#include "framework/utils.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/support/archive_entry.h"

namespace {

constexpr size_t BLOCK = 19072;  // a record block without nicknames
constexpr size_t SLOT = 7885;
constexpr size_t INSTRUCTIONS = 6283;  // where a slot's player instruction entries start
constexpr size_t TYPED_PASSWORD = 15925;
constexpr size_t ACTIVE_SLOT = 15874;
constexpr size_t PASSWORD = 15875;
constexpr size_t WATCHED = 15981;
constexpr size_t HOLIDAY_SELECTION = 18940;
constexpr size_t NICKNAME_COUNT = 19068;

size_t block_at(int h) { return 4 + h * BLOCK; }  // records before the last hold no nicknames

template <typename T>
void put(std::string& bytes, size_t at, T value) {
  std::memcpy(&bytes[at], &value, sizeof(value));
}

// The entry as a save of the old layouts holds it: slots without their player instruction entries
// and a holiday selection of staff ids only.
std::string old_layout(const std::string& entry, bool narrow_slots, bool ids_only) {
  auto slot = [&](size_t at) {
    return narrow_slots ? entry.substr(at, INSTRUCTIONS) + entry.substr(at + INSTRUCTIONS + 88, SLOT - INSTRUCTIONS - 88)
                        : entry.substr(at, SLOT);
  };
  std::string out = entry.substr(0, 4);
  size_t at = 4;
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    int32_t nicknames;
    std::memcpy(&nicknames, &entry[at + NICKNAME_COUNT], 4);
    out += slot(at) + slot(at + SLOT);
    out += entry.substr(at + 2 * SLOT, HOLIDAY_SELECTION - 2 * SLOT);
    for (int i = 0; i < HUMAN_HOLIDAY_SELECTION; ++i) {
      out += entry.substr(at + HOLIDAY_SELECTION + 8 * i, ids_only ? 4 : 8);
    }
    out += entry.substr(at + NICKNAME_COUNT, 4 + 30 * nicknames);
    at += BLOCK + 30 * nicknames;
  }
  out += entry.substr(at, 8);
  at += 8;
  for (int s = 0; s < 3 * HUMAN_MANAGER_RECORDS; ++s, at += SLOT) out += slot(at);
  return out;
}

class HumanManagerFile : public ::testing::Test {
 protected:
  HumanManagerFile() { save_version = SAVE_VERSION_CURRENT; }
  ~HumanManagerFile() override { save_version = SAVE_VERSION_CURRENT; }

  HUMAN_MANAGER& table() { return w_.table(); }
  STAFF& m() { return w_.club_manager(); }
  HUMAN_MANAGER_INFO& r() { return *table().record(&m()); }
  std::string archive(const std::string& name) { return w_.folder.file(name + ".sav"); }
  std::string save(const std::string& name = "game") {
    std::string path = archive(name);
    EXPECT_EQ(table().save_to_disk(path.c_str()), 1);
    return path;
  }
  std::string entry(const std::string& path) {
    return test::archive_entry_bytes(path, HUMAN_MANAGER_ENTRY_NAME);
  }
  std::string with_entry(const std::string& name, const std::string& bytes) {
    std::string path = archive(name);
    test::write_archive_entry(path, HUMAN_MANAGER_ENTRY_NAME, bytes);
    return path;
  }

  test::HumanManagerWorld w_;
};

TEST_F(HumanManagerFile, RoundTripKeepsTheRecordsAndNothingSecret) {
  HUMAN_MANAGER_INFO& k = r();
  k.slots[0].tactic.team_instructions = 0x22A91;
  std::strcpy(k.slots[3].tactic.name, "Diamond");
  k.slots[4].view_value_2 = 77;
  k.slots[0].selection[5] = 9;
  table().select_tactic_slot(true, &w_.world.national_side(1));
  table().set_on_holiday(1);
  table().set_locked(1);
  table().set_controls_reserve_team(1);
  table().set_holiday_clock(12345);
  table().set_match_view_setting(7);
  table().add_recent_file("found.srh", nullptr, FILES_SEARCH);
  k.contract.wage = 5000;
  ASSERT_TRUE(table().set_password("Secret1"));
  std::strcpy(k.search_folder, "/somewhere/else");
  table().add_nickname(&w_.world.person(4), "Boss");
  table().add_nickname(&w_.world.person(2), "Kid");
  FIXTURE watched;
  watched.comp_id = 2;
  watched.home_id = 3;
  watched.away_id = 4;
  watched.day = 120;
  watched.comp = &db_club_comps[2];
  k.watched = watched;

  std::string path = save();
  std::string bytes = entry(path);
  EXPECT_EQ(bytes.size(), 4 + 16 * BLOCK + 2 * 30 + 8 + 16 * 3 * SLOT);
  EXPECT_EQ(bytes.find("Secret1"), std::string::npos);
  EXPECT_EQ(bytes.substr(block_at(15) + TYPED_PASSWORD, 50), std::string(50, '\0'));
  int32_t nicknames_of_first;
  std::memcpy(&nicknames_of_first, &bytes[block_at(0) + NICKNAME_COUNT], 4);
  EXPECT_EQ(nicknames_of_first, 0);

  HUMAN_MANAGER loaded(path.c_str());
  EXPECT_TRUE(test::take_message_boxes().empty());
  HUMAN_MANAGER_INFO* l = loaded.record(&m());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(uint32_t{l->slots[0].tactic.team_instructions}, 0x22A91u);
  EXPECT_STREQ(l->slots[3].tactic.name, "Diamond");
  EXPECT_EQ(l->slots[4].view_value_2, 77);
  EXPECT_EQ(l->slots[0].selection[5], 9);
  EXPECT_EQ(l->active_slot, TACTIC_NATIONAL_SECOND_SQUAD);
  EXPECT_EQ(loaded.holiday_count(), 1);
  EXPECT_EQ(loaded.locked_count(), 1);
  EXPECT_TRUE(loaded.controls_reserve_team(&m()));
  EXPECT_EQ(loaded.get_match_view_setting(&m()), 7);
  EXPECT_EQ(l->contract.wage, 5000);
  char recent[HUMAN_PATH];
  loaded.recent_file(0, recent, sizeof(recent), false, &m(), FILES_SEARCH);
  EXPECT_STREQ(recent, "found.srh");
  char search_folder[HUMAN_PATH];
  get_user_folder("search", search_folder, sizeof(search_folder));
  EXPECT_STREQ(l->search_folder, search_folder);  // folders are made again
  EXPECT_NE(l->holiday_clock, 12345);                  // the process clock starts again
  EXPECT_EQ(std::string(loaded.nickname(&w_.world.person(2), &m())), "Kid");
  EXPECT_EQ(l->nickname_count, 2);
  EXPECT_EQ(l->nickname_capacity, 2);
  EXPECT_EQ(loaded.record(&w_.national_manager())->nicknames, nullptr);
  char attempt[50] = "Secret1";
  EXPECT_TRUE(loaded.check_password(attempt, sizeof(attempt), &m()));
  const FIXTURE* back = loaded.watched_fixture(&m());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->comp, &db_club_comps[2]);
  EXPECT_EQ(back->home, &db_clubs[3]);
  EXPECT_EQ(back->away, &db_clubs[4]);
  EXPECT_EQ(back->day, 120);
  EXPECT_EQ(loaded.watched_fixture(&w_.national_manager()), nullptr);
}

// Saves of older versions: narrow slots are widened (the old instruction word of each player with
// the default second word), the holiday selection of ids only loses its positions, the loyalty of
// the human records is set.
TEST_F(HumanManagerFile, OlderLayoutsAreWidened) {
  for (int s = 0; s < HUMAN_TACTIC_SLOTS; ++s) {
    for (int p = 0; p < FORMATION_SLOTS; ++p) r().slots[s].tactic.former_player_instructions[p] = 0x100 + p;
    r().slots[s].tactic.team_instructions = 0x2A91;  // no mentality yet
  }
  r().holiday_selection[2] = {7, 0x10};
  std::string current = entry(save());
  struct Case {
    int32_t version;
    bool narrow, ids_only;
  };
  const Case cases[] = {{253980, true, false}, {253985, false, false}, {253950, true, true}};
  for (const Case& c : cases) {
    std::string path = with_entry("v" + std::to_string(c.version), old_layout(current, c.narrow, c.ids_only));
    save_version = -c.version;
    m().loyalty = 5;
    HUMAN_MANAGER loaded(path.c_str());
    EXPECT_TRUE(test::take_message_boxes().empty()) << c.version;
    HUMAN_MANAGER_INFO* l = loaded.record(&m());
    for (int s = 0; s < HUMAN_TACTIC_SLOTS; ++s) {
      uint64_t word = l->slots[s].tactic.get_player_instructions(3);
      if (c.narrow) {
        EXPECT_EQ(word, uint64_t{0xA} << 32 | 0x103) << c.version << " slot " << s;
      } else {
        EXPECT_EQ(word, r().slots[s].tactic.get_player_instructions(3)) << c.version;
      }
      // Slots 0 and 1 get the normal mentality where they had none.
      EXPECT_EQ(uint32_t{l->slots[s].tactic.team_instructions}, s <= 1 ? 0x22A91u : 0x2A91u) << c.version;
    }
    EXPECT_EQ(l->holiday_selection[2].staff_id, 7);
    EXPECT_EQ(l->holiday_selection[2].position, c.ids_only ? -1 : 0x10) << c.version;
    EXPECT_EQ(m().loyalty, c.version == 253950 ? 20 : 5) << c.version;
  }
}

TEST_F(HumanManagerFile, DamagedEntriesGiveFreshRecords) {
  table().set_match_view_setting(7);
  table().add_nickname(&w_.world.person(4), "Boss");
  std::string good = entry(save());
  const size_t last = block_at(15);
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"fifteen records", [](std::string& b) { put<int32_t>(b, 0, 15); }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
      {"cut inside a block", [](std::string& b) { b.resize(block_at(3) + 100); }},
      {"more nicknames than people", [=](std::string& b) { put<int32_t>(b, last + NICKNAME_COUNT, 61); }},
      {"negative nickname count", [=](std::string& b) { put<int32_t>(b, last + NICKNAME_COUNT, -1); }},
      {"nickname of nobody", [=](std::string& b) { put<int32_t>(b, last + NICKNAME_COUNT + 4, 60); }},
      {"active slot 5", [=](std::string& b) { b[last + ACTIVE_SLOT] = 5; }},
      {"selection id beyond the staff", [=](std::string& b) { put<int32_t>(b, last + SLOT + 7685, 999); }},
      {"holiday pick beyond the staff", [=](std::string& b) { put<int32_t>(b, last + HOLIDAY_SELECTION, -7); }},
      {"watched competition beyond the table",
       [=](std::string& b) {
         put<int32_t>(b, last + WATCHED, 3);
         put<uint32_t>(b, last + WATCHED + 20, 1);
       }},
      {"watched match in time slot 3",
       [=](std::string& b) {
         put<int32_t>(b, last + WATCHED + 4, -1);  // no ground
         put<uint32_t>(b, last + WATCHED + 20, 1);
         b[last + WATCHED + 63] = 3;
       }},
      {"password field of no known form", [=](std::string& b) { b[last + PASSWORD] = 2; }},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    c.damage(bytes);
    HUMAN_MANAGER loaded(with_entry(std::string("damaged ") + c.what, bytes).c_str());
    EXPECT_EQ(test::take_message_boxes().size(), 1u) << c.what;
    EXPECT_EQ(loaded.record_count(), HUMAN_MANAGER_RECORDS) << c.what;
    EXPECT_EQ(loaded.get_match_view_setting(&m()), 125) << c.what;
    EXPECT_FALSE(loaded.has_nickname(&w_.world.person(4), &m())) << c.what;
  }
}

TEST_F(HumanManagerFile, APasswordKeptAsTextIsHashedOnLoading) {
  std::string bytes = entry(save());
  std::string text = "oldpass";
  bytes.replace(block_at(15) + PASSWORD, text.size(), text);
  bytes.replace(block_at(15) + TYPED_PASSWORD, text.size(), text);
  HUMAN_MANAGER loaded(with_entry("old password", bytes).c_str());
  EXPECT_TRUE(test::take_message_boxes().empty());
  HUMAN_MANAGER_INFO* l = loaded.record(&m());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(l->password), 50).find(text), std::string::npos);
  char attempt[50] = "oldpass";
  EXPECT_TRUE(loaded.check_password(attempt, sizeof(attempt), &m()));
  std::string resaved = archive("resaved");
  ASSERT_EQ(loaded.save_to_disk(resaved.c_str()), 1);
  EXPECT_EQ(entry(resaved).find(text), std::string::npos);
}

}  // namespace
