// Seeds of the press: its saved entry media.dat (a new game's empty store, and one with a transfer
// interest and stories of a person and of a club, written by the store's own writer) and the
// media outlets' file.
#include <string>
#include <vector>

#include "code/media/media_manager.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"

namespace fuzz {

void make_media_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  MEDIA_MANAGER empty(nullptr);
  const std::vector<uint8_t> none = empty.save_bytes();
  writer.add("new-game", std::string(none.begin(), none.end()));
  MEDIA_MANAGER store(nullptr);
  store.add_story(&world.person(2), &world.club(1), 3024, 12, 2);
  store.add_story(nullptr, &world.club(0), MEDIA_CLUB_CLASH_TYPE, 7, 0);
  std::vector<uint8_t> bytes = store.save_bytes();
  // One interest ahead of the stories (the store's own writer for them is not built yet).
  TRANSFER_INTEREST interest{2, 3, current_date, 0, 2000000, 150};
  const auto* at = reinterpret_cast<const uint8_t*>(&interest);
  bytes[0] = 1;
  bytes.insert(bytes.begin() + 4, at, at + sizeof interest);
  writer.add("stories", std::string(bytes.begin(), bytes.end()));
}

}  // namespace fuzz

namespace fuzz {

// The sample world's outlets (their first lines: every input reads the whole file), and a
// hand-made file with CRLF lines, a comment, a club for a place, an unknown type and nation, a
// 100-character name and a line that is not a number.
void make_pundit_cfg_seeds(SEED_WRITER& writer) {
  const std::string sample = writer.game_file("data/pundit.eng");
  size_t cut = 0;
  for (int line = 0; line < 40 && cut != std::string::npos; ++line) cut = sample.find('\n', cut + 1);
  writer.add("sample", sample.substr(0, cut == std::string::npos ? sample.size() : cut + 1));
  writer.add("hand_made", "# outlets\r\n\"1\" \"Ashby Echo\" \"LOCAL_DAILY\" \"Ashby Rovers\" \"Ard\"\r\n"
                          "\"0\" \"Odd\" \"TELEGRAPH\" \"Narnia\"\r\n\"0\" \"" + std::string(100, 'n') +
                          "\" \"RADIO\" \"England\"\r\n\"0\" \"Brent FM\" \"LOCAL_RADIO\" \"Brent\"\r\n"
                          "\"0\" \"Sunday\" \"NATIONAL_SUNDAY\"\r\nx \"Never\" \"RADIO\"\r\n");
}

}  // namespace fuzz
