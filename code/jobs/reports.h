// The board's words on its manager as texts: the confidence report, the board's view of the squad,
// its expectations for the season, and the club's current run in its division that they share.
#pragma once
#include <cstdint>
#include <string>

struct CLUB;

// Run categories.
constexpr int RUN_WINNING = 1;
constexpr int RUN_UNBEATEN = 2;
constexpr int RUN_LOSING = 3;
constexpr int RUN_WINLESS = 4;
constexpr int RUN_NONE = 5;

// The first run of the club's division of at least two games that changed in the last 9 days:
// winning, losing, winless, unbeaten; RUN_NONE and length 0 without one (or without a division).
void jobs_run_category(const CLUB* club, int* category, int* length);
// The board's confidence report for a manager of `days` in the job (the news text size).
void jobs_confidence_report(CLUB* club, int days, char* out);
// The English template of the report from the manager's 60th day: by financial state (2..-2),
// trend band (3 and above alike), confidence band 0-6 and run category.
std::string jobs_report_template(int state, int trend, int band, int run);
// The template of the early days' report: the welcome (band -1, the first 30 days) or the text of
// days 30-59 by confidence band, financial state and run (the money paragraph apart).
std::string jobs_early_days_template(int band, int state, int run);
// The template of the expectations for the bits, in a European nation or not, in a division with
// promotion or not.
std::string jobs_expectations_template(uint16_t bits, bool europe, bool promotion);
// The board's view of the squad; the players named (0-9), their staff ids into `ids` when given
// (useful additions, then valued members, then unwanted players).
int jobs_squad_view(char* out, CLUB* club, int32_t* ids);
// The board's expectations of the season for the expectation bits.
void jobs_expectations_text(CLUB* club, uint16_t bits, char* out);
