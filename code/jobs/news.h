// The job market's news: posting each type from the live records and writing its headline and
// full text from the item's parameters alone when it is shown.
#pragma once
#include <cstdint>

struct CLUB;
struct CLUB_COMP;
struct STAFF;
struct VERDICT_DETAILS;

// 6000: a manager leaves (kind 1 sacked, 2 resigns, 3 retires; role 1 stays as a player, 2
// player-manager, 3 manager).
void jobs_post_manager_leaves(STAFF* manager, int kind, int reason, CLUB* club, int role);
// 6023: a club appoints a manager (kind 1 a veteran player, 2 a member of staff, 3 a manager from
// another club); `previous_job` his job at the old club (255 without one).
void jobs_post_appointment(STAFF* manager, CLUB* previous, CLUB* club, int kind, int previous_job);
// 6001 and 6014: the season's expectations of a board and of an association.
void jobs_post_board_expectations(CLUB* club, uint16_t bits);
void jobs_post_fa_expectations(CLUB* side, int level, int32_t competition);
// 6002: the month's confidence news to a human manager's club.
void jobs_post_confidence_update(CLUB* club);
// 6005: a club offers a person at a human-run club its manager's job.
void jobs_post_job_offer(STAFF* person, CLUB* club);
// 6006: the person is linked with the club's job.
void jobs_post_linked_with_job(STAFF* person, CLUB* club);
// 6007: the board considers the manager's position (considered) or backs him.
void jobs_post_position_considered(CLUB* club, bool considered);
// 6003 and 5008: a human's application answered, and his own board's memo about it.
void jobs_post_application_answer(STAFF* human, CLUB* club, int answer);
void jobs_post_board_memo(STAFF* human, CLUB* club);
// 6004: a club without a manager offers a human manager the job.
void jobs_offer_job_to_human(CLUB* club, STAFF* human);

// 6008: the board blocks or regrets the release of one of its players (flag word: 0x800 blocked,
// 0x200 the squad is too small, 0x400 a ludicrous release, 0x001 a regretted one).
void jobs_post_board_departure_reaction(STAFF* player, CLUB* club, int32_t flags);
// 6017: the association's verdict (grade -3 to 3) on the side's manager after a competition.
void jobs_post_fa_assessment(CLUB* side, int32_t competition, int grade);
// 6018: the supporters protest against the club's manager.
void jobs_post_supporter_protest(CLUB* club);

// ---- The board's verdict on a match (news 5004, code/jobs/verdict.cpp) ----
// The verdict's text into `out` (the news text size): the main sentence of the word's reaction,
// then the league run or the blame sentence; 1 when the word has a reaction of its own, 0 when
// the default sentence of its result was written.
int jobs_derby_reaction_text(const CLUB* club, const CLUB* opponent, CLUB_COMP* comp, uint16_t word,
                             const char* scoreline, const VERDICT_DETAILS& details, char* out);
// The sentence blaming the first player singled out after a defeat (empty after a win).
void jobs_player_assessment_text(const VERDICT_DETAILS& details, char* out);
// -1 poor (a starter rated below 7), 0 fair, 1 good; 0 for a person who did not start or a stored
// match that cannot be read.
int jobs_player_match_verdict(const STAFF* person, int32_t match);
void jobs_register_verdict_texts();

// Registers the text builders of every job-market type.
void jobs_news_register_texts();
