#pragma once
// What the competition screen's pages share: the competition shown, the fixture lists kept in the
// screen's cells, the nine-column fixture list with its stage and round headings, the moves between
// views that several pages make, and each page's draw and event functions. Every page draws into
// the content rectangle (x 110-780, y top-bottom) the frame hands it.
#include <cstdint>

#include "framework/date.h"

class COMP;
class CUP;
class LEAGUE;
struct BYTE_LIST;
struct CLUB;
struct CLUB_COMP;
struct FIXTURE;

constexpr int32_t COMP_PAGE_LEFT = 110;
constexpr int32_t COMP_PAGE_RIGHT = 780;
constexpr int16_t COMP_PAGE_FONT = 3;

// ---- The competition shown ----
CLUB_COMP* comp_screen_record();
// Its running competition; null when it no longer runs.
COMP* comp_screen_comp();
intptr_t comp_cell(int cell);
void comp_set_cell(int cell, intptr_t value);
// Keeps the first visible row of the list whose area index is in area_cell.
void comp_keep_first_row(int area_cell, int row_cell);

// ---- Fixture lists kept in cells ----
// Copies the list's fixtures into an owned block of the cell (empty: the cell is cleared); false
// when memory runs out.
bool comp_store_fixtures(int cell, const BYTE_LIST& list);
// The fixtures kept in the cell and their number; null when the cell holds none.
const FIXTURE* comp_fixtures(int cell, int* count);

// ---- Moves between views ----
// Shows the stage and round (data (stage + 1) x 1000 + round) on the Table/Draw view.
void comp_show_stage_round(intptr_t data);
// Shows the results (played) or fixtures of the date on their view, searched anew.
void comp_show_date(bool played, const DATE& date);
// The data word of a stage and round.
constexpr intptr_t comp_stage_round_data(int stage, int round) { return (stage + 1) * 1000 + round; }

// ---- Stages ----
// Whether the stage and round have a table or draw to show.
bool comp_stage_has_page(COMP* comp, int stage, int round);
// Whether the competition (or stage) has laid out its season.
bool comp_is_scheduled(COMP* stage);
// The cup's drawn and arranged rounds.
int comp_cup_drawn_rounds(const CUP& cup);
int comp_cup_arranged_rounds(const CUP& cup);

// ---- The fixture list (its rows: code/screens/comp/fixture_row.h) ----
// A list area of the nine fixture columns.
int16_t comp_fixture_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int rows);
// A heading row (a link with the code and data when code is non-zero) and a rule line under it.
void comp_add_heading(int16_t area, int32_t* row, const char* text, int32_t code, intptr_t data);
// The label beside a club in a cup draw or a bye list: its division's (national) or nation's
// (international) abbreviation as a link.
void comp_add_club_label(int16_t area, int32_t column, int32_t row, COMP* comp, const CLUB* club, bool first_team);
// The club's short name as a link (2005, or 2006 for a reserve side), highlighted when human-run.
void comp_add_club_name(int16_t area, int32_t column, int32_t row, CLUB* club, bool first_team, const char* text);
// The pre-match mark of a side's mark byte ("w", "ww", or the number n of -n) into the buffer, or
// null for none.
const char* comp_mark_text(int8_t mark, char* buffer, int size);
// The result letter of a side's mark byte ("e" extra time, "p" penalties, "s" shoot-out, "a" away
// goals, "w" walk-over), or null.
const char* comp_result_letter(uint8_t mark);
// Whether the fixture's stored match is still in the match store (its score then links to it).
bool comp_stored_match_confirmed(const FIXTURE& fixture);
// Whether the current player's manager watches the fixture (none without a manager).
bool comp_is_watched(const FIXTURE& fixture);
// The competition chooser at the title: the competitions of the competition's group (the chooser
// code) and, when the competition has a written history, its entry (the history code).
void comp_screens_add_comp_menu(CLUB_COMP* record, int32_t chooser_code, int32_t history_code);
// A centred text panel over the rectangle.
void comp_text_panel(int32_t top, int32_t bottom, const char* text);

// ---- A league table's pieces (also the live match's League Table) ----
// The zone lines a table draws (each in a row of its own), and whether one stands before row i
// (0-based) of n, with its colour.
int comp_league_line_count(const LEAGUE& league);
bool comp_league_line_before(const LEAGUE& league, int i, int n, uint16_t* colour);
// The headings "Pld" ... "Pts" in row 0 of an eleven-column table area.
void comp_add_table_headings(int16_t area, const LEAGUE& league);

// ---- The pages ----
// Each handle function answers true when the event was the page's, with the loop code in *result.
void comp_draw_results(COMP* comp, int32_t top, int32_t bottom);
bool comp_handle_results(int32_t code, intptr_t data, int32_t* result);
void comp_draw_fixtures(COMP* comp, int32_t top, int32_t bottom);
bool comp_handle_fixtures(int32_t code, intptr_t data, int32_t* result);
void comp_draw_schedule(COMP* comp, int32_t top, int32_t bottom);
bool comp_handle_schedule(COMP* comp, int32_t code, intptr_t data, int32_t* result);
void comp_draw_qualifiers(COMP* comp, int32_t top, int32_t bottom);
bool comp_offers_qualifiers(const COMP* comp);
void comp_draw_seedings(COMP* comp, int32_t top, int32_t bottom);
bool comp_offers_seedings(const COMP* comp);
// The rows of each column pair of the Qualifiers and Seedings views: the rows that fit, or half
// the entries (rounded up) when two columns of them cannot hold every entry.
int comp_entrant_rows(int filled_entries, int fitting_rows);
void comp_draw_average_points(COMP* comp, int32_t top, int32_t bottom);
bool comp_offers_average_points(COMP* comp);
bool comp_handle_average_points(int32_t code, intptr_t data, int32_t* result);
// Team Stats and Player Stats.
bool comp_offers_stats(const COMP* comp);
void comp_draw_team_stats(COMP* comp, int32_t top, int32_t bottom);
void comp_draw_player_stats(COMP* comp, int32_t top, int32_t bottom);
bool comp_handle_stats(int32_t code, intptr_t data, int32_t* result);
void comp_keep_stats_row();
void comp_draw_league_table(COMP* comp, LEAGUE& stage, int32_t top, int32_t bottom);
bool comp_handle_league_table(int32_t code, intptr_t data, int32_t* result);
void comp_draw_cup(COMP* comp, CUP& stage, int32_t top, int32_t bottom);
// Also takes the idle calls (code 0) that drive the automatic draw.
bool comp_handle_cup(COMP* comp, int16_t event, int32_t code, intptr_t data, int32_t* result);

// ---- The stage and round chooser ----
// Adds an item (creating its menu's button with the label on the first item); 1, or 0 with the
// error box for no label.
int comp_screens_add_chooser_item(int16_t* menu, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* label,
                                  int16_t stage_code, int16_t round_code, int stage, int round);
// Both menus for the competition and the selected stage at the top of the content rectangle; 1
// when a menu was made.
int comp_screens_add_stage_chooser(COMP* comp, int selected_stage, int32_t top);

// ---- Printing ----
// The Print button and its menu.
void comp_add_print_menu(COMP* comp, int league_stages);
// Code 25, and the file screen's answer; true when the event was printing's.
bool comp_handle_print(int32_t code, intptr_t data, int32_t* result);
bool comp_answer_print(int32_t* result);
