#pragma once
// The human managers' notes on players and staff: a short text, a reason and an optional reminder,
// which arrives from the club secretary as a news item (type 5011) on the evening of its date.
// One game-wide store, `notes_store`, keeps per manager slot the list of his notes, a list of
// opaque spare records carried from load to save, and the text being edited on the note editor.
//
// Manager slots count from the end of the staff table: the manager with staff id i has slot
// (staff count - 1 - i), the reverse of the news numbering; notes_slot converts.
//
// Saved as the entry "notes.dat": for each slot 0-15 in order, int32 note count n, n x 276-byte
// NOTE, int32 spare count m, m x 268-byte spare records (little-endian, no header).
#include <cstddef>
#include <cstdint>

#include "framework/byte_list.h"
#include "framework/date.h"

class COMP_TEXT;
struct NEWS_ITEM;
struct STAFF;

constexpr int NOTES_SLOTS = 16;
constexpr int NOTE_TEXT_SIZE = 255;  // 254 characters and the terminating zero
constexpr int NOTE_SPARE_BYTES = 268;
constexpr int NOTES_MOST_PER_LIST = 32767;
constexpr int NOTE_SUMMARY_SIZE = 500;
// The shortest buffer the name functions write into.
constexpr int NOTE_NAME_MINIMUM = 50;
constexpr int32_t NEWS_NOTE_REMINDER = 5011;
constexpr const char* NOTES_ENTRY_NAME = "notes.dat";
// Saves of this version magnitude or older hold no notes.
constexpr int64_t NOTES_LAST_VERSION_WITHOUT = 254002;

// Reasons for a note.
enum NOTE_REASON : uint8_t {
  NOTE_REASON_NONE = 0,
  NOTE_REASON_PROMISING_YOUNGSTER = 1,
  NOTE_REASON_TRANSFER_PROSPECT = 2,
  NOTE_REASON_CONTRACT_RENEWAL = 3,
  NOTE_REASON_SQUAD_MEMBER = 4,
};
constexpr int NOTE_REASONS = 5;
// Reminder kinds chosen when a note is written: none, a week on, four weeks (28 days) on.
enum NOTE_REMINDER_KIND : int {
  NOTE_NO_REMINDER = 0,
  NOTE_REMIND_WEEK = 1,
  NOTE_REMIND_MONTH = 2,
};
// Name forms of a reason.
enum NOTE_REASON_FORM : int { NOTE_REASON_HEADLINE = 0, NOTE_REASON_TAG = 1, NOTE_REASON_FULL = 2 };

#pragma pack(push, 1)
struct NOTE {
  int32_t person = 0;            // staff id of the person the note is about
  char text[NOTE_TEXT_SIZE] = {};  // zero-terminated
  DATE created;
  DATE reminder;                 // notes_no_reminder_date() when there is none
  uint8_t reason = NOTE_REASON_NONE;
};
#pragma pack(pop)
static_assert(sizeof(NOTE) == 276, "NOTE is stored as 276 bytes");
static_assert(offsetof(NOTE, text) == 4 && offsetof(NOTE, created) == 259 && offsetof(NOTE, reminder) == 267 &&
                  offsetof(NOTE, reason) == 275,
              "NOTE layout");

// 23 August 1971: the reminder date of a note without a reminder (no game date falls on it).
DATE notes_no_reminder_date();
bool note_has_reminder(const NOTE& note);
// The manager's slot 0-15, -1 for a record that is not one of the last 16 staff records.
int notes_slot(const STAFF* manager);
// The staff record of a slot, null outside 0-15.
STAFF* notes_slot_manager(int slot);

class NOTES {
 public:
  // Empty; with an archive of a game saved by a version that keeps notes, read from its notes.dat
  // (a damaged entry is reported and the notes stay empty; the store is made either way).
  explicit NOTES(const char* archive = nullptr);
  NOTES(const NOTES&) = delete;
  NOTES& operator=(const NOTES&) = delete;

