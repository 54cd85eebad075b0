// The commentary handler: recording events into the ring and the match's list, the live view's
// walk through the ring, and the follow-up events a few ids raise.
#include "code/match/match_events.h"

#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/match/match_eng.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/sound.h"
#include "framework/utils.h"

namespace {

constexpr const char* SOURCE = "match_events.cpp";

int next_slot(int slot) { return slot + 1 >= MATCH_EVENT_RING ? 0 : slot + 1; }
int previous_slot(int slot) { return slot <= 0 ? MATCH_EVENT_RING - 1 : slot - 1; }

bool is_event_id(int id) { return id >= MATCH_EVENT_FIRST && id <= MATCH_EVENT_LAST; }

int16_t without_showing(int16_t id) {
  return static_cast<int16_t>(static_cast<uint16_t>(id) & ~MATCH_EVENT_SHOWING);
}

// The minute of a period's last regular minute: added time still reads as that minute.
int period_minute_cap(int period_end) {
  switch (period_end) {
    case FIRST_HALF_END: return 44;
    case SECOND_HALF_END: return 89;
    case EXTRA_FIRST_HALF_END: return 104;
    case EXTRA_SECOND_HALF_END: return 119;
    default: return -1;
  }
}

// The variant drawn by weight: the first whose running sum of weights exceeds the draw.
int16_t draw_variant(const MATCH_EVENT_TYPE& type) {
  if (type.variant_count <= 1) return 0;
  int32_t r = utils_random(type.weight_total);
  int32_t sum = 0;
  for (int16_t i = 0; i < type.variant_count; ++i) {
    sum += type.weights[i];
    if (sum > r) return i;
  }
  return static_cast<int16_t>(type.variant_count - 1);
}

// Whether the weather and the pitch may change how the match's events read: a fixture at a venue
// without a retractable roof, or a fixture without a venue.
bool weather_applies(const KZ3_MATCH_ENGINE* engine) {
  if (!engine || !engine->fixture) return false;
  const STADIUM* venue = engine->fixture->stadium;
  return !venue || venue->retractable_roof == 0;
}

bool in_range(int id, int first, int last) { return id >= first && id <= last; }

}  // namespace

const MATCH_EVENT_TYPE* match_event_type(int id) {
  id = static_cast<uint16_t>(id) & ~MATCH_EVENT_SHOWING;
  return is_event_id(id) ? &match_event_types[id - MATCH_EVENT_FIRST] : nullptr;
}

int8_t MATCH_EVENT_HANDLER::event_priority(int id) {
  const MATCH_EVENT_TYPE* type = match_event_type(id);
  return type ? type->priority : 0;
}

MATCH_EVENT_HANDLER::MATCH_EVENT_HANDLER(uint8_t sound_on) {
  read_config();
  std::memset(event_channel, SOUND_NO_SLOT, sizeof(event_channel));
  std::memset(crowd_channel, SOUND_NO_SLOT, sizeof(crowd_channel));
  if (sound_on) {
    screen_manager.play_sound(&crowd_channel[screen_manager.current_player], SOUND_PAN_CENTRE,
                              utils_make_path("KZ3_SOUNDS", "fxloop2.wav"), 1);
  }
}

void MATCH_EVENT_HANDLER::replace_latest_event(int16_t id, KZ3_MATCH_ENGINE* engine,
                                               int8_t player, int8_t side, int8_t second_player,
                                               int8_t second_side, int32_t value) {
  write_position = static_cast<int16_t>(previous_slot(write_position));
  if (list_count > 0 && list[list_count - 1].id == ring[write_position].id) --list_count;
  add_event(id, engine, player, side, second_player, second_side, value);
}

// The minute of an event: the engine's clock counts minutes in quick mode and ticks in full mode.
// A new period starts the ring again at slot 0; added time reads as the period's last minute.
int MATCH_EVENT_HANDLER::take_minute(KZ3_MATCH_ENGINE* engine) {
  if (!engine) return 0;
  int minute = engine->mode == MATCH_MODE_QUICK ? engine->clock : engine->clock / TICKS_PER_MINUTE;
  if (engine->period_end != period_end_seen) {
    period_end_seen = engine->period_end;
    write_position = view_position = copied_position = 0;
    show_pending = ring_wrapped = 0;
  }
  int cap = period_minute_cap(engine->period_end);
  if (cap >= 0 && minute > cap) minute = cap;
  return minute;
}

