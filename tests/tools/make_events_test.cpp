// The events file maker: Windows-1252 with CR LF line ends, and an error for a character the code
// page lacks.
#include <gtest/gtest.h>

#include "tests/support/test_env.h"

namespace {

// The events file comes out in Windows-1252 with CR LF line ends; a character the code page lacks
// stops the build with an error instead of being dropped.
TEST(MakeEvents, ConvertsTheSourceToWindows1252) {
  test::TempFolder folder;
  test::write_file(folder.file("in.txt"), "# caf\xC3\xA9\n=0,0,0,0,0,0,0,0,0\nG\xE2\x82\xAC 5\n");  // café, €
  ASSERT_EQ(test::run_program(KZ_BINARY_DIR "/tools/make_events",
                              {folder.file("in.txt"), folder.file("out.cfg")}, {}),
            0);
  EXPECT_EQ(test::read_file(folder.file("out.cfg")),
            "# caf\xE9\r\n=0,0,0,0,0,0,0,0,0\r\nG\x80 5\r\n");

  test::write_file(folder.file("bad.txt"), "G\xCE\xA9\n");  // Ω
  std::string errors;
  EXPECT_EQ(test::run_program(KZ_BINARY_DIR "/tools/make_events",
                              {folder.file("bad.txt"), folder.file("bad.cfg")}, {}, &errors),
            1);
  EXPECT_NE(errors.find("bad.txt:1"), std::string::npos);
}

}  // namespace
