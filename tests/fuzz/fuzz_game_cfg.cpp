// game.cfg, the options file of the preferences folder, read when the program starts. Oracles:
// every option read lies in its range (one choice per group, a language the database offers, a
// currency 0-24, 7-365 days between automatic saves, a known font set, terminated texts); and the
// options as read are written back by the Game Settings' apply and read again unchanged.
#include <cstring>
#include <string>

#include "code/game/config.h"
#include "code/game/hooks.h"
#include "framework/game_entry.h"
#include "framework/langlib.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/graphics_env.h"

namespace {

std::string folder;

struct OPTIONS {
  uint32_t flags;
  int32_t language;
  int8_t currency;
  int16_t days;
  std::string save_folder;
  int32_t font;
  bool operator==(const OPTIONS&) const = default;
};

OPTIONS checked(const GAME_CONFIG& options) {
  FUZZ_CHECK(options.started == 1);
  for (uint32_t bit = 1; bit; bit <<= 1) {
    const uint32_t group = GAME_CONFIG::option_group(bit);
    if (!group) continue;
    const uint32_t chosen = options.flags & group;
    FUZZ_CHECK(chosen != 0 && (chosen & (chosen - 1)) == 0);
  }
  FUZZ_CHECK(lang_is_available(options.language));
  FUZZ_CHECK(options.currency >= 0 && options.currency <= 24);
  FUZZ_CHECK(options.auto_save_days >= 7 && options.auto_save_days <= 365);
  FUZZ_CHECK(options.font_number >= -2);
  FUZZ_CHECK(std::memchr(options.save_folder, 0, sizeof(options.save_folder)) != nullptr);
  FUZZ_CHECK(std::memchr(options.font_name, 0, sizeof(options.font_name)) != nullptr);
  return {options.flags, options.language, options.currency, options.auto_save_days,
          options.save_folder, options.font_number};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_game_cfg");
  folder = fuzz::scratch_path("options");
  fuzz::fresh_folder(folder);
  fuzz::write_file(folder + "/language.ldb", fuzz::language_baseline());
  setenv("KZ3_DATA", folder.c_str(), 1);
  setenv("KZ3_PREFS", folder.c_str(), 1);
  setenv("KZ3_PICTURES", (folder + "/no pictures").c_str(), 1);
  setenv("VQ_DATA", test::sample_data_folder().c_str(), 1);
  command_line = "-nosound";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    game_hooks_reset();
    fuzz::write_file(folder + "/game.cfg", data, size);
    OPTIONS first;
    {
      GAME_CONFIG options;
      first = checked(options);
      if (!options.cfg_loaded) return;
      FUZZ_CHECK(options.apply_changes() == 1);
      FUZZ_CHECK(checked(options) == first);
    }
    GAME_CONFIG again;
    FUZZ_CHECK(again.cfg_loaded == 1);
    FUZZ_CHECK(checked(again) == first);
  });
  return 0;
}
