// The events file of a language: how every commentary id 8000..8676 is treated and its text
// variants. A text file in the data folder, written by translators and data editors:
//
//   =number, priority, sound only, follow-on, highlight, record count, sound position,
//    sound channel, clear          starts an event (a short line goes on on the next line)
//   >rarity, display time, sound   a new variant of that event (the sound may be empty)
//   G text                         the variant's live text (parts separated by "|")
//   R text                         the variant's report text
//
// Every other line (comments, blank lines) is skipped. A bad file ends the program at start-up.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "code/match/match_events.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/shared_text.h"
#include "framework/utils.h"

MATCH_EVENT_TYPE match_event_types[MATCH_EVENT_TYPES];
MATCH_EVENT_TEXT match_event_no_text_variant;

namespace {

constexpr const char* SOURCE = "match_events.cpp";
char empty_text[1] = "";

bool config_loaded = false;
int loaded_language = LANGUAGE_NONE;
// Every event's variants' weights, event after event.
std::vector<int16_t> variant_weights;

// Formats the message into the shared text and shows the standard error box.
__attribute__((format(printf, 2, 3))) void config_error(int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(shared_text_buffer, SHARED_TEXT_SIZE, format, args);
  va_end(args);
  error_report(SOURCE, line);
}

[[noreturn]] void config_fatal(int line) {
  error_report(SOURCE, line);
  fatal_exit();
}

// The events left without text are reported once: the first by its number, more with their count
// (a cut file leaves hundreds).
void report_events_without_text(int first, int count) {
  if (count == 1) config_error(__LINE__, "MATCH_EVENT_HANDLER::read_config() : Event %d has no text", first);
  if (count <= 1) return;
  char text[400], title[100];
  lang_format(text,
              "<%s - error report>\n<%d - number of events> events of the match events file have no text, the "
              "first of them event <%d - event number>.",
              error_report_text(SOURCE, __LINE__).c_str(), count, first);
  gui_message_box(lang_format(title, "Error"), text);
}

void reset_no_text_variant() {
  MATCH_EVENT_TEXT& v = match_event_no_text_variant;
  v.weight = 1;
  v.display_time = 700;
  v.sound[0] = 0;
  v.game_text = empty_text;
  v.report_text = empty_text;
}

void reset_types() {
  for (MATCH_EVENT_TYPE& type : match_event_types) {
    type = MATCH_EVENT_TYPE{};
    type.priority = -1;
  }
}

// Each event's weights are copied side by side into the shared row, which is sized for all of
// them before any event points into it.
void keep_weights() {
  size_t count = 0;
  for (const MATCH_EVENT_TYPE& type : match_event_types) count += static_cast<size_t>(type.variant_count);
  variant_weights.assign(count, 0);
  int16_t* next = variant_weights.data();
  for (MATCH_EVENT_TYPE& type : match_event_types) {
    type.weights = next;
    for (int i = 0; i < type.variant_count; ++i) *next++ = type.variants[i].weight;
  }
}

bool owns_variants(const MATCH_EVENT_TYPE& type) {
  return type.variants && type.variants != &match_event_no_text_variant;
}

// The file's text, line ends folded to newlines (carriage returns dropped).
bool read_file_text(const char* path, std::string& text) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
    for (size_t i = 0; i < got; ++i)
      if (buffer[i] != '\r') text.push_back(buffer[i]);
  std::fclose(file);
  return true;
}

bool is_token_letter(char c) { return c != 0 && std::strchr("CDFNOPRTYcdfnoprty", c) != nullptr; }

class CONFIG_READER {
 public:
  explicit CONFIG_READER(const std::string& text) : text_(text) {}
  void read();

 private:
  int peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }
  void skip_line();
  void skip_blanks();
  // One number field: up to a comma or a newline (consumed); false at the end of the file.
  bool number(int32_t& value, bool* ended_line = nullptr);
  std::string rest_of_line();

  void event_line();
  void variant_line();
  void text_line(bool game);
  void check_previous_event();
  void check_tokens(const std::string& text);
  MATCH_EVENT_TEXT* latest_variant();
  void finish();

  const std::string& text_;
  size_t at_ = 0;
  int current_ = -1;  // the event number of the latest "=" line, -1 before the first
};

void CONFIG_READER::skip_line() {
  while (at_ < text_.size() && text_[at_] != '\n') ++at_;
  if (at_ < text_.size()) ++at_;
}

void CONFIG_READER::skip_blanks() {
  while (peek() == ' ') ++at_;
}

bool CONFIG_READER::number(int32_t& value, bool* ended_line) {
  skip_blanks();
  std::string field;
  while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n') field.push_back(text_[at_++]);
  if (ended_line) *ended_line = at_ >= text_.size() || text_[at_] == '\n';
  if (at_ < text_.size()) ++at_;
  // A sign and the leading digits; anything else reads as 0. Huge numbers saturate.
  long long parsed = std::strtoll(field.c_str(), nullptr, 10);
  if (parsed > INT32_MAX) parsed = INT32_MAX;
  if (parsed < INT32_MIN) parsed = INT32_MIN;
  value = static_cast<int32_t>(parsed);
  return true;
}

