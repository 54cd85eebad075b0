// The path a typed file name makes: in the dialog's folder, with its extension, and only for a
// plain name (no folder, no way out of the folder).
#include <gtest/gtest.h>

#include <string>

#include "code/screens/file_name_dialog.h"

namespace {

TEST(FileNameDialog, ATypedNameMakesAPathInTheFolder) {
  struct CASE {
    const char* folder;
    const char* name;
    const char* path;
  };
  for (const CASE& c : {CASE{"saves", "dana", "saves/dana.sav"}, CASE{"saves/", "dana", "saves/dana.sav"},
                        CASE{"", "dana", "dana.sav"}, CASE{"saves", "dana.SAV", "saves/dana.SAV"},
                        CASE{"saves", "", ""}, CASE{"saves", "../dana", ""}, CASE{"saves", "a/b", ""},
                        CASE{"saves", "c:dana", ""}, CASE{"saves", "..", ""}}) {
    EXPECT_EQ(file_name_dialog_path(c.folder, c.name, ".sav"), c.path) << c.folder << " " << c.name;
  }
  EXPECT_EQ(file_name_dialog_path("saves", nullptr, ".sav"), "");
}

}  // namespace
