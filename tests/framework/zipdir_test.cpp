// The archive container: run-length vectors, reads and seeks in both versions, appending, older
// forms, name matches, packing and extracting, damaged archives, links and failed writes.
#include "framework/zipdir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/test_env.h"

namespace {

constexpr size_t directory_end = 268012;

std::string le32(int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  return bytes;
}

// An archive made byte by byte, independent of the writer: entries are given in stored form.
struct RawEntry {
  std::string name;
  std::string stored;
  int32_t size;
};

std::string raw_archive(int32_t version, const std::vector<RawEntry>& entries,
                        int32_t count_override = -1) {
  int32_t slots = version <= 2 ? 250 : 1000;
  std::string directory;
  std::string data;
  int64_t data_start = 12 + 268LL * slots;
  for (const RawEntry& entry : entries) {
    std::string slot = le32(static_cast<int32_t>(data_start + data.size())) + le32(entry.size);
    std::string name = entry.name.substr(0, 260);
    name.resize(260, '\0');
    directory += slot + name;
    data += entry.stored;
  }
  directory.resize(268 * static_cast<size_t>(slots), '\0');
  int32_t count = count_override >= 0 ? count_override : static_cast<int32_t>(entries.size());
  return le32(version) + le32(ZIP_TYPE_SAVED_GAME) + le32(count) + directory + data;
}

// Writes one entry through the API, cut into the given pieces.
void write_entry(const std::string& archive, const char* name, const std::string& bytes,
                 int version, const std::vector<size_t>& pieces = {}) {
  ZIP_HANDLE* handle = zopen(archive.c_str(), name, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, version);
  ASSERT_NE(handle, nullptr);
  size_t done = 0;
  for (size_t piece : pieces) {
    ASSERT_EQ(zwrite(bytes.data() + done, 1, static_cast<int32_t>(piece), handle),
              static_cast<int32_t>(piece));
    done += piece;
  }
  if (done < bytes.size()) {
    int32_t rest = static_cast<int32_t>(bytes.size() - done);
    ASSERT_EQ(zwrite(bytes.data() + done, 1, rest, handle), rest);
  }
  ASSERT_EQ(zclose(&handle), 0);
  EXPECT_EQ(handle, nullptr);
}

// Reads a whole entry in reads of `step` bytes, so that runs straddle the calls.
std::string read_entry(const std::string& archive, const char* name, int32_t step = 7) {
  ZIP_HANDLE* handle = zopen(archive.c_str(), name, ZIP_MODE_READ, ZIP_TYPE_DATABASE, 4);
  if (!handle) return "<missing>";
  std::string bytes;
  std::vector<char> block(static_cast<size_t>(step));
  while (int32_t got = zread(block.data(), 1, step, handle)) bytes.append(block.data(), got);
  if (zerror(handle)) bytes += "<damaged>";
  zclose(&handle);
  return bytes;
}

std::string pattern_bytes(size_t length, uint32_t seed) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Stretches of repeats among varied bytes, so both codings are exercised.
    bytes[i] = (i / 300) % 2 ? static_cast<char>(0x90) : static_cast<char>(seed >> 16);
  }
  return bytes;
}

TEST(Zipdir, RunLengthVectors) {
  struct Case {
    const char* what;
    std::string input;
    std::vector<size_t> pieces;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"300 copies", std::string(300, 'A'), {}, "\xFF" "A" "\xFF" "A" "\xAE" "A"},
      {"single bytes", "\x10\x80\x81", {}, "\x10\x80\x81\x81"},
      {"pair below 129", "\x7F\x7F", {}, "\x82\x7F"},
      {"run across two writes", "abbbbc", {3}, "a\x84" "bc"},
      {"run of 127 then one", std::string(128, '\xC0'), {100}, "\xFF\xC0\x81\xC0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    std::string archive = folder.file("packed.sav");
    write_entry(archive, "entry", c.input, ZIP_VERSION_PACKED, c.pieces);
    std::string file = test::read_file(archive);
    ASSERT_GE(file.size(), directory_end);
    EXPECT_EQ(file.substr(directory_end), c.stored);
    EXPECT_EQ(file.substr(12, 8), le32(static_cast<int32_t>(directory_end)) +
                                      le32(static_cast<int32_t>(c.input.size())));
    for (int32_t step : {1, 7, 1000}) EXPECT_EQ(read_entry(archive, "entry", step), c.input);
  }
}

