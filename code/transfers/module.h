#pragma once
// The transfer market's place among the game's modules: its row (built fresh for a new game, read
// from transfer.dat by a load, saved, freed) and the daily loop's step of each time slot.
#include <cstdint>

struct CLUB;
struct DATE;

// The first save version whose games carry transfer.dat; an older save starts a fresh market, a
// later one without the entry is refused.
constexpr int64_t TRANSFER_FIRST_SAVE_VERSION = 254023;

// The module row: false (box shown) when the saved market cannot be read.
bool transfers_create(const char* archive);
int transfers_save(const char* archive);
void transfers_free();

// The loop's step of each time slot (nothing without a market).
void transfers_process_time_slot_step(const DATE& date, int slot);
// The shortlists' steps: the candidate tables rebuilt (every 30th day) and re-ranked (every
// Evening), the new-game pass over every club, and one club's shortlist started again.
void transfers_update_shortlists_step(int flag);
void transfers_rank_candidates_step();
void transfers_assess_squads_step();
void transfers_reset_club_shortlist(CLUB* club);
// Each Morning, club by club: the re-plan counter and re-plan, and the day's bids.
void transfers_daily_club_step(CLUB* club);
// A window of candidate facts opens or closes (the Morning's pass over the clubs, a slot's deals
// and the contract pass after them); one inside another shares the outer one's facts. A window
// closes with its facts kept for the next one of the same day or the next day's first; the forget
// step drops them (the human managers may act in between).
void transfers_market_window_step(bool open);
void transfers_forget_kept_facts_step();
void transfers_process_club_step(CLUB* club);
