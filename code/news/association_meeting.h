#pragma once
// The association meeting: a dialog in which a club's human manager asks his national association
// for one of two things, a complaint about a referee or the postponement of a match. The managers'
// module judges and carries out the request (news_services.meet_association).
// Cells: 0 the club's id, 1 the chosen request (0 none yet), 2 the object index of request 1
// (request 2 is the next object). Object codes: 100 a request (its value the request), 4 Cancel,
// 5 Confirm.
#include <cstdint>

struct CLUB;

constexpr int ASSOCIATION_REFEREE_COMPLAINT = 1;
constexpr int ASSOCIATION_POSTPONEMENT = 2;

// Pushes the dialog for the club on the current player's stack, unless one is already open there.
void association_meeting_open(CLUB* club);
void association_meeting_draw();
int32_t association_meeting_event(int16_t object);

// Writes the request's name ("Complain about a referee", "Request match postponement") into
// `out`; other requests leave it unchanged. 0 and nothing written without `out` or with a size
// below 15.
int association_request_name(int request, char* out, int size);