TEST(Zipdir, ReadsSeeksAndTellsInBothVersions) {
  for (int version : {ZIP_VERSION_PLAIN, ZIP_VERSION_PACKED}) {
    SCOPED_TRACE(version);
    test::TempFolder folder;
    std::string archive = folder.file("a.sav");
    std::string data = "0123456789" + std::string(20, 'z');  // 30 bytes
    write_entry(archive, "first", data, version);
    write_entry(archive, "second", "tail", version);
    ZIP_HANDLE* handle = zopen(archive.c_str(), "first", ZIP_MODE_READ, ZIP_TYPE_DATABASE, 4);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(ztell(handle), 0);
    char buffer[64] = {};
    EXPECT_EQ(zread(buffer, 4, 6, handle), 6);
    EXPECT_EQ(ztell(handle), 24);
    EXPECT_EQ(zread(buffer, 4, 10, handle), 1);  // 6 bytes left: one whole item
    // The entry's end and beyond are refused and change nothing.
    int32_t at = ztell(handle);
    EXPECT_EQ(zseek(handle, 30, 0), -1);
    EXPECT_EQ(zseek(handle, 0, 2), -1);
    EXPECT_EQ(zseek(handle, -1, 0), -1);
    EXPECT_EQ(zseek(handle, 0, 3), -1);
    EXPECT_EQ(ztell(handle), at);
    EXPECT_EQ(zseek(handle, 0, 0), 0);
    EXPECT_EQ(zread(buffer, 1, 3, handle), 3);
    EXPECT_EQ(std::string(buffer, 3), "012");
    EXPECT_EQ(zseek(handle, 5, 1), 0);
    EXPECT_EQ(zread(buffer, 1, 2, handle), 2);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(zseek(handle, -1, 2), 0);
    EXPECT_EQ(zread(buffer, 1, 5, handle), 1);
    EXPECT_EQ(zread(buffer, 1, 5, handle), 0);
    EXPECT_EQ(zwrite("x", 1, 1, handle), 0);  // a reading handle does not write
    EXPECT_EQ(zerror(handle), 0);
    zclose(&handle);
    EXPECT_EQ(read_entry(archive, "second"), "tail");
  }
}

// A seek into the part of a packed entry that its stored data never reaches is refused and leaves
// the handle where it was: the next read goes on from there.
TEST(Zipdir, ARefusedSeekInACutPackedEntryKeepsThePosition) {
  test::TempFolder folder;
  const std::string archive = folder.file("cut.sav");
  // Ten bytes as themselves and a run of 127: 137 bytes of the 200 the directory claims.
  test::write_file(archive, raw_archive(4, {{"a.tmp", "0123456789\xFF" "z", 200}}));
  ZIP_HANDLE* handle = zopen(archive.c_str(), "a.tmp", ZIP_MODE_READ, ZIP_TYPE_DATABASE, 4);
  ASSERT_NE(handle, nullptr);
  char buffer[8] = {};
  ASSERT_EQ(zread(buffer, 1, 3, handle), 3);
  for (int32_t target : {150, 138, 199}) {
    EXPECT_EQ(zseek(handle, target, 0), -1) << target;
    EXPECT_EQ(ztell(handle), 3) << target;
  }
  EXPECT_EQ(zerror(handle), 0);
  ASSERT_EQ(zread(buffer, 1, 3, handle), 3);
  EXPECT_EQ(std::string(buffer, 3), "345");
  EXPECT_EQ(zseek(handle, 130, 0), 0);
  EXPECT_EQ(zread(buffer, 1, 8, handle), 7);
  EXPECT_EQ(zerror(handle), 1);
  zclose(&handle);
}

