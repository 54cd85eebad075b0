// Tactic files: what a save writes and a load gives back, the older versions, the other byte
// order, refused and hostile files (which leave the formation untouched), and the lock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/tactics/formation.h"
#include "code/tactics/formation_lock.h"
#include "framework/byte_swap.h"
#include "framework/scrman.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace position_short;

constexpr size_t FILE_LENGTH = 1476;
// File offsets of the current version.
constexpr size_t AT_CREATOR = 54;
constexpr size_t AT_POSITIONS = 258;
constexpr size_t AT_MARKS = 280;
constexpr size_t AT_SPOTS = 313;
constexpr size_t AT_TEAM = 1369;
constexpr size_t AT_MARKING = 1461;

using BYTES = std::vector<uint8_t>;

// A formation with something of everything changed from the default.
std::unique_ptr<FORMATION> edited_formation() {
  auto f = std::make_unique<FORMATION>();
  f->set_position(5, M | C, false);
  f->set_position(3, D | C, false);
  f->set_position(3, M | C, true);
  f->set_spot(9, 1, 2, 3, FORMATION_SPOT{20, 33});
  f->set_team_instruction(TEAM_PASSING_LONG);
  f->set_team_instruction(TEAM_MENTALITY_ATTACKING);
  f->set_player_instruction(4, 0x40000000, 0);
  f->set_player_instruction(8, 0, 0x1);
  f->set_marking(2, MARKING_MAN);
  std::strcpy(f->creator, "A. Manager");
  f->build_zone_grids();
  return f;
}

// The fields a tactic file carries are equal.
void expect_same_file_fields(const FORMATION& a, const FORMATION& b) {
  EXPECT_STREQ(a.creator, b.creator);
  EXPECT_EQ(std::memcmp(a.password, b.password, sizeof(a.password)), 0);
  EXPECT_EQ(a.shape, b.shape);
  EXPECT_EQ(std::memcmp(a.general_positions, b.general_positions, sizeof(a.general_positions)), 0);
  EXPECT_EQ(std::memcmp(a.display_order, b.display_order, sizeof(a.display_order)), 0);
  EXPECT_EQ(std::memcmp(a.extra_positions, b.extra_positions, sizeof(a.extra_positions)), 0);
  EXPECT_EQ(std::memcmp(a.spots, b.spots, sizeof(a.spots)), 0);
  EXPECT_EQ(a.team_instructions, b.team_instructions);
  EXPECT_EQ(std::memcmp(a.player_instructions, b.player_instructions, sizeof(a.player_instructions)), 0);
  EXPECT_EQ(std::memcmp(a.marking, b.marking, sizeof(a.marking)), 0);
  EXPECT_EQ(std::memcmp(a.zone_grids, b.zone_grids, sizeof(a.zone_grids)), 0);
}

// A tactic file of an older version built by hand from a formation's fields, in either byte
// order: the layouts of versions 10021977-10021981 (no shape before 78, no display order before
// 80, a discarded block after the spots up to 78, one 32-bit player instruction word before 82).
BYTES file_of_version(const FORMATION& f, int32_t version, bool swapped) {
  BYTES out;
  auto put = [&](const void* data, size_t length, int width) {
    size_t at = out.size();
    const uint8_t* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + length);
    if (swapped && width == 2) swap_array_16(out.data() + at, length / 2);
    if (swapped && width == 4) swap_array_32(out.data() + at, length / 4);
    if (swapped && width == 8) swap_array_64(out.data() + at, length / 8);
  };
  put(&version, 4, 4);
  put(f.password, 50, 1);
  put(f.creator, 200, 1);
  if (version >= 10021978) put(&f.shape, 4, 4);
  put(f.general_positions, 22, 2);
  if (version >= 10021980) put(f.display_order, 11, 1);
  put(f.extra_positions, 22, 2);
  put(f.spots, 1056, 2);
  if (version <= 10021978) {
    const uint8_t changed[264] = {};
    put(changed, sizeof(changed), 2);
  }
  put(&f.team_instructions, 4, 4);
  if (version < 10021982) {
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) put(&f.player_instructions[slot][0], 4, 4);
  } else {
    put(f.player_instructions, 88, 8);
  }
  put(f.marking, 11, 1);
  uint32_t marker = swapped ? BYTE_ORDER_SWAPPED : BYTE_ORDER_NATIVE;
  put(&marker, 4, 1);
  return out;
}

BYTES bytes_of(const std::string& path) {
  std::string text = test::read_file(path);
  return BYTES(text.begin(), text.end());
}

