#pragma once
// Services every competition class uses and no single class owns: the competition history table
// (winner, runner-up, third and host of each competition and season), shuffles and a random pick
// among the best clubs, club strength and the strength ranking, the level of a meeting of two
// clubs of one league, the club-division test, a value scaled over a cup's rounds, a fixture
// packed into news parameters, fixture lists in fixture order, and the sort orders the
// competitions, screens and daily loop use (each in the runtime's shape: two element pointers,
// negative puts the first before the second).
#include <cstdint>

class COMP;
struct BYTE_LIST;
struct CLUB;
struct CLUB_COMP;
struct COMP_HISTORY;
struct FIXTURE;
struct NEWS_ITEM;

// Writes the season's entry of the competition (the year of the current date) into the history
// table, growing it by 20 records when it is full. False (reported) when it cannot be stored.
bool comp_history_add(COMP* comp, CLUB* winner, CLUB* runner_up, CLUB* third, CLUB* host);
// Sorts the history table into the database's order (entries without a competition last, then by
// competition id, later seasons first) unless it already is in that order; a sorted table's records
// are numbered by their place.
void comp_history_sort();
// The winner (0), runner-up (1) or third (2) of the competition's latest season, or null.
CLUB* comp_history_find(const CLUB_COMP* comp, int which);
// A new array (new[], the caller deletes it) of copies of every entry in which the club (or
// other_club) is placed, in honours order, into *out; the count. Null and 0 when none.
int comp_club_honours(const CLUB* club, const CLUB* other_club, COMP_HISTORY** out);

// 3 x n swaps of entries at positions drawn from the game's sequence.
void comp_shuffle(void** items, int16_t n);
// Sorts the clubs by reputation (best first) and shuffles the best min(n, 3 x wanted) among
// themselves, so that the first `wanted` are a random pick among the best.
void comp_shuffle_best_clubs(CLUB** clubs, int n, int wanted);

// The club's strength: money and reputation (its players wait for team selection and count 0);
// -10,000,000 for a missing club.
int32_t comp_club_strength(const CLUB* club);
// Orders the clubs by strength, strongest first.
void comp_rank_clubs(CLUB** clubs, int n);
// 0 ordinary, 1 a meeting of title contenders in a league without promotion, 3 a meeting of
// promotion contenders.
int8_t comp_clubs_meeting_level(const CLUB* a, const CLUB* b);
// Whether the competition is a club division: a nation's league whose clubs belong to it, or one
// of the three lower-division pools.
bool comp_is_club_division(int32_t comp_id);
// low + (high - low) x step / (steps - 1), the midpoint for one step; clamped (reported) to 0-100.
int8_t comp_scale_value(int low, int high, int step, int steps);

// The fixture in 18 news parameters from *index on, and back; both move *index on by 18.
constexpr int COMP_FIXTURE_REF_PARAMETERS = 18;
void comp_pack_fixture_ref(const FIXTURE* fixture, NEWS_ITEM* item, uint8_t* index);
void comp_unpack_fixture_ref(const NEWS_ITEM* item, FIXTURE* fixture, uint8_t* index);
// Puts the FIXTURE copies of the list into fixture order, in place. 1; 0 (reported) for a missing
// or empty list or no memory.
int comp_fixture_list_copy(BYTE_LIST* list);

// Sort orders.
int comp_compare_club_reputation_desc(const void* a, const void* b);  // CLUB*; missing last
int comp_compare_club_reputation_asc(const void* a, const void* b);   // CLUB*; missing last
int comp_compare_entry_reputation(const void* a, const void* b);  // {CLUB*, ...}, highest first
int comp_compare_entry_byte(const void* a, const void* b);        // {4 bytes, int8}, smaller first
int comp_compare_value_desc(const void* a, const void* b);        // {4 bytes, double}, larger first
int comp_compare_club_last_division(const void* a, const void* b);  // CLUB*
int comp_compare_fixtures(const void* a, const void* b);            // FIXTURE
int comp_compare_honours(const void* a, const void* b);             // COMP_HISTORY

