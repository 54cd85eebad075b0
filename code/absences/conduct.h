#pragma once
// What a player's absence and his complaint against his club have in common: his standing falls
// and the club turns against him. Shared by the absences and the disputes.
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

// Each of the player's current, home and world reputations, in that order, falls by 0 to
// `most_percent` per cent with a draw of its own (truncated).
void conduct_cut_reputations(STAFF* player, int most_percent);
// He comes to dislike the club's manager; a manager not run by a human (one on holiday counts as
// human) comes to dislike him; each team-mate of the 50 places for whom `turns(team_mate)` holds
// (null: none) comes to dislike him; and the chairman does.
void conduct_club_turns_against(STAFF* player, CLUB* club, bool (*turns)(const STAFF& team_mate));
// The person's main contract, and his contract with the club; null without one (also while no
// contract store answers).
STAFF_CONTRACT* conduct_main_contract(const STAFF* person);
STAFF_CONTRACT* conduct_club_contract(const STAFF* person, const CLUB* club);
// Whether a human manager runs the club, holidays and locks counting as running it.
bool conduct_human_club(const CLUB* club);

// The careers' events as they happen, for an onlooker (the headless run counts them); the club is
// the person's club at the time (null none).
enum CAREER_EVENT_KIND : int {
  CAREER_AWOL,
  CAREER_MISSED_TRAINING,
  CAREER_DISPUTE,
  CAREER_DISPUTE_UPHELD,
  CAREER_RETIREMENT_ANNOUNCED,
  CAREER_RETIRED,
  CAREER_NEW_PLAYER,
  CAREER_PROMOTED,
  CAREER_EVENT_KINDS
};
extern void (*career_event_observer)(CAREER_EVENT_KIND kind, const STAFF* person, const CLUB* club);
void career_event(CAREER_EVENT_KIND kind, const STAFF* person, const CLUB* club);