TEST(Zipdir, AppendingRules) {
  test::TempFolder folder;
  std::string archive = folder.file("game.sav");
  write_entry(archive, "general.dat", "abc", ZIP_VERSION_PACKED);
  // A duplicate name is refused with its text; the type given later does not change the header.
  EXPECT_EQ(zopen(archive.c_str(), "general.dat", ZIP_MODE_APPEND, ZIP_TYPE_DATABASE, 3), nullptr);
  EXPECT_STREQ(zipdir_last_refusal(), "zopen(): File general.dat already in zip");
  EXPECT_EQ(zopen(archive.c_str(), "nothing.dat", ZIP_MODE_READ, 21, 4), nullptr);
  EXPECT_STREQ(zipdir_last_refusal(), "zopen(): File nothing.dat not found");
  EXPECT_EQ(zopen(archive.c_str(), "x", ZIP_MODE_APPEND, ZIP_TYPE_NONE, 4), nullptr);
  EXPECT_EQ(zopen(archive.c_str(), std::string(260, 'n').c_str(), ZIP_MODE_APPEND, 22, 4), nullptr);
  // An entry closed without any write is not recorded.
  ZIP_HANDLE* empty = zopen(archive.c_str(), "empty.dat", ZIP_MODE_APPEND, 22, 4);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(zread(nullptr, 1, 1, empty), 0);
  EXPECT_EQ(zclose(&empty), 0);
  EXPECT_EQ(read_entry(archive, "empty.dat"), "<missing>");
  EXPECT_EQ(zipdir_archive_type(archive.c_str()), ZIP_TYPE_SAVED_GAME);
  EXPECT_EQ(zclose(nullptr), 0);

  // An archive holding 999 entries takes no more.
  std::vector<RawEntry> entries;
  for (int i = 0; i < 999; ++i) entries.push_back({"e" + std::to_string(i), "", 0});
  std::string full = folder.file("full.sav");
  test::write_file(full, raw_archive(3, entries));
  EXPECT_EQ(zopen(full.c_str(), "more", ZIP_MODE_APPEND, 22, 3), nullptr);
  EXPECT_EQ(test::read_file(full), raw_archive(3, entries));
}

TEST(Zipdir, OlderFormsAreReadButNeverAppendedTo) {
  for (int32_t version : {1, 2}) {
    SCOPED_TRACE(version);
    test::TempFolder folder;
    std::string archive = folder.file("old.sav");
    std::string stored = version == 1 ? "hello" : "\x85h" "ello";
    std::string size_five = version == 1 ? "hello" : "hhhhhello";
    std::string image = raw_archive(version, {{"a", stored, static_cast<int32_t>(size_five.size())}});
    test::write_file(archive, image);
    EXPECT_EQ(read_entry(archive, "a"), size_five);
    EXPECT_EQ(zipdir_archive_type(archive.c_str()), ZIP_TYPE_SAVED_GAME);
    EXPECT_EQ(zopen(archive.c_str(), "b", ZIP_MODE_APPEND, 22, 4), nullptr);
    EXPECT_EQ(test::read_file(archive), image);
  }
}

TEST(Zipdir, NameMatches) {
  struct Case {
    const char* pattern;
    const char* name;
    int expected;
  };
  const Case cases[] = {
      {"*.tmp", "cup_1.tmp", 1}, {"*.tmp", "a.b.tmp", 1}, {"*.tmp", "readme", 0},
      {"*", "anything", 1},      {"*x", "ax", 0},         {"ABC", "abc", 1},
      {"abc", "abcdef", 1},      {"abcdef", "abc", 0},    {"*", "{ Empty }", 0},
      {"", "{ Empty }", 0},      {"", "x", 1},            {"*.*", "noext", 0},
      {"\xC9t\xC9.lng", "\xE9t\xE9.LNG", 1},  // Été.lng
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zipdir_name_matches(c.pattern, c.name), c.expected) << c.pattern << " " << c.name;
  }
}

