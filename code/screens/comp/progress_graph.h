#pragma once
// The league progress graph: the positions of up to two clubs of a league table after each game
// they played, beside the table's clubs, from which the user picks the clubs to plot. A fixture
// list's league-position label opens it with the fixture's two clubs.
#include <cstdint>

class LEAGUE;
struct CLUB;
struct FIXTURE;
struct LEAGUE_TABLE_ROW;

// The parameter cells: the league stage, the first and second plotted club (null none), the club
// list's first visible row and its area.
enum PROGRESS_GRAPH_CELL : int {
  PROGRESS_CELL_STAGE = 0,
  PROGRESS_CELL_FIRST = 1,
  PROGRESS_CELL_SECOND = 2,
  PROGRESS_CELL_LIST_ROW = 3,
  PROGRESS_CELL_LIST_AREA = 4
};
// The command code of a club of the list.
constexpr int32_t PROGRESS_GRAPH_PICK = 1;

// 1 when the fixture's competition runs, keeps a table, its stage (the competition itself for a
// negative stage index) is a league and both clubs have a row in it; the outputs hold what was
// found in any case (stage null when the stage is not a league). Missing arguments: error box, 0.
int comp_screens_find_progress_rows(const FIXTURE* fixture, LEAGUE** stage, LEAGUE_TABLE_ROW** home,
                                    LEAGUE_TABLE_ROW** away);
// The graph of the fixture's league with its two clubs plotted (those that have a row); the error
// box for a missing fixture or when neither club has a row.
void comp_screens_open_progress_graph(const FIXTURE* fixture);
void comp_screens_draw_progress_graph();
int32_t comp_screens_handle_progress_graph(int16_t event);
