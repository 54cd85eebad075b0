// The event logs: the stored matches' event lists, kept in two pairs of working files (matches with
// a human side, and the others). Each file holds a 12-byte head (version 1, the file's serial
// number, its match count) and then the matches' 14-byte events one run after another; a match's
// EVENT_LOG_REF gives the file's serial, the run's offset and its length. A file takes 2,500
// matches; when both files of a pair are full the one with the smaller serial is started again
// under a new serial, so a reference into its old contents no longer finds its file.
//
// The files travel in saved games, so everything read from them is checked before it is used.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "code/match/match_check_mode.h"
#include "code/match/match_events.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "framework/gathered_writes.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"

namespace {

constexpr int32_t LOG_VERSION = 1;
constexpr int32_t LOG_MATCHES = 2500;
constexpr long LOG_HEAD_BYTES = 12;
constexpr long EVENT_BYTES = sizeof(MATCH_EVENT);

struct LOG_HEAD {
  int32_t version = 0;
  int32_t serial = 0;
  int32_t count = 0;
};

const char* log_name(uint8_t human, int file) {
  static const char* const names[2][2] = {{"computer events1.tmp", "computer events2.tmp"},
                                          {"human events1.tmp", "human events2.tmp"}};
  return names[human ? 1 : 0][file];
}

const char* log_path(uint8_t human, int file) { return utils_make_path("KZ3_TEMP", log_name(human, file)); }

int32_t get_int(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void put_int(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The head at the start of the file; false when it cannot be read whole. The files are read at
// their offsets (platform::read_at): no seek, and the stream keeps no block to give back.
bool read_head(std::FILE* file, LOG_HEAD* head) {
  uint8_t bytes[LOG_HEAD_BYTES];
  if (platform::read_at(file, 0, bytes, sizeof bytes) != LOG_HEAD_BYTES) return false;
  *head = {get_int(bytes), get_int(bytes + 4), get_int(bytes + 8)};
  return true;
}

// The files are written only at their offsets (platform::write_at): no seek, and no read of the
// block a seek lands in.
const uint8_t* head_bytes(const LOG_HEAD& head, uint8_t (&bytes)[LOG_HEAD_BYTES]) {
  put_int(bytes, head.version);
  put_int(bytes + 4, head.serial);
  put_int(bytes + 8, head.count);
  return bytes;
}

bool write_head(std::FILE* file, const LOG_HEAD& head) {
  uint8_t bytes[LOG_HEAD_BYTES];
  return platform::write_at(file, 0, head_bytes(head, bytes), sizeof bytes);
}

// A head the logs can go on from: version 1 and a count that is not negative.
bool sound_head(const LOG_HEAD& head) { return head.version == LOG_VERSION && head.count >= 0; }

long file_size(std::FILE* file) { return static_cast<long>(platform::open_file_length(file)); }

// The serial of a file started now: the match store's counter raised by one (without a store,
// in tools and tests that log without a game, the pair's larger serial raised by one). Serials
// start again from 1 after the largest number, and a serial either file of the pair holds is passed
// over: a reference finds its file by serial, so the two files never share one, and a file started
// again never keeps the serial its old contents were referred to by.
int32_t next_serial(const LOG_HEAD (&heads)[2]) {
  int32_t serial = heads[0].serial > heads[1].serial ? heads[0].serial : heads[1].serial;
  do {
    if (match_stats_data) {
      match_stats_data->next_event_log_generation();
      serial = match_stats_data->event_log_generation();
    } else {
      serial = serial < INT32_MAX ? serial + 1 : 1;
    }
  } while (serial == heads[0].serial || serial == heads[1].serial);
  return serial;
}

// What a file of the pair holds, for choosing the one to write into.
enum LOG_STATE { LOG_MISSING, LOG_FULL, LOG_OPEN, LOG_DAMAGED };

// The file's state from its head, read through the open file (closed here unless it is open for
// more matches and `keep` asks for it).
LOG_STATE state_of(std::FILE* f, LOG_HEAD* head, std::FILE** keep) {
  const bool read = read_head(f, head);
  const LOG_STATE state = !read || !sound_head(*head) ? LOG_DAMAGED : head->count < LOG_MATCHES ? LOG_OPEN : LOG_FULL;
  if (state == LOG_OPEN && keep) {
    *keep = f;
  } else {
    std::fclose(f);
  }
  return state;
}

// What the file of the pair holds. It is opened for writing when it can be, and a file open for
// more matches is then handed back in `writable` (else null): the match goes into it without
// opening it again. A file that cannot be opened for writing is probed for reading alone.
LOG_STATE probe(uint8_t human, int file, LOG_HEAD* head, std::FILE** writable) {
  *writable = nullptr;
  const char* path = log_path(human, file);
  if (std::FILE* f = std::fopen(path, "r+b")) return state_of(f, head, writable);
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return LOG_MISSING;
  return state_of(f, head, nullptr);
}

// Opens the file the match goes into, started afresh when both are full or one is missing; null
// (with the error box for a damaged head or a file that cannot be made) when nothing can be
// written.
std::FILE* open_for_writing(uint8_t human, LOG_HEAD* head) {
  LOG_HEAD heads[2];
  LOG_STATE states[2];
  for (int file = 0; file < 2; ++file) {
    std::FILE* writable = nullptr;
    states[file] = probe(human, file, &heads[file], &writable);
    if (states[file] == LOG_DAMAGED) {
      ERROR_REPORT();
      return nullptr;
    }
    if (states[file] == LOG_OPEN) {
      *head = heads[file];
      return writable;
    }
  }
  int start = 0;
  if (states[0] == LOG_MISSING) start = 0;
  else if (states[1] == LOG_MISSING) start = 1;
  else start = heads[1].serial < heads[0].serial ? 1 : 0;
  for (int file = 0; file < 2; ++file)
    if (states[file] == LOG_MISSING) heads[file] = {};
  std::FILE* f = std::fopen(log_path(human, start), "w+b");
  *head = {LOG_VERSION, next_serial(heads), 0};
  if (!f || !write_head(f, *head)) {
    if (f) std::fclose(f);
    ERROR_REPORT();
    return nullptr;
  }
  return f;
}

// Whether a logged event may be put into a handler's list: an event id, a variant index, players
// of a squad (or none) and sides.
bool event_sound(const MATCH_EVENT& e) {
  const int id = e.id;
  const bool players = e.player >= -1 && e.player < MATCH_RECORD_PLAYERS && e.second_player >= -1 &&
                       e.second_player < MATCH_RECORD_PLAYERS;
  return id >= MATCH_EVENT_FIRST && id <= MATCH_EVENT_LAST && e.variant >= 0 && players && e.side >= 0 &&
         e.side <= 1 && e.second_side >= -1 && e.second_side <= 1;
}

// The file of the pair whose serial is the reference's; null when it is missing or overwritten,
// and (with the error box) when the head is damaged.
std::FILE* open_for_reading(const EVENT_LOG_REF& reference) {
  const int32_t serial = reference.generation;
  for (int file = 0; file < 2; ++file) {
    std::FILE* f = std::fopen(log_path(reference.human, file), "rb");
    if (!f) continue;
    LOG_HEAD head;
    if (!read_head(f, &head) || !sound_head(head)) {
      std::fclose(f);
      ERROR_REPORT();
      return nullptr;
    }
    if (head.serial == serial) return f;
    std::fclose(f);
  }
  return nullptr;
}

// While the logs are kept open (match_event_logs_keep_open), each pair's file that its last match
// went into stays open, with the head that match wrote, as long as it takes more matches: nobody
// else writes the logs meanwhile, so the next match goes where opening the pair afresh would send
// it, without the opens, reads and closes. The file's length is kept with it (the end of the last
// run written), so the next run's offset needs no question of the file. The matches' runs and the
// head wait in memory meanwhile (the runs one after another, the head at the start: two extents),
// and go out when the file is closed or a reader opens the logs.
struct KEPT_LOG {
  std::FILE* file = nullptr;
  LOG_HEAD head;
  long length = 0;
  GATHERED_WRITES waiting{2, size_t{1} << 20};
};
bool logs_kept = false;
KEPT_LOG kept_logs[2];

// Writes what waits for the file out and closes it; false when either fails.
bool close_log(KEPT_LOG& kept, std::FILE* file) {
  const bool written = kept.waiting.flush(file);
  return std::fclose(file) == 0 && written;
}

void close_kept(KEPT_LOG& kept) {
  if (kept.file) close_log(kept, kept.file);
  kept.file = nullptr;
}

bool write_out_kept() {
  bool written = true;
  for (KEPT_LOG& kept : kept_logs)
    if (kept.file && !kept.waiting.flush(kept.file)) written = false;
  return written;
}

// The bytes at the offset of the pair's file: waiting while the logs are kept, else written.
bool put_bytes(uint8_t human, std::FILE* file, long offset, const void* data, size_t size) {
  if (logs_kept) return kept_logs[human].waiting.write(file, offset, data, size);
  return platform::write_at(file, offset, data, size);
}

// The check mode's question: whether opening the pair afresh finds the kept head in the first
// file that takes more matches.
bool kept_log_holds(uint8_t human, const LOG_HEAD& kept) {
  for (int file = 0; file < 2; ++file) {
    std::FILE* f = std::fopen(log_path(human, file), "rb");
    if (!f) return false;
    LOG_HEAD head;
    const bool read = read_head(f, &head);
    std::fclose(f);
    if (!read || !sound_head(head)) return false;
    if (head.count < LOG_MATCHES)
      return head.version == kept.version && head.serial == kept.serial && head.count == kept.count;
  }
  return false;
}

// The file the match goes into, with its head and its length: the pair's kept file, or the pair
// opened afresh (its length asked of the file).
std::FILE* take_for_writing(uint8_t human, LOG_HEAD* head, long* length) {
  KEPT_LOG& kept = kept_logs[human];
  std::FILE* file = kept.file;
  if (!file) {
    file = open_for_writing(human, head);
    if (file) *length = file_size(file);
    return file;
  }
  if (match_check_kept()) {
    kept.waiting.flush(file);
    if (!kept_log_holds(human, kept.head)) match_check_failed("the event log kept open");
    if (file_size(file) != kept.length) match_check_failed("the event log's kept length");
  }
  *head = kept.head;
  *length = kept.length;
  kept.file = nullptr;
  return file;
}

// A match's file (`length` bytes long now) is kept for the next while the logs are kept, its
// writes were sound and it takes more matches; else what waits for it is written out and it is
// closed. False when that fails.
bool put_back(uint8_t human, std::FILE* file, const LOG_HEAD& head, long length, bool sound) {
  KEPT_LOG& kept = kept_logs[human];
  if (logs_kept && sound && head.count < LOG_MATCHES && std::fflush(file) == 0) {
    kept.file = file;
    kept.head = head;
    kept.length = length;
    return true;
  }
  return close_log(kept, file);
}

}  // namespace

bool match_event_logs_write_waiting() { return write_out_kept(); }

void match_event_logs_keep_open(bool keep) {
  logs_kept = keep;
  if (!keep)
    for (KEPT_LOG& kept : kept_logs) close_kept(kept);
}

bool MATCH_EVENT_HANDLER::write_event_log(EVENT_LOG_REF* reference, uint8_t human) {
  if (!reference) return false;
  human = human ? 1 : 0;
  LOG_HEAD head;
  long end = -1;
  std::FILE* file = take_for_writing(human, &head, &end);
  if (!file) return false;
  const int count = list_count < 0 ? 0 : list_count > MATCH_EVENT_LIST ? MATCH_EVENT_LIST : list_count;
  // A match without events is counted in the head but reports nothing written; the file still
  // takes the next match as it is (sound), so it stays kept.
  bool sound = end >= LOG_HEAD_BYTES && end <= INT32_MAX - count * EVENT_BYTES;
  bool written = sound;
  if (sound) {
    *reference = {static_cast<int32_t>(end), count, head.serial, human};
    sound = count == 0 || put_bytes(human, file, end, list, static_cast<size_t>(count * EVENT_BYTES));
    written = count > 0 && sound;
    ++head.count;
    uint8_t bytes[LOG_HEAD_BYTES];
    if (!put_bytes(human, file, 0, head_bytes(head, bytes), sizeof bytes)) sound = written = false;
  }
  if (!put_back(human, file, head, end + count * EVENT_BYTES, sound)) written = false;
  return written;
}

bool MATCH_EVENT_HANDLER::read_event_log(const EVENT_LOG_REF* reference) {
  if (!reference) return false;
  const EVENT_LOG_REF ref = *reference;
  if (ref.position < LOG_HEAD_BYTES || ref.count <= 0) return false;
  write_out_kept();
  std::FILE* file = open_for_reading(ref);
  if (!file) return false;
  const long size = file_size(file);
  const int count = ref.count > MATCH_EVENT_LIST ? MATCH_EVENT_LIST : ref.count;
  MATCH_EVENT events[MATCH_EVENT_LIST];
  const long bytes = count * EVENT_BYTES;
  bool read = size >= 0 && static_cast<int64_t>(ref.position) + static_cast<int64_t>(ref.count) * EVENT_BYTES <= size &&
              platform::read_at(file, ref.position, events, static_cast<size_t>(bytes)) == bytes;
  std::fclose(file);
  for (int i = 0; read && i < count; ++i) read = event_sound(events[i]);
  if (!read) return false;
  std::memcpy(list, events, sizeof(MATCH_EVENT) * static_cast<size_t>(count));
  list_count = static_cast<int16_t>(count);
  return true;
}

void match_write_event_log(MATCH_EVENT_HANDLER* handler, EVENT_LOG_REF* reference) {
  if (handler && reference) handler->write_event_log(reference, reference->human);
}
