// The ultimatums' news: a board's ultimatum to its manager (6029) and the private meeting of a
// human manager's ultimatum to his board, its rumour in the press and the board's answer (6031).
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

constexpr int32_t NEWS_BOARD_ULTIMATUM = 6029;
constexpr int32_t NEWS_PRIVATE_MEETING = 6031;

void jobs_post_board_ultimatum(CLUB* club, CLUB* opponent, int32_t competition);
// Phase 1 the rumour (value 1 the supporters lose patience, 2 they back him), 3 the board's answer
// (value the result 1-4, with whether the story leaked).
void jobs_post_private_meeting(STAFF* manager, CLUB* club, int kind, int phase, int value, bool leaked);

void jobs_register_ultimatum_texts();
