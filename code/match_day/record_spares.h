// Match records given back after the post-match step and handed out again, zeroed as a new one is,
// to the next match that ends: a match day's matches allocate no record once the spares hold as
// many as a match day keeps at once.
#pragma once

struct MATCH_RECORD;

// A record with every byte zero, as `new MATCH_RECORD()` gives; null when memory runs out.
MATCH_RECORD* match_record_take();
// The record (made by match_record_take or `new`) goes to the spares; `record` ends null.
void match_record_give_back(MATCH_RECORD*& record);
