#pragma once
// The words of bans that the bodies' status lines need.

// The reason of a ban (BAN_REASON) in words, into a buffer of `length` bytes (at least 30).
void discipline_reason_text(int reason, char* buffer, int length);
