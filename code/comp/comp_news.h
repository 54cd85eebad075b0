#pragma once
// The news every competition posts about money and refused promotions, and the texts of those
// items and of the fate news (the competition's own fate_text).
//   type 12  a club's fate in a league (posted by the leagues): 0 club, 1 competition, 2 stage
//            index, 3 fate, 4 stage code, 5 the fate record's answer
//   type 16  a cup tie's fate (posted by the cups; its text is the cup texts')
//   type 26  prize money: 0 competition, 1 amount, 2 club, 3 position, 4 round code, 5 the other
//            club of the fixture (-1), 6 whether the club won it, 7 reason (1 winners, 2 runners-up)
//   type 31  television money: 0 club, 1 competition, 2 amount, 3 season
//   type 35  relegation or promotion refused: 0 competition, 1 club, 2 other club (-1),
//            3 other competition (-1), 4 reason (1 a reserve side relegated with its first team,
//            2 a promotion cancelled for the stadium)
#include <cstdint>

class COMP;
struct CLUB;
struct CLUB_COMP;
struct FIXTURE;

constexpr int32_t NEWS_COMP_FATE = 12;
constexpr int32_t NEWS_TIE_FATE = 16;
constexpr int32_t NEWS_PRIZE_MONEY = 26;
constexpr int32_t NEWS_TV_MONEY = 31;
constexpr int32_t NEWS_PROMOTION_REFUSED = 35;

// Reasons of prize money and refused promotions.
constexpr uint8_t PRIZE_FOR_WINNING = 1;
constexpr uint8_t PRIZE_FOR_RUNNERS_UP = 2;
constexpr uint8_t REFUSED_FIRST_TEAM_RELEGATED = 1;
constexpr uint8_t REFUSED_STADIUM = 2;

// Prize money: posted to a club that a human manager runs when the amount is at least 50 times
// the club's reputation. 1 when posted.
int comp_prize_news(COMP* comp, CLUB* club, int32_t amount, uint8_t position, int16_t round_code,
                    const FIXTURE* fixture, uint8_t reason);
// Television money, to a club that a human manager runs. 1 when posted.
int comp_tv_money_news(COMP* comp, CLUB* club, int32_t amount);
// A refused relegation or promotion, to the human managers of the competition and of the other
// competition. 0 (error box) without a club.
int comp_promotion_refused_news(COMP* comp, COMP* other_comp, CLUB* club, CLUB* other_club, uint8_t reason);
// The same for competitions given by their records (one that runs no object this season).
int comp_promotion_refused_news_of(CLUB_COMP* record, CLUB_COMP* other_record, CLUB* club, CLUB* other_club,
                                   uint8_t reason);

// Registers the text builders of types 12, 16, 26, 31, 35 and of the records news (1001) with the
// news texts.
void comp_news_register_texts();
