// The fixtures a fuzz target and its seed maker share: the language probes and databases, archives
// in short form, the host screens, the plain event logs and the players of the statistics and of the
// training.
#include "tests/fuzz/support/fuzz_fixtures.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "code/careers/player_stats.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match/match_events.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/language_source.h"
#include "platform/files.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace fuzz {

namespace {
const char* const probe_winner = "<%s - winner> beat <%s - loser>";
const char* const probe_won = "{}<%s - Team Name>{} have won the {}<%s - Competition>{}";
const char* const probe_goals = "<%d - goals> goals";
const char* const probe_scored = "<%s - Name> scored <%d - goals> goals in <%d - games> games";
const char* const probe_an = "{An}<%s - Team Name>{} won 100%%";
const char* const probe_plain = "Changing Language";
}  // namespace

const std::vector<const char*>& language_probe_templates() {
  static const std::vector<const char*> probes = {probe_winner, probe_won, probe_goals,
                                                  probe_scored, probe_an, probe_plain};
  return probes;
}

std::string language_probe_source() {
  return "version 1\n"
         "languages en fr de it es da nl\n"
         "key Changing Language\n"
         "fr Changement de langue\n"
         "de Sprache wechseln\n"
         "key <%s - winner> beat <%s - loser>\n"
         "fr ^1 battu par ^0\n"
         "de ^0 schlug ^1\n"
         "it ^0 batte ^1\n"
         "key {}<%s - Team Name>{} have won the {}<%s - Competition>{}\n"
         "fr {La}^0{a gagne} {la}^1\n"
         "de {Der}^0{hat} {den}^1{gewonnen}\n"
         "es {El}^0{ha ganado} {la}^1\n"
         "key <%d - goals> goals\n"
         "fr ^0 buts\n"
         "da ^0 m\xc3\xa5l\n"
         "key <%s - Name> scored <%d - goals> goals in <%d - games> games\n"
         "fr ^0 a marque ^1 buts en ^2 matchs\n"
         "de ^0 hat in ^2 Spielen ^1 Tore erzielt\n"
         "nl ^0 scoorde ^1 doelpunten in ^2 wedstrijden\n"
         "key {An}<%s - Team Name>{} won 100%%\n"
         "fr {Le}^0{} a gagne 100%%\n";
}

std::string language_database(const std::string& source, bool swapped) {
  LANGUAGE_SOURCE parsed;
  std::string error;
  if (!parse_language_source(source, parsed, error)) finding("the probe language source: " + error);
  test::TempFolder folder;
  const std::string path = folder.file("language.ldb");
  if (!write_language_database(parsed, path, swapped, error)) finding("language.ldb: " + error);
  return read_file(path);
}

std::string language_baseline() { return language_database(language_probe_source()); }

std::string language_format_probes() {
  std::string all;
  char out[600];
  auto add = [&all, &out] {
    all += out;
    all += '\n';
  };
  lang_format(out, probe_plain);
  add();
  lang_format(out, probe_winner, "Ardwell", "Ziv");
  add();
  lang_format(out, probe_won, 1, 2, 3, 4, "Ardwell", "Cup");
  add();
  lang_format(out, probe_goals, 12);
  add();
  lang_format(out, probe_scored, "Kovac", 3, 12);
  add();
  lang_format(out, probe_an, 1, 2, "Ardwell");
  add();
  return all;
}

namespace {
constexpr size_t archive_header = 12;
constexpr size_t archive_slot = 268;

size_t archive_slots(const std::string& bytes) {
  int32_t version = bytes.size() >= 4 ? static_cast<uint8_t>(bytes[0]) : 0;
  return version == 1 || version == 2 ? 250 : 1000;
}
}  // namespace

std::string archive_expand(const std::string& short_form) {
  if (short_form.size() < archive_header + 1) return short_form;
  const size_t slots = archive_slots(short_form);
  const size_t given = std::min<size_t>(static_cast<uint8_t>(short_form[archive_header]) % 17, slots);
  std::string out = short_form.substr(0, archive_header);
  const std::string rest = short_form.substr(archive_header + 1);
  const size_t slot_bytes = std::min(rest.size(), given * archive_slot);
  out += rest.substr(0, slot_bytes);
  out.resize(archive_header + slots * archive_slot, '\0');
  out += rest.substr(slot_bytes);
  return out;
}

