// A saved game is loaded whole or not at all: damaged copies of a save (each entry dropped, cut,
// swapped with the next, filled with 0xFF or with one bit flipped, and the archive itself cut or
// with a false directory) are refused with one message naming what is damaged while the game in
// memory stays as it was; a part that a faulty save left out or wrote damaged is refused by its
// reader; games saved before the digest existed load as before.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "code/game/digest.h"
#include "code/game/save.h"
#include "code/game/save_version.h"
#include "code/news/news.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"

namespace {

using ENTRIES = std::vector<std::pair<std::string, std::string>>;

// Where general.dat keeps the time of the save and the playing time: they differ between saves.
constexpr size_t PLAY_TIME_AT = 4 + 3948;

ENTRIES entries_of(const std::string& archive) {
  ENTRIES entries;
  for (const std::string& name : test::archive_entry_names(archive))
    entries.emplace_back(name, test::archive_entry_bytes(archive, name.c_str()));
  return entries;
}

void write_entries(const std::string& archive, const ENTRIES& entries) {
  std::remove(archive.c_str());
  for (const auto& [name, bytes] : entries) test::write_archive_entry(archive, name.c_str(), bytes);
}

// The entries with a new digest, as a save that wrote them would have.
void write_sealed(const std::string& archive, ENTRIES entries) {
  std::erase_if(entries, [](const auto& entry) { return entry.first == SAVED_GAME_DIGEST_ENTRY; });
  write_entries(archive, entries);
  ASSERT_TRUE(saved_game_digest_write(archive.c_str()));
}

// What two saves of one game share: every entry but the digest, general.dat without its times.
std::map<std::string, std::string> comparable(const ENTRIES& entries) {
  std::map<std::string, std::string> kept;
  for (auto [name, bytes] : entries) {
    if (name == SAVED_GAME_DIGEST_ENTRY) continue;
    if (name == "general.dat" && bytes.size() > PLAY_TIME_AT + 8) bytes.replace(PLAY_TIME_AT, 8, 8, '\0');
    kept[name] = bytes;
  }
  return kept;
}

void put_int(std::string& bytes, size_t at, int32_t value) { std::memcpy(&bytes[at], &value, 4); }

std::string le32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// An entry as a packed archive stores it: its name, its size before packing and its stored bytes.
struct STORED {
  std::string name;
  int32_t size;
  std::string bytes;
};

// The stored entries of a packed archive, read from its directory (the tests' own reading).
std::vector<STORED> stored_entries(const std::string& image) {
  constexpr size_t HEADER = 12, SLOT = 268;
  int32_t count = 0;
  std::memcpy(&count, &image[8], 4);
  std::vector<STORED> entries;
  for (int32_t i = 0; i < count; ++i) {
    const char* slot = image.data() + HEADER + SLOT * static_cast<size_t>(i);
    int32_t offset = 0, size = 0, next = static_cast<int32_t>(image.size());
    std::memcpy(&offset, slot, 4);
    std::memcpy(&size, slot + 4, 4);
    if (i + 1 < count) std::memcpy(&next, slot + SLOT, 4);
    entries.push_back({std::string(slot + 8, strnlen(slot + 8, 260)), size,
                       image.substr(static_cast<size_t>(offset), static_cast<size_t>(next - offset))});
  }
  return entries;
}

// The bytes packed the simplest way: a byte up to 128 stands for itself, any other is a run of one.
STORED packed(const std::string& name, const std::string& bytes) {
  STORED entry{name, static_cast<int32_t>(bytes.size()), ""};
  for (char c : bytes) {
    if (static_cast<uint8_t>(c) > 128) entry.bytes += '\x81';
    entry.bytes += c;
  }
  return entry;
}

// A packed saved-game archive of the entries, in the order given (an empty one is left out, as
// the writer leaves it out).
std::string archive_image(const std::vector<STORED>& entries) {
  constexpr size_t SLOTS = 1000, SLOT = 268;
  std::string directory, data;
  int32_t count = 0;
  for (const STORED& entry : entries) {
    if (entry.size == 0) continue;
    std::string name = entry.name;
    name.resize(260, '\0');
    directory += le32(static_cast<int32_t>(12 + SLOT * SLOTS + data.size())) + le32(entry.size) + name;
    data += entry.bytes;
    ++count;
  }
  directory.resize(SLOT * SLOTS, '\0');
  return le32(ZIP_VERSION_PACKED) + le32(ZIP_TYPE_SAVED_GAME) + le32(count) + directory + data;
}

class SavedGameLoad : public test::WholeGameTest {
 protected:
  SavedGameLoad() : saved_disk_(save_free_disk_mb) {
    save_free_disk_mb = [](const char*) { return 1000; };
  }
  ~SavedGameLoad() override { save_free_disk_mb = saved_disk_; }

