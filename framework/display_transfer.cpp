// The screen transfer of the network game. The host builds a joined PC's screen on the mirror
// display and sends it as a header, the areas, the objects and a redraw; the joined PC rebuilds it
// on its own display and answers with clicks, part requests and sound reports.
//
// An object travels as a mask of the fields present and those fields. Two ways keep the objects
// message small: an object may share its seven style fields with one of the nine objects before it,
// and an object may be sent as its differences from the same object of the player's previous
// screen, which both ends keep in the object cache exactly as it went over the wire.
//
// What a joined PC sends is never trusted: a click names an object of the screen the host sent that
// PC by its index and can bring no more than the text typed into an edit field, a drop and the one
// code the joined PC's own settings screen stands for. The host answers each PC from that PC's own
// record of its last screen (display_cache.h): the mirror display holds whichever PC's screen was
// built last.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/display.h"
#include "framework/display_cache.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "framework/sound.h"
#include "framework/utils.h"

namespace {

// ---- object records ----

constexpr uint32_t bit_text = 0x4000;
constexpr uint32_t bit_shared = 0x80000;
constexpr uint32_t bit_differences = 0x100000;
// flags, box style, both background colours, text format, font and text colour
constexpr uint32_t shared_bits = 0x1 | 0x2 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000;
// The size estimate of the full form drops by this much when the style is shared.
constexpr int shared_saving = 17;
// Style sharing looks this far back.
constexpr int share_distance = 9;

struct FIELD {
  uint32_t bit;
  int width;  // bytes on the wire; 0 for the text
  int32_t (*get)(const GUIO&);
  void (*set)(GUIO&, int32_t);
};

// Every field in the order of its bit. A record's "wire object" is a GUIO holding exactly these
// values (the edit target's handle in remote_edit_target); everything else of it is unused.
const FIELD fields[] = {
    {0x1, 4, [](const GUIO& o) { return o.flags; }, [](GUIO& o, int32_t v) { o.flags = v; }},
    {0x2, 4, [](const GUIO& o) { return o.box_style; }, [](GUIO& o, int32_t v) { o.box_style = v; }},
    {0x4, 4, [](const GUIO& o) { return o.remote_edit_target; },
     [](GUIO& o, int32_t v) { o.remote_edit_target = v; }},
    {0x8, 2, [](const GUIO& o) { return o.x1; }, [](GUIO& o, int32_t v) { o.x1 = v; }},
    {0x10, 2, [](const GUIO& o) { return o.y1; }, [](GUIO& o, int32_t v) { o.y1 = v; }},
    {0x20, 2, [](const GUIO& o) { return o.x2; }, [](GUIO& o, int32_t v) { o.x2 = v; }},
    {0x40, 2, [](const GUIO& o) { return o.y2; }, [](GUIO& o, int32_t v) { o.y2 = v; }},
    {0x80, 1, [](const GUIO& o) { return o.column; }, [](GUIO& o, int32_t v) { o.column = v; }},
    {0x100, 2, [](const GUIO& o) { return o.row; }, [](GUIO& o, int32_t v) { o.row = v; }},
    {0x200, 2, [](const GUIO& o) { return int32_t{o.back_colour}; },
     [](GUIO& o, int32_t v) { o.back_colour = static_cast<uint16_t>(v); }},
    {0x400, 2, [](const GUIO& o) { return int32_t{o.press_colour}; },
     [](GUIO& o, int32_t v) { o.press_colour = static_cast<uint16_t>(v); }},
    {0x800, 4, [](const GUIO& o) { return o.text_format; }, [](GUIO& o, int32_t v) { o.text_format = v; }},
    {0x1000, 1, [](const GUIO& o) { return int32_t{o.font}; },
     [](GUIO& o, int32_t v) { o.font = static_cast<int16_t>(v); }},
    {0x2000, 2, [](const GUIO& o) { return int32_t{o.text_colour}; },
     [](GUIO& o, int32_t v) { o.text_colour = static_cast<uint16_t>(v); }},
    {bit_text, 0, nullptr, nullptr},
    {0x8000, 2, [](const GUIO& o) { return o.edit_max; }, [](GUIO& o, int32_t v) { o.edit_max = v; }},
    {0x10000, 4, [](const GUIO& o) { return o.code; }, [](GUIO& o, int32_t v) { o.code = v; }},
    {0x20000, 4, [](const GUIO& o) { return static_cast<int32_t>(o.data); },
     [](GUIO& o, int32_t v) { o.data = v; }},
    {0x40000, 2, [](const GUIO& o) { return int32_t{o.area}; },
     [](GUIO& o, int32_t v) { o.area = static_cast<int16_t>(v); }},
};

bool is_zero(const GUIO& o, const FIELD& f) { return f.width ? f.get(o) == 0 : o.text[0] == 0; }
bool same(const GUIO& a, const GUIO& b, const FIELD& f) {
  return f.width ? f.get(a) == f.get(b) : std::strcmp(a.text, b.text) == 0;
}
int estimate(const GUIO& o, const FIELD& f) {
  return f.width ? f.width : static_cast<int>(std::strlen(o.text));
}

GUIO blank_wire_object() {
  GUIO w;
  for (const FIELD& f : fields)
    if (f.width) f.set(w, 0);
  return w;
}

// The host's record of an object it sent: the object whole (its code, data word and edit target
// stay known to the host) with the text as sent and no pictures or table links.
GUIO sent_record(const GUIO& o) {
  GUIO r = o;
  std::snprintf(r.text, sizeof(r.text), "%s", guio_get_attributes(o).text);
  r.areas = nullptr;
  r.objects = nullptr;
  r.picture = nullptr;
  r.saved_background = nullptr;
  r.remote_edit_target = o.edit_target ? 1 : 0;
  return r;
}

// What goes over the wire of a sent record. The data word (often a record of the host's memory)
// stays on the host: the joined PC has no use for it and the host never takes one back.
GUIO wire_object(const GUIO& record) {
  GUIO w = blank_wire_object();
  for (const FIELD& f : fields)
    if (f.width) f.set(w, f.get(record));
  w.data = 0;
  std::memcpy(w.text, record.text, sizeof(w.text));
  return w;
}

bool same_style(const GUIO& a, const GUIO& b) {
  for (const FIELD& f : fields)
    if ((f.bit & shared_bits) && !same(a, b, f)) return false;
  return true;
}

void put_field(NETWORK_MESSAGE& out, const GUIO& w, const FIELD& f) {
  if (!f.width) {
    out.put_text(w.text);
  } else if (f.width == 1) {
    out.put_byte(static_cast<uint8_t>(f.get(w)));
  } else if (f.width == 2) {
    out.put_int16(static_cast<int16_t>(f.get(w)));
  } else {
    out.put_int32(f.get(w));
  }
}

bool get_field(MESSAGE_READER& in, GUIO& w, const FIELD& f) {
  if (!f.width) return in.get_text(w.text, sizeof(w.text));
  if (f.width == 1) {
    uint8_t v = 0;
    if (!in.get_byte(v)) return false;
    f.set(w, v);
  } else if (f.width == 2) {
    int16_t v = 0;
    if (!in.get_int16(v)) return false;
    f.set(w, v);
  } else {
    int32_t v = 0;
    if (!in.get_int32(v)) return false;
    f.set(w, v);
  }
  return true;
}

// Writes the record of object `index` of the wire objects, in whichever form is smaller; the cache
// holds the host's records of the player's previous screen.
void put_object_record(NETWORK_MESSAGE& out, const GUIO* wires, int index, const DISPLAY_CACHE_ENTRY* cache) {
  const GUIO& w = wires[index];
  uint32_t mask = 0;
  int full_size = 0;
  for (const FIELD& f : fields) {
    if (is_zero(w, f)) continue;
    mask |= f.bit;
    full_size += estimate(w, f);
  }
  int shared = -1;
  for (int k = index - 1; k >= 0 && k >= index - share_distance && shared < 0; --k)
    if (same_style(wires[k], w)) shared = k;
  if (shared >= 0) {
    mask = (mask & ~shared_bits) | bit_shared;
    full_size -= shared_saving;
  }
  if (cache && index < cache->count) {
    GUIO before = wire_object(cache->objects[index]);
    uint32_t differences = bit_differences;
    int size = 0;
    for (const FIELD& f : fields) {
      if (same(w, before, f)) continue;
      differences |= f.bit;
      size += estimate(w, f);
    }
    if (size < full_size) mask = differences;
  }
  out.put_int32(static_cast<int32_t>(mask));
  for (const FIELD& f : fields) {
    if (mask & f.bit) put_field(out, w, f);
    if (f.bit == 0x40000 && (mask & bit_shared)) out.put_int16(static_cast<int16_t>(shared));
  }
}

// The objects message of the records (host records of objects as sent), each in its smaller form
// against the cache of the player's previous screen (none: every record whole).
void put_objects_message(NETWORK_MESSAGE& out, const GUIO* records, int count, const DISPLAY_CACHE_ENTRY* cache) {
  std::vector<GUIO> wires;
  wires.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) wires.push_back(wire_object(records[i]));
  out.clear();
  out.put_byte(message_objects);
  for (int i = 0; i < count; ++i) put_object_record(out, wires.data(), i, cache);
}

