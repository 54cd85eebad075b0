#pragma once
// The one fixture row of every fixture list: the two clubs with a label beside each (league
// position, division, conference or nation), aggregate or pre-match marks, the score or the switch
// that chooses the match to watch, the result letters, and a line for a named venue. Every part of
// the row that has something to open is a link.
#include <cstdint>

struct FIXTURE;

// The list area's nine columns and their relative widths (callers make the area so): home label,
// home mark, home club, home letter, score, away letter, away club, away mark, away label.
constexpr int FIXTURE_ROW_COLUMNS = 9;
extern const uint8_t fixture_row_widths[FIXTURE_ROW_COLUMNS];
// The font of the rows.
constexpr int16_t FIXTURE_ROW_FONT = 3;

// Link codes of the row's parts (the league-position label takes the caller's code).
constexpr int32_t FIXTURE_LINK_COMPETITION = 2000;
constexpr int32_t FIXTURE_LINK_WATCH = 2002;
constexpr int32_t FIXTURE_LINK_PLAYED = 2003;
constexpr int32_t FIXTURE_LINK_CLUB = 2005;
constexpr int32_t FIXTURE_LINK_RESERVE_SIDE = 2006;
constexpr int32_t FIXTURE_LINK_STAGE_ROUND = 2021;

// Conference codes of the US major league.
constexpr int16_t MLS_EASTERN = 1043;
constexpr int16_t MLS_WESTERN = 1044;
constexpr int16_t MLS_CENTRAL = 1147;

// The packed data word of a link to a competition at a stage and round: competition id in bits
// 22-31, stage code in 11-21, round code in 0-10 (unsigned, so that ids of 512 and up keep their
// value).
uint32_t fixture_row_stage_link(int32_t comp_id, int16_t stage_code, int16_t round_code);

// Whether the match store still holds the fixture's match (its number, clubs and date).
bool fixture_row_match_stored(const FIXTURE& fixture);

// Adds the fixture as the area's row *row (and its venue line in the next): *row moves on by one,
// and by one more for a venue line. The league-position labels are links with `label_code` and the
// fixture as data. 1; 0 with the error box for a missing fixture or row counter.
int comp_screens_add_fixture_row(const FIXTURE* fixture, int16_t area, int32_t* row, int32_t label_code);
