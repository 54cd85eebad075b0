// The physio's report on a player (news 5010): his verdict on how prone the player is to injury
// and how he keeps fit, a recurring injury he suspects and its treatment, coloured by his skill
// and by how long he has known the player; and the two bands a coach's report shares with it.
#pragma once
#include <cstdint>

struct STAFF;

// Assessment bits of the report (parameter 8).
constexpr uint16_t PHYSIO_SUSPECTS_RECURRING = 0x01;
constexpr uint16_t PHYSIO_PRONE = 0x02;
constexpr uint16_t PHYSIO_NO_VIEW = 0x04;
constexpr uint16_t PHYSIO_RARELY_INJURED = 0x08;
constexpr uint16_t PHYSIO_NOT_KNOWN_LONG = 0x10;
constexpr uint16_t PHYSIO_LOOKS_AFTER_FITNESS = 0x20;
constexpr uint16_t PHYSIO_STRUGGLES_WITH_FITNESS = 0x40;
constexpr uint16_t PHYSIO_OTHER_CLUB = 0x80;
constexpr uint16_t PHYSIO_ADVISES_TREATMENT = 0x100;
constexpr uint16_t PHYSIO_FAITH_HEALER = 0x200;

// The age band: 4 well past his position's peak, else 1 under 18, 2 from 18 to 23, 8 from 24.
int physio_age_band(const STAFF* player);
// The stay band: 1 long at his club and loyal, 2 new there (by his adaptability), else 4.
int report_stay_band(const STAFF* player);
// The days the physio needs to know a player; 180 (after the error box) without their records.
int physio_acquaintance_days(const STAFF* physio, const STAFF* player);
// The physio's assessment bits and the recurring injury type he suspects (-1 none); a suspicion
// marks the player's treatment option.
void physio_assess_player(const STAFF* physio, STAFF* player, uint16_t* flags, int* suspected);
// Assesses and posts the report to the physio's club; nothing unless both have a club.
void physio_write_report(STAFF* physio, STAFF* player);
void physio_register_texts();
