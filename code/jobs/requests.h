// The news of the human managers' requests: the board's answer (6022), the association's answer
// (6025), a match moved on appeal (41), a referee dismissed after complaints (43) and the verdict
// of a ban appeal (6026); and the names of the board requests.
#pragma once
#include <cstdint>

struct CLUB;
struct FIXTURE;
struct STAFF;

constexpr int32_t NEWS_MATCH_RESCHEDULED = 41;
constexpr int32_t NEWS_REFEREE_DISMISSED = 43;
constexpr int32_t NEWS_BOARD_REQUEST_REPLY = 6022;
constexpr int32_t NEWS_FA_REQUEST_REPLY = 6025;
constexpr int32_t NEWS_BAN_APPEAL_VERDICT = 6026;

// The request's name ("Expand the Stadium" ...) into `out`; 0 and nothing written for another
// kind, no buffer or one below 15 bytes.
int jobs_board_request_name(int kind, char* out, int size);

void jobs_post_board_request_reply(CLUB* club, int kind, int outcome);
void jobs_post_fa_request_reply(CLUB* club, int kind, int outcome, int detail);
void jobs_post_match_rescheduled(const FIXTURE& fixture, CLUB* club, int away);
void jobs_post_referee_dismissed(CLUB* club, int32_t old_surname, int32_t new_surname);
void jobs_post_ban_appeal_verdict(STAFF* player, int verdict, int match_cut, int day_cut, int kind);

void jobs_register_request_texts();
