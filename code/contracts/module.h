// The contracts as a game module: built with the first contracts or read from contract.dat, saved
// and freed, their step in each time slot and the weekly squad walk, and what the other modules
// ask of them while they exist.
#pragma once
#include <cstdint>

#include "code/transfers/observer.h"

struct CLUB;
struct DATE;
struct STAFF;
struct STAFF_CONTRACT;

bool contracts_create(const char* archive);
int contracts_save(const char* archive);
// A loaded game's check after the market: the contract offers made for deals name the market's
// offers; false (box shown) refuses the load.
bool contracts_check_market_offers(const char* archive);
void contracts_free();

// The default of game_day_steps.contract_process_time_slot: nothing while no contracts exist.
void contracts_process_time_slot_step(const DATE& date, int slot, int flag);
// The default of game_day_steps.club_unsettled_players: 0 while no contracts exist.
int contracts_club_unsettled_players(CLUB* club, int performance, int winning_run, int losing_run);

// The finances' contract questions answered from the contract manager (on), or their earlier
// answers put back (off); creating and freeing the contracts does both.
void contracts_serve_finances(bool on);
// The people's contract questions the same way.
void contracts_serve_people(bool on);

// The club of the id, or null for an id outside the club table.
CLUB* contracts_club_by_id(int32_t id);
// Has the finances count the club's wage bill again after its contracts changed (nothing for null).
void contracts_update_wage_bill(CLUB* club);
// Takes the person out of the club's two match squads and their roles (nothing for null).
void contracts_leave_match_squads(const CLUB* club, const STAFF* person);

// Tells the market's onlooker of a contract made, turned rolling or ended.
void report_contract_event(MARKET_EVENT_KIND kind, const STAFF_CONTRACT& contract);