// ---- the object state of a click report ----

void put_object_state(NETWORK_MESSAGE& out, const GUIO& o) {
  out.put_int32(o.flags);
  out.put_int16(static_cast<int16_t>(o.x1));
  out.put_int16(static_cast<int16_t>(o.y1));
  out.put_int16(static_cast<int16_t>(o.x2));
  out.put_int16(static_cast<int16_t>(o.y2));
  out.put_byte(static_cast<uint8_t>(o.column));
  out.put_int16(static_cast<int16_t>(o.row));
  out.put_int32(o.box_style);
  out.put_int16(static_cast<int16_t>(o.back_colour));
  out.put_int16(static_cast<int16_t>(o.press_colour));
  out.put_int32(o.text_format);
  out.put_byte(static_cast<uint8_t>(o.font));
  out.put_int16(static_cast<int16_t>(o.text_colour));
  out.put_text(o.text);
  out.put_int16(static_cast<int16_t>(o.edit_max));
  out.put_int32(o.code);
  out.put_int32(static_cast<int32_t>(o.data));
  out.put_int16(o.area);
  out.put_int32(o.remote_edit_target);
}

// The few values of a reported state that the host looks at.
struct REPORTED_STATE {
  char text[256] = {};
  int16_t edit_max = 0;
  int32_t code = 0;
};

