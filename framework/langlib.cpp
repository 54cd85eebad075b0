// The language database: reading and checking language.ldb, one language loaded into a table
// sorted by normalised template (a translation kept only when it fits its template), and lookups.
#include "framework/langlib.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "framework/byte_swap.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "platform/keyboard.h"

namespace {

constexpr int max_languages = LANGUAGE_COUNT;
constexpr int header_size = 12;
constexpr int block_size = LANGUAGE_TEXT_SIZE + LANGUAGE_ORDER_COUNT * 4;
constexpr int entry_head_size = LANGUAGE_TEXT_SIZE + LANGUAGE_CONVERSIONS_SIZE;
constexpr int max_placeholders = 10;

// The module's state: one database, one loaded language.
struct LANGUAGE_STATE {
  int current = LANGUAGE_NONE;
  std::string path;
  int32_t language_count = 0;
  int32_t entry_count = 0;
  std::vector<int> available;  // ids offered by the file, in file order
  int position = -1;           // file position of the loaded language
  std::vector<LANGUAGE_ENTRY> table;
  std::string last_error;
  LANGUAGE_PROGRESS progress = nullptr;
};
LANGUAGE_STATE state;

void fail(const char* message, int line) {
  state.last_error = message;
  if (line) error_report("Langlib.cpp", line);
}

// Byte-wise unsigned order of the normalised keys.
bool key_less(const LANGUAGE_ENTRY& a, const LANGUAGE_ENTRY& b) {
  return std::strcmp(a.key.c_str(), b.key.c_str()) < 0;
}

// What a load reads from the file before anything replaces the loaded language.
struct LANGUAGE_FILE {
  FILE* file = nullptr;
  bool swapped = false;
  int32_t version = 0;
  int32_t language_count = 0;
  int32_t entry_count = 0;
  int32_t ids[max_languages] = {};
  std::vector<int> available;
  std::vector<int> positions;  // file position of each available id

