// The program's options: their defaults, the radio groups of the option word, game.cfg read and
// written (stored choices checked), and applying the Game Settings screen's changes.
#include "code/game/config.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/screens/background.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/match/match_events.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/langlib.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/os.h"
#include "framework/printer.h"
#include "framework/scalable_font.h"
#include "framework/scrman.h"
#include "framework/sound.h"
#include "framework/utils.h"
#include "platform/files.h"

GAME_CONFIG* current_game_config = nullptr;

namespace {
void report(int line) { error_report("game_config.cpp", line); }

// The radio groups of the option word, each with its choices (0 ends a shorter group).
constexpr uint32_t option_groups[][3] = {
    {0x1, 0x2, 0x4},                     // database size
    {0x8, 0x10, 0},                      // screen mode
    {0x20, 0x40, 0},                     // background changes
    {0x80, 0x100, 0},                    // sound
    {0x200, 0x400, 0x800},               // matches stored
    {0x1000, 0x2000, 0},                 // auto save
    {0x4000, 0x8000, 0},                 // save compressed
    {0x10000, 0x20000, 0},               // flashing text
    {0x40000, 0x80000, 0x100000},        // background matches
    {0x200000, 0x400000, 0x800000},      // wages
    {0x1000000, 0x2000000, 0x4000000},   // print to
    {0x20000000, 0x40000000, 0},         // save safely
};

uint32_t group_bits(const uint32_t (&group)[3]) { return group[0] | group[1] | group[2]; }

// Sets the choice in its group of the word.
uint32_t with_choice(uint32_t word, uint32_t value) {
  return (word & ~GAME_CONFIG::option_group(value)) | value;
}

// The default currency of each language id 0-10.
constexpr int8_t language_currencies[] = {0, 24, 9, 10, 14, 20, 6, 11, 16, 18, 21};

constexpr const char* window_title = "Tarvello 01/02";
constexpr const char* sound_failure =
    "Unable to initialise the sound - please ensure that a sound device is available to SDL's "
    "audio driver (SDL_AUDIODRIVER names the driver)";

const char* cfg_path() { return utils_make_path("KZ3_PREFS", "game.cfg"); }

// Copies a text (at most `limit` bytes of it) into a field of `size` bytes: cut to size - 1
// characters, the rest zero.
void copy_text(char* field, size_t size, const char* text, size_t limit = 0xFFFF) {
  std::memset(field, 0, size);
  if (text) std::memcpy(field, text, strnlen(text, std::min(limit, size - 1)));
}

// Little-endian words of the file.
uint32_t get_u32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
void put_u32(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Each group of a stored option word with exactly one choice is taken; a group without one (or
// with several) keeps its current choice, and bits of no group are dropped.
uint32_t validated_flags(uint32_t stored, uint32_t current) {
  uint32_t word = 0;
  for (const auto& group : option_groups) {
    uint32_t bits = stored & group_bits(group);
    bool one_choice = bits != 0 && (bits & (bits - 1)) == 0;
    word |= one_choice ? bits : current & group_bits(group);
  }
  return word;
}
}  // namespace

uint32_t GAME_CONFIG::option_group(uint32_t value) {
  if (value == 0) return 0;
  for (const auto& group : option_groups)
    for (uint32_t choice : group)
      if (choice == value) return group_bits(group);
  return 0;
}

int8_t GAME_CONFIG::language_currency(int32_t id) {
  return id >= 0 && id < static_cast<int32_t>(sizeof(language_currencies)) ? language_currencies[id] : 0;
}

GAME_CONFIG::GAME_CONFIG() {
  set_defaults();
  font_number = -2;
  if (!select_language_by_keyboard(utils_make_path("KZ3_DATA", "language.ldb"))) {
    report(84);
    fatal_exit();
  }
  language = current_language();
  currency = language_currency(language);
  auto_save_days = 30;
  if (!get_user_folder("", save_folder, sizeof(save_folder))) save_folder[0] = 0;
  save_name[0] = 0;
  cfg_loaded = 0;
  // Without a valid stored currency the language's own is shown from the start.
  if (!read_file()) game_hooks.cash_set_currency(currency);
  if (command_line_has("-windowed")) flags = with_choice(flags, option_windowed);
  if (command_line_has("-nosound")) flags = with_choice(flags, option_sound_off);
  if (command_line_has("-defaultfont")) font_number = -2;
  if (!graphics_init(800, 600, 2, font_number, (flags & option_full_screen) != 0, window_title))
    return;
  started = 1;
  if (flags & option_sound_on) start_sound(false);
  setup_background_system();
  background_enable((flags & option_backgrounds_on) != 0);
}

GAME_CONFIG::GAME_CONFIG(GAME_CONFIG* live)
    : source(live),
      flags(live->flags),
      language(live->language),
      currency(live->currency),
      auto_save_days(live->auto_save_days),
      cfg_loaded(live->cfg_loaded),
      font_number(live->font_number) {
  copy_text(save_folder, sizeof(save_folder), live->save_folder);
  copy_text(save_name, sizeof(save_name), live->save_name);
  copy_text(font_name, sizeof(font_name), live->font_name);
}

GAME_CONFIG::~GAME_CONFIG() {
  if (source) return;
  release_background_system();
  stop_sound();
  graphics_shutdown();
  unload_language();
}

int GAME_CONFIG::set_defaults() {
  uint32_t word = game_option_defaults;
  uint8_t cpu = os_cpu_class();
  if (cpu == 2 || os_total_memory_mb() < 63) word = with_choice(word, option_database_minimum);
  word = with_choice(word, cpu == 0 ? option_flashing_on : option_flashing_off);
  if (cpu == 2) word = with_choice(word, option_background_matches_off);
  word = with_choice(word, printer_present() ? option_print_printer : option_print_file);
  flags = word;
  return 1;
}

int GAME_CONFIG::set_option(uint32_t value) {
  if (option_group(value) == 0) {
    report(505);
    return 0;
  }
  flags = with_choice(flags, value);
  if (value == option_sound_on && !sound_manager) start_sound(true);
  if (value == option_sound_off) stop_sound();
  return 1;
}

int GAME_CONFIG::set_language(int32_t id) {
  if (!lang_is_available(id)) {
    report(525);
    return 0;
  }
  language = id;
  currency = language_currency(id);
  load_language(id, 1);
  screen_manager.redraw(1, 1);
  return 1;
}

int GAME_CONFIG::set_currency(int8_t id) {
  if (id < 0 || id > 24) {
    report(557);
    return 0;
  }
  currency = id;
  return 1;
}

void GAME_CONFIG::set_language_currency() { currency = language_currency(language); }

int GAME_CONFIG::set_auto_save_days(int16_t days) {
  if (days < 7 || days > 365) {
    report(619);
    return 0;
  }
  auto_save_days = days;
  return 1;
}

void GAME_CONFIG::set_font(int32_t index) {
  font_number = index;
  font_set_name(index, font_name, sizeof(font_name));
}

void GAME_CONFIG::start_sound(bool play_intro) {
  sound_manager = new SOUND_MANAGER();
  if (sound_manager->ready) {
    if (play_intro) sound_manager->play(SOUND_PAN_CENTRE, utils_make_path("KZ3_SOUNDS", "intro2.wav"), false);
    return;
  }
  char text[200];
  gui_message_box("Error", lang_format(text, sound_failure));
  flags = with_choice(flags, option_sound_off);
  stop_sound();
}

void GAME_CONFIG::stop_sound() {
  if (!sound_manager) return;
  sound_manager->stop_all();
  delete sound_manager;
  sound_manager = nullptr;
}

bool GAME_CONFIG::read_file() {
  FILE* file = std::fopen(cfg_path(), "rb");
  if (!file) return false;
  uint8_t image[game_cfg_size];
  size_t size = std::fread(image, 1, sizeof(image), file);
  std::fclose(file);
  // Each field is taken as soon as it is there; reading stops at the first that is not.
  auto have = [size](size_t end) { return size >= end; };
  bool currency_taken = false;
  bool whole = false;
  do {
    if (!have(4) || get_u32(image) != game_cfg_magic || !have(8)) break;
    flags = validated_flags(get_u32(image + 4), flags);
    if (!have(12)) break;
    int32_t stored_language = static_cast<int32_t>(get_u32(image + 8));
    if (lang_is_available(stored_language)) {
      language = stored_language;
      load_language(language, 0);
      database_reload_language(language, 0);
      currency = language_currency(language);
    }
    if (!have(13)) break;
    auto stored_currency = static_cast<int8_t>(image[12]);
    if (stored_currency >= 0 && stored_currency <= 24) {
      currency = stored_currency;
      game_hooks.cash_set_currency(currency);
      currency_taken = true;
    }
    if (!have(15)) break;
    auto stored_days = static_cast<int16_t>(image[13] | image[14] << 8);
    if (stored_days >= 7 && stored_days <= 365) auto_save_days = stored_days;
    if (!have(275)) break;
    char folder[260];
    copy_text(folder, sizeof(folder), reinterpret_cast<const char*>(image + 15), 260);
    if (folder[0] && utils_folder_exists(folder)) copy_text(save_folder, sizeof(save_folder), folder);
    // The font set is taken only with its name, when both are whole and still name one set.
    if (!have(535)) break;
    const auto stored_font = static_cast<int32_t>(get_u32(image + 275));
    copy_text(font_name, sizeof(font_name), reinterpret_cast<const char*>(image + 279), 256);
    char current_name[256];
    font_set_name(stored_font, current_name, sizeof(current_name));
    bool known = stored_font >= -2 && stored_font < font_set_count();
    font_number = known && std::strcmp(current_name, font_name) == 0 ? stored_font : -2;
    whole = true;
  } while (false);
  if (whole)
    cfg_loaded = 1;
  else
    platform::remove_file(cfg_path());
  return currency_taken;
}

int GAME_CONFIG::write_file() {
  uint8_t image[game_cfg_size] = {};
  put_u32(image, game_cfg_magic);
  put_u32(image + 4, flags);
  put_u32(image + 8, static_cast<uint32_t>(language));
  image[12] = static_cast<uint8_t>(currency);
  image[13] = static_cast<uint8_t>(auto_save_days);
  image[14] = static_cast<uint8_t>(static_cast<uint16_t>(auto_save_days) >> 8);
  std::memcpy(image + 15, save_folder, strnlen(save_folder, 259));
  put_u32(image + 275, static_cast<uint32_t>(font_number));
  std::memcpy(image + 279, font_name, strnlen(font_name, 255));
  if (!platform::write_file_atomically(cfg_path(), image, sizeof(image))) {
    report(777);
    return 0;
  }
  cfg_loaded = 1;
  return 1;
}

bool GAME_CONFIG::switch_display() {
  bool full = (flags & option_full_screen) != 0;
  if (graphics_init(800, 600, 2, font_number, full, window_title)) return true;
  flags = with_choice(flags, full ? option_windowed : option_full_screen);
  return graphics_init(800, 600, 2, font_number, !full, window_title) != 0;
}

int GAME_CONFIG::apply_changes() {
  if (source) {
    source->flags = flags;
    source->language = language;
    source->currency = currency;
    source->auto_save_days = auto_save_days;
    copy_text(source->save_folder, sizeof(source->save_folder), save_folder);
    copy_text(source->save_name, sizeof(source->save_name), save_name);
    source->cfg_loaded = cfg_loaded;
    source->font_number = font_number;
    copy_text(source->font_name, sizeof(source->font_name), font_name);
    return source->apply_changes();
  }
  if (language != current_language()) {
    load_language(language, 1);
    MATCH_EVENT_HANDLER::read_config();
    screen_manager.redraw(1, 1);
  }
  if (language != database_name_language() && db_nations) {
    database_reload_language(language, 0);
    screen_manager.redraw(1, 1);
  }
  if (currency != game_hooks.cash_current_currency()) game_hooks.cash_set_currency(currency);
  bool full = graphics_is_full_screen() != 0;
  if (font_number != font_set_index() || ((flags & option_full_screen) && !full) ||
      ((flags & option_windowed) && full)) {
    if (!switch_display()) {
      report(717);
      fatal_exit();
    }
  }
  if ((flags & option_sound_on) && !sound_manager) start_sound(false);
  if ((flags & option_sound_off) && sound_manager) stop_sound();
  if ((flags & option_backgrounds_on) && !background_is_enabled()) background_enable(1);
  if ((flags & option_backgrounds_off) && background_is_enabled()) background_enable(0);
  return write_file();
}
