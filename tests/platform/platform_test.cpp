// The platform layer: the lock file against another process, settings, Windows-1252 round trips,
// wildcards and case lookup, folder removal that never follows a link, reads and writes at offsets,
// a file opened for update and a file of zeros.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "platform/lock_file.h"
#include "platform/random_read_file.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "tests/support/test_env.h"

namespace {

TEST(LockFile, HeldAgainstAnotherProcessAndReleased) {
  test::TempFolder folder;
  std::string path = folder.file("x.lock");
  platform::LockFile lock;
  ASSERT_TRUE(lock.acquire(path));
  auto child_can_lock = [&] {
    pid_t child = fork();
    if (child == 0) {
      platform::LockFile other;
      _exit(other.acquire(path) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WEXITSTATUS(status) == 0;
  };
  EXPECT_FALSE(child_can_lock());
  lock.release();
  EXPECT_TRUE(child_can_lock());
}

TEST(Settings, ValuesSurviveAndKeysIgnoreCase) {
  test::TempFolder folder;
  test::ScopedEnv file("KZ_SETTINGS", folder.file("sub/settings.cfg").c_str());
  EXPECT_EQ(platform::settings_get("Location", "fallback"), "fallback");
  ASSERT_TRUE(platform::settings_set("Location", "/games/t"));
  ASSERT_TRUE(platform::settings_set("Port", "6667"));
  ASSERT_TRUE(platform::settings_set("location", "/games/u"));
  EXPECT_EQ(platform::settings_get("LOCATION", ""), "/games/u");
  EXPECT_EQ(platform::settings_get("Port", ""), "6667");
}

TEST(TextEncoding, Windows1252RoundTrip) {
  std::string all;
  for (int byte = 32; byte < 256; ++byte) {
    if (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D) {
      all += static_cast<char>(byte);
    }
  }
  EXPECT_EQ(platform::utf8_to_cp1252(platform::cp1252_to_utf8(all)), all);
  EXPECT_EQ(platform::cp1252_to_utf8("\x80"), "\xE2\x82\xAC");  // the euro sign
  // Characters the code page lacks are dropped; a cut sequence does not read past the end.
  EXPECT_EQ(platform::utf8_to_cp1252("a\xE4\xB8\xAD" "b"), "ab");
  EXPECT_EQ(platform::utf8_to_cp1252("z\xC3"), "z");
}

TEST(Files, WildcardsAndCaseLookup) {
  EXPECT_TRUE(platform::wildcard_match("*.TMP", "club_3.tmp"));
  EXPECT_TRUE(platform::wildcard_match("a?c*", "abcdef"));
  EXPECT_FALSE(platform::wildcard_match("*.tmp", "x.tmpl"));
  EXPECT_TRUE(platform::wildcard_match("*", ""));
  test::TempFolder folder;
  test::write_file(folder.file("Club.DAT"), "x");
  EXPECT_EQ(platform::resolve_case(folder.file("club.dat")), folder.file("Club.DAT"));
  EXPECT_EQ(platform::resolve_case(folder.file("none.dat")), folder.file("none.dat"));
  ASSERT_TRUE(platform::write_file_atomically(folder.file("a.cfg"), "new", 3));
  EXPECT_EQ(test::read_file(folder.file("a.cfg")), "new");
  EXPECT_FALSE(platform::write_file_atomically(folder.file("no/such/a.cfg"), "x", 1));
}

// Removing a folder removes the links inside it, never what they point at.
TEST(Files, RemovingAFolderNeverFollowsALink) {
  test::TempFolder outside;
  test::write_file(outside.file("kept.txt"), "kept");
  test::TempFolder holder;
  std::string doomed = holder.file("working");
  ASSERT_TRUE(platform::make_folders(doomed + "/inner"));
  ASSERT_EQ(symlink(outside.path().c_str(), (doomed + "/folder link").c_str()), 0);
  ASSERT_EQ(symlink(outside.file("kept.txt").c_str(), (doomed + "/inner/file link").c_str()), 0);
  EXPECT_TRUE(platform::remove_tree(doomed));
  EXPECT_FALSE(platform::path_exists(doomed));
  EXPECT_EQ(test::read_file(outside.file("kept.txt")), "kept");
  // A link given as the folder itself goes, and its target stays.
  std::string link = holder.file("link");
  ASSERT_EQ(symlink(outside.path().c_str(), link.c_str()), 0);
  EXPECT_TRUE(platform::remove_tree(link));
  EXPECT_EQ(test::read_file(outside.file("kept.txt")), "kept");
}

}  // namespace

namespace {

// The id of a process that has ended: a child that exits at once, waited for.
int ended_process() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return static_cast<int>(child);
}

// Folders of killed runs go; the folder of a running process (this one), names without a process
// id, other prefixes and a link named like a left folder stay, and so does what the link names.
TEST(Files, OrphanedTempFoldersAreRemovedAndNothingElse) {
  test::TempFolder temp;
  test::ScopedEnv tmpdir("TMPDIR", temp.path().c_str());
  const std::string ended = std::to_string(ended_process());
  const std::string left = temp.file(("kz-work-" + ended + "-a1b2c3").c_str());
  ASSERT_TRUE(platform::make_folders(left + "/inner"));
  test::write_file(left + "/inner/fixtures_2001.tmp", "x");
  const std::string mine = platform::make_owned_temp_folder("kz-work-");
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(mine.rfind(temp.path() + "/kz-work-" + std::to_string(getpid()) + "-", 0), 0u) << mine;
  const std::string kept[] = {mine, temp.file("kz-work-a1b2c3"), temp.file(("other-" + ended + "-a1b2c3").c_str()),
                              temp.file("kz-work-x-a1b2c3"), temp.file("target")};
  for (const std::string& folder : kept) ASSERT_TRUE(platform::make_folders(folder));
  const std::string link = temp.file(("kz-work-" + ended + "-link").c_str());
  ASSERT_EQ(symlink(temp.file("target").c_str(), link.c_str()), 0);
  EXPECT_EQ(platform::remove_orphaned_temp_folders("kz-work-"), 1);
  EXPECT_FALSE(platform::path_exists(left));
  for (const std::string& folder : kept) EXPECT_TRUE(platform::is_folder(folder)) << folder;
  EXPECT_TRUE(platform::is_folder(link));
}

// Reads in one order that jumps back and forth: inside the first block, across a block boundary,
// back to the start, inside the block read last, up to the end and past it; each gives the file's
// bytes or fails, whatever was read before.
TEST(Files, ReadsAtOffsetsGiveTheFilesBytes) {
  test::TempFolder folder;
  const std::string path = folder.file("chains.tmp");
  std::string bytes(10000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  test::write_file(path, bytes);
  platform::RandomReadFile file(path.c_str());
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(file.length(), 10000);
  const struct {
    int64_t offset;
    size_t size;
    bool whole;
  } reads[] = {{10, 6, true},      {4090, 12, true},    {0, 4, true},     {4095, 2, true},  {4200, 5000, true},
               {9990, 10, true},   {9995, 10, false},   {10000, 0, true}, {12288, 1, false}, {-1, 1, false},
               {8191, 1809, true}, {3, 9997, true}};
  for (const auto& r : reads) {
    std::string got(r.size, '?');
    EXPECT_EQ(file.read_at(r.offset, got.data(), r.size), r.whole) << r.offset << "+" << r.size;
    if (r.whole) {
      EXPECT_EQ(got, bytes.substr(static_cast<size_t>(r.offset), r.size)) << r.offset << "+" << r.size;
    }
  }
  platform::RandomReadFile missing(folder.file("none.tmp").c_str());
  char byte = 0;
  EXPECT_FALSE(missing.is_open());
  EXPECT_EQ(missing.length(), -1);
  EXPECT_FALSE(missing.read_at(0, &byte, 1));
}

// An open file's length counts what it has written but not yet flushed, in every mode, and leaves
// its position where it was.
TEST(Files, AnOpenFilesLengthCountsItsPendingWritesAndKeepsItsPosition) {
  test::TempFolder folder;
  const std::string path = folder.file("log.tmp");
  test::write_file(path, std::string(5000, 'x'));
  for (const char* mode : {"rb", "r+b", "ab", "a+b"}) {
    SCOPED_TRACE(mode);
    test::write_file(path, std::string(5000, 'x'));
    std::FILE* file = std::fopen(path.c_str(), mode);
    ASSERT_NE(file, nullptr);
    char bytes[100] = {};
    const bool reads = mode[0] == 'r' || mode[1] == '+';
    if (reads) {
      ASSERT_EQ(std::fseek(file, 4090, SEEK_SET), 0);
      ASSERT_EQ(std::fread(bytes, 1, 10, file), 10u);
    }
    EXPECT_EQ(platform::open_file_length(file), 5000);
    const long at = std::ftell(file);
    const bool writes = mode[0] != 'r' || mode[1] == '+';
    if (writes) {
      ASSERT_EQ(std::fseek(file, 0, SEEK_END), 0);
      ASSERT_EQ(std::fwrite(bytes, 1, 30, file), 30u);
    }
    const int64_t length = platform::open_file_length(file);
    EXPECT_EQ(length, writes ? 5030 : 5000);
    EXPECT_EQ(std::ftell(file), writes ? 5030 : at);
    std::fclose(file);
  }
  EXPECT_EQ(platform::open_file_length(nullptr), -1);
}

TEST(Files, PositionedWritesLandAtTheirOffsetsWhateverTheStreamHolds) {
  test::TempFolder folder;
  const std::string path = folder.file("records.tmp");
  struct WRITE {
    int64_t offset;
    size_t size;
  };
  // At the start, across the first block boundary, over the pending write at the end, and past the
  // end (the gap reads as zeros).
  const WRITE writes[] = {{0, 12}, {4090, 20}, {5010, 40}, {6000, 7}};
  for (const char* mode : {"r+b", "w+b"}) {
    for (const bool pending : {false, true}) {
      SCOPED_TRACE(testing::Message() << mode << (pending ? ", a write pending" : ""));
      test::write_file(path, std::string(5000, 'x'));
      std::string expected = mode[0] == 'w' ? std::string() : std::string(5000, 'x');
      std::FILE* file = std::fopen(path.c_str(), mode);
      ASSERT_NE(file, nullptr);
      char bytes[64] = {};
      if (mode[0] == 'r') {
        ASSERT_EQ(std::fseek(file, 4088, SEEK_SET), 0);
        ASSERT_EQ(std::fread(bytes, 1, 4, file), 4u);  // the stream now holds the block it read
      }
      if (pending) {
        ASSERT_EQ(std::fseek(file, 0, SEEK_END), 0);
        ASSERT_EQ(std::fwrite("pending-pending-pending", 1, 23, file), 23u);
        expected += "pending-pending-pending";
      }
      const long at = std::ftell(file);
      char fill = 'a';
      for (const WRITE& w : writes) {
        const std::string data(w.size, fill++);
        ASSERT_TRUE(platform::write_at(file, w.offset, data.data(), data.size())) << w.offset;
        const size_t end = static_cast<size_t>(w.offset) + w.size;
        if (expected.size() < end) expected.resize(end, '\0');
        expected.replace(static_cast<size_t>(w.offset), w.size, data);
      }
      EXPECT_EQ(std::ftell(file), at);
      ASSERT_EQ(std::fseek(file, 4088, SEEK_SET), 0);
      ASSERT_EQ(std::fread(bytes, 1, 10, file), 10u);
      EXPECT_EQ(std::string(bytes, 10), expected.substr(4088, 10)) << "the stream reads the new bytes";
      std::fclose(file);
      EXPECT_EQ(test::read_file(path), expected);
    }
  }
  std::FILE* reading = std::fopen(path.c_str(), "rb");
  ASSERT_NE(reading, nullptr);
  EXPECT_FALSE(platform::write_at(reading, 0, "z", 1)) << "a stream open for reading only";
  EXPECT_FALSE(platform::write_at(reading, -1, "z", 1));
  std::fclose(reading);
  EXPECT_FALSE(platform::write_at(nullptr, 0, "z", 1));
}

// Positioned reads give the file's bytes with its pending writes, fewer at its end and none past it,
// and leave the stream's position; a file opened for update is made when missing, kept whole when
// it exists, and takes each write at its offset, not at its end.
TEST(Files, PositionedReadsSeePendingWritesAndAnUpdateFileWritesWhereItSays) {
  test::TempFolder folder;
  const std::string path = folder.file("chains.tmp");
  EXPECT_EQ(platform::open_for_update(folder.file("missing/x.tmp").c_str()), nullptr);
  std::FILE* made = platform::open_for_update(path.c_str());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(platform::open_file_length(made), 0) << "made empty";
  std::fclose(made);
  std::string expected(5000, 'x');
  test::write_file(path, expected);
  std::FILE* file = platform::open_for_update(path.c_str());
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(platform::write_at(file, 10, "written", 7));
  expected.replace(10, 7, "written");
  ASSERT_EQ(std::fseek(file, 4090, SEEK_SET), 0);
  ASSERT_EQ(std::fwrite("pending", 1, 7, file), 7u);  // still in the stream's buffer
  expected.replace(4090, 7, "pending");
  const long at = std::ftell(file);
  struct READ {
    int64_t offset;
    size_t size;
    int64_t got;
  };
  // Inside the first block, over the pending bytes, across the end, at the end, past it.
  const READ reads[] = {{8, 12, 12}, {4088, 12, 12}, {4990, 20, 10}, {5000, 4, 0}, {6000, 4, 0}};
  for (const READ& r : reads) {
    std::string got(r.size, '?');
    EXPECT_EQ(platform::read_at(file, r.offset, got.data(), r.size), r.got) << r.offset;
    EXPECT_EQ(got.substr(0, static_cast<size_t>(r.got)),
              expected.substr(std::min(static_cast<size_t>(r.offset), expected.size()), static_cast<size_t>(r.got)))
        << r.offset;
  }
  EXPECT_EQ(std::ftell(file), at);
  char byte = 0;
  EXPECT_EQ(platform::read_at(file, -1, &byte, 1), -1);
  std::fclose(file);
  EXPECT_EQ(test::read_file(path), expected);
  std::FILE* writing = std::fopen(path.c_str(), "ab");
  ASSERT_NE(writing, nullptr);
  EXPECT_EQ(platform::read_at(writing, 0, &byte, 1), -1) << "a stream open for writing only";
  std::fclose(writing);
  EXPECT_EQ(platform::read_at(nullptr, 0, &byte, 1), -1);
}

// A file of zeros is as long as asked and reads as zeros, an existing file's bytes gone; a later
// write into it lands where it says.
TEST(Files, AZeroFileIsAsLongAsAskedAndReadsAsZeros) {
  test::TempFolder folder;
  const std::string path = folder.file("records.tmp");
  test::write_file(path, std::string(9000, 'x'));
  for (const int64_t size : {int64_t{3450} * 7, int64_t{0}, int64_t{1}, int64_t{4097}}) {
    ASSERT_TRUE(platform::make_zero_file(path.c_str(), size)) << size;
    EXPECT_EQ(test::read_file(path), std::string(static_cast<size_t>(size), '\0')) << size;
  }
  std::FILE* file = platform::open_for_update(path.c_str());
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(platform::write_at(file, 4000, "record", 6));
  std::fclose(file);
  std::string expected(4097, '\0');
  expected.replace(4000, 6, "record");
  EXPECT_EQ(test::read_file(path), expected);
  EXPECT_FALSE(platform::make_zero_file(folder.file("missing/x.tmp").c_str(), 10));
  EXPECT_FALSE(platform::make_zero_file(path.c_str(), -1));
  EXPECT_FALSE(platform::make_zero_file(nullptr, 10));
}

}  // namespace