  // An English game a week into its season, saved as good.sav.
  void save_a_game() {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    play_days(7);
    ASSERT_EQ(save_game_data(good().c_str(), ZIP_TYPE_SAVED_GAME), 1);
    good_entries_ = entries_of(good());
    test::take_message_boxes();
  }

  static void play_days(int days) {
    GAME_LOOP_STATE state;
    game_loop_begin(state);
    for (int slot = 0; slot < 3 * days; ++slot) game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
  }

  std::string good() const { return saves_.file("good.sav"); }
  std::string file(const std::string& name) const { return saves_.file(name.c_str()); }

  // The load of the archive is refused with one message naming `what`; true when that held.
  static ::testing::AssertionResult refused(const std::string& archive, const std::string& what) {
    if (load_game_data(archive.c_str()) != 0) return ::testing::AssertionFailure() << "loaded";
    const std::vector<std::string> boxes = test::take_message_boxes();
    if (boxes.size() != 1) return ::testing::AssertionFailure() << boxes.size() << " boxes";
    if (boxes[0].find("is damaged (") == std::string::npos ||
        boxes[0].find(what + ") and cannot be loaded") == std::string::npos)
      return ::testing::AssertionFailure() << boxes[0];
    return ::testing::AssertionSuccess();
  }

  test::TempFolder saves_;
  ENTRIES good_entries_;
  int32_t (*saved_disk_)(const char*);
};

// The damages of one entry: the archive without it or with its bytes changed.
struct DAMAGE {
  const char* what;
  // The entry's new bytes from the old (and the next entry's); false to leave the entry out.
  bool (*apply)(std::string& bytes, const std::string& next);
};

const DAMAGE damages[] = {
    {"dropped", [](std::string&, const std::string&) { return false; }},
    {"cut",
     [](std::string& bytes, const std::string&) {
       bytes.resize(bytes.size() / 2);
       return true;
     }},
    {"swapped with the next",
     [](std::string& bytes, const std::string& next) {
       bytes = next;
       return true;
     }},
    {"filled with 0xFF",
     [](std::string& bytes, const std::string&) {
       bytes.assign(bytes.size(), '\xFF');
       return true;
     }},
    {"one bit flipped",
     [](std::string& bytes, const std::string&) {
       bytes[bytes.size() / 2] ^= 0x10;
       return true;
     }},
};

TEST_F(SavedGameLoad, EveryDamagedCopyIsRefusedAndTheGameInMemoryStays) {
  save_a_game();
  const DATE date = current_date;
  const void* const modules[] = {db_clubs, news_store, notes_store, tactics_data, human_manager_table,
                                 fixture_calendar, friendly_comps, fog_of_war_table};
  const std::vector<STORED> stored = stored_entries(test::read_file(good()));
  ASSERT_EQ(stored.size(), good_entries_.size());
  int cases = 0;
  for (size_t k = 0; k < good_entries_.size(); ++k) {
    const std::string& name = good_entries_[k].first;
    const std::string& next = good_entries_[(k + 1) % good_entries_.size()].second;
    for (const DAMAGE& d : damages) {
      std::vector<STORED> entries = stored;
      std::string bytes = good_entries_[k].second;
      const bool kept = d.apply(bytes, next);
      if (kept && bytes == good_entries_[k].second) continue;  // the same bytes: no damage
      if (kept) entries[k] = packed(name, bytes);
      else entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(k));
      // An entry cut to nothing is not written at all.
      const bool missing = !kept || bytes.empty();
      const std::string archive = file("damaged.sav");
      test::write_file(archive, archive_image(entries));
      SCOPED_TRACE(name + " " + d.what);
      EXPECT_TRUE(refused(archive, missing ? "missing" : "damaged"));
      EXPECT_EQ(load_game_unchanged, 1);
      ++cases;
    }
  }
  EXPECT_GE(cases, 5 * 20);
  // The damage is named in words.
  const std::pair<const char*, const char*> named[] = {{"general.dat", "game data missing"},
                                                       {"comp_29.tmp", "competition working file missing"},
                                                       {"continent.dat", "(database missing"},
                                                       {"fixtures_2001.tmp", "fixture calendar missing"},
                                                       {"human_manager.dat", "human managers missing"},
                                                       {SAVED_GAME_DIGEST_ENTRY, "list of entries missing"}};
  for (const auto& [name, words] : named) {
    std::vector<STORED> entries = stored;
    std::erase_if(entries, [&](const STORED& entry) { return entry.name == name; });
    ASSERT_EQ(entries.size() + 1, stored.size()) << name;
    test::write_file(file("dropped.sav"), archive_image(entries));
    EXPECT_TRUE(refused(file("dropped.sav"), words)) << name;
    EXPECT_EQ(load_game_unchanged, 1) << name;
  }

