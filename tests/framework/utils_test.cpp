// Folder keys and paths, configuration lines, file helpers and the working folder, directory
// searches, system queries, the error report text, and case-blind text tests.
#include "framework/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/directory_search.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/os.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/test_env.h"

namespace {

struct CommandLine {
  explicit CommandLine(const char* text) : old(command_line) { command_line = text; }
  ~CommandLine() { command_line = old; }
  std::string old;
};

TEST(FolderKeys, DefaultsEnvironmentAndIgnoreEnv) {
  CommandLine plain("");
  test::ScopedEnv no_sounds("KZ3_SOUNDS", nullptr);
  test::ScopedEnv no_prefs("KZ3_PREFS", nullptr);
  EXPECT_STREQ(utils_make_path("KZ3_SOUNDS", "intro2.wav"), "sounds/intro2.wav");
  EXPECT_STREQ(utils_make_path("KZ3_PREFS", "game.cfg"), "game.cfg");
  EXPECT_STREQ(utils_make_path("kz3_qstart", "a.qst"), "qstart/a.qst");
  EXPECT_STREQ(utils_make_path("NO_SUCH_KEY", "x"), "x");
  EXPECT_EQ(utils_folder_for_key("NO_SUCH_KEY"), nullptr);
  {
    test::ScopedEnv data("KZ3_DATA", "/srv/x");
    EXPECT_STREQ(utils_make_path("KZ3_DATA", "language.ldb"), "/srv/x/language.ldb");
    test::ScopedEnv empty("KZ3_HELP", "");
    EXPECT_STREQ(utils_folder_for_key("KZ3_HELP"), "");
    CommandLine ignore("-windowed -ignoreenv");
    EXPECT_STREQ(utils_make_path("KZ3_DATA", "language.ldb"), "data/language.ldb");
  }
}

TEST(FolderKeys, TempKeyIsThePrivateWorkingFolder) {
  CommandLine plain("-ignoreenv");
  std::string folder = utils_folder_for_key("KZ3_TEMP");
  EXPECT_EQ(folder, utils_working_folder());
  EXPECT_TRUE(platform::is_folder(folder));
  EXPECT_NE(folder.find("tarvello-work-"), std::string::npos);
}

TEST(Paths, SharedBufferAndCaseInsensitiveLookup) {
  CommandLine plain("-ignoreenv");
  test::TempFolder folder;
  test::ScopedFolder inside(folder.path());
  platform::make_folder("data");
  test::write_file("data/Index.DAT", "x");
  EXPECT_STREQ(utils_make_path("KZ3_DATA", "index.dat"), "data/Index.DAT");
  const char* first = utils_make_path("KZ3_DATA", "a");
  const char* second = utils_make_path("KZ3_DATA", "b");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "data/b");
}

TEST(Paths, SqueezeLongNames) {
  char out[256];
  utils_squeeze_file_name("short name.txt", out);
  EXPECT_STREQ(out, "short name.txt");
  std::string with_blanks;
  std::string without_blanks;
  for (int i = 0; i < 60; ++i) {  // 300 characters, 180 of them not blank
    with_blanks += "ab d ";
    without_blanks += "abd";
  }
  utils_squeeze_file_name(with_blanks.c_str(), out);
  EXPECT_EQ(std::string(out), without_blanks);
  std::string long_name(290, 'n');
  long_name += "tail.end";
  utils_squeeze_file_name(long_name.c_str(), out);
  EXPECT_EQ(std::string(out).size(), 255u);
  EXPECT_EQ(std::string(out).substr(247), "tail.end");
}

std::vector<std::string> config_lines(const std::string& text, size_t buffer_size = 256) {
  test::TempFolder folder;
  test::write_file(folder.file("c.cfg"), text);
  FILE* file = std::fopen(folder.file("c.cfg").c_str(), "rb");
  std::vector<std::string> lines;
  std::vector<char> buffer(buffer_size);
  while (utils_read_config_line(file, buffer.data(), buffer.size())) lines.emplace_back(buffer.data());
  std::fclose(file);
  return lines;
}

