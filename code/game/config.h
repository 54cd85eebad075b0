#pragma once
// The options of the program and their file game.cfg. The one live object (current_game_config)
// also brings the program up when it is made: the language, the stored options, the command-line
// switches, the window with its graphics and fonts, the sound and the background pictures. The
// Game Settings screen edits a working copy and applies it with apply_changes, which switches
// language, currency, display, sound and backgrounds at once and writes game.cfg.
#include <cstdint>

// Option bits: one radio group each; set_option takes the bit of one choice.
enum GAME_OPTION : uint32_t {
  option_database_normal = 0x1,
  option_database_minimum = 0x2,
  option_database_maximum = 0x4,
  option_full_screen = 0x8,
  option_windowed = 0x10,
  option_backgrounds_on = 0x20,
  option_backgrounds_off = 0x40,
  option_sound_on = 0x80,
  option_sound_off = 0x100,
  option_matches_10000 = 0x200,
  option_matches_5000 = 0x400,
  option_matches_20000 = 0x800,
  option_auto_save_never = 0x1000,
  option_auto_save_every = 0x2000,
  option_save_compressed = 0x4000,
  option_save_uncompressed = 0x8000,
  option_flashing_off = 0x10000,
  option_flashing_on = 0x20000,
  option_background_matches_normal = 0x40000,
  option_background_matches_off = 0x80000,
  option_background_matches_high = 0x100000,
  option_wages_weekly = 0x200000,
  option_wages_monthly = 0x400000,
  option_wages_yearly = 0x800000,
  option_print_printer = 0x1000000,
  option_print_file = 0x2000000,
  option_print_both = 0x4000000,
  option_save_safely = 0x20000000,
  option_save_unsafely = 0x40000000
};

// The first choice of every group.
constexpr uint32_t game_option_defaults = 0x212552A9;
// The magic number that starts game.cfg, and its size.
constexpr uint32_t game_cfg_magic = 0x1553117C;
constexpr int game_cfg_size = 535;

class GAME_CONFIG {
 public:
  // The live object: brings the program up (see the file's comment). A language database that
  // cannot be opened ends the process; when the display cannot be set up, `started` stays 0.
  GAME_CONFIG();
  // A working copy of the live object.
  explicit GAME_CONFIG(GAME_CONFIG* live);
  // The live object frees the background pictures, the sound, the graphics and the language; a
  // working copy frees nothing.
  ~GAME_CONFIG();
  GAME_CONFIG(const GAME_CONFIG&) = delete;
  GAME_CONFIG& operator=(const GAME_CONFIG&) = delete;

  // flags := the defaults for this machine (processor, memory, printer); 1.
  int set_defaults();
  // Sets one choice of its group; the sound group acts on the sound at once. 0 (error report)
  // for a value that is no choice.
  int set_option(uint32_t value);
  // 1 when language.ldb holds the language: it is loaded at once with its currency; else 0.
  int set_language(int32_t id);
  int set_currency(int8_t id);  // 0 to 24
  void set_language_currency();
  int set_auto_save_days(int16_t days);  // 7 to 365
  int32_t font_index() const { return font_number; }
  void set_font(int32_t index);
  // Applies the options (a working copy first copies itself into the live object) and writes
  // game.cfg; 1 when the file was written.
  int apply_changes();

  // The group of a choice's bit (its bits), 0 for a value that is no choice.
  static uint32_t option_group(uint32_t value);
  // The default currency of a language.
  static int8_t language_currency(int32_t language);

  GAME_CONFIG* source = nullptr;
  uint32_t flags = game_option_defaults;
  int32_t language = 0;
  int8_t currency = 0;
  int16_t auto_save_days = 30;
  char save_folder[260] = {};
  char save_name[256] = {};
  int32_t cfg_loaded = 0;
  int32_t font_number = -2;  // -2 "Futuristic", -1 "Traditional", 0... a font of the fonts folder
  char font_name[256] = {};
  // 1 once the live object brought the display up.
  int32_t started = 0;

 private:
  // Reads game.cfg field by field; a short or damaged file is deleted. True when the stored
  // currency was taken.
  bool read_file();
  int write_file();
  // Creates the sound; on failure the sound error box and the Off choice.
  void start_sound(bool play_intro);
  void stop_sound();
  bool switch_display();
};

// The options of the running program; null before start-up and after shutdown.
extern GAME_CONFIG* current_game_config;
