// The notes store: writing, finding and deleting notes, the summary line, the edit texts, which
// reasons suit a person, and the names of reasons and reminder kinds.
#include "code/news/notes.h"

#include <cstdio>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/news/news_managers.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

NOTES* notes_store = nullptr;

namespace {
constexpr int REASON_NAME_SIZE = 100;
constexpr int YOUNGSTER_AGE = 24;
constexpr int DATE_SIZE = 50;

// Copies at most 254 characters of the text (null: empty) into a note text field.
void copy_note_text(char (&field)[NOTE_TEXT_SIZE], const char* text) {
  std::snprintf(field, sizeof field, "%s", text ? text : "");
}

DATE reminder_of_kind(int kind) {
  if (kind == NOTE_REMIND_WEEK) return current_date.add_weeks(1);
  if (kind == NOTE_REMIND_MONTH) return current_date.add_weeks(4);
  return notes_no_reminder_date();
}

bool name_buffer_usable(const char* out, int size) {
  if (out && size >= NOTE_NAME_MINIMUM) return true;
  ERROR_REPORT();
  return false;
}
}  // namespace

DATE notes_no_reminder_date() { return DATE::from_day_month_year(23, 7, 1971); }

bool note_has_reminder(const NOTE& note) { return note.reminder != notes_no_reminder_date(); }

int notes_slot(const STAFF* manager) {
  const int h = news_manager_index(manager);
  return h < 0 ? -1 : NOTES_SLOTS - 1 - h;
}

STAFF* notes_slot_manager(int slot) {
  return slot >= 0 && slot < NOTES_SLOTS ? news_manager(NOTES_SLOTS - 1 - slot) : nullptr;
}

NOTE* NOTES::first_note(int slot, const STAFF* person) {
  if (slot < 0 || !person) return nullptr;
  for (BYTE_LIST_NODE* node = notes_[slot].head; node; node = node->next) {
    auto* note = reinterpret_cast<NOTE*>(node->data);
    if (note->person == person->id) return note;
  }
  return nullptr;
}

void NOTES::append(int slot, const STAFF* person, const char* text, const DATE& reminder, const DATE& created,
                   uint8_t reason) {
  if (slot < 0 || !person) return;
  NOTE note;
  note.person = person->id;
  copy_note_text(note.text, text);
  note.created = created;
  note.reminder = reminder;
  note.reason = reason;
  notes_[slot].append(&note, sizeof note);
}

void NOTES::add_note(const STAFF* manager, const STAFF* person, const char* text, int kind, uint8_t reason) {
  append(notes_slot(manager), person, text, reminder_of_kind(kind), current_date, reason);
}

void NOTES::add_note_dated(const STAFF* manager, const STAFF* person, const char* text, const DATE& reminder,
                           const DATE& created, uint8_t reason) {
  append(notes_slot(manager), person, text, reminder, created, reason);
}

void NOTES::delete_note(const STAFF* manager, const STAFF* person) {
  const int slot = notes_slot(manager);
  if (slot < 0 || !person) return;
  for (BYTE_LIST_NODE* node = notes_[slot].head; node; node = node->next) {
    if (reinterpret_cast<NOTE*>(node->data)->person == person->id) {
      notes_[slot].remove_node(node);
      return;
    }
  }
}

void NOTES::replace_note(const STAFF* manager, const STAFF* person, const char* text, int kind, uint8_t reason) {
  delete_note(manager, person);
  add_note(manager, person, text, kind, reason);
}

void NOTES::replace_note_dated(const STAFF* manager, const STAFF* person, const char* text, const DATE& reminder,
                               const DATE& created, uint8_t reason) {
  delete_note(manager, person);
  add_note_dated(manager, person, text, reminder, created, reason);
}

const NOTE* NOTES::find_note(const STAFF* manager, const STAFF* person) {
  return first_note(notes_slot(manager), person);
}