TEST(ConfigLines, Cases) {
  struct Case { std::string text; std::vector<std::string> want; };
  const Case cases[] = {
      {"  key value   # note\nnext\n", {"key value   next"}},
      {"\n\n\t one\r\n\ntwo", {"one\r", "two"}},
      {"# only a comment\nreal\n", {"real"}},
      {"", {}},
      {"a\xFF" "b\n", {"a\xFF" "b"}},  // byte 255 is a character, not the end
  };
  for (const Case& c : cases) EXPECT_EQ(config_lines(c.text), c.want) << c.text;
  // A line longer than the buffer is cut to fit; the next line reads normally.
  EXPECT_EQ(config_lines("abcdefghij\nxy\n", 5), (std::vector<std::string>{"abcd", "xy"}));
}

TEST(Files, TrimCopyAndFolderTests) {
  char text[] = "\x01\t kept \xE9\r\n";
  utils_trim_control_chars(text);
  EXPECT_STREQ(text, " kept \xE9");
  test::TempFolder folder;
  std::string big(200000, 'z');
  test::write_file(folder.file("src"), big);
  EXPECT_EQ(utils_copy_file(folder.file("src").c_str(), folder.file("dst").c_str()), 1);
  EXPECT_EQ(test::read_file(folder.file("dst")), big);
  EXPECT_EQ(utils_copy_file(folder.file("missing").c_str(), folder.file("d2").c_str()), 0);
  EXPECT_EQ(utils_copy_file(folder.file("src").c_str(), "/nonexistent-dir/x"), 0);
  // A copy onto the file itself, by its name or another spelling of it, is refused and keeps it.
  for (std::string same : {folder.file("src"), folder.path() + "/./src"}) {
    EXPECT_EQ(utils_copy_file(folder.file("src").c_str(), same.c_str()), 0);
    EXPECT_EQ(test::read_file(folder.file("src")), big);
  }
  EXPECT_EQ(utils_folder_exists((folder.path() + "/").c_str()), 1);
  EXPECT_EQ(utils_folder_exists(folder.file("src").c_str()), 0);
  EXPECT_EQ(utils_file_exists(folder.file("src").c_str()), 1);
  test::take_message_boxes();
  EXPECT_EQ(utils_folder_exists(""), 0);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{"Error: v3.9.65 utils.cpp 676"});
}

TEST(Files, UserFolderIsMadeBelowTheCurrentFolder) {
  test::TempFolder folder;
  test::ScopedFolder inside(folder.path());
  char out[260];
  EXPECT_EQ(get_user_folder("saves", out), 1);
  EXPECT_EQ(std::string(out), platform::current_folder() + "/saves");
  EXPECT_TRUE(platform::is_folder(out));
  char small[8];
  test::take_message_boxes();
  EXPECT_EQ(get_user_folder("saves", small, sizeof(small)), 0);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{"Error: v3.9.65 utils.cpp 652"});
}

TEST(Files, DeleteTempFilesOnlyInTheWorkingFolder) {
  test::TempFolder work;
  test::TempFolder elsewhere;
  test::ScopedEnv temp("KZ3_TEMP", work.path().c_str());
  CommandLine plain("");
  for (int i = 0; i < 250; ++i) test::write_file(work.file("f" + std::to_string(i) + ".tmp"), "x");
  test::write_file(work.file("keep.dat"), "x");
  test::write_file(elsewhere.file("other.tmp"), "x");
  {
    test::ScopedFolder inside(elsewhere.path());
    utils_delete_temp_files("*.tmp");
  }
  std::vector<platform::DirectoryEntry> entries;
  platform::list_folder(work.path(), entries);
  EXPECT_EQ(entries.size(), 3u);  // ".", ".." and keep.dat
  EXPECT_TRUE(platform::path_exists(elsewhere.file("other.tmp")));
}

