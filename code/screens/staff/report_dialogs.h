// The dialogs in which a human manager asks his club's staff for a report on a player: a physio
// (news 5010) chosen from the club's physios, or any of its coaches (news 5009), opened from the
// player's profile.
#pragma once

struct STAFF;

// Opens the dialog for the player with the physio preselected; nothing without either.
void physio_request_report_dialog(STAFF* player, STAFF* physio);
// Opens the dialog for the coaches of the preselected coach's club (its main club when linked),
// the preselected one chosen; nothing without either, without his club or without a coach.
void coach_request_report_dialog(STAFF* player, STAFF* coach);
