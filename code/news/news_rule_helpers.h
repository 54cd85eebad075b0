#pragma once
// What the action rules of the news types share: the parts of an item's parameters (a byte or a
// word is a parameter's low 8 or 16 bits), the records they name (checked, null when an id names
// none: stored items are untrusted), the live offer an item refers to, and the making of a button.
#include <cstdint>

#include "code/news/news_actions.h"
#include "framework/date.h"

struct CLUB;
struct NATION;
struct NEWS_ITEM;
struct NEWS_OFFER;
struct STAFF;

namespace news_rule {

int byte_at(const NEWS_ITEM& item, int k);  // 0-255
int word_at(const NEWS_ITEM& item, int k);  // 0-65535
// The date held as a day (signed 16 bits) in parameter day_k and a year (a word) in year_k.
DATE date_at(const NEWS_ITEM& item, int day_k, int year_k);
bool is_today(const DATE& date);

CLUB* club_at(int32_t id);
STAFF* staff_at(int32_t id);
NATION* nation_at(int32_t id);
// Whether the reader has a club and its id is `id`; whether he is the manager of club `id`.
bool reader_club_is(const STAFF* reader, int32_t id);
bool reader_manages(const STAFF* reader, int32_t id);
bool is_national(const CLUB* side);
// The id of the club holding the person's main contract, -1 when none (or no person).
int32_t contract_holder(const STAFF* person);

// The offer in the slot held by parameter slot_k while its check value equals parameter check_k.
bool live_offer(const NEWS_ITEM& item, int slot_k, int check_k, NEWS_OFFER* out);
// Whether the negotiation in the slot holds the check value.
bool negotiation_holds(int32_t slot, int32_t check);

// A button that needs an answer (weight 2): the label and the routine, or the stand-in routine
// while the module has not filled its entry.
uint8_t answer(const char* label_template, NEWS_ACTION_ROUTINE routine, char* label, int size,
               NEWS_ACTION_ROUTINE* out);
// An optional button (weight 1); not offered (0) while neither the routine nor a fallback exists.
uint8_t option(const char* label_template, NEWS_ACTION_ROUTINE routine, char* label, int size,
               NEWS_ACTION_ROUTINE* out, NEWS_ACTION_ROUTINE fallback = nullptr);

// Records an answer: parameter k of the item and of the reader's stored copy.
void set(NEWS_ITEM& item, STAFF* reader, int k, int32_t value);
// Changes only the reader's stored copy (a rule that finds the matter lapsed while reading).
void store(const NEWS_ITEM& item, STAFF* reader, int k, int32_t value);

}  // namespace news_rule

// The rules of each group of types (news_rules_*.cpp), registered by news_register_actions.
void news_register_competition_rules();
void news_register_contract_rules();
void news_register_transfer_rules();
