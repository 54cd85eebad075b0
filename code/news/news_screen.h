#pragma once
// The news screen and the messages between managers. The news screen shows one human manager his
// news: a tab per category, his items newest first with their dates, the selected item's headline
// and text, its action button, a text filter and "Next Unread". Selecting an item marks it read
// for him and for every other manager playing on the same PC. The send-message dialog lets a
// manager type a message to one other human manager or to all; it arrives as news of type 5000.
#include <cstdint>

struct STAFF;

// Pushes the news screen on every PC where the manager plays. stop_flag 1: opened by the game's
// stop because the manager has news to show. 0 when the screen manager refuses the screen.
int news_screen_open(STAFF* manager, int stop_flag);
void news_screen_draw();
int32_t news_screen_event(int16_t event);
void news_screen_close();

// Pushes the send-message dialog on the current PC: to the recipient, or to every other active
// manager when null; reply_id is the item answered (0 none). 0 when the screen manager refuses.
int send_message_open(STAFF* recipient, int32_t reply_id);
void send_message_draw();
int32_t send_message_event(int16_t event);
// The routine of a message's "Reply" button: the dialog to the sender of a private message, to all
// for a public one; nothing when the message is no longer in the reader's news.
void news_reply_action(STAFF* reader, int32_t item_id);

// Fills the news entries of game_hooks (unread counts, news to show, the screen, the dialog).
void news_screens_install_hooks();