class FormationFile : public ::testing::Test {
 protected:
  ~FormationFile() override { test::take_message_boxes(); }
  std::string path(const char* name) const { return folder_.file(name); }
  // Loads bytes written as a file; the formation's bytes before and after are compared by callers.
  bool load(const BYTES& bytes, FORMATION& into, bool preset = false, const char* name = "t.tct") {
    test::write_file(path(name), bytes);
    return into.load_from_disk(path(name).c_str(), true, preset);
  }
  test::TempFolder folder_;
};

TEST_F(FormationFile, SaveAndLoadKeepEveryFileField) {
  auto saved = edited_formation();
  ASSERT_TRUE(saved->save_to_disk(path("My Tactic.tct").c_str(), false, false));
  EXPECT_STREQ(saved->name, "My Tactic");
  EXPECT_EQ(saved->file_flag, 1);
  EXPECT_EQ(saved->saved_flag, 1);
  BYTES bytes = bytes_of(path("My Tactic.tct"));
  ASSERT_EQ(bytes.size(), FILE_LENGTH);
  int32_t identifier;
  std::memcpy(&identifier, bytes.data(), 4);
  EXPECT_EQ(identifier, 10021982);
  EXPECT_EQ(utils_byte_order_of(bytes.data(), bytes.size()), BYTE_ORDER_NATIVE);

  auto loaded = std::make_unique<FORMATION>();
  ASSERT_TRUE(loaded->load_from_disk(path("My Tactic.tct").c_str(), false, false));
  expect_same_file_fields(*saved, *loaded);
  EXPECT_STREQ(loaded->name, "My Tactic");
  EXPECT_EQ(loaded->get_position(3, true), M | C);
  EXPECT_EQ(loaded->file_flag, 1);
  EXPECT_EQ(loaded->password_flag, 0);
  EXPECT_TRUE(test::take_message_boxes().empty());

  // A preset carries the offset in its identifier.
  ASSERT_TRUE(saved->save_to_disk(path("p.pct").c_str(), true, true));
  std::memcpy(&identifier, bytes_of(path("p.pct")).data(), 4);
  EXPECT_EQ(identifier, 10021982 + 123456789);
}

// Files in the other byte order, without a marker, and of every accepted older version load to
// the same formation; the older versions gain what they lacked.
TEST_F(FormationFile, OlderVersionsAndTheOtherByteOrderLoad) {
  auto source = edited_formation();
  source->set_team_instruction(TEAM_MEN_BEHIND_BALL_YES);
  struct Case {
    int32_t version;
    bool swapped;
    bool marker;
  } cases[] = {
      {10021982, true, true},  {10021982, false, false}, {10021981, true, true},
      {10021980, false, true}, {10021979, false, true},  {10021978, true, true},
      {10021977, false, true}, {10021977, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + (c.swapped ? " swapped" : "") + (c.marker ? "" : " no marker"));
    BYTES bytes = file_of_version(*source, c.version, c.swapped);
    if (!c.marker) bytes.resize(bytes.size() - 4);
    auto loaded = std::make_unique<FORMATION>();
    ASSERT_TRUE(load(bytes, *loaded));
    auto expected = edited_formation();
    expected->set_team_instruction(TEAM_MEN_BEHIND_BALL_YES);
    if (c.version < 10021982) {
      for (int slot = 0; slot < FORMATION_SLOTS; ++slot) expected->player_instructions[slot][1] = 0xA;
    }
    if (c.version < 10021981) expected->set_team_instruction(TEAM_MENTALITY_NORMAL);
    if (c.version < 10021980) std::memset(expected->display_order, 0, sizeof(expected->display_order));
    std::memcpy(expected->password, loaded->password, sizeof(expected->password));
    expect_same_file_fields(*expected, *loaded);
  }
}

// The version 10021977 file has no shape: it is worked out from the positions.
TEST_F(FormationFile, AShapelessFileGetsItsShapeFromItsPositions) {
  auto source = std::make_unique<FORMATION>();
  source->team_instructions = 0x2A91;  // no mentality yet
  BYTES bytes = file_of_version(*source, 10021977, false);
  auto loaded = std::make_unique<FORMATION>();
  loaded->shape = 0;
  ASSERT_TRUE(load(bytes, *loaded));
  EXPECT_EQ(loaded->shape, FORMATION_DEFAULT_SHAPE);
  EXPECT_EQ(loaded->team_instructions, TEAM_INSTRUCTIONS_DEFAULT);
  EXPECT_EQ(loaded->player_instructions[0][1], 0xAu);
}