  // The archive itself: cut, a directory that claims an entry far larger than its bytes, an entry
  // twice, or a kind of archive that is no game.
  const std::string image = test::read_file(good());
  std::string cut = image.substr(0, image.size() * 2 / 3);
  std::string huge = image;
  put_int(huge, 12 + 4, 0x7ffffff0);  // the first entry's size before packing
  test::write_file(file("cut.sav"), cut);
  test::write_file(file("huge.sav"), huge);
  std::vector<STORED> twice = stored;
  twice.insert(twice.begin() + 4, stored[3]);
  test::write_file(file("twice.sav"), archive_image(twice));
  ZIP_HANDLE* database = zopen(file("database.sav").c_str(), "general.dat", ZIP_MODE_APPEND, ZIP_TYPE_DATABASE,
                               ZIP_VERSION_PACKED);
  ASSERT_NE(database, nullptr);
  ASSERT_EQ(zwrite("x", 1, 1, database), 1);
  ASSERT_EQ(zclose(&database), 0);
  for (const char* name : {"cut.sav", "huge.sav", "twice.sav", "database.sav"}) {
    EXPECT_TRUE(refused(file(name), "damaged")) << name;
    EXPECT_EQ(load_game_unchanged, 1) << name;
  }

  // Nothing of the game in memory was touched: the same objects, date and saved bytes.
  const void* const after[] = {db_clubs, news_store, notes_store, tactics_data, human_manager_table,
                               fixture_calendar, friendly_comps, fog_of_war_table};
  EXPECT_EQ(std::memcmp(modules, after, sizeof modules), 0);
  EXPECT_EQ(current_date, date);
  ASSERT_EQ(save_game_data(file("again.sav").c_str(), ZIP_TYPE_SAVED_GAME), 1);
  EXPECT_TRUE(comparable(entries_of(file("again.sav"))) == comparable(good_entries_));

