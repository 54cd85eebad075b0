#pragma once
// Fixtures that a fuzz target and the seed maker (make_fuzz_seeds) share, so that the seeds hold
// what the target looks at.
#include <string>
#include <vector>

namespace fuzz {

// ---- language.ldb ----
// The templates the language target formats and looks up.
const std::vector<const char*>& language_probe_templates();
// The source (framework/language_source.h) of a small database translating the probes into
// several languages, with argument markers, reordered arguments and grammar words.
std::string language_probe_source();
// The database made from that source (swapped: every int32 byte-swapped), as bytes.
std::string language_database(const std::string& source, bool swapped = false);
// The bytes of the target's baseline database.
std::string language_baseline();
// Every probe formatted with arguments that fit its placeholders, one line each.
std::string language_format_probes();

// ---- archives ----
// The short form of an archive that the archive target takes: the 12-byte header, one byte giving
// the number n of directory slots that follow (at most 16), the n slots of 268 bytes, then the
// file's bytes after the directory. Expanding fills the directory's other slots (1,000, or 250 for
// the versions 1 and 2 the header names) with zeros, so that offsets keep their meaning.
std::string archive_expand(const std::string& short_form);
std::string archive_shorten(const std::string& archive);
// The names of the archive's first slots (up to 8), as far as they are terminated.
std::vector<std::string> archive_entry_names(const std::string& archive);

// ---- the network screens ----
// The screens the host target builds for its two joined PCs: PC A (network id 2) gets five objects
// (two buttons, an edit field over `typed` with a limit of 12, a draggable token, a text), PC B
// (id 3) two. Every text of A starts "A: " and of B "B: " except the edit field's.
constexpr int host_edit_limit = 12;
constexpr int host_objects_a = 5;
constexpr int host_objects_b = 2;
void draw_host_screen_a(char* typed);
void draw_host_screen_b();

// ---- the event logs ----
// Writes a plain events file into the folder (every id one variant whose texts name both players,
// both clubs, the referee and the value) and loads it as the commentary's configuration.
void load_plain_events(const std::string& folder);
// The event-log target's input: the 13-byte reference, one byte saying which file the rest is
// (bit 0 the pair's second file, bit 1 the human pair), then that file's bytes.
std::string event_log_input(const void* reference, uint8_t which, const std::string& file);
// The log file's name for that byte.
const char* event_log_name(uint8_t which);

// ---- the players' statistics ----
// On the database tests' small world: people 0-39 players (every fifth one left without a playing
// record), most at clubs, every fifth player without one.
void make_statistics_players();
// The statistics target's input: the control byte (bit 0 an old save's layout), then the entry
// and the history chain file as a bundle.
std::string player_stats_input(uint8_t control, const std::string& entry, const std::string& chains);

// ---- the training ----
// The statistics' players with characters and ages of their own (every tenth a goalkeeper), the
// first human record managing club 1 with person 44 as his assistant.
void make_training_players();

}  // namespace fuzz