void MATCH_EVENT_HANDLER::add_event(int16_t id, KZ3_MATCH_ENGINE* engine, int8_t player,
                                    int8_t side, int8_t second_player, int8_t second_side,
                                    int32_t value) {
  if (side < 0 || side > 1 || second_side < -1 || second_side > 1) {
    error_report(SOURCE, __LINE__);
    return;
  }
  if (!is_event_id(id)) return;
  MATCH_EVENT event{id, 0, 0, player, side, second_player, second_side, value, -1};
  // A replacement is paired again with the event before it; a ring of events that keep merging
  // would go round for ever, so a chain of replacements stops after one ring's length.
  if ((!engine || engine->shootout_state != 2) && replace_depth_ < MATCH_EVENT_RING) {
    int rule = pair_rule(event, engine);
    if (rule > 0) {
      ++replace_depth_;
      replace_latest_event(static_cast<int16_t>(rule), engine, event.player, event.side,
                           event.second_player, event.second_side, event.value);
      --replace_depth_;
      return;
    }
    if (rule < 0) event.id = static_cast<int16_t>(-rule);
  }
  if (weather_applies(engine))
    event.id = static_cast<int16_t>(
        weather_alternative(event.id, engine->conditions, engine->pitch_condition));
  if (engine) engine->event_raised[event.side][event.id - MATCH_EVENT_FIRST] = 1;
  event.minute = static_cast<uint8_t>(take_minute(engine));
  const MATCH_EVENT_TYPE& type = match_event_types[event.id - MATCH_EVENT_FIRST];
  event.variant = draw_variant(type);

  ring[write_position] = event;
  if (snapshot_flag && engine) engine->take_pitch_snapshot(&snapshots[write_position]);
  if (type.record_count > 0 || type.follow_on || follow_side != -1)
    record_into_list(type.record_count);
  if (type.clear) clear_pending_events();
  if (view_position == write_position && ring_wrapped) {
    view_position = static_cast<int16_t>(next_slot(view_position));
    ring[view_position].part = -1;
    ring[view_position].id = without_showing(ring[view_position].id);
  }
  if (write_position + 1 >= MATCH_EVENT_RING) ring_wrapped = 1;
  write_position = static_cast<int16_t>(next_slot(write_position));
  if (copied_position == write_position)
    copied_position = static_cast<int16_t>(next_slot(copied_position));
  update_showing(event, type);
  raise_follow_ups(event, engine);
}

// Copies the new event and up to count - 1 events before it that were not copied yet into the
// match's list. A slot the live view is part-way through is copied without its showing bit.
void MATCH_EVENT_HANDLER::record_into_list(int count) {
  int start = write_position;
  for (int back = 1; back < count && start != copied_position; ++back) start = previous_slot(start);
  if (start == copied_position && start != write_position) start = next_slot(start);
  for (int slot = start;; slot = next_slot(slot)) {
    if (list_count >= MATCH_EVENT_LIST) break;
    int16_t id = without_showing(ring[slot].id);
    if (is_event_id(id)) {
      list[list_count] = ring[slot];
      list[list_count].id = id;
      list[list_count].part = -1;
      ++list_count;
    }
    copied_position = static_cast<int16_t>(slot);
    if (slot == write_position) break;
  }
}

// Removes the pending low-priority events before the new one, back to the live view (or to slot
// 0 before the ring has wrapped). A priority event stops the walk; so does display mode 0, which
// shows every event. The new event itself is never removed.
void MATCH_EVENT_HANDLER::clear_pending_events() {
  if (!ring_wrapped && view_position == write_position) return;
  int limit = ring_wrapped ? view_position : 0;
  for (int slot = previous_slot(write_position); slot != write_position;
       slot = previous_slot(slot)) {
    int priority = event_priority(ring[slot].id);
    if (priority == 1 || priority == 2 || display_mode == 0) return;
    ring[slot].id = 0;
    if (slot == limit) return;
  }
}

// Whether the live view must show up to the new event at once, and the follow-on sequences: after
// a follow-on event every event is shown until one of the other side ends the sequence.
void MATCH_EVENT_HANDLER::update_showing(const MATCH_EVENT& event, const MATCH_EVENT_TYPE& type) {
  if (display_mode == 0 || (display_mode == 3 && type.priority == 1) || type.priority == 2 ||
      type.follow_on) {
    show_pending = 1;
    show_until = write_position;
    if (type.follow_on) {
      follow_on_ended = 0;
      follow_side = event.side;
    }
  }
  if (follow_on_ended) {
    follow_side = -1;
    follow_on_ended = 0;
  }
  if (follow_side != -1) {
    show_until = write_position;
    show_pending = 1;
    if (event.side != follow_side) follow_on_ended = 1;
  }
}

