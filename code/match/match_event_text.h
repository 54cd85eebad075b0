#pragma once
// The token language of the events file's texts, expanded against a stored match: the live line
// (show_event) and the written report (report_text) share it.
//
//   "|"            separates the parts of a text; a call expands one part
//   {..} or [..]   a grammar hint, not printed: the one just before a token's "<" and the one
//                  just after its ">" go with the inserted name to apply_grammar
//   <C> <F>        the competition's short and full name
//   <T> <T2> <TC>  the club of the event's side, the other side's club, in capitals
//   <P1> <P2>      the event's player (or the second when he has none), the second player; a C
//                  after the digit puts the name in capitals
//   <D> <D1>       the value, the value plus one
//   <N> <n>        the value (an ordinal in the report), the value as an ordinal
//   <Rf> <rf>      the referee ("The referee", "Mr Surname" or his full name)
//   <O> <Y> <R>    no text: the other side's kit colours, black on yellow, black on red
#include <cstddef>
#include <cstdint>

struct CLUB;
struct MATCH_EVENT;
struct MATCH_RECORD;

struct EVENT_TEXT_CONTEXT {
  const MATCH_EVENT* event;
  const MATCH_RECORD* record;
  int32_t comp_index;  // into the competitions table, negative none
  bool live;           // the live line (else the report)
  bool may_use_full_name;
  uint16_t fore = 0;  // the live line's colours, which <O>, <Y> and <R> change
  uint16_t back = 0;
};

// The start of the text's part (-1 and 0 the first, k the text after the k-th "|"); null when the
// text is null or has no such part.
const char* event_text_part(const char* text, int part);
// Expands the part that starts at `part` (up to the next "|" or the end) into `out`, cut at its
// size (which must be at least 1).
void expand_event_text(const char* part, EVENT_TEXT_CONTEXT& context, char* out, size_t size);
// Fits the live line to the width less a margin: with `wrap` into two lines at a middle blank,
// else cut after its last whole word that fits, with "..." after it.
void fit_event_line(char* line, size_t size, int width, bool wrap, int font);
// The club of the record's side (1 away, else home); null when the record names none.
const CLUB* match_record_club(const MATCH_RECORD& record, int side);