  ~LANGUAGE_FILE() {
    if (file) std::fclose(file);
  }
  bool read_int(int32_t& value) {
    if (std::fread(&value, 4, 1, file) != 1) return false;
    if (swapped) swap_array_32(&value, 1);
    return true;
  }
  int position_of(int id) const {
    for (size_t i = 0; i < available.size(); ++i) {
      if (available[i] == id) return positions[i];
    }
    return -1;
  }
};

int64_t file_length(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  return length;
}

// Reads and checks the header: the counts must fit the file's length exactly (a byte-order marker
// may follow the entries). False when the file is no database or is damaged.
bool read_header(LANGUAGE_FILE& db) {
  int64_t length = file_length(db.file);
  uint32_t marker = utils_file_byte_order(db.file);
  db.swapped = marker == BYTE_ORDER_SWAPPED;
  if (!db.read_int(db.version) || (db.version != 1 && db.version != 2)) return false;
  if (!db.read_int(db.entry_count) || !db.read_int(db.language_count)) return false;
  if (db.language_count < 1 || db.language_count > max_languages || db.entry_count < 0) return false;
  for (int i = 0; i < db.language_count; ++i) {
    int32_t id = 0;
    if (!db.read_int(id) || id < 0 || id >= max_languages) return false;
    if (i == 0 && id != LANGUAGE_ENGLISH) return false;
    db.ids[i] = id;
    // A version 2 file counts English and US English in its layout but does not offer them.
    if (db.version == 2 && (id == LANGUAGE_ENGLISH || id == LANGUAGE_US_ENGLISH)) continue;
    db.available.push_back(id);
    db.positions.push_back(i);
  }
  int64_t entry_size = entry_head_size + int64_t{block_size} * (db.language_count - 1);
  int64_t body = header_size + 4 * int64_t{db.language_count} + entry_size * db.entry_count;
  int64_t trailer = marker == BYTE_ORDER_NONE ? 0 : 4;
  return length == body + trailer;
}

bool is_terminated(const char* field, size_t width) { return std::memchr(field, 0, width) != nullptr; }

// Removes every character of `drop` from the text.
void remove_chars(std::string& text, const char* drop) {
  std::erase_if(text, [drop](char c) { return c != 0 && std::strchr(drop, c) != nullptr; });
}

// The stored key made into the lookup form: no blanks, no braces, backslash-n as a newline.
void normalise_key(std::string& key) {
  remove_chars(key, "{} ");
  std::string out;
  out.reserve(key.size());
  for (size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '\\' && i + 1 < key.size() && key[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += key[i];
    }
  }
  key.swap(out);
}

// A translation is used only when it fits its template: the stored conversions are the key's own,
// it has at most ten argument markers and each names an existing placeholder. Otherwise the entry
// keeps no text and the template comes out in English.
void drop_unfit_translation(LANGUAGE_ENTRY& entry, const char* raw_key) {
  char conversions[LANGUAGE_TEXT_SIZE];
  bool fits = lang_template_conversions(raw_key, conversions, sizeof(conversions)) &&
              entry.conversions == conversions;
  int placeholders = entry.conversions.empty()
                         ? 0
                         : 1 + static_cast<int>(std::count(entry.conversions.begin(),
                                                           entry.conversions.end(), '~'));
  int markers = static_cast<int>(
      std::count(entry.text.begin(), entry.text.end(), LANGUAGE_ARGUMENT_MARKER));
  if (markers > LANGUAGE_ORDER_COUNT) fits = false;
  for (int n = 0; fits && n < markers; ++n) {
    if (entry.order[n] < 0 || entry.order[n] >= placeholders) fits = false;
  }
  if (!fits) entry.text.clear();
}

// Reads every entry with the block of the chosen file position. False when the file ends early or
// a text is not terminated within its field.
bool read_entries(LANGUAGE_FILE& db, int position, std::vector<LANGUAGE_ENTRY>& table,
                  LANGUAGE_PROGRESS progress, const char* caption) {
  size_t entry_size = entry_head_size + size_t{block_size} * (db.language_count - 1);
  std::vector<char> buffer(entry_size);
  size_t block = entry_head_size + size_t{block_size} * (position - 1);
  int32_t total = db.entry_count;
  for (int32_t j = 0; j < total; ++j) {
    if (std::fread(buffer.data(), 1, entry_size, db.file) != entry_size) return false;
    const char* key = buffer.data();
    const char* conversions = key + LANGUAGE_TEXT_SIZE;
    const char* text = buffer.data() + block;
    if (!is_terminated(key, LANGUAGE_TEXT_SIZE) ||
        !is_terminated(conversions, LANGUAGE_CONVERSIONS_SIZE) ||
        !is_terminated(text, LANGUAGE_TEXT_SIZE)) {
      return false;
    }
    LANGUAGE_ENTRY& entry = table[j];
    entry.key = key;
    entry.conversions = conversions;
    entry.text = text;
    std::memcpy(entry.order, text + LANGUAGE_TEXT_SIZE, sizeof(entry.order));
    if (db.swapped) swap_array_32(entry.order, LANGUAGE_ORDER_COUNT);
    drop_unfit_translation(entry, key);
    normalise_key(entry.key);
    if (progress && (j % 250 == 0 || j == total - 1)) progress(caption, j + 1, total);
  }
  return true;
}

// Replaces the loaded language with the one just read.
void commit(const LANGUAGE_FILE& db, int id, int position, std::vector<LANGUAGE_ENTRY>& table) {
  state.table.swap(table);
  state.current = id;
  state.position = position;
  state.language_count = db.language_count;
  state.entry_count = db.entry_count;
  state.available = db.available;
}

int load_language_from_file(int id, int show_progress) {
  char caption[200] = "";
  if (show_progress) lang_format(caption, "Changing Language");
  LANGUAGE_FILE db;
  db.file = std::fopen(state.path.c_str(), "rb");
  if (!db.file) {
    fail("Unable to open database file", 440);
    return 0;
  }
  if (!read_header(db)) {
    fail("File is not a database file", 456);
    return 0;
  }
  int position = db.position_of(id);
  if (position < 0) {
    fail("Requested language not found in database", 0);
    if (db.available.empty()) return 0;
    return load_language_from_file(db.available.front(), show_progress);
  }
  std::vector<LANGUAGE_ENTRY> table;
  if (id != LANGUAGE_ENGLISH) {
    try {
      table.resize(static_cast<size_t>(db.entry_count));
    } catch (const std::bad_alloc&) {
      fail("Unable to allocate memory for language", 526);
      return 0;
    }
    LANGUAGE_PROGRESS progress = show_progress ? state.progress : nullptr;
    if (progress) progress(caption, 0, db.entry_count);
    if (!read_entries(db, position, table, progress, caption)) {
      fail("File is not a database file", 456);
      return 0;
    }
    std::sort(table.begin(), table.end(), key_less);
  }
  commit(db, id, position, table);
  return 1;
}

// The template in lookup form: no blanks or braces, backslash-n a newline, backslash-quote a quote.
// False when it does not fit the buffer.
bool normalise_template(const char* text, char* out, size_t out_size) {
  size_t n = 0;
  for (const char* p = text; *p; ++p) {
    char c = *p;
    if (c == ' ' || c == '{' || c == '}') continue;
    if (c == '\\' && (p[1] == 'n' || p[1] == '"')) c = *++p == 'n' ? '\n' : '"';
    if (n + 1 >= out_size) return false;
    out[n++] = c;
  }
  out[n] = 0;
  return true;
}

}  // namespace