TEST(Zipdir, PackAndExtractAFolderByteForByte) {
  for (int version : {ZIP_VERSION_PLAIN, ZIP_VERSION_PACKED}) {
    SCOPED_TRACE(version);
    test::TempFolder source, target;
    const std::vector<std::pair<std::string, std::string>> files = {
        {"club history.tmp", pattern_bytes(450000, 1)},  // crosses the 200,000-byte blocks
        {"cup_1.tmp", pattern_bytes(1000, 2)},
        {"tiny.tmp", "x"},
        {"readme.txt", "not packed"},
    };
    for (const auto& [name, bytes] : files) test::write_file(source.file(name), bytes);
    std::string archive = source.file("game.sav");
    ASSERT_EQ(zipdir_pack_matching(archive.c_str(), source.path().c_str(), "*.tmp", 22, version), 1);
    EXPECT_EQ(zipdir_size_matching(archive.c_str(), "*.tmp"), 451001);
    EXPECT_EQ(zipdir_size_matching(archive.c_str(), "*.txt"), 0);
    EXPECT_EQ(zipdir_pack_matching(archive.c_str(), source.path().c_str(), "*.none", 22, version),
              0);
    ASSERT_EQ(zipdir_extract_matching(archive.c_str(), target.path().c_str(), "*"), 1);
    std::vector<platform::DirectoryEntry> listing;
    platform::list_folder(target.path(), listing);
    EXPECT_EQ(listing.size(), 5u);  // three files, "." and ".."
    for (const auto& [name, bytes] : files) {
      if (name == "readme.txt") continue;
      EXPECT_EQ(test::read_file(target.file(name)), bytes) << name;
    }
    EXPECT_EQ(zipdir_extract_matching(archive.c_str(), target.path().c_str(), "*.dat"), 0);
  }
}

