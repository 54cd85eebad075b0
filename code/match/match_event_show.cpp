// The live commentary line: one part of an event's game text, in the acting side's kit colours,
// fitted to the line's width, with the event's sound and the crowd behind it on the current PC.
#include <cstring>

#include "code/database/club_names.h"
#include "code/match/match_event_text.h"
#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "framework/font.h"
#include "framework/scrman.h"
#include "framework/sound.h"
#include "framework/utils.h"
#include "framework/utils_text.h"

namespace {

constexpr size_t LINE_SIZE = 600;
constexpr int FULL_NAME_ROOM = 300;  // a raw text narrower than this leaves room for a full name
constexpr int LINE_MARGIN = 16;
constexpr int32_t BOX_STYLE = 48;
constexpr int32_t FORMAT_PLAIN = 1;
constexpr int32_t FORMAT_HIGHLIGHT = 4097;

// Every viewing PC without a channel of its own plays its event sounds here.
uint8_t shared_event_channel = SOUND_NO_SLOT;

int current_pc() {
  const int pc = screen_manager.current_player;
  return pc >= 0 && pc < MATCH_EVENT_PCS ? pc : 0;
}

// The crowd keeps looping behind the commentary: a loop that stopped is started again.
void keep_crowd(uint8_t& channel) {
  if (channel != SOUND_NO_SLOT && !screen_manager.is_sound_playing(channel)) {
    screen_manager.stop_sound(channel);
    channel = SOUND_NO_SLOT;
  }
  if (channel == SOUND_NO_SLOT)
    screen_manager.play_sound(&channel, SOUND_PAN_CENTRE, utils_make_path("KZ3_SOUNDS", "fxloop2.wav"), 1);
}

// Where the event's sound comes from: the acting side's end, the other end or the centre.
uint8_t sound_pan(const MATCH_EVENT_TYPE& type, int side) {
  if (type.sound_position == 0) return side == 1 ? SOUND_PAN_RIGHT : SOUND_PAN_LEFT;
  if (type.sound_position == 2) return side == 1 ? SOUND_PAN_LEFT : SOUND_PAN_RIGHT;
  return SOUND_PAN_CENTRE;
}

// The width of the raw part (up to its "|") in the font.
int raw_part_width(const char* part, int font) {
  char raw[LINE_SIZE];
  size_t n = 0;
  for (; part[n] && part[n] != '|' && n + 1 < sizeof raw; ++n) raw[n] = part[n];
  raw[n] = 0;
  return font_text_width(font, raw);
}

}  // namespace

void fit_event_line(char* line, size_t size, int width, bool wrap, int font) {
  const int room = width - LINE_MARGIN;
  if (font_text_width(font, line) <= room) return;
  size_t length = std::strlen(line);
  if (wrap) {
    utils_split_at_middle_space(line + length / 5, 1, 1);
    return;
  }
  while (length > 0 && font_text_width(font, line) > room) line[--length] = 0;
  char* blank = std::strrchr(line, ' ');
  if (blank) {
    blank[1] = 0;
    if (blank > line && blank[-1] == ' ') blank[0] = 0;
  }
  length = std::strlen(line);
  if (length + 4 <= size) std::memcpy(line + length, "...", 4);
}

void MATCH_EVENT_HANDLER::show_event(MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp_index,
                                     int16_t text_object, int width, uint8_t wrap, int font, int) {
  if (!event || !record || text_object == -1) return;
  const int pc = current_pc();
  keep_crowd(crowd_channel[pc]);
  const MATCH_EVENT_TYPE* type = match_event_type(event->id);
  const int side = event->side == 1 ? 1 : 0;
  const MATCH_EVENT_TEXT* variant =
      type && event->variant >= 0 && event->variant < type->variant_count ? &type->variants[event->variant] : nullptr;
  if (type && !type->sound_only) {
    if (!variant || !variant->game_text) return;
    const char* part = event_text_part(variant->game_text, event->part);
    if (!part || (event->part > 0 && !*part)) return;
    EVENT_TEXT_CONTEXT context{event, record, comp_index, true, raw_part_width(part, font) < FULL_NAME_ROOM};
    club_kit_colours(match_record_club(*record, side), record->teams[side].kit, &context.fore, &context.back);
    char line[LINE_SIZE];
    expand_event_text(part, context, line, sizeof line);
    fit_event_line(line, sizeof line, width, wrap != 0, font);
    screen_manager.set_object_background(text_object, context.back);
    screen_manager.set_object_font(text_object, static_cast<uint8_t>(font));
    screen_manager.set_object_text_colour(text_object, context.fore);
    screen_manager.set_object_text(text_object, line);
    screen_manager.set_object_box_style(text_object, BOX_STYLE);
    screen_manager.set_object_text_format(text_object, type->highlight ? FORMAT_HIGHLIGHT : FORMAT_PLAIN);
  }
  event_channel[pc] = SOUND_NO_SLOT;
  if (type && variant && (event->part == 0 || event->part == -1) && delay_percent > 100 && variant->sound[0]) {
    uint8_t& channel = type->sound_channel ? event_channel[pc] : shared_event_channel;
    channel = 254;
    screen_manager.play_sound(&channel, sound_pan(*type, side), utils_make_path("KZ3_SOUNDS", variant->sound), 0);
  }
  shown_at[pc] = static_cast<int32_t>(utils_clock());
  const int time = variant ? variant->display_time : 0;
  display_time = static_cast<int16_t>(time * delay_percent / 100);
}