// A click report as read, before anything of it is taken.
struct CLICK_REPORT {
  int16_t index = -1;
  REPORTED_STATE state;
  int16_t target = -1;
  int32_t drop[4] = {};
  REPORTED_STATE target_state;
};

bool get_object_state(MESSAGE_READER& in, REPORTED_STATE& state) {
  int32_t word;
  int16_t half;
  uint8_t byte;
  return in.get_int32(word) && in.get_int16(half) && in.get_int16(half) && in.get_int16(half) &&
         in.get_int16(half) && in.get_byte(byte) && in.get_int16(half) && in.get_int32(word) &&
         in.get_int16(half) && in.get_int16(half) && in.get_int32(word) && in.get_byte(byte) &&
         in.get_int16(half) && in.get_text(state.text, sizeof(state.text)) && in.get_int16(state.edit_max) &&
         in.get_int32(state.code) && in.get_int32(word) && in.get_int16(half) && in.get_int32(word);
}

// Takes what a joined PC may change of one of the host's objects: the text typed into an edit
// field (as long as the field allows, with the characters its editing allows), whether the field
// was emptied by the first key, and the code of the joined PC's own settings screen in place of
// the code that opens it.
void take_reported_state(GUIO& o, const REPORTED_STATE& state) {
  if (o.flags & guio_edit) {
    int32_t limit = std::min<int32_t>(std::abs(o.edit_max), sizeof(o.text) - 1);
    char text[sizeof(o.text)];
    int n = 0;
    for (const char* c = state.text; *c && n < limit; ++c)
      if (!display_edit_refuses(static_cast<unsigned char>(*c), o.flags)) text[n++] = *c;
    text[n] = 0;
    std::memcpy(o.text, text, static_cast<size_t>(n) + 1);
    if (std::abs(int32_t{state.edit_max}) == std::abs(o.edit_max)) o.edit_max = state.edit_max;
    guio_sync_edit_target(o);
  }
  if (state.code != o.code && o.code == screen_manager.local_command_code &&
      state.code == screen_manager.local_command_replacement && o.code != 0)
    o.code = state.code;
}

