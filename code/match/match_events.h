#pragma once
// The commentary of a match. Engine routines raise events (ids 8000..8676) through the match's
// MATCH_EVENT_HANDLER, which applies its context rules (pairs of events that read better as one,
// weather and pitch alternatives), draws a text variant, keeps the 12 latest events in a ring that
// the live match screen reads one by one and records up to 700 events for the written report.
//
// How each id reads and how it is treated comes from the language's events file
// ("events_eng.cfg" and its translations in the data folder), read once per language into the
// shared table `match_event_types`.
#include <cstdint>

class KZ3_MATCH_ENGINE;
struct EVENT_LOG_REF;
struct MATCH_CONDITIONS;
struct MATCH_RECORD;

constexpr int16_t MATCH_EVENT_FIRST = 8000;
constexpr int16_t MATCH_EVENT_LAST = 8676;
constexpr int MATCH_EVENT_TYPES = MATCH_EVENT_LAST - MATCH_EVENT_FIRST + 1;  // 677
constexpr int MATCH_EVENT_RING = 12;
constexpr int MATCH_EVENT_LIST = 700;
constexpr int MATCH_EVENT_PCS = 16;
constexpr int MATCH_EVENT_MAX_RECORD = 11;
// Set in a ring slot's id while the live view is part-way through the event's game text.
constexpr uint16_t MATCH_EVENT_SHOWING = 0x8000;
// The largest rarity a variant may have, so that every weight fits its int16.
constexpr int MATCH_EVENT_MAX_RARITY = 3276;

#pragma pack(push, 1)
// One event in the ring, in the match's list and in the event log files (14 bytes).
struct MATCH_EVENT {
  int16_t id;       // 8000..8676, bit 15 while being shown; 0 an empty or removed ring slot
  int16_t variant;  // index into the id's variant list
  uint8_t minute;   // the match minute as shown
  int8_t player;    // 0..19 in his side's list of match players, -1 none
  int8_t side;      // 0 home, 1 away
  int8_t second_player;
  int8_t second_side;  // -1, 0 or 1
  int32_t value;       // a number whose meaning belongs to the id
  int8_t part;         // the part of the game text the live view is at; -1 before the first
};
static_assert(sizeof(MATCH_EVENT) == 14, "an event is 14 bytes");

// Where one player stood when an event was raised: x 0..26 and y 0..35 are sub-cells of the zones
// (three a zone each way).
struct PITCH_SNAPSHOT_ENTRY {
  uint8_t x;
  uint8_t y;
  uint8_t squad_index;
  uint16_t position_flags;
  uint8_t present;  // 1 when filled
};
// The pitch at an event: the ball's zone, then home slots 0..10 and away slots 0..10.
struct PITCH_SNAPSHOT {
  uint8_t ball_col;
  uint8_t ball_row;
  PITCH_SNAPSHOT_ENTRY players[22];
};
static_assert(sizeof(PITCH_SNAPSHOT) == 134, "a pitch snapshot is 134 bytes");
#pragma pack(pop)

// One text variant of an event id.
struct MATCH_EVENT_TEXT {
  int16_t weight;        // while loading the file's rarity, then the draw weight
  int16_t display_time;  // milliseconds at a delay percent of 100
  char sound[260];       // a plain file name in the sounds folder, "" none
  char* game_text;       // the live screen's text; null none
  char* report_text;     // the written report's text; null none
};

// How one event id is treated and read.
struct MATCH_EVENT_TYPE {
  int8_t priority;  // -1 before loading; 0 normal; 1 and 2 priority events
  uint8_t sound_only;
  uint8_t follow_on;
  uint8_t highlight;
  int8_t record_count;  // 0..11: how many of the latest events go into the match's list
  uint8_t sound_position;  // 0 the acting side's end, 2 the other end, else the centre
  uint8_t sound_channel;   // 0 the shared event channel, else the viewing PC's own
  uint8_t clear;
  MATCH_EVENT_TEXT* variants;
  int16_t variant_count;
  int32_t weight_total;  // while loading the largest rarity, then the sum of the weights
  // Once the file is read, the variants' weights side by side, so that a draw reads them without
  // the texts and sounds between them.
  const int16_t* weights;
};

// The shared configuration of every id 8000..8676 (index id - 8000).
extern MATCH_EVENT_TYPE match_event_types[MATCH_EVENT_TYPES];
// The variant every id without a text of its own uses: weight 1, 700 ms, no sound, empty texts.
extern MATCH_EVENT_TEXT match_event_no_text_variant;
// The configuration of an id (bit 15 ignored); null outside 8000..8676.
const MATCH_EVENT_TYPE* match_event_type(int id);
// The events file of a language.
const char* match_events_file_name(int language);

// The name of the record's player (0..19 of the side) as the commentary writes it: his short
// name, or (with may_use_full_name, one time in five) his full name; in `clash_form` when
// another person of either club or its linked club has the same short name. False (an empty
// buffer) for a player outside the record.
bool match_events_player_name(const MATCH_RECORD* record, int player, int side, char* buffer, int length,
                              bool may_use_full_name, int extra, int clash_form);

// With true, the event logs' file that each pair's last match went into stays open (flushed) for
// the pair's next match while it takes more; false closes them. For a run of matches that nothing
// else writes into the logs in between.
void match_event_logs_keep_open(bool keep);
// Writes out what waits for the logs kept open (they stay open); false when a write fails.
bool match_event_logs_write_waiting();

