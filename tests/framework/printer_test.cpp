// Printouts: pages by breaks and length, and the file and the printer through stand-in print
// clients, without a print system, and with a refused job.
#include "framework/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/test_env.h"

namespace {

std::vector<size_t> page_sizes(const std::vector<const char*>& lines, int lines_per_page) {
  std::vector<size_t> sizes;
  for (const auto& page : print_pages(lines.data(), static_cast<int32_t>(lines.size()), lines_per_page)) {
    sizes.push_back(page.size());
  }
  return sizes;
}

TEST(Printer, PagesFollowBreaksAndPageLength) {
  std::vector<const char*> many(150, "line");
  struct Case {
    const char* what;
    std::vector<const char*> lines;
    std::vector<size_t> pages;
  };
  const Case cases[] = {
      {"150 lines on 60-line pages", many, {60, 60, 30}},
      {"break in the middle", {"a", nullptr, "b"}, {1, 1}},
      {"two breaks make an empty page", {"a", nullptr, nullptr, "b"}, {1, 0, 1}},
      {"break at the end adds nothing", {"a", "b", nullptr}, {2}},
      {"break first", {nullptr, "a"}, {1}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(page_sizes(c.lines, 60), c.pages) << c.what;
}

// A print system stood in for by two small scripts on the PATH: lpstat lists one printer, lp
// records its arguments and the file it was given.
class PrintTextTest : public ::testing::Test {
 protected:
  PrintTextTest()
      : path_("PATH", bin()), prefs_("KZ3_PREFS", folder_.path().c_str()),
        log_("FAKE_LP_LOG", folder_.file("lp.log").c_str()) {}

  const char* bin() {
    bin_ = folder_.file("bin");
    platform::make_folder(bin_);
    return bin_.c_str();
  }
  void install(const char* name, const std::string& script) {
    std::string path = bin_ + "/" + name;
    test::write_file(path, "#!/bin/sh\n" + script);
    chmod(path.c_str(), 0755);
  }
  void install_print_system(int lp_status) {
    install("lpstat", "echo 'office accepting requests since Mon 01 Jan'\n");
    install("lp", "for a in \"$@\"; do echo \"$a\"; done > \"$FAKE_LP_LOG\"\nexit " +
                      std::to_string(lp_status) + "\n");
  }

  test::TempFolder folder_;
  std::string bin_;
  test::ScopedEnv path_;
  test::ScopedEnv prefs_;
  test::ScopedEnv log_;
};

TEST_F(PrintTextTest, PagesGoToTheFileAndThePrinter) {
  install_print_system(0);
  EXPECT_TRUE(printer_present());
  const char* lines[] = {"Caf\xE9 table", nullptr, "page two"};  // Café
  EXPECT_EQ(print_text(lines, 3, 80), 2);
  std::string printed = folder_.file("~printer.txt");
  EXPECT_EQ(test::read_file(printed), "Caf\xC3\xA9 table\n\fpage two\n");
  EXPECT_EQ(test::read_file(folder_.file("lp.log")),
            "-t\nTarvello 2000/01\n-o\ncpi=10.67\n-o\nlpi=6.00\n-o\nwrap=false\n" + printed + "\n");
}

TEST_F(PrintTextTest, WithoutAPrintSystemOnlyTheFileIsWritten) {
  EXPECT_FALSE(printer_present());
  const char* lines[] = {"only line"};
  EXPECT_EQ(print_text(lines, 1, 80), 1);
  EXPECT_EQ(test::read_file(folder_.file("~printer.txt")), "only line\n");
  EXPECT_EQ(print_text(nullptr, 0, 80), 1);  // no lines: nothing to do
}

TEST_F(PrintTextTest, ARefusedJobIsAFailure) {
  install_print_system(1);
  const char* lines[] = {"only line"};
  EXPECT_EQ(print_text(lines, 1, 80), -1);
  EXPECT_TRUE(platform::path_exists(folder_.file("~printer.txt")));
}

}  // namespace