// ---- file names from the host ----

bool is_plain_relative(const char* name) {
  if (!*name || *name == '/') return false;
  for (const char* part = name; *part;) {
    const char* end = std::strchr(part, '/');
    size_t length = end ? static_cast<size_t>(end - part) : std::strlen(part);
    if (length == 0 || (length == 1 && part[0] == '.') || (length == 2 && part[0] == '.' && part[1] == '.'))
      return false;
    part += length + (end ? 1 : 0);
    if (end && !*part) return false;
  }
  return true;
}

// The last occurrence of the word in the lower-cased name; the rest after it and one separator.
const char* rest_after(const char* name, const char* word) {
  const char* found = nullptr;
  for (const char* at = std::strstr(name, word); at; at = std::strstr(at + 1, word)) found = at;
  if (!found) return nullptr;
  const char* rest = found + std::strlen(word);
  return *rest ? rest + 1 : rest;
}

void report_send_failure(int line) {
  char title[100], text[400];
  std::string debug = error_report_text("display.cpp", line);
  lang_format(title, "Network Error");
  lang_format(text,
              "Unable to send data.\\nDebug Info: <%s - File debug info>\\nThe Server PC is has probably quit the game",
              debug.c_str());
  gui_message_box(title, text);
}

bool valid_index(int index, int count) { return index >= 0 && index < count; }

// Reads a whole click report; false (the reader marked failed) when it is cut or malformed.
bool read_click_report(MESSAGE_READER& in, CLICK_REPORT& click) {
  if (!in.get_int16(click.index) || !get_object_state(in, click.state) || !in.get_int16(click.target))
    return false;
  if (click.target == -1) return true;
  int16_t size = 0;
  if (!in.get_int16(size) || !in.get_int32(click.drop[0]) || !in.get_int32(click.drop[1]) ||
      !in.get_int32(click.drop[2]) || !in.get_int32(click.drop[3]))
    return false;
  if (size != 16) in.failed = true;
  if (click.target != click.index && !get_object_state(in, click.target_state)) return false;
  return !in.failed;
}

DISPLAY_CACHE_ENTRY* cache_entry_of_slot(int slot) {
  DISPLAY_CACHE_ENTRY* entries = display_cache_entries();
  if (!entries || slot < 0 || slot >= display_cache_players()) return nullptr;
  return &entries[slot];
}

// The cache entry of the player being served: the slot on the host, the one entry on a joined PC.
DISPLAY_CACHE_ENTRY* cache_entry(const NETWORK* network) {
  return cache_entry_of_slot(network && network->hosting ? screen_manager.current_player : 0);
}

// On the host, the entry of the PC that sent a message: that of the slot it plays in.
DISPLAY_CACHE_ENTRY* sender_entry(int16_t sender) {
  return sender > 0 ? cache_entry_of_slot(screen_manager.slot_of_pc(sender)) : nullptr;
}

void keep_message(std::vector<uint8_t>& copy, const NETWORK_MESSAGE& message) {
  copy.assign(message.data, message.data + message.length);
}

void put_kept(NETWORK_MESSAGE& out, const std::vector<uint8_t>& copy) {
  out.clear();
  size_t size = std::min(copy.size(), static_cast<size_t>(out.capacity));
  if (size) std::memcpy(out.data, copy.data(), size);
  out.length = static_cast<int32_t>(size);
}

}  // namespace