class MATCH_EVENT_HANDLER {
 public:
  // Loads the events file of the current language when it is not loaded yet; with sound_on the
  // crowd loop starts on the current PC.
  explicit MATCH_EVENT_HANDLER(uint8_t sound_on);
  MATCH_EVENT_HANDLER(const MATCH_EVENT_HANDLER&) = delete;
  MATCH_EVENT_HANDLER& operator=(const MATCH_EVENT_HANDLER&) = delete;

  // Records one event. Absent players and sides are -1; the engine may be null (no ball area, no
  // side in possession, no fixture, minute 0).
  void add_event(int16_t id, KZ3_MATCH_ENGINE* engine, int8_t player, int8_t side,
                 int8_t second_player, int8_t second_side, int32_t value);
  // One event naming a player (or none) of a side, with no second player.
  void raise_event(int16_t id, KZ3_MATCH_ENGINE* engine, int8_t player, int8_t side, int32_t value) {
    add_event(id, engine, player, side, -1, -1, value);
  }
  // Takes back the latest ring event (and its list entry) and adds this one in its place.
  void replace_latest_event(int16_t id, KZ3_MATCH_ENGINE* engine, int8_t player, int8_t side,
                            int8_t second_player, int8_t second_side, int32_t value);
  // The live view's next event, or null when nothing is pending; the snapshot of its ring slot
  // goes to snapshot_out when given.
  MATCH_EVENT* next_event_to_show(PITCH_SNAPSHOT** snapshot_out);
  // True when every PC whose flag is set has finished showing the latest text.
  bool texts_done(const int32_t flags[MATCH_EVENT_PCS]);

  // How a new event relates to the latest ring event: X > 0 replace the latest by X, -X the new
  // event becomes X, 0 no change. May rewrite the new event's participants and the latest event.
  int pair_rule(MATCH_EVENT& event, KZ3_MATCH_ENGINE* engine);
  // One time in three an id that reads differently in the weather or on this pitch.
  static int weather_alternative(int id, const MATCH_CONDITIONS& conditions, int pitch_condition);
  // The priority of an id (bit 15 ignored); 0 outside 8000..8676.
  static int8_t event_priority(int id);

  // Reads the current language's events file unless it is loaded already (a bad file ends the
  // program); frees the configuration of another language first.
  static void read_config();
  // Frees the shared configuration; the next read_config reads the file again.
  static void free_config();

  // Shows one part of the event's game text (the event's `part`) in the text object on the
  // current PC, in the kit colours of the event's side, fitted to the width (two lines with
  // `wrap`, else cut after a word with "..."), and plays its sound and the crowd loop; starts the
  // event's display time. A null record or an object of -1 does nothing.
  void show_event(MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp_index, int16_t text_object,
                  int width, uint8_t wrap, int font, int extra);
  // One part of the event's report text (0 or -1 the first), expanded in a shared buffer that
  // the next call overwrites; null when there is no such text or part. A variant past the id's
  // last is lowered to the last in the event.
  static const char* report_text(MATCH_EVENT* event, const MATCH_RECORD* record, int32_t comp_index, int part);

  // Appends the match's list to the human (1) or computer (0) pair of event logs and fills the
  // reference (offset, count, the file's serial, the pair). False for a null reference, a log
  // whose head is damaged (error box; nothing changed), or a match without events.
  bool write_event_log(EVENT_LOG_REF* reference, uint8_t human);
  // Replaces the list by the referenced match's events (at most 700). False, with the list as it
  // was, for a null reference, missing files, events overwritten since, or a reference or events
  // that do not fit the file.
  bool read_event_log(const EVENT_LOG_REF* reference);

  // ---- fields, in their order ----
  uint8_t display_mode = 1;  // 0 every event at once; 3 priority 1 and 2 too; else priority 2
  int8_t follow_side = -1;   // the side of the running follow-on sequence, -1 none
  uint8_t ring_wrapped = 0;
  uint8_t snapshot_flag = 0;
  uint8_t follow_on_ended = 0;
  uint8_t show_pending = 0;
  int16_t list_count = 0;
  int16_t write_position = 0;
  int16_t show_until = -1;
  int16_t view_position = 0;
  int16_t copied_position = 0;
  uint8_t event_channel[MATCH_EVENT_PCS];
  uint8_t crowd_channel[MATCH_EVENT_PCS];
  MATCH_EVENT ring[MATCH_EVENT_RING]{};
  PITCH_SNAPSHOT snapshots[MATCH_EVENT_RING]{};
  MATCH_EVENT list[MATCH_EVENT_LIST]{};
  int32_t period_end_seen = -1;
  int32_t shown_at[MATCH_EVENT_PCS]{};
  int32_t display_time = 0;
  uint8_t delay_percent = 125;

 private:
  uint8_t replace_depth_ = 0;  // replacements being added now, one inside the other

  void record_into_list(int priority_follow_or_count);
  void clear_pending_events();
  void update_showing(const MATCH_EVENT& event, const MATCH_EVENT_TYPE& type);
  void raise_follow_ups(const MATCH_EVENT& event, KZ3_MATCH_ENGINE* engine);
  int take_minute(KZ3_MATCH_ENGINE* engine);
  bool step_view();
};
