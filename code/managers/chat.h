#pragma once
// The managers' chat of a network game. Everything runs on the host, so a posted line goes into a
// log kept per human manager in memory and every manager sees it the next time his chat screen
// or menu bar is drawn. The logs live as long as the program: a game loaded in the same run shows
// the earlier conversation.
#include <cstdint>

struct STAFF;

constexpr int chat_lines = 19;
constexpr int chat_line_size = 102;

#pragma pack(push, 1)
struct CHAT_LINE {
  char text[chat_line_size];  // NUL-terminated
  int16_t author;             // the poster's manager index; -1 for the welcome and empty lines
};
#pragma pack(pop)
static_assert(sizeof(CHAT_LINE) == 104, "CHAT_LINE is 104 bytes");

// The chat screen's draw callback and event handler (pushed by the menu bar with cell 0 = 0).
void manager_chat_draw();
int32_t manager_chat_handle(int16_t event);

// Whether a line was posted since the manager last drew the chat screen.
bool manager_chat_unread(const STAFF* manager);
// Adds "  first second: text" from the poster to every manager's log; every unread flag is set.
void manager_chat_post(const STAFF* poster, const char* text);
// A manager's log (manager index 0-15) and its used lines; null for another index.
const CHAT_LINE* manager_chat_log(int index, int16_t* count);
// Forgets the conversation (the next draw starts with the welcome line again; tests).
void manager_chat_reset();