char* NOTES::note_summary(const STAFF* manager, const STAFF* person, char* out) {
  const int slot = notes_slot(manager);
  if (!out || slot < 0) return nullptr;
  const NOTE* note = first_note(slot, person);
  out[0] = '\0';
  if (!note) return nullptr;
  char text[NOTE_TEXT_SIZE];
  copy_note_text(text, note->text);
  char tag[REASON_NAME_SIZE] = "";
  if (note->reason != NOTE_REASON_NONE) notes_reason_name(tag, sizeof tag, note->reason, NOTE_REASON_FULL);
  char reminder[REASON_NAME_SIZE] = "";
  if (note_has_reminder(*note)) {
    char date[DATE_SIZE];
    note->reminder.format_numeric_long(date, sizeof date, 255);
    lang_format(reminder, "Reminder: <%s - Date (eg. 3-10-2000>", date);
  }
  // The note's text is the manager's own words: a value, never a template.
  if (tag[0] && reminder[0]) std::snprintf(out, NOTE_SUMMARY_SIZE, "(%s) %s (%s)", tag, text, reminder);
  else if (reminder[0]) std::snprintf(out, NOTE_SUMMARY_SIZE, "%s (%s)", text, reminder);
  else if (tag[0]) std::snprintf(out, NOTE_SUMMARY_SIZE, "(%s) %s", tag, text);
  else std::snprintf(out, NOTE_SUMMARY_SIZE, "%s", text);
  return out;
}

char* NOTES::edit_text(const STAFF* manager) {
  const int slot = notes_slot(manager);
  return slot < 0 ? nullptr : edit_texts_[slot];
}

void NOTES::set_edit_text(const STAFF* manager, const char* text) {
  if (char* field = edit_text(manager)) std::snprintf(field, NOTE_TEXT_SIZE, "%s", text ? text : "");
}

void NOTES::clear_edit_text(const STAFF* manager) {
  if (char* field = edit_text(manager)) field[0] = '\0';
}

bool NOTES::reason_allowed(const STAFF* manager, const STAFF* person, int reason) {
  if (!person) return false;
  const CLUB* club = person->club;
  const CLUB* own_club = manager ? manager->club : nullptr;
  const bool at_own_club = club && club == own_club;
  switch (reason) {
    case NOTE_REASON_PROMISING_YOUNGSTER:
      return person->player && person->age < YOUNGSTER_AGE;
    case NOTE_REASON_TRANSFER_PROSPECT:
      return person->player && !at_own_club;
    case NOTE_REASON_CONTRACT_RENEWAL:
      return at_own_club;
    case NOTE_REASON_SQUAD_MEMBER:
      return person->player && at_own_club;
    default:
      return true;
  }
}

char* notes_reminder_name(char* out, int size, int kind) {
  if (!name_buffer_usable(out, size)) return nullptr;
  const auto n = static_cast<size_t>(size);
  if (kind == NOTE_NO_REMINDER) lang_format(out, n, "No Reminder");
  if (kind == NOTE_REMIND_WEEK) lang_format(out, n, "One Week");
  if (kind == NOTE_REMIND_MONTH) lang_format(out, n, "One Month");
  return out;
}

char* notes_reason_name(char* out, int size, int reason, int form) {
  if (!name_buffer_usable(out, size)) return nullptr;
  // Rows by reason 1-4, then the row of every other value; columns by form.
  static constexpr const char* names[NOTE_REASONS][3] = {
      {"Reminder about Promising Youngster", "Young<%s - COMMENT - Young Player string tag>",
       "Promising Youngster"},
      {"Reminder about Transfer Prospect", "Prosp<%s - COMMENT - Transfer Prospect string tag>",
       "Transfer Prospect"},
      {"Reminder about Contract Renewal", "Cont.<%s - COMMENT - Contract Renewel string tag>", "Contract Renewal"},
      {"Reminder about Squad Member", "Squad<%s - COMMENT - Squad string tag>", "Squad Member"},
      {"Reminder about Player", "None<%s - COMMENT - No Reminder string tag>",
       "None<%s - COMMENT (eg. No reminder reason for note)>"},
  };
  const int row = reason >= 1 && reason <= 4 ? reason - 1 : 4;
  const int column = form == NOTE_REASON_HEADLINE ? 0 : form == NOTE_REASON_FULL ? 2 : 1;
  // The translator's comments take an empty text.
  lang_format(out, static_cast<size_t>(size), names[row][column], "");
  return out;
}