std::string CONFIG_READER::rest_of_line() {
  skip_blanks();
  std::string line;
  while (at_ < text_.size() && text_[at_] != '\n') line.push_back(text_[at_++]);
  if (at_ < text_.size()) ++at_;
  return line;
}

void CONFIG_READER::read() {
  while (at_ < text_.size()) {
    char kind = text_[at_];
    if (kind == '=') {
      ++at_;
      event_line();
    } else if (kind == '>') {
      ++at_;
      variant_line();
    } else if (kind == 'G' || kind == 'g' || kind == 'R' || kind == 'r') {
      ++at_;
      text_line(kind == 'G' || kind == 'g');
    } else {
      skip_line();
    }
  }
  finish();
}

// The event of the previous "=" line must have a variant, and every variant a live text.
void CONFIG_READER::check_previous_event() {
  if (current_ < 0) return;
  const MATCH_EVENT_TYPE& type = match_event_types[current_];
  if (type.variant_count == 0) {
    config_error(__LINE__, "MATCH_EVENT_HANDLER::read_config() : Event %d has no text", current_);
    fatal_exit();
  }
  for (int i = 0; i < type.variant_count; ++i) {
    if (!type.variants[i].game_text) {
      config_error(__LINE__, "MATCH_EVENT_HANDLER::read_config() : Event %d does not have game text",
                   current_);
      fatal_exit();
    }
  }
}

void CONFIG_READER::event_line() {
  check_previous_event();
  int32_t fields[9];
  bool ended_line = false;
  for (int32_t& field : fields) number(field, &ended_line);
  if (fields[0] < 0 || fields[0] >= MATCH_EVENT_TYPES) {
    config_error(__LINE__,
                 "MATCH_EVENT_HANDLER::read_config() : Invalid event id %d read from config file",
                 fields[0]);
    fatal_exit();
  }
  // The rest of a line that goes on after the ninth number is a comment.
  if (!ended_line) skip_line();
  current_ = fields[0];
  MATCH_EVENT_TYPE& type = match_event_types[current_];
  type.priority = static_cast<int8_t>(fields[1]);
  type.sound_only = static_cast<uint8_t>(fields[2]);
  type.follow_on = static_cast<uint8_t>(fields[3]);
  type.highlight = static_cast<uint8_t>(fields[4]);
  int32_t count = fields[5];
  type.record_count = static_cast<int8_t>(count < 0 ? 0 : count > MATCH_EVENT_MAX_RECORD
                                                              ? MATCH_EVENT_MAX_RECORD
                                                              : count);
  type.sound_position = static_cast<uint8_t>(fields[6]);
  type.sound_channel = static_cast<uint8_t>(fields[7]);
  type.clear = static_cast<uint8_t>(fields[8]);
  if (type.follow_on && type.priority == 0)
    config_error(__LINE__,
                 "Event ID %d: Has the follow on flag set and it is not a priority event !",
                 current_);
}

MATCH_EVENT_TEXT* CONFIG_READER::latest_variant() {
  if (current_ < 0) config_fatal(__LINE__);
  MATCH_EVENT_TYPE& type = match_event_types[current_];
  return type.variant_count > 0 ? &type.variants[type.variant_count - 1] : nullptr;
}

void CONFIG_READER::variant_line() {
  if (current_ < 0) config_fatal(__LINE__);
  MATCH_EVENT_TYPE& type = match_event_types[current_];
  int32_t rarity = 0;
  int32_t display_time = 0;
  bool ended_line = false;
  number(rarity);
  number(display_time, &ended_line);
  std::string sound = ended_line ? std::string() : rest_of_line();
  if (rarity < 1 || rarity > MATCH_EVENT_MAX_RARITY) {
    config_error(__LINE__, "MATCH_EVENT_HANDLER::read_config() : Event %d has rarity %d outside 1..%d",
                 current_, rarity, MATCH_EVENT_MAX_RARITY);
    rarity = rarity < 1 ? 1 : MATCH_EVENT_MAX_RARITY;
  }
  // Sound names are played from the sounds folder: only a plain name inside it is taken.
  if (!sound.empty() && !utils_is_plain_file_name(sound.c_str())) {
    config_error(__LINE__,
                 "MATCH_EVENT_HANDLER::read_config() : Event %d names the sound \"%.200s\" outside "
                 "the sounds folder",
                 current_, sound.c_str());
    sound.clear();
  }
  auto* grown = new (std::nothrow) MATCH_EVENT_TEXT[type.variant_count + 1];
  if (!grown) config_fatal(__LINE__);
  if (type.variant_count > 0) std::memcpy(grown, type.variants, sizeof(MATCH_EVENT_TEXT) * type.variant_count);
  delete[] type.variants;
  type.variants = grown;
  MATCH_EVENT_TEXT& variant = grown[type.variant_count++];
  variant = MATCH_EVENT_TEXT{};
  variant.weight = static_cast<int16_t>(rarity);
  variant.display_time = static_cast<int16_t>(display_time);
  std::snprintf(variant.sound, sizeof(variant.sound), "%s", sound.c_str());
  if (rarity > type.weight_total) type.weight_total = rarity;
  if (!sound.empty() && command_line_has("-verifysounds")) {
    const char* path = utils_make_path("KZ3_SOUNDS", variant.sound);
    if (!utils_file_exists(path)) {
      std::snprintf(shared_text_buffer, SHARED_TEXT_SIZE,
                    "MATCH_EVENT_HANDLER::read_config() : %s not found", path);
      gui_message_box("Error", shared_text_buffer);
    }
  }
}

