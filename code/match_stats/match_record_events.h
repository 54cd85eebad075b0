#pragma once
// The key events of a match record: the goals, missed penalties, sendings off, injuries and
// shoot-out kicks picked out of the match's event list, at most 50, in the record's order.
#include <cstdint>

struct MATCH_EVENT;
struct MATCH_RECORD_KEY_EVENT;

// The key event kind of an engine event id, 0 for an id that is not a key event.
uint8_t match_record_key_event_kind(int event_id);
// Orders two gathered key events: goals of any kind by minute, shoot-out kicks by kick order,
// everything else by kind and then minute; equal ones by their gathering order (bits 1-7 of byte
// 0). Negative, 0 or positive.
int match_record_compare_key_events(const MATCH_RECORD_KEY_EVENT& a, const MATCH_RECORD_KEY_EVENT& b);
// Fills the record's 50 key events from the event list (null or empty: none), sorted, with 255 in
// byte 0 of the entry after the last when fewer than 50 were taken. True when a shoot-out kick
// was taken.
bool match_record_gather_key_events(const MATCH_EVENT* events, int count, MATCH_RECORD_KEY_EVENT* out);
