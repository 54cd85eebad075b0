#pragma once
// The words of a news item, made each time it is shown: the one-line headline of the news list
// or the full text of the opened item, as a composite text with links. Most types are described by
// the module that posted them: each module registers its text builders here as it is built, and
// news_text dispatches an item by its type id. A type without a builder is refused.
#include <cstdint>

class COMP_TEXT;
struct NEWS_ITEM;
struct STAFF;

// Fills `out` (already cleared) with the headline (full 0) or the full text of the item for the
// reader. Returns 1, or 0 when the item cannot be described (the builder reports an error when
// one is due, as for a competition that no longer runs).
using NEWS_TEXT_BUILDER = int (*)(const NEWS_ITEM& item, const STAFF* reader, int full,
                                  COMP_TEXT& out);

// Registers the builder of a type id; replaces an earlier one, null removes it. False for a type
// id that has no text (no entry in the routing table) and for the messages (5000), whose text is
// made here. For the competition records (1001) the builder makes the full text only.
bool news_set_text_builder(int32_t type_id, NEWS_TEXT_BUILDER builder);
// Forgets every registered builder (a test's clean slate).
void news_clear_text_builders();
// Whether the type id has an entry in the routing table.
bool news_type_has_text(int32_t type_id);
// Whether a builder is registered for the type id (a poster whose words are not built yet holds
// back its items).
bool news_text_builder_set(int32_t type_id);

// Clears `out` and writes the item's headline (full 0) or full text into it. With no_quote set a
// message does not quote the item it answers. 1 when a text was made (also when a builder made
// none); 0 with `out` empty on failure: a null item, reader or out, a type without an entry or
// builder (all reported), or a builder's failure.
int news_text(const NEWS_ITEM* item, const STAFF* reader, COMP_TEXT* out, int full, int no_quote);
