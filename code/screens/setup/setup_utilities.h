#pragma once
// Small helpers of the start menus and the file screens: telling saved games from quick-start
// games, choosing the league of the current language and ordering nations by their adjective.
struct NATION;

// 1 when the file is an archive of a saved game (kind 22), respectively of a quick-start game
// (kind 23), else 2 (the file screens' filters). A missing path gives the error box and 2.
int is_saved_game_archive(const char* path);
int is_quick_start_archive(const char* path);

// Clears every nation's selection and both counts, then plays the nation of the current language
// in the foreground as the default nation. 1 when done; 0 with the error box without a database or
// for a language without its league.
int select_language_league();
// The same for the given language id (no language loaded counts as English).
int select_league_of_language(int language);

// A sort comparison of two NATION pointers (qsort's arguments point at them): a missing nation
// sorts after a present one; otherwise the nationality adjectives compared respecting case.
int compare_nation_adjectives(const void* a, const void* b);
