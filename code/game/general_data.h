#pragma once
// general.dat: the game-wide entry of a saved game. It carries the version, the summary that the
// load-game browser shows, the game id, the database size, the start, current and last processed
// dates with their time slots, the league counts, the default nation, the run-time records of
// every person and club and the club order. One table of fields, each with the versions that
// hold it, drives both the writer and the reader; the reader takes every older layout still in use
// and converts it.
#include <cstdint>

struct DATE;

constexpr int SAVE_SUMMARY_BYTES = 3956;
// The summary of versions 253,987 to 253,990, without the playing time.
constexpr int SAVE_SUMMARY_OLD_BYTES = 3952;
// The oldest general.dat the reader takes.
constexpr int64_t GENERAL_DATA_OLDEST_VERSION = 253950;

// Fills the summary: the foreground and background nations, the program version, the human
// managers with their clubs, the current date, the playing time (brought up to date first) and the
// clock time of the save.
void save_summary_fill(uint8_t (&summary)[SAVE_SUMMARY_BYTES]);

// Writes general.dat into the archive (created with the kind and storage version when it does not
// exist yet). False after the error box ("Error Opening Data file", or "Disk Space Error" naming
// the field that could not be written).
bool general_data_write(const char* archive, int type, int version);

// Reads general.dat of any version still taken: sets save_version and the game-wide values, makes
// the run-time tables and the club order, and leaves the current date read in `current` (the load
// sets it once the competition groups are set up). False after the "Load Game Error" box naming the
// field that is short or wrong; what was read so far stays for the caller to free.
bool general_data_read(const char* archive, DATE& current);

// The version stored at the start of the archive's general.dat (negative as written), without
// reading anything else; false when the entry is missing or too short.
bool general_data_stored_version(const char* archive, int32_t& version);