std::string archive_shorten(const std::string& archive) {
  const size_t slots = archive_slots(archive);
  const size_t directory = archive_header + slots * archive_slot;
  if (archive.size() < directory) return archive;
  size_t used = 0;
  for (size_t k = 0; k < 16 && k < slots; ++k) {
    const size_t at = archive_header + k * archive_slot;
    if (archive.find_first_not_of('\0', at) < at + archive_slot) used = k + 1;
  }
  return archive.substr(0, archive_header) + static_cast<char>(used) +
         archive.substr(archive_header, used * archive_slot) + archive.substr(directory);
}

std::vector<std::string> archive_entry_names(const std::string& archive) {
  std::vector<std::string> names;
  for (size_t k = 0; k < 8; ++k) {
    const size_t at = archive_header + k * archive_slot + 8;
    if (at + 260 > archive.size()) break;
    const size_t end = archive.find('\0', at);
    if (end == std::string::npos || end >= at + 260) continue;
    if (end > at) names.push_back(archive.substr(at, end - at));
  }
  return names;
}

void draw_host_screen_a(char* typed) {
  screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "A: Sell", 600, 0);
  screen_manager.add_button(10, 50, 100, 80, 0x30, 0, 12, 1, 0, "A: Buy", 601, 0);
  screen_manager.display().add_object(guio_edit, 10, 90, 200, 120, 0, 0, 0, 0, 0, 12, 1, 0, typed,
                                      host_edit_limit, 0, 0, -1);
  screen_manager.display().add_object(guio_clickable | guio_draggable, 300, 10, 380, 40, 0, 0, 0x30,
                                      0, 0, 0, 1, 0, "A: Token", 0, 602, 0, -1);
  screen_manager.add_text(300, 300, 500, 330, 0, 0, 12, 1, 0, "A: Secret bid 1,000,000");
}

void draw_host_screen_b() {
  screen_manager.add_button(10, 10, 100, 40, 0x30, 0, 12, 1, 0, "B: Offer", 700, 0);
  screen_manager.add_text(10, 50, 300, 80, 0, 0, 12, 1, 0, "B: Secret bid 2,000,000");
}

// ---- the event logs ----

void load_plain_events(const std::string& folder) {
  std::string text;
  for (int number = 0; number < MATCH_EVENT_TYPES; ++number) {
    text += "=" + std::to_string(number) + ",0,0,0,0,1,0,0,0\n>1,500,\n";
    text += "G<P1> and <P2> of <T> against <T2>, <N> for <rf>\n";
    text += "R<P1>|<P2C> of <TC>, <n> by <Rf>|<D1> in <C>\n";
  }
  fresh_folder(folder);
  write_file(folder + "/events_eng.cfg", text);
  test::ScopedEnv data("KZ3_DATA", folder.c_str());
  MATCH_EVENT_HANDLER::free_config();
  MATCH_EVENT_HANDLER::read_config();
}

std::string event_log_input(const void* reference, uint8_t which, const std::string& file) {
  std::string input(static_cast<const char*>(reference), 13);
  input += static_cast<char>(which);
  return input + file;
}

const char* event_log_name(uint8_t which) {
  static const char* const names[4] = {"computer events1.tmp", "computer events2.tmp", "human events1.tmp",
                                       "human events2.tmp"};
  return names[which & 3];
}

void make_statistics_players() {
  for (int32_t s = 0; s < 40 && s < db_staff_count && s < db_player_count; ++s) {
    STAFF& person = db_staff[s];
    person.player = s % 5 == 4 ? nullptr : &db_players[s];
    person.club = s % 5 == 3 || s % 5 == 4 ? nullptr : &db_clubs[s % 8];
  }
}

std::string player_stats_input(uint8_t control, const std::string& entry, const std::string& chains) {
  return std::string(1, static_cast<char>(control)) +
         bundle_join({{PLAYER_STATS_ENTRY, entry}, {PLAYER_STATS_HISTORY_FILE, chains}});
}

void make_training_players() {
  make_statistics_players();
  for (int32_t s = 0; s < 40 && s < db_staff_count; ++s) {
    STAFF& person = db_staff[s];
    if (!person.player) continue;
    person.determination = static_cast<uint8_t>(5 + s % 15);
    person.professionalism = static_cast<uint8_t>(3 + s % 17);
    person.adaptability = 10;
    person.age = static_cast<int16_t>(16 + s % 18);
    person.player->goalkeeper = s % 10 == 0 ? 20 : 1;
    person.player->defender = 20;
    person.player->right_side = 20;
  }
  STAFF& boss = db_staff[db_staff_count - DB_HUMAN_MANAGERS];
  db_clubs[1].manager = &boss;
  boss.club = &db_clubs[1];
  db_clubs[1].assistant_manager = &db_staff[44];
  db_staff[44].non_player = &db_non_players[44];
}

}  // namespace fuzz