  // The undamaged save loads and plays on.
  free_game(1);
  ASSERT_EQ(load_game_data(good().c_str()), 1);
  EXPECT_EQ(current_date, date);
  play_days(3);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(SavedGameLoad, APartAFaultySaveLeftOutOrDamagedIsRefusedByItsReader) {
  save_a_game();
  free_game(1);
  const auto without = [](ENTRIES entries, const char* name) {
    std::erase_if(entries, [&](const auto& entry) { return entry.first == name; });
    return entries;
  };
  const auto replaced = [](ENTRIES entries, const char* name, void (*change)(std::string&)) {
    for (auto& entry : entries)
      if (entry.first == name) change(entry.second);
    return entries;
  };
  struct CASE {
    const char* what;
    ENTRIES entries;
    const char* words;
  } const cases[] = {
      {"a league's working file", without(good_entries_, "comp_29.tmp"), "league working file missing"},
      {"the year's calendar", without(good_entries_, "fixtures_2001.tmp"), "fixture calendar missing"},
      {"the friendlies", without(good_entries_, "Friendly.tmp"), "friendlies missing"},
      {"the people", without(good_entries_, "people.dat"), "people missing"},
      {"the officials", without(good_entries_, "off.dat"), "officials missing"},
      {"the simulated matches", without(good_entries_, "simulated_stats.dat"), "simulated statistics missing"},
      {"the human managers", without(good_entries_, "human_manager.dat"), "human managers missing"},
      {"the transfer rules", without(good_entries_, TRANSFER_RULES_ENTRY), "transfer rules missing"},
      {"the market", without(good_entries_, "transfer.dat"), "transfers missing"},
      {"the injuries", without(good_entries_, "injury.dat"), "injuries missing"},
      {"the finances", without(good_entries_, "finance.dat"), "finances missing"},
      {"the grounds", without(good_entries_, "Stadium.tmp"), "stadiums missing"},
      {"cut finances", replaced(good_entries_, "finance.dat", [](std::string& b) { b.resize(b.size() - 1); }),
       "finances damaged"},
      {"cut discipline", replaced(good_entries_, "discipline.dat", [](std::string& b) { b.resize(b.size() / 2); }),
       "discipline damaged"},
      {"cut media", replaced(good_entries_, "media.dat", [](std::string& b) { b.resize(b.size() - 1); }),
       "media damaged"},
      {"the market filled with 0xFF",
       replaced(good_entries_, "transfer.dat", [](std::string& b) { b.assign(b.size(), '\xFF'); }),
       "transfers damaged"},
      {"news without room for another id",
       replaced(good_entries_, NEWS_ENTRY_NAME,
                [](std::string& b) { put_int(b, b.size() - 4, NEWS_MOST_ID); }),
       "news damaged"},
      {"cut notes", replaced(good_entries_, "notes.dat", [](std::string& b) { b.resize(b.size() - 3); }),
       "notes damaged"},
      {"general.dat cut", replaced(good_entries_, "general.dat", [](std::string& b) { b.resize(3000); }),
       "game data damaged"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    write_sealed(file("faulty.sav"), c.entries);
    EXPECT_TRUE(refused(file("faulty.sav"), c.words));
    EXPECT_EQ(load_game_unchanged, 0);
    free_game(1);
  }
}

TEST_F(SavedGameLoad, AGameSavedBeforeTheDigestLoadsAsBefore) {
  save_a_game();
  free_game(1);
  ENTRIES entries = good_entries_;
  std::erase_if(entries, [](const auto& entry) { return entry.first == SAVED_GAME_DIGEST_ENTRY; });
  for (auto& [name, bytes] : entries)
    if (name == "general.dat") put_int(bytes, 0, -(SAVE_DIGEST_VERSION - 1));
  write_entries(file("older.sav"), entries);
  ASSERT_EQ(load_game_data(file("older.sav").c_str()), 1);
  EXPECT_EQ(save_version_magnitude(), SAVE_DIGEST_VERSION - 1);
  play_days(2);
  free_game(1);
  // Without the digest an entry added since may be missing; a damaged one is still refused.
  std::erase_if(entries, [](const auto& entry) {
    return entry.first == "people.dat" || entry.first == "injury.dat" || entry.first == "discipline.dat" ||
           entry.first == "finance.dat";
  });
  write_entries(file("older.sav"), entries);
  ASSERT_EQ(load_game_data(file("older.sav").c_str()), 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
  free_game(1);
  for (auto& [name, bytes] : entries)
    if (name == "tactics.dat") bytes.resize(bytes.size() / 2);
  write_entries(file("older.sav"), entries);
  EXPECT_TRUE(refused(file("older.sav"), "tactics damaged"));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