  // notes.dat. load: true when all 16 blocks were read; a missing entry gives false quietly, a
  // damaged one (a count outside 0-32,767, a block cut short) is reported and changes nothing.
  // save: true when written whole; a failure is reported and returned.
  bool load_from_disk(const char* archive);
  bool save_to_disk(const char* archive) const;

  // Posts every reminder due on the current date (day and year), slot by slot in list order.
  void daily_reminders();
  // Posts the reminder item of the note to the slot's manager; false when refused (a slot outside
  // 0-15, no note, a person id outside the staff table) or not stored.
  bool post_reminder(int slot, const NOTE* note);

  // Writing notes; a manager without a slot changes nothing. add_note dates the note today with a
  // reminder of the kind; the dated form takes both dates as given. A replace deletes the
  // manager's note on the person first, so a changed note moves to the end of his list.
  void add_note(const STAFF* manager, const STAFF* person, const char* text, int kind, uint8_t reason);
  void add_note_dated(const STAFF* manager, const STAFF* person, const char* text, const DATE& reminder,
                      const DATE& created, uint8_t reason);
  void delete_note(const STAFF* manager, const STAFF* person);
  void replace_note(const STAFF* manager, const STAFF* person, const char* text, int kind, uint8_t reason);
  void replace_note_dated(const STAFF* manager, const STAFF* person, const char* text, const DATE& reminder,
                          const DATE& created, uint8_t reason);
  // The manager's first note on the person (valid until his list changes), or null.
  const NOTE* find_note(const STAFF* manager, const STAFF* person);
  // The one-line summary of the manager's note on the person into `out` (room for
  // NOTE_SUMMARY_SIZE): "(reason) text (Reminder: 05.03.2002)" with the parts it has. Returns out;
  // null (out emptied) without a note, null without out or a slot.
  char* note_summary(const STAFF* manager, const STAFF* person, char* out);

  // The manager's text on the note editor (at most 254 characters), null without a slot.
  char* edit_text(const STAFF* manager);
  void set_edit_text(const STAFF* manager, const char* text);
  void clear_edit_text(const STAFF* manager);

  // Whether the reason may be given to a note on the person by the manager.
  static bool reason_allowed(const STAFF* manager, const STAFF* person, int reason);

  // The slot's lists (for the save and for tests).
  const BYTE_LIST& notes_of(int slot) const { return notes_[slot]; }
  const BYTE_LIST& spare_of(int slot) const { return spare_[slot]; }

 private:
  NOTE* first_note(int slot, const STAFF* person);
  void append(int slot, const STAFF* person, const char* text, const DATE& reminder, const DATE& created,
              uint8_t reason);
  bool read_entry(const uint8_t* bytes, size_t size);

  BYTE_LIST notes_[NOTES_SLOTS];
  BYTE_LIST spare_[NOTES_SLOTS];
  char edit_texts_[NOTES_SLOTS][NOTE_TEXT_SIZE] = {};
};

// The game's notes; null while no game exists.
extern NOTES* notes_store;

// "No Reminder", "One Week" or "One Month" for kinds 0-2 into out (another kind leaves it as it
// is); returns out. Null out or a size under 50 is reported and gives null.
char* notes_reminder_name(char* out, int size, int kind);
// The reason's name in a form (0 the reminder headline, 2 the full name, any other the short tag
// of the search lists); reasons outside 1-4 take the None row. Null out or a size under 50 is
// reported and gives null.
char* notes_reason_name(char* out, int size, int reason, int form);

// The headline or full text of a reminder item (news type 5011).
int notes_reminder_text(const NEWS_ITEM& item, const STAFF* reader, int full, COMP_TEXT& out);
void notes_register_texts();

// The game's module entry: made fresh or from the archive, saved (1 when written), freed.
bool notes_create(const char* archive);
int notes_save(const char* archive);
void notes_free();
// The first step of each Evening: the reminders due today.
void notes_daily_reminders_step();