// Every "<" opens a token whose letter the texts know; an unknown one is reported and kept.
void CONFIG_READER::check_tokens(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    char letter = i + 1 < text.size() ? text[i + 1] : ' ';
    if (is_token_letter(letter)) continue;
    lang_format(shared_text_buffer, SHARED_TEXT_SIZE,
                "Unkown event token \"<%c - token>\" in match event config", letter);
    error_report(SOURCE, __LINE__);
  }
}

void CONFIG_READER::text_line(bool game) {
  MATCH_EVENT_TEXT* variant = latest_variant();
  if (!variant) config_fatal(__LINE__);
  char*& slot = game ? variant->game_text : variant->report_text;
  if (slot) config_fatal(__LINE__);
  std::string text = rest_of_line();
  check_tokens(text);
  slot = new (std::nothrow) char[text.size() + 1];
  if (!slot) config_fatal(__LINE__);
  std::memcpy(slot, text.c_str(), text.size() + 1);
}

// The last event is checked like the others; events without variants read as the no-text variant;
// rarities become weights: rarity 1 is the most common, rarity k k times rarer.
void CONFIG_READER::finish() {
  if (current_ >= 0 && match_event_types[current_].variant_count > 0) check_previous_event();
  int without_text = 0, first_without = -1;
  for (int number = 0; number < MATCH_EVENT_TYPES; ++number) {
    MATCH_EVENT_TYPE& type = match_event_types[number];
    if (type.variant_count == 0) {
      type.variants = &match_event_no_text_variant;
      type.variant_count = 1;
      type.weight_total = 1;
      if (without_text++ == 0) first_without = number;
      continue;
    }
    int32_t total = type.weight_total * 10;
    type.weight_total = 0;
    for (int i = 0; i < type.variant_count; ++i) {
      MATCH_EVENT_TEXT& variant = type.variants[i];
      variant.weight = static_cast<int16_t>(total / variant.weight);
      type.weight_total += variant.weight;
    }
  }
  keep_weights();
  report_events_without_text(first_without, without_text);
}

}  // namespace

const char* match_events_file_name(int language) {
  switch (language) {
    case LANGUAGE_FRENCH: return "events_fra.cfg";
    case LANGUAGE_GERMAN: return "events_ger.cfg";
    case LANGUAGE_ITALIAN: return "events_ita.cfg";
    case LANGUAGE_SPANISH: return "events_spa.cfg";
    case LANGUAGE_DANISH: return "events_dan.cfg";
    case LANGUAGE_DUTCH: return "events_ned.cfg";
    case LANGUAGE_NORWEGIAN: return "events_nor.cfg";
    case LANGUAGE_PORTUGUESE: return "events_por.cfg";
    case LANGUAGE_SWEDISH: return "events_swe.cfg";
    default: return "events_eng.cfg";
  }
}

void MATCH_EVENT_HANDLER::free_config() {
  for (MATCH_EVENT_TYPE& type : match_event_types) {
    if (owns_variants(type)) {
      for (int i = 0; i < type.variant_count; ++i) {
        delete[] type.variants[i].game_text;
        delete[] type.variants[i].report_text;
      }
      delete[] type.variants;
    }
    type.variants = nullptr;
    type.variant_count = 0;
    type.weights = nullptr;
  }
  variant_weights.clear();
  config_loaded = false;
  loaded_language = LANGUAGE_NONE;
}

void MATCH_EVENT_HANDLER::read_config() {
  int language = current_language();
  if (language != loaded_language) free_config();
  if (config_loaded) return;
  // A reading that ended fatally may have left variants behind.
  free_config();
  reset_no_text_variant();
  reset_types();
  loaded_language = language;
  std::string text;
  if (!read_file_text(utils_make_path("KZ3_DATA", match_events_file_name(language)), text) &&
      !read_file_text(utils_make_path("KZ3_DATA", "events_eng.cfg"), text))
    config_fatal(__LINE__);
  CONFIG_READER(text).read();
  config_loaded = true;
}