TEST(DirectorySearch, FilesFoldersAndClose) {
  test::TempFolder folder;
  test::write_file(folder.file("a.sav"), "12345");
  test::write_file(folder.file("b.SAV"), "1");
  test::write_file(folder.file("c.txt"), "1");
  platform::make_folder(folder.file("sub.sav"));
  FILE_SEARCH search;
  std::vector<std::string> names;
  for (int r = find_file_first((folder.path() + "/*.sav").c_str(), search, 0); r == 0;
       r = find_file_next(search)) {
    names.emplace_back(search.name);
    EXPECT_EQ(search.attributes, 0u);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.sav", "b.SAV"}));
  EXPECT_EQ(find_file_next(search), -1);
  EXPECT_EQ(find_file_close(search), 0);
  EXPECT_EQ(find_file_close(search), -1);
  // A pattern that matches only a folder: no file found, but the search is open.
  EXPECT_EQ(find_file_first((folder.path() + "/sub*").c_str(), search, 0), -1);
  EXPECT_EQ(find_file_close(search), 0);
  EXPECT_EQ(find_file_first((folder.path() + "/sub*").c_str(), search, 16), 0);
  EXPECT_STREQ(search.name, "sub.sav");
  EXPECT_EQ(search.attributes, FILE_ATTRIBUTE_FOLDER);
  find_file_close(search);
  EXPECT_EQ(find_file_first("/no/such/folder/*", search, 0), -1);
  EXPECT_EQ(find_file_close(search), -1);
}

TEST(SystemQueries, ClassesAndSizes) {
  EXPECT_EQ(os_cpu_class_of(301), 0);
  EXPECT_EQ(os_cpu_class_of(300), 1);
  EXPECT_EQ(os_cpu_class_of(201), 1);
  EXPECT_EQ(os_cpu_class_of(200), 2);
  EXPECT_EQ(os_cpu_class_of(150), 2);
  EXPECT_GT(os_total_memory_mb(), 63);  // never negative, however much memory
  EXPECT_GT(os_available_memory_mb(), 0);
  int32_t disk = os_free_disk_mb(".");
  EXPECT_GE(disk, 0);
  EXPECT_LE(disk, 4096);
  test::take_message_boxes();
  EXPECT_EQ(os_free_disk_mb("/no/such/drive"), 150);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{"Error: v3.9.65 os.cpp 343"});
}

TEST(ErrorReport, TextNamesVersionFileExtensionAndLine) {
  EXPECT_EQ(error_report_text("/src/framework/utils.cpp", 652), "v3.9.65 utils.cpp 652");
  EXPECT_EQ(error_report_text("main.cpp", 145), "v3.9.65 main.cpp 145");
  EXPECT_EQ(error_report_text("noext", 1), "v3.9.65 noext. 1");
}

}  // namespace

namespace {

TEST(Files, PlainFileNames) {
  struct Case { const char* name; bool plain; };
  const Case cases[] = {
      {"club.dat", true}, {"a.b.c", true}, {"", false}, {".", false}, {"..", false},
      {"../x", false}, {"x/y", false}, {"x\\y", false}, {"c:x", false}, {"/abs", false},
      {"a..b", false},
  };
  for (const Case& c : cases) EXPECT_EQ(utils_is_plain_file_name(c.name), c.plain) << c.name;
  EXPECT_FALSE(utils_is_plain_file_name(nullptr));
}

TEST(Texts, EqualAndStartsIgnoringCase) {
  struct Case { const char* text; const char* other; bool equal; bool starts; };
  const Case cases[] = {
      {"Game.SAV", "game.sav", true, true}, {".sav", ".sav", true, true}, {"", "", true, true},
      {".sav", ".sa", false, true},         {".sa", ".sav", false, false}, {"Seed 7", "SEED", false, true},
      {"[x", "{x", false, false},           {"\xc9", "\xe9", false, false},  // only A-Z and a-z fold
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utils_equal_ignoring_case(c.text, c.other), c.equal) << c.text << " " << c.other;
    EXPECT_EQ(utils_starts_ignoring_case(c.text, c.other), c.starts) << c.text << " " << c.other;
  }
}

}  // namespace
