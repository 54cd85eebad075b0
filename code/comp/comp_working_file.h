#pragma once
// The working file every running competition keeps in the temporary folder: its whole state, so a
// saved game packs it and a loaded game rebuilds the competition from it (LEAGUE and CUP write the
// layouts, league_working_file.cpp and cup_working_file.cpp; their stages write sections inside
// their owner's file). This header holds what the layouts share:
//   - the file's name, made from the competition id and never from a name that a user may type:
//     "comp_<id>.tmp" (flag 1, what a saved game carries) or "comp_<id>_<season>.bak" (flag 0, the
//     season copy, written only while the competition is active);
//   - one walk per layout serves both directions; every stored count, index and id is checked
//     against its limit and against the bytes left in the file before anything is made from it;
//   - writing goes to a temporary name that is renamed over the file once every byte is out;
//   - reading walks the file twice: first into a scratch object, and only when that read the
//     whole file cleanly (and the competition's class finds the state fit for it,
//     COMP::working_file_fits) into the competition itself, so a damaged file changes nothing.
#include <cstdint>
#include <string>

#include "code/comp/file_section_io.h"

class COMP;
struct CLUB;
struct CLUB_COMP;

// The bounds stored counts must keep.
constexpr int WORKING_FILE_MOST_TEAMS = 4096;
constexpr int WORKING_FILE_MOST_TABLE_ROWS = 127;  // a row's position is a signed byte
constexpr int WORKING_FILE_MOST_DAYS = 1024;       // match days and position-history rounds
constexpr int WORKING_FILE_MOST_CUP_ROUNDS = 64;
constexpr int WORKING_FILE_MOST_STAGES = 64;
// Saves older than this kept two int32 flag items in their first byte.
constexpr int64_t WORKING_FILE_WHOLE_FLAGS_VERSION = 253971;

class WORKING_FILE_IO : public FILE_SECTION_IO {
 public:
  // `owner`: the competition whose file this is. While a scratch object is walked (the check
  // pass) the owner's own part of the file is passed over by its size.
  WORKING_FILE_IO(std::FILE* file, bool reading, COMP* owner) : FILE_SECTION_IO(file, reading), owner_(owner) {}
  COMP* owner() const { return owner_; }
  // A club as its id (-1 none); read back as a club of the loaded world.
  void club(CLUB*& club);
  // A competition record as its id (-1 none); read back as a record of the loaded world.
  void comp_record(CLUB_COMP*& record);
  // A competition id (-1 none) that must name a record of the loaded world.
  void comp_id(int32_t& id);
  // The record of the competition whose file this is (a stage shares its owner's): reading
  // fails on any other.
  void owner_record(CLUB_COMP*& record);
  // An int32 flag that saves older than WORKING_FILE_WHOLE_FLAGS_VERSION kept in its first byte
  // (the signed byte is the value, the other three are passed over).
  void old_flag(int32_t& value);
  // A stored count that must lie within lo..hi.
  template <class T>
  void count(T& value, int lo, int hi) {
    this->value(value);
    if (reading() && ok() && (value < lo || value > hi)) fail();
  }

 private:
  COMP* owner_;
};

using WORKING_FILE_WALK = void (*)(COMP& object, WORKING_FILE_IO& io);

// The bare name ("comp_<id>.tmp" or "comp_<id>_<season>.bak").
std::string comp_working_file_name(const COMP& comp, int flag);
// Writes the file with the walk (flag 0 only while the competition is active). A failed write is
// reported, leaves any earlier file as it was and counts as a failed working file.
void comp_save_working_file(COMP& comp, int flag, WORKING_FILE_WALK walk);
// Reads the file: 0 at once when there is none (while a saved game is loaded, reported as its
// `part` missing); 0 after the error box when it is damaged (the competition unchanged); 1 when the
// competition was rebuilt from it. `scratch` is an empty object of the layout's base class that the
// check pass fills and its destructor frees.
int comp_load_working_file(COMP& comp, COMP& scratch, int flag, WORKING_FILE_WALK walk, const char* part);

// Items every layout shares.
// The file name, the statistics flag and section, and the class's own data.
void comp_file_head(COMP& comp, WORKING_FILE_IO& io);
// The flags, importance, reserved flag, placings flag, venue and the substitutes named and used.
void comp_file_match_terms(COMP& comp, WORKING_FILE_IO& io);
// The aggregate flag, count and entries.
void comp_file_aggregates(COMP& comp, WORKING_FILE_IO& io);
// The stage count, the last stage, the stage index and a block per stage.
void comp_file_stages(COMP& comp, WORKING_FILE_IO& io);
// The club-entry capacity, count and entries.
void comp_file_club_entries(COMP& comp, WORKING_FILE_IO& io);