// The events that follow an event: a player's special moment after 8531, and the closing remark
// after an event that ended a follow-on sequence.
void MATCH_EVENT_HANDLER::raise_follow_ups(const MATCH_EVENT& event, KZ3_MATCH_ENGINE* engine) {
  int id = event.id;
  if (id == 8531 && engine && event.player >= 0 && event.player < MATCH_SQUAD) {
    MATCH_PLAYER* player = &engine->players[event.side][event.player];
    for (int16_t special : {int16_t{8607}, int16_t{8608}}) {
      if (player->special_event_applies(special)) {
        add_event(special, engine, event.player, event.side, -1, -1, 0);
        break;
      }
    }
  }
  if (id == 8639 || id == 8640) return;
  if (!show_pending || !follow_on_ended || show_until != write_position) return;
  if (in_range(id, 8071, 8125)) return;
  if (in_range(id, 8226, 8399) || id == 8006 || id == 8007 || id == 8510 || id == 8519) {
    if (engine && engine->last_shot_minute == event.minute) {
      add_event(8675, engine, -1, static_cast<int8_t>(1 - engine->last_shot_side), -1, -1, 0);
    } else {
      add_event(8640, engine, event.player, event.side, -1, -1, 0);
    }
  } else if (id == 8053 || id == 8057 || id == 8496 || id == 8497) {
    add_event(8639, engine, event.player, event.side, -1, -1, 0);
  }
}

// Moves the live view one slot on; false when it reached the newest event or the show-until slot
// (nothing more to show now).
bool MATCH_EVENT_HANDLER::step_view() {
  view_position = static_cast<int16_t>(next_slot(view_position));
  ring[view_position].part = -1;
  ring[view_position].id = without_showing(ring[view_position].id);
  if (view_position == write_position) {
    show_pending = 0;
    period_end_seen = -1;
    return false;
  }
  if (view_position == show_until) {
    show_pending = 0;
    return false;
  }
  return true;
}

namespace {
// The number of '|' in the variant's game text (its parts less one).
int game_text_bars(const MATCH_EVENT& event) {
  const MATCH_EVENT_TYPE* type = match_event_type(event.id);
  if (!type || event.variant < 0 || event.variant >= type->variant_count) return 0;
  const char* text = type->variants[event.variant].game_text;
  int bars = 0;
  for (; text && *text; ++text) bars += *text == '|';
  return bars;
}
}  // namespace

MATCH_EVENT* MATCH_EVENT_HANDLER::next_event_to_show(PITCH_SNAPSHOT** snapshot_out) {
  if (!show_pending) return nullptr;
  if (snapshot_out) *snapshot_out = &snapshots[view_position];
  while (ring[view_position].id == 0) {
    if (!step_view()) return nullptr;
  }
  // The pitch shown with the event is that of the event's own slot, not of an emptied one passed.
  if (snapshot_out) *snapshot_out = &snapshots[view_position];
  MATCH_EVENT* event = &ring[view_position];
  int last_part = game_text_bars(*event);
  if (last_part > 0 && event->part < last_part) event->part = static_cast<int8_t>(event->part + 1);
  if (event->part >= last_part || last_part == 0) {
    event->id = without_showing(event->id);
    step_view();
  } else {
    event->id = static_cast<int16_t>(static_cast<uint16_t>(event->id) | MATCH_EVENT_SHOWING);
  }
  return event;
}

bool MATCH_EVENT_HANDLER::texts_done(const int32_t flags[MATCH_EVENT_PCS]) {
  auto now = static_cast<int32_t>(utils_clock());
  bool done = true;
  int16_t viewer = screen_manager.current_player;
  for (int pc = 0; pc < MATCH_EVENT_PCS; ++pc) {
    if (!flags[pc]) continue;
    if (now <= shown_at[pc] + display_time && now >= shown_at[pc]) done = false;
    uint8_t& channel = event_channel[pc];
    if (channel == 254) {
      done = false;
    } else if (channel != SOUND_NO_SLOT) {
      screen_manager.current_player = static_cast<int16_t>(pc);
      if (screen_manager.is_sound_playing(channel)) {
        done = false;
      } else {
        screen_manager.stop_sound(channel);
        channel = SOUND_NO_SLOT;
      }
      screen_manager.current_player = viewer;
    }
  }
  return done;
}
