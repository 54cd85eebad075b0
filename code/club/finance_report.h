// The money of the foreground's top divisions as a headless run prints it at the end of a season.
#pragma once

// For each foreground nation's top division: each club's balance and last season's income and
// spending, in the display currency, each line through `print` (printf's way). Nothing without the
// finances.
using FINANCE_PRINT = void (*)(const char* format, ...);
void finance_print_top_divisions(FINANCE_PRINT print);
