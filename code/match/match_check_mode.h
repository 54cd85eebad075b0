// The match engine's check mode for the values it keeps between steps: with KZ_CHECK_MATCH_KEPT
// set (and not "0"), every kept value is worked out the plain way as well at each clock step of
// full play, and a difference ends the run with the error box.
#pragma once

// Whether the check mode is on (read once).
bool match_check_kept();
// Reports the kept value that differs from the plain answer and ends the run.
[[noreturn]] void match_check_failed(const char* what);
