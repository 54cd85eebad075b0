#pragma once
// The engine's diagnostic text: the last note the engine wrote about a match without showing it
// (a non-player put in a team, a side short of players, an unknown period or action). Tests and
// the error reports read it.

// Formats the diagnostic (printf-style, cut to the buffer).
void match_diagnostic_format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The last diagnostic, "" when none was written.
const char* match_diagnostic();