void localise_path(char* path, bool is_picture) {
  if (!path || !*path) return;
  char name[260];
  size_t i = 0;
  for (; path[i] && i + 1 < sizeof(name); ++i) {
    char c = path[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    name[i] = c == '\\' ? '/' : c;
  }
  name[i] = 0;
  const char* key = is_picture ? "KZ3_PICTURES" : "KZ3_SOUNDS";
  const char* rest = rest_after(name, is_picture ? "pictures" : "sounds");
  if (!rest) {
    key = "KZ3_DATA";
    rest = rest_after(name, "data");
  }
  char local[260];
  std::snprintf(local, sizeof(local), "%s", rest ? rest : name);
  for (char* c = local; *c; ++c)
    if (*c == ':') *c = '/';
  // Only a plain name inside the folder is taken: nothing from the host reaches a file outside
  // this PC's pictures, sounds or data.
  if (!is_plain_relative(local)) {
    path[0] = 0;
    return;
  }
  std::snprintf(path, 260, "%s", rest ? utils_make_path(key, local) : local);
}

bool DISPLAY::accepts_message(const NETWORK* network, int16_t sender, uint8_t kind) const {
  if (sender == 0 || !network) return true;  // built by this PC's screen manager
  bool from_joined_pc = kind == message_part_request || kind == message_click_report ||
                        kind == message_sound_started || kind == message_sound_ended ||
                        kind == message_scroll_report;
  return network->hosting ? from_joined_pc : !from_joined_pc;
}

// ---- sending ----

void DISPLAY::send_screen(NETWORK* network, int16_t player) {
  if (!network || !network->is_running()) return;
  for (int part : {0, 2, 1, 3})
    if (!send_screen_part(network, player, part)) return;
}

int DISPLAY::send_message(NETWORK* network, int16_t player, const NETWORK_MESSAGE& message) {
  if (network && network->send(message.data, message.length, player)) return message.length;
  // A joined PC that the host cannot reach is dropped and reported lost by the host's next poll;
  // only a joined PC tells its user that its host cannot be reached.
  if (!network || !network->hosting) report_send_failure(__LINE__);
  return 0;
}

int DISPLAY::send_screen_part(NETWORK* network, int16_t player, int part) {
  // What goes to a joined PC from the mirror display is kept as that PC's screen.
  DISPLAY_CACHE_ENTRY* sent = mirror ? cache_entry(network) : nullptr;
  NETWORK_MESSAGE& out = display_send_buffer;
  switch (part) {
    case 0:
      out.clear();
      out.put_byte(message_screen_header);
      out.put_text(screen_manager.screen_name());
      out.put_byte(graphics_is_565() ? 1 : 0);
      out.put_int16(area_count);
      out.put_int16(object_count);
      out.put_byte(hot_key);
      out.put_int16(hot_key_object);
      if (sent) keep_message(sent->header, out);
      return send_message(network, player, out);
    case 1:
      return send_objects(network, player);
    case 2:
      if (sent) {
        keep_message(sent->areas, area_recording);
        sent->area_count = area_count;
      }
      return send_message(network, player, area_recording);
    case 3: {
      std::vector<std::pair<int16_t, int32_t>> rows;
      for (int16_t i = 0; i < area_count; ++i)
        if (area_table[i].requested_first_row != -1) rows.emplace_back(i, area_table[i].requested_first_row);
      if (sent) sent->first_rows = rows;
      return send_first_rows(network, player, rows);
    }
    default:
      return 0;
  }
}

int DISPLAY::send_first_rows(NETWORK* network, int16_t player,
                             const std::vector<std::pair<int16_t, int32_t>>& rows) {
  NETWORK_MESSAGE& out = display_send_buffer;
  int sent = 0;
  for (const auto& [area, row] : rows) {
    out.clear();
    out.put_byte(message_first_row);
    out.put_int16(area);
    out.put_int32(row);
    if (!send_message(network, player, out)) return 0;
    sent += out.length;
  }
  out.clear();
  out.put_byte(message_redraw_all);
  int last = send_message(network, player, out);
  return last ? sent + last : 0;
}

int DISPLAY::resend_screen_part(NETWORK* network, int16_t player, const DISPLAY_CACHE_ENTRY& sent, int part) {
  NETWORK_MESSAGE& out = display_send_buffer;
  switch (part) {
    case 0:
    case 2:
      put_kept(out, part == 0 ? sent.header : sent.areas);
      return send_message(network, player, out);
    case 1:
      // Whole: the PC asking again may not hold the previous screen the differences refer to.
      put_objects_message(out, sent.objects.get(), sent.count, nullptr);
      return send_message(network, player, out);
    case 3:
      return send_first_rows(network, player, sent.first_rows);
    default:
      return 0;
  }
}

int DISPLAY::send_objects(NETWORK* network, int16_t player) {
  std::vector<GUIO> records;
  records.reserve(static_cast<size_t>(object_count));
  for (int i = 0; i < object_count; ++i) records.push_back(sent_record(object_table[i]));
  DISPLAY_CACHE_ENTRY* cache = mirror ? cache_entry(network) : nullptr;
  put_objects_message(display_send_buffer, records.data(), object_count, cache);
  int sent = send_message(network, player, display_send_buffer);
  if (sent && cache) {
    std::copy(records.begin(), records.end(), cache->objects.get());
    cache->count = object_count;
  }
  return sent;
}

int DISPLAY::send_click(NETWORK* network, int16_t object) {
  GUIO* clicked = this->object(object);
  if (!clicked) return 0;
  return send_click_state(network, object, *clicked);
}

int DISPLAY::send_click_state(NETWORK* network, int16_t index, const GUIO& clicked) {
  NETWORK_MESSAGE& out = display_send_buffer;
  out.clear();
  out.put_byte(message_click_report);
  out.put_int16(index);
  put_object_state(out, clicked);
  GUIO* target = clicked.drop_target == -1 ? nullptr : object(clicked.drop_target);
  out.put_int16(target ? clicked.drop_target : -1);
  if (target) {
    out.put_int16(16);
    out.put_int32(clicked.drop_x1);
    out.put_int32(clicked.drop_y1);
    out.put_int32(clicked.drop_x2);
    out.put_int32(clicked.drop_y2);
    if (clicked.drop_target != index) put_object_state(out, *target);
  }
  if (!send_message(network, screen_host_id, out)) return 0;
  screen_ready = 0;
  return 1;
}

int DISPLAY::request_screen_part(NETWORK* network, int16_t id, int part) {
  NETWORK_MESSAGE& out = display_send_buffer;
  out.clear();
  out.put_byte(message_part_request);
  out.put_byte(static_cast<uint8_t>(part));
  return send_message(network, id, out);
}

void DISPLAY::request_screen_again(NETWORK* network) {
  ignore_screen = 1;
  // The host sends the screen again whole; what is held here of the previous one no longer counts.
  display_cache_forget(0);
  request_screen_part(network, screen_host_id, 0);
}

// ---- receiving ----

void DISPLAY::receive_header(int16_t sender, MESSAGE_READER& in) {
  reset(1);
  screen_host_id = sender;
  char name[260] = {};
  uint8_t format = 1, key = 0;
  int16_t areas = 0, objects = 0, key_object = -1;
  in.get_text(name, sizeof(name));
  in.get_byte(format);
  in.get_int16(areas);
  in.get_int16(objects);
  in.get_byte(key);
  in.get_int16(key_object);
  expected_areas = static_cast<int16_t>(std::clamp<int>(areas, 0, display_max_areas - 1));
  expected_objects = static_cast<int16_t>(std::clamp<int>(objects, 0, display_max_objects - 1));
  hot_key = key;
  hot_key_object = valid_index(key_object, expected_objects) ? key_object : -1;
  sender_is_565 = format ? 1 : 0;
  localise_path(name, true);
  screen_manager.set_screen_name(name);
}

void DISPLAY::receive_areas(int16_t sender, MESSAGE_READER& in) {
  if (ignore_screen) return;
  screen_host_id = sender;
  // A host's areas come from its recording: a longer message is malformed.
  if (in.size > area_recording.capacity) {
    in.failed = true;
    return;
  }
  // A screen holds no more areas than its header announced, however many records come.
  for (int i = 0; i < expected_areas && area_count < expected_areas; ++i) {
    int16_t corner[4];
    uint8_t columns = 0, rows = 0;
    uint8_t column_weights[256], row_weights[256];
    int32_t flags = 0;
    int16_t colour = 0, parent = -1;
    bool ok = in.get_int16(corner[0]) && in.get_int16(corner[1]) && in.get_int16(corner[2]) &&
              in.get_int16(corner[3]) && in.get_byte(columns);
    ok = ok && read_weights(in, column_weights, columns) && in.get_byte(rows) &&
         read_weights(in, row_weights, rows) && in.get_int32(flags) && in.get_int16(colour) &&
         in.get_int16(parent);
    if (!ok) break;
    // A pop-up's parent must be one of the objects the header announced.
    if (!valid_index(parent, expected_objects)) parent = -1;
    int16_t index = place_area(corner[0], corner[1], corner[2], corner[3], columns, column_weights, rows,
                             row_weights, flags, static_cast<uint16_t>(colour), parent);
    if (index < 0) break;
    area_convert_colour(area_table[index], sender_is_565);
    // The area names its parent only once that object is held.
    pending_parents[index] = parent;
    area_table[index].parent = -1;
  }
  settle_parents();
}

void DISPLAY::settle_parents() {
  if (!objects_received) return;
  for (int16_t i = 0; i < area_count; ++i) {
    if (valid_index(pending_parents[i], object_count)) area_table[i].parent = pending_parents[i];
    pending_parents[i] = -1;
  }
}

bool DISPLAY::read_weights(MESSAGE_READER& in, uint8_t* weights, int cells) {
  // A list that is missing or short is made up with weights of 1.
  std::fill(weights, weights + 256, 1);
  uint8_t present = 0;
  if (!in.get_byte(present)) return false;
  if (!present) return true;
  int count = 0;
  if (!in.get_bytes(weights, 256, count)) return false;
  for (int k = std::max(count, 0); k < cells; ++k) weights[k] = 1;
  return true;
}

void DISPLAY::receive_objects(NETWORK* network, int16_t sender, MESSAGE_READER& in) {
  if (ignore_screen) return;
  screen_host_id = sender;
  DISPLAY_CACHE_ENTRY* cache = cache_entry(network);
  std::vector<GUIO> received;
  // A screen holds no more objects than its header announced, however many records come.
  for (int i = 0; i < expected_objects && object_count < expected_objects; ++i) {
    int32_t mask_word = 0;
    if (!in.get_int32(mask_word)) break;
    uint32_t mask = static_cast<uint32_t>(mask_word);
    GUIO w = (mask & bit_differences) && cache && i < cache->count ? cache->objects[i] : blank_wire_object();
    bool ok = true;
    for (const FIELD& f : fields)
      if (ok && (mask & f.bit)) ok = get_field(in, w, f);
    if (ok && (mask & bit_shared)) {
      int16_t k = -1;
      ok = in.get_int16(k) && valid_index(k, static_cast<int>(received.size()));
      if (ok)
        for (const FIELD& f : fields)
          if (f.bit & shared_bits) f.set(w, f.get(received[k]));
    }
    if (!ok) break;
    GUIO_ATTRIBUTES a = guio_get_attributes(w);
    a.back_colour = convert_sender_colour(w.back_colour, sender_is_565);
    a.press_colour = convert_sender_colour(w.press_colour, sender_is_565);
    a.text_colour = convert_sender_colour(w.text_colour, sender_is_565);
    char text[260];
    std::snprintf(text, sizeof(text), "%s", w.text);
    if (w.flags & guio_picture) localise_path(text, true);
    a.text = text;
    int16_t index = add_object(a);
    if (index < 0) break;
    GUIO& o = object_table[index];
    o.edit_target = nullptr;  // the host keeps the buffer; it knows it by the handle
    o.edit_target_size = 0;
    o.remote_edit_target = w.remote_edit_target;
    received.push_back(w);
  }
  if (cache) {
    std::copy(received.begin(), received.end(), cache->objects.get());
    cache->count = static_cast<int16_t>(received.size());
  }
  objects_received = 1;
  settle_parents();
}

void DISPLAY::receive_part_request(NETWORK* network, int16_t sender, MESSAGE_READER& in) {
  uint8_t part = 0;
  if (!in.get_byte(part) || part > 3) return;
  // Answered from the screen last sent to this PC, whatever the mirror display holds now.
  const DISPLAY_CACHE_ENTRY* sent = mirror ? sender_entry(sender) : nullptr;
  if (!sent || sent->header.empty()) return;
  if (part != 0) {
    resend_screen_part(network, sender, *sent, part);
    return;
  }
  // Part 0 is asked for by a PC whose screen stalled: it gets the whole screen again.
  for (int each : {0, 2, 1, 3})
    if (!resend_screen_part(network, sender, *sent, each)) return;
}

void DISPLAY::restore_sent_objects(const DISPLAY_CACHE_ENTRY& sent) {
  for (int i = 0; i < sent.count; ++i) {
    const GUIO& r = sent.objects[i];
    GUIO& o = object_table[i];
    guio_free_pictures(o);
    GUIO_ATTRIBUTES a = guio_get_attributes(r);
    a.area = -1;  // set up in place as a free object: no pop-up prefix or row is added again
    guio_setup(o, area_table.get(), object_table.get(), static_cast<int16_t>(i), a);
    o.edit_target = r.edit_target;
    o.edit_target_size = r.edit_target_size;
  }
  object_count = sent.count;
}

int16_t DISPLAY::receive_click(int16_t sender, MESSAGE_READER& in) {
  CLICK_REPORT click;
  if (!read_click_report(in, click)) return -1;  // a cut report is taken for nothing
  // A mirror display may hold another PC's screen by now: the objects come back from what the host
  // sent this PC, never from what the PC reports, and without such a record no click counts.
  const DISPLAY_CACHE_ENTRY* sent = mirror ? sender_entry(sender) : nullptr;
  if (mirror && !sent) return -1;
  if (!valid_index(click.index, sent ? sent->count : object_count)) return -1;
  if (sent) restore_sent_objects(*sent);
  GUIO& clicked = object_table[click.index];
  take_reported_state(clicked, click.state);
  if (click.target == -1 || !valid_index(click.target, object_count)) return click.index;
  clicked.drop_target = click.target;
  clicked.drop_x1 = std::clamp(click.drop[0], 0, 799);
  clicked.drop_y1 = std::clamp(click.drop[1], 0, 599);
  clicked.drop_x2 = std::clamp(click.drop[2], 0, 799);
  clicked.drop_y2 = std::clamp(click.drop[3], 0, 599);
  if (click.target != click.index) take_reported_state(object_table[click.target], click.target_state);
  return click.index;
}

void DISPLAY::receive_scroll_report(int16_t sender, MESSAGE_READER& in) {
  int16_t area_index = -1;
  int32_t row = 0;
  if (!in.get_int16(area_index) || !in.get_int32(row)) return;
  int16_t slot = screen_manager.slot_of_pc(sender);
  const DISPLAY_CACHE_ENTRY* sent = mirror ? sender_entry(sender) : nullptr;
  int16_t areas = mirror ? (sent ? sent->area_count : 0) : area_count;
  if (slot < 0 || !valid_index(area_index, areas)) return;
  screen_manager.slots[slot][0].reported_area = area_index;
  screen_manager.slots[slot][0].reported_first_row = row;
}

void DISPLAY::receive_play_sound(NETWORK* network, int16_t sender, MESSAGE_READER& in) {
  int32_t token = 0;
  uint8_t pan = 0, loop = 0;
  char name[260] = {};
  if (!in.get_int32(token) || !in.get_byte(pan) || !in.get_byte(loop) || !in.get_text(name, sizeof(name)))
    return;
  localise_path(name, false);
  uint8_t buffer = SOUND_NO_SLOT;
  if (sound_manager && name[0]) {
    buffer = sound_manager->play(pan, name, loop != 0);
    if (buffer != SOUND_NO_SLOT) sound_manager->set_volume(buffer, 100);
  }
  screen_host_id = sender;
  NETWORK_MESSAGE& out = display_send_buffer;
  out.clear();
  out.put_byte(message_sound_started);
  out.put_int32(token);
  out.put_byte(buffer);
  send_message(network, sender, out);
}