// The file's positions give way to the positions its spots select.
TEST_F(FormationFile, PositionsFollowTheSpots) {
  auto source = std::make_unique<FORMATION>();
  BYTES bytes = file_of_version(*source, 10021982, false);
  const uint16_t forward_right = F | R;
  std::memcpy(bytes.data() + AT_POSITIONS + 2 * 4, &forward_right, 2);  // slot 4 is a defender
  auto loaded = std::make_unique<FORMATION>();
  ASSERT_TRUE(load(bytes, *loaded));
  EXPECT_EQ(loaded->get_position(4, false), D | RC);
  EXPECT_EQ(loaded->shape, FORMATION_DEFAULT_SHAPE);
}

// A file that ends inside the last fields still loads, after a report; one that ends earlier is
// refused.
TEST_F(FormationFile, AShortFileLoadsOnlyWhenItEndsInTheLastFields) {
  auto source = edited_formation();
  BYTES bytes = file_of_version(*source, 10021982, false);
  BYTES ends_in_marking(bytes.begin(), bytes.begin() + AT_MARKING + 5);
  auto loaded = std::make_unique<FORMATION>();
  test::take_message_boxes();
  test::write_file(path("short.tct"), ends_in_marking);
  ASSERT_TRUE(loaded->load_from_disk(path("short.tct").c_str(), false, false));
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(loaded->team_instructions, source->team_instructions);
  EXPECT_EQ(loaded->get_marking(2), MARKING_DEFAULT);  // its default stays

  BYTES ends_in_spots(bytes.begin(), bytes.begin() + AT_SPOTS + 100);
  auto untouched = std::make_unique<FORMATION>();
  EXPECT_FALSE(load(ends_in_spots, *untouched));
  EXPECT_NE(std::string(formation_file_error()).find("actual positions"), std::string::npos);
}

