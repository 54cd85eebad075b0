#pragma once
// The parts of a league's working file that a league stage's section repeats
// (league_working_file.cpp): the season's counts and rules, the calendar, the aggregate entries and
// the table with its head-to-head records and position histories.
class LEAGUE;
class WORKING_FILE_IO;

// Reading: frees the table, calendar, aggregate entries, club entries and stages it had.
void league_file_clear(LEAGUE& league, WORKING_FILE_IO& io);
// meetings, team_count, season, kind, scope, stage_code, the competition id, match_days, the
// points, fixture type, tie-breaks, zone counts, league flags, fixture tag, rule flags and the
// divisions above and below.
void league_file_rules(LEAGUE& league, WORKING_FILE_IO& io);
// The match_days calendar rows.
void league_file_calendar(LEAGUE& league, WORKING_FILE_IO& io);
// The aggregate entries, then (with a table of at least one row) the rows, their head-to-head
// records and their position histories.
void league_file_table(LEAGUE& league, WORKING_FILE_IO& io);