// Damaged archives: each gives a failure, leaves no partial file and writes nothing outside the
// target folder.
TEST(Zipdir, DamagedArchivesAreRefused) {
  std::string good = raw_archive(3, {{"a.tmp", "aaaa", 4}, {"b.tmp", "bbbb", 4}});
  std::string cut_packed = raw_archive(4, {{"a.tmp", "\xFF" "a" "\xFF" "a" "\x82" "b", 256}});
  cut_packed.pop_back();
  std::string long_name = raw_archive(3, {{"n.tmp", "nnnn", 4}});
  std::memset(&long_name[20], 'n', 260);  // the slot's name has no terminator
  std::string bad_offset = raw_archive(3, {{"o.tmp", "oooo", 4}});
  bad_offset.replace(12, 4, le32(100));  // inside the directory
  struct Case {
    const char* what;
    std::string image;
  };
  const Case cases[] = {
      {"cut inside plain data", good.substr(0, good.size() - 2)},
      {"cut inside packed data", cut_packed},
      // 2 stored bytes unpack to at most 127.
      {"packed entry larger than its bytes", raw_archive(4, {{"a.tmp", "\xFF" "a", 129}})},
      {"cut inside the directory", good.substr(0, 5000)},
      {"count above the slots", raw_archive(3, {{"a.tmp", "aaaa", 4}}, 1001)},
      {"negative count", raw_archive(3, {}, -1) .replace(8, 4, le32(-5))},
      {"name without terminator", long_name},
      {"offset inside the directory", bad_offset},
      {"unknown version", raw_archive(3, {{"a.tmp", "aaaa", 4}}).replace(0, 4, le32(7))},
      {"parent folder", raw_archive(3, {{"ok.tmp", "ok", 2}, {"../evil.tmp", "evil", 4}})},
      {"absolute path", raw_archive(3, {{"/tmp/evil.tmp", "evil", 4}})},
      {"sub folder", raw_archive(3, {{"sub/evil.tmp", "evil", 4}})},
      {"back slash", raw_archive(3, {{"..\\evil.tmp", "evil", 4}})},
      {"drive", raw_archive(3, {{"C:evil.tmp", "evil", 4}})},
      {"dot dot", raw_archive(3, {{"..", "evil", 4}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder outer;
    std::string target = outer.file("target");
    ASSERT_TRUE(platform::make_folders(target + "/sub"));
    std::string archive = outer.file("bad.sav");
    test::write_file(archive, c.image);
    EXPECT_EQ(zipdir_extract_matching(archive.c_str(), target.c_str(), "*"), 0);
    std::vector<platform::DirectoryEntry> listing;
    platform::list_folder(target, listing);
    for (const auto& entry : listing) {
      EXPECT_TRUE(entry.name == "." || entry.name == ".." || entry.name == "sub") << entry.name;
    }
    EXPECT_FALSE(platform::path_exists(outer.file("evil.tmp")));
    EXPECT_FALSE(platform::path_exists(target + "/sub/evil.tmp"));
  }
  // A damaged directory is no archive at all; a cut entry reads short and says so.
  test::TempFolder folder;
  test::write_file(folder.file("bad.sav"), cases[4].image);
  EXPECT_EQ(zipdir_archive_type(folder.file("bad.sav").c_str()), ZIP_TYPE_NONE);
  EXPECT_EQ(zopen(folder.file("bad.sav").c_str(), "a.tmp", ZIP_MODE_READ, 21, 4), nullptr);
  EXPECT_EQ(zopen(folder.file("bad.sav").c_str(), "c", ZIP_MODE_APPEND, 22, 4), nullptr);
  EXPECT_EQ(test::read_file(folder.file("bad.sav")), cases[4].image);
  test::write_file(folder.file("cut.sav"), cut_packed);
  EXPECT_EQ(read_entry(folder.file("cut.sav"), "a.tmp"), std::string(254, 'a') + "<damaged>");
  test::write_file(folder.file("large.sav"), cases[2].image);
  EXPECT_EQ(zipdir_archive_type(folder.file("large.sav").c_str()), ZIP_TYPE_NONE);
  test::write_file(folder.file("text.txt"), "just some text\n");
  EXPECT_EQ(zipdir_archive_type(folder.file("text.txt").c_str()), ZIP_TYPE_NONE);
  EXPECT_EQ(zipdir_archive_type(folder.file("missing.sav").c_str()), ZIP_TYPE_NONE);
  EXPECT_EQ(zipdir_size_matching(folder.file("bad.sav").c_str(), "*"), 0);
}

TEST(Zipdir, ExtractReplacesALinkInsteadOfWritingThroughIt) {
  test::TempFolder outer;
  std::string target = outer.file("target");
  ASSERT_TRUE(platform::make_folder(target));
  test::write_file(outer.file("outside.txt"), "keep");
  ASSERT_EQ(symlink(outer.file("outside.txt").c_str(), (target + "/a.tmp").c_str()), 0);
  std::string archive = outer.file("game.sav");
  test::write_file(archive, raw_archive(3, {{"a.tmp", "new", 3}}));
  EXPECT_EQ(zipdir_extract_matching(archive.c_str(), target.c_str(), "*.tmp"), 1);
  EXPECT_EQ(test::read_file(outer.file("outside.txt")), "keep");
  EXPECT_EQ(test::read_file(target + "/a.tmp"), "new");
  // Nor through a link planted under the name the entry is first written to.
  ASSERT_EQ(symlink(outer.file("outside.txt").c_str(), (target + "/a.tmp.zpart").c_str()), 0);
  EXPECT_EQ(zipdir_extract_matching(archive.c_str(), target.c_str(), "*.tmp"), 1);
  EXPECT_EQ(test::read_file(outer.file("outside.txt")), "keep");
  EXPECT_EQ(test::read_file(target + "/a.tmp"), "new");
  EXPECT_FALSE(platform::path_exists(target + "/a.tmp.zpart"));
}

// A write that fails (here: the file size limit) fails the entry; the archive keeps what it held.
TEST(Zipdir, FailedWriteIsReportedAndTheArchiveKeepsItsEntries) {
  for (int version : {ZIP_VERSION_PLAIN, ZIP_VERSION_PACKED}) {
    SCOPED_TRACE(version);
    test::TempFolder folder;
    std::string archive = folder.file("game.sav");
    write_entry(archive, "first", "kept", version);
    std::string before = test::read_file(archive);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    limit.rlim_cur = 400000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    ZIP_HANDLE* handle = zopen(archive.c_str(), "second", ZIP_MODE_APPEND, 22, version);
    ASSERT_NE(handle, nullptr);
    std::string big = pattern_bytes(300000, 3);
    int32_t written = 0;
    for (int i = 0; i < 4; ++i) written += zwrite(big.data(), 1, 300000, handle);
    int closed = zclose(&handle);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_LT(written, 1200000);
    EXPECT_EQ(closed, -1);
    EXPECT_EQ(test::read_file(archive).substr(0, before.size()), before);
    EXPECT_EQ(read_entry(archive, "first"), "kept");
    EXPECT_EQ(read_entry(archive, "second"), "<missing>");
    write_entry(archive, "third", "after", version);
    EXPECT_EQ(read_entry(archive, "third"), "after");
  }
}

}  // namespace