// Files that are refused leave the formation exactly as it was and name what is wrong.
TEST_F(FormationFile, RefusedFilesChangeNothing) {
  auto source = edited_formation();
  const BYTES good = file_of_version(*source, 10021982, false);
  auto changed = [&](size_t at, std::vector<uint8_t> with) {
    BYTES bytes = good;
    std::memcpy(bytes.data() + at, with.data(), with.size());
    return bytes;
  };
  auto with_identifier = [&](int32_t identifier) {
    BYTES bytes = good;
    std::memcpy(bytes.data(), &identifier, 4);
    return bytes;
  };
  BYTES longer = good;
  longer.insert(longer.end() - 4, uint8_t{0});
  BYTES unterminated = good;
  std::memset(unterminated.data() + AT_CREATOR, 'x', 200);
  struct Case {
    const char* what;
    BYTES bytes;
    bool preset;
    const char* text;
  } cases[] = {
      {"a preset read as a tactic", with_identifier(10021982 + 123456789), false, "not a formation"},
      {"a tactic read as a preset", good, true, "not a formation"},
      {"a later version", with_identifier(10021983), false, "not a formation"},
      {"an early version", with_identifier(10021976), false, "early version"},
      {"no identifier", BYTES{0x5E, 0xEC}, false, "identifier"},
      {"a byte too many", longer, false, "wrong length"},
      {"a spot off the pitch", changed(AT_SPOTS + 4 * 5, {27, 0}), false, "off the pitch"},
      {"a spot behind the goal", changed(AT_SPOTS + 2, {36, 0}), false, "off the pitch"},
      {"a position of two lines", changed(AT_POSITIONS + 2, {0x14, 0x08}), false, "one line and one side"},
      {"a position without a side", changed(AT_POSITIONS + 2, {0x04, 0x00}), false, "one line and one side"},
      {"a display mark of 2", changed(AT_MARKS + 3, {2}), false, "display-order mark"},
      {"two passing values", changed(AT_TEAM, {0x03}), false, "team instructions"},
      {"no marking kind", changed(AT_MARKING + 1, {0x10}), false, "marking type"},
      {"an unterminated creator", unterminated, false, "creator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = std::make_unique<FORMATION>();
    target->set_position(7, F | C, false);
    auto before = std::make_unique<FORMATION>(*target);
    EXPECT_FALSE(load(c.bytes, *target, c.preset));
    EXPECT_EQ(std::memcmp(before.get(), target.get(), sizeof(FORMATION)), 0);
    EXPECT_NE(std::string(formation_file_error()).find(c.text), std::string::npos) << formation_file_error();
  }
  auto target = std::make_unique<FORMATION>();
  EXPECT_FALSE(target->load_from_disk(path("missing.tct").c_str(), true, false));
  EXPECT_NE(std::string(formation_file_error()).find("unable to open"), std::string::npos);
}

class FormationLock : public FormationFile {
 protected:
  FormationLock() {
    w_.table().set_password("Secret1", &w_.club_manager());
    w_.table().set_password("Other22", &w_.national_manager());
  }
  test::HumanManagerWorld w_;
};

TEST_F(FormationLock, ALockedFileStaysLockedToItsManager) {
  auto f = edited_formation();
  ASSERT_TRUE(formation_lock_set(f->password, &w_.club_manager()));
  ASSERT_TRUE(f->save_to_disk(path("locked.tct").c_str(), false, false));
  EXPECT_EQ(f->password_flag, 1);
  EXPECT_EQ(test::read_file(path("locked.tct")).find("Secret1"), std::string::npos);
  auto loaded = std::make_unique<FORMATION>();
  ASSERT_TRUE(loaded->load_from_disk(path("locked.tct").c_str(), false, false));
  EXPECT_EQ(loaded->password_flag, 1);
  EXPECT_TRUE(formation_lock_belongs_to(loaded->password, &w_.club_manager()));
  EXPECT_FALSE(formation_lock_belongs_to(loaded->password, &w_.national_manager()));

  ASSERT_TRUE(edited_formation()->save_to_disk(path("open.tct").c_str(), false, false));
  test::write_file(path("junk.tct"), std::string("junk"));
  struct Case {
    const char* file;
    int for_club_manager;
    int for_national_manager;
  } cases[] = {
      {"locked.tct", TACTIC_FILE_LOCKED_BY_CURRENT, TACTIC_FILE_LOCKED_BY_OTHER},
      {"open.tct", TACTIC_FILE_UNLOCKED, TACTIC_FILE_UNLOCKED},
      {"junk.tct", TACTIC_FILE_UNREADABLE, TACTIC_FILE_UNREADABLE},
      {"missing.tct", TACTIC_FILE_UNREADABLE, TACTIC_FILE_UNREADABLE},
  };
  for (const Case& c : cases) {
    screen_manager.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(&w_.club_manager());
    EXPECT_EQ(formation_tct_file_state(path(c.file).c_str()), c.for_club_manager) << c.file;
    screen_manager.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(&w_.national_manager());
    EXPECT_EQ(formation_tct_file_state(path(c.file).c_str()), c.for_national_manager) << c.file;
  }
  EXPECT_EQ(formation_pct_file_state(path("locked.tct").c_str()), TACTIC_FILE_UNREADABLE);
}

// A file of the earlier form holds the complemented password: it opens for the manager whose
// password it is, and is held as a lock from then on; a password nobody has seals it.
TEST_F(FormationLock, TheEarlierComplementedFormIsConverted) {
  struct Case {
    const char* password;
    bool club_managers;
  } cases[] = {{"Secret1", true}, {"Nobody's", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password);
    auto source = edited_formation();
    std::memset(source->password, 0, sizeof(source->password));
    for (size_t i = 0; c.password[i]; ++i) source->password[i] = static_cast<char>(~c.password[i]);
    auto loaded = std::make_unique<FORMATION>();
    ASSERT_TRUE(load(file_of_version(*source, 10021982, false), *loaded));
    EXPECT_EQ(formation_lock_form(loaded->password), c.club_managers ? LOCK_MANAGER : LOCK_SEALED);
    EXPECT_EQ(formation_lock_belongs_to(loaded->password, &w_.club_manager()), c.club_managers);
    EXPECT_FALSE(formation_lock_belongs_to(loaded->password, &w_.national_manager()));
    // Saved again, the file holds the lock and not the earlier form.
    ASSERT_TRUE(loaded->save_to_disk(path("again.tct").c_str(), true, false));
    BYTES again = bytes_of(path("again.tct"));
    EXPECT_EQ(std::memcmp(again.data() + 4, loaded->password, 50), 0);
    EXPECT_EQ(std::string(again.begin(), again.end()).find(c.password), std::string::npos);
  }
  // The header reader converts it the same way.
  auto source = edited_formation();
  std::memset(source->password, 0, sizeof(source->password));
  for (size_t i = 0; i < 7; ++i) source->password[i] = static_cast<char>(~"Secret1"[i]);
  test::write_file(path("old.tct"), file_of_version(*source, 10021982, false));
  EXPECT_EQ(formation_tct_file_state(path("old.tct").c_str()), TACTIC_FILE_LOCKED_BY_CURRENT);
}

}  // namespace
