// The chooser of players a bidding club offers in part-exchange: its squad in the squad list's
// views, narrowed to players the selling club might take and who might move there.
#pragma once
#include <cstdint>
#include <vector>

struct STAFF;
struct TRANSFER_OFFER;

enum BID_CHOOSER_CELL : int {
  BID_CELL_OFFER = 0,
  BID_CELL_ROW = 1,
  BID_CELL_AREA = 2,
  BID_CELL_EXCHANGE = 3,
  BID_CELL_VIEW = 4,
  BID_CELL_SORT = 5,
  BID_CELL_SCOPE = 6,
  BID_CELL_STATISTIC = 7,
  BID_CELL_ATTRIBUTE = 8,
  BID_CELL_FILTER = 9,
};

enum BID_CHOOSER_CODE : int32_t {
  BID_CODE_EXCHANGE = 1,
  BID_CODE_ADD = 2,
  BID_CODE_BACK = 3,
  BID_CODE_VIEW = 4,
  BID_CODE_SCOPE = 5,
  BID_CODE_SORT = 6,
  BID_CODE_STATISTIC = 7,
  BID_CODE_ATTRIBUTE = 8,
  BID_CODE_FILTER = 9,
  BID_CODE_TRANSFER_STATUS = 10,
};

// Every group's "all" choice with both squads.
constexpr int32_t BID_FILTER_DEFAULT = 0x154E21;

// Pushes the chooser on the bid as a dialog.
void club_screens_open_bid_player_chooser(TRANSFER_OFFER* bid);

// The candidates among the bidding club's listed players, and why the others were refused.
struct BID_CANDIDATES {
  std::vector<STAFF*> players;
  int club_refusals = 0;
  int wage_refusals = 0;
};
BID_CANDIDATES bid_chooser_candidates(const TRANSFER_OFFER& bid, const std::vector<STAFF*>& listed);
// Adds the player to the bid's exchange list and lowers its fee by his value, not below 0.
void bid_chooser_add_player(TRANSFER_OFFER& bid, const STAFF* player);

void bid_player_chooser_draw();
int32_t bid_player_chooser_events(int16_t event);
