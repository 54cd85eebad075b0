#pragma once
// The note editor: the dialog on which a human manager writes, changes or deletes his note on one
// player or member of staff (code/news/notes.h). The profile screens and the searches open it.
// It always works on the notes of the manager whose screens the current player slot serves.
//
// Cells: 0 the person's staff id, 1 the game date when opened (packed day | year << 16),
// 2 the reminder choice (0 none, 1 a week, 2 a month, -1 keep the note's dates), 3 the reason
// 0-4, 4 1 when an existing note is edited, 5 the manager's edit text (which the text field edits
// in place), 6 and 7 the note's reminder and created dates as they were when opened (none for a
// new note), 8 the reminder choice when opened.
// Object codes: 3 a reason (its value the reason), 4 Cancel, 5 Confirm, 6 Delete, 7 a reminder
// choice (its value the choice), 8 the note's text field.
#include <cstdint>

struct STAFF;

// Pushes the editor for the person on the current player's stack; nothing when no game keeps
// notes or an editor is already open there.
void notes_edit_screen_open(STAFF* person);
void notes_edit_screen_draw();
int32_t notes_edit_screen_event(int16_t object);