int current_language() { return state.current; }

const char* lang_last_error() { return state.last_error.c_str(); }

void lang_set_progress_display(LANGUAGE_PROGRESS progress) { state.progress = progress; }

int language_for_keyboard_layout(uint16_t layout_language) {
  int primary = layout_language & 0x3FF;
  int sublanguage = layout_language >> 10;
  switch (primary) {
    case 0x06: return LANGUAGE_DANISH;
    case 0x07: return LANGUAGE_GERMAN;
    case 0x09: return sublanguage == 1 ? LANGUAGE_US_ENGLISH : LANGUAGE_ENGLISH;
    case 0x0A: return LANGUAGE_SPANISH;
    case 0x0C: return LANGUAGE_FRENCH;
    case 0x10: return LANGUAGE_ITALIAN;
    case 0x13: return LANGUAGE_DUTCH;
    case 0x14: return LANGUAGE_NORWEGIAN;
    case 0x16: return LANGUAGE_PORTUGUESE;
    case 0x1D: return LANGUAGE_SWEDISH;
    default: return LANGUAGE_ENGLISH;
  }
}

int select_language_by_keyboard(const char* path) {
  state.path = path ? path : "";
  int id = language_for_keyboard_layout(platform::keyboard_layout_language());
  return load_language_from_file(id, 0);
}

int load_language(int id, int show_progress) {
  if (state.current == LANGUAGE_NONE) {
    fail("Setup not yet called", 423);
    return 0;
  }
  return load_language_from_file(id, show_progress);
}

int lang_is_available(int id) {
  if (state.current == LANGUAGE_NONE) {
    fail("Setup not yet called", 387);
    return 0;
  }
  return std::find(state.available.begin(), state.available.end(), id) != state.available.end();
}

void unload_language() {
  std::vector<LANGUAGE_ENTRY>().swap(state.table);
  state.current = LANGUAGE_NONE;
  state.position = -1;
}

bool lang_template_conversions(const char* format_template, char* out, size_t out_size) {
  if (!out || out_size == 0) return false;
  size_t n = 0;
  int placeholders = 0;
  out[0] = 0;
  for (const char* p = format_template ? std::strchr(format_template, '<') : nullptr; p;
       p = std::strchr(p + 1, '<')) {
    const char* start = std::strchr(p, '%');
    if (!start) break;
    size_t length = std::strcspn(start, " ");
    if (++placeholders > max_placeholders) return false;
    if (n + length + (n ? 1 : 0) + 1 > out_size) return false;
    if (n) out[n++] = '~';
    std::memcpy(out + n, start, length);
    n += length;
    out[n] = 0;
    p = start;
  }
  return true;
}

const LANGUAGE_ENTRY* lang_find(const char* format_template) {
  if (state.table.empty() || !format_template) return nullptr;
  char key[2 * LANGUAGE_TEXT_SIZE];
  if (!normalise_template(format_template, key, sizeof(key))) return nullptr;
  auto it = std::lower_bound(state.table.begin(), state.table.end(), key,
                             [](const LANGUAGE_ENTRY& entry, const char* wanted) {
                               return std::strcmp(entry.key.c_str(), wanted) < 0;
                             });
  if (it == state.table.end() || std::strcmp(it->key.c_str(), key) != 0) return nullptr;
  return &*it;
}

int lang_lookup(LANGUAGE_ENTRY& result, const char* format_template, int32_t* index_out) {
  const LANGUAGE_ENTRY* entry = lang_find(format_template);
  if (!entry) return 0;
  result = *entry;
  if (index_out) *index_out = static_cast<int32_t>(entry - state.table.data());
  return 1;
}
