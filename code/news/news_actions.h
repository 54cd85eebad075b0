#pragma once
// What a manager may do about a news item: the action button of the news screen (label, routine
// and weight: 0 no action, 1 optional, 2 an answer is required) and the computer's answer for a
// manager who cannot give it (on holiday, leaving the game). The decision is made afresh each time
// from the item and the live world, so each type's rule lives with the module that knows the
// matter; modules register their rules as they are built, and a type without one has no action.
#include <cstdint>

struct CLUB;
struct NEWS_ITEM;
struct STAFF;

constexpr uint8_t NEWS_NO_ACTION = 0;
constexpr uint8_t NEWS_OPTIONAL_ACTION = 1;
constexpr uint8_t NEWS_ANSWER_REQUIRED = 2;
// A label buffer holds at least this many bytes.
constexpr int NEWS_ACTION_LABEL_SIZE = 51;

// The routine of a button: (reader, item id); it finds the item with NEWS::find_item and opens
// its module's dialog or screen.
using NEWS_ACTION_ROUTINE = void (*)(STAFF* reader, int32_t item_id);
// The rule of one type: the weight, with the label (formatted into `label`, at least 51 bytes) and
// the routine when the weight is not 0. It may update the reader's stored copy of the item.
using NEWS_ACTION_CHECK = uint8_t (*)(const NEWS_ITEM& item, STAFF* reader, char* label,
                                      int label_size, NEWS_ACTION_ROUTINE* routine);
// The computer's answer for the reader, for the club or national side `side` (may be null); it
// records the answer through NEWS::set_item_parameter(reader, id, k, value, &item).
using NEWS_FOLLOW_UP = void (*)(NEWS_ITEM& item, STAFF* reader, CLUB* side);

// Registers the rule of a type (either part may be null); replaces an earlier one. False for a
// type id outside the news categories.
bool news_set_action(int32_t type_id, NEWS_ACTION_CHECK check, NEWS_FOLLOW_UP follow_up);
// Forgets every registered rule (a test's clean slate).
void news_clear_actions();

// The weight of the item's action for the reader, with its label and routine (label empty and
// routine null for weight 0). 0, reported, for a null item, reader, label or routine, or a label
// size below 51.
uint8_t news_actions(const NEWS_ITEM* item, STAFF* reader, char* label, int label_size,
                     NEWS_ACTION_ROUTINE* routine);
// The weight alone.
uint8_t news_action_weight(const NEWS_ITEM& item, STAFF* reader);
// Answers an item that needs an answer (weight 2) for the reader; nothing for other items. A null
// reader or item is reported.
void news_follow_up(NEWS_ITEM* item, STAFF* reader, CLUB* side);
