// The engine's last diagnostic note about a match, kept as text for tests and error reports.
#include "code/match/match_diagnostic.h"

#include <cstdarg>
#include <cstdio>

namespace {
char diagnostic[400];
}

void match_diagnostic_format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(diagnostic, sizeof(diagnostic), format, arguments);
  va_end(arguments);
}

const char* match_diagnostic() { return diagnostic; }
