// What every competition's working file shares: the file's name, saving and loading it, and the
// sections of the head, the match terms, the aggregates, the stages and the club entries.
#include "code/comp/comp_working_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/cup.h"
#include "code/comp/cup_stage.h"
#include "code/comp/league.h"
#include "code/comp/league_stage.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr size_t FILE_NAME_BYTES = 80;
constexpr uint8_t NO_STAGE = 0;

#pragma pack(push, 1)
struct CLUB_ENTRY_RECORD {
  int32_t club_id;
  uint8_t data[2];
};
#pragma pack(pop)
static_assert(sizeof(CLUB_ENTRY_RECORD) == 6, "a club entry is stored as 6 bytes");

bool valid_club_id(int32_t id) { return id >= -1 && id < db_club_count; }

// A stage block: the kind, the sizes its load form needs, then the stage's own section. Any cup
// or league class may stand in a slot; it is read back as a CUP_STAGE or a LEAGUE_STAGE.
void stage_block(COMP& comp, int s, WORKING_FILE_IO& io) {
  COMP* stage = comp.next_stages ? comp.next_stages[s] : nullptr;
  CUP* cup = cup_cast(stage);
  LEAGUE* league = cup ? nullptr : league_cast(stage);
  uint8_t kind = cup ? COMP_KIND_CUP : league ? COMP_KIND_LEAGUE : NO_STAGE;
  io.value(kind);
  if (!io.ok()) return;
  if (io.reading() && kind != NO_STAGE && kind != COMP_KIND_CUP && kind != COMP_KIND_LEAGUE) return io.fail();
  if (kind == COMP_KIND_CUP) {
    if (io.reading()) {
      CUP_STAGE* loaded = cup_stage_read_block(io);
      if (!loaded) return io.fail();
      comp.next_stages[s] = cup = loaded;
    } else {
      cup_stage_write_block(*cup, io);
    }
    cup_stage_section(*cup, io, s);
  } else if (kind == COMP_KIND_LEAGUE) {
    int16_t teams = league ? league->team_count : 0, days = league ? league->match_days : 0;
    io.count(teams, 0, WORKING_FILE_MOST_TABLE_ROWS);
    io.count(days, 0, WORKING_FILE_MOST_DAYS);
    if (!io.ok()) return;
    if (io.reading()) comp.next_stages[s] = league = new LEAGUE_STAGE(teams, days);
    league_stage_section(*league, io, s);
  }
}
}  // namespace

void WORKING_FILE_IO::club(CLUB*& club) {
  int32_t id = club ? club->id : -1;
  value(id);
  if (!reading() || !ok()) return;
  if (!valid_club_id(id)) return fail();
  club = id < 0 ? nullptr : &db_clubs[id];
}

void WORKING_FILE_IO::comp_id(int32_t& id) {
  value(id);
  if (reading() && ok() && (id < -1 || id >= db_comp_count)) fail();
}

void WORKING_FILE_IO::comp_record(CLUB_COMP*& record) {
  int32_t id = record ? record->id : -1;
  comp_id(id);
  if (reading() && ok()) record = id < 0 ? nullptr : &db_club_comps[id];
}

void WORKING_FILE_IO::owner_record(CLUB_COMP*& record) {
  comp_record(record);
  if (reading() && ok() && record != owner_->comp_record) fail();
}

void WORKING_FILE_IO::old_flag(int32_t& flag) {
  if (!reading() || save_version_magnitude() >= WORKING_FILE_WHOLE_FLAGS_VERSION) return value(flag);
  int8_t first = 0;
  value(first);
  skip(3);
  flag = first;
}

std::string comp_working_file_name(const COMP& comp, int flag) {
  std::string name = "comp_" + std::to_string(comp.comp_id());
  return flag ? name + ".tmp" : name + "_" + std::to_string(comp.season) + ".bak";
}

void comp_save_working_file(COMP& comp, int flag, WORKING_FILE_WALK walk) {
  const std::string name = comp_working_file_name(comp, flag);
  std::snprintf(comp.file_name, sizeof comp.file_name, "%s", name.c_str());
  if (!flag && !comp.active) return;
  const std::string path = utils_make_path("KZ3_TEMP", name.c_str());
  const std::string part = path + ".part";
  std::FILE* file = std::fopen(part.c_str(), "wb");
  bool written = file != nullptr;
  if (file) {
    WORKING_FILE_IO io(file, false, &comp);
    walk(comp, io);
    written = io.ok() && std::ferror(file) == 0 && std::fflush(file) == 0;
    written = std::fclose(file) == 0 && written;
  }
  written = written && std::rename(part.c_str(), path.c_str()) == 0;
  if (written) return;
  std::remove(part.c_str());
  ERROR_REPORT();
  comp_working_file_failed();
}

int comp_load_working_file(COMP& comp, COMP& scratch, int flag, WORKING_FILE_WALK walk, const char* part) {
  const std::string name = comp_working_file_name(comp, flag);
  const std::string path = utils_make_path("KZ3_TEMP", name.c_str());
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    // A loaded game's competition has its file: without it the season would start again.
    if (flag) saved_working_file_failed(name.c_str(), part);
    return 0;
  }
  bool read;
  {
    WORKING_FILE_IO check(file, true, &comp);
    walk(scratch, check);
    read = check.ok() && comp.working_file_fits(scratch);
  }
  if (read && std::fseek(file, 0, SEEK_SET) == 0) {
    WORKING_FILE_IO io(file, true, &comp);
    walk(comp, io);
    read = io.ok();
  }
  std::fclose(file);
  if (read) return 1;
  ERROR_REPORT();
  return 0;
}

void comp_file_head(COMP& comp, WORKING_FILE_IO& io) {
  char name[FILE_NAME_BYTES];
  std::memcpy(name, comp.file_name, sizeof name);
  io.bytes(name, sizeof name);
  if (io.reading() && io.ok()) {
    if (!std::memchr(name, 0, sizeof name)) return io.fail();
    std::memcpy(comp.file_name, name, sizeof name);
  }
  int32_t has_stats = comp.stats ? 1 : 0;
  io.count(has_stats, 0, 1);
  if (!io.ok()) return;
  if (io.reading()) {
    delete comp.stats;
    comp.stats = has_stats ? new COMP_STATS(&comp) : nullptr;
    if (comp.stats && !comp.stats->load(io.file())) return io.fail();
  } else if (comp.stats && !comp.stats->save(io.file())) {
    return io.fail();
  }
  COMP& owner = *io.owner();
  if (!io.reading()) owner.save_extra(io.file());
  else if (&comp != &owner) io.skip(static_cast<size_t>(owner.extra_size()));
  else if (!owner.load_extra(io.file())) io.fail();
}

void comp_file_match_terms(COMP& comp, WORKING_FILE_IO& io) {
  io.value(comp.flags);
  io.value(comp.importance);
  io.value(comp.reserved_flag);
  io.old_flag(comp.placings_done);
  io.value(comp.venue_stadium_id);
  io.value(comp.subs_named);
  io.value(comp.subs_used);
}

void comp_file_aggregates(COMP& comp, WORKING_FILE_IO& io) {
  int32_t present = comp.aggregate_entries && comp.aggregate_count > 0 ? 1 : 0;
  int16_t count = present ? comp.aggregate_count : 0;
  io.value(present);
  io.count(count, 0, WORKING_FILE_MOST_TEAMS);
  if (!io.ok() || !present || count == 0) return;
  if (io.reading()) {
    if (!io.allocate(comp.aggregate_entries, count)) return;
    comp.aggregate_count = count;
  }
  io.bytes(comp.aggregate_entries, sizeof(COMP_AGGREGATE_ENTRY) * static_cast<size_t>(count));
  for (int i = 0; io.reading() && io.ok() && i < count; ++i)
    if (!valid_club_id(comp.aggregate_entries[i].club_id)) io.fail();
}

void comp_file_stages(COMP& comp, WORKING_FILE_IO& io) {
  io.count(comp.stage_count, -1, WORKING_FILE_MOST_STAGES);
  io.count(comp.last_stage, -1, comp.stage_count - 1 > -1 ? comp.stage_count - 1 : -1);
  io.count(comp.stage_index, COMP_FREE_TABLE, WORKING_FILE_MOST_STAGES - 1);
  if (!io.ok()) return;
  if (io.reading() && comp.stage_count > 0 && !io.allocate(comp.next_stages, comp.stage_count, 0)) return;
  for (int s = 0; s <= comp.last_stage && io.ok(); ++s) stage_block(comp, s, io);
}

void comp_file_club_entries(COMP& comp, WORKING_FILE_IO& io) {
  const bool present = comp.club_entries != nullptr;
  int16_t capacity = present ? comp.club_entry_capacity : 0, count = present ? comp.club_entry_count : 0;
  io.count(capacity, 0, WORKING_FILE_MOST_TEAMS);
  io.count(count, 0, capacity);
  if (!io.ok()) return;
  comp.club_entry_capacity = capacity;
  comp.club_entry_count = count;
  // An empty list is written whole and read back as none.
  if ((io.reading() && count == 0) || capacity == 0 || !io.fits(capacity, sizeof(CLUB_ENTRY_RECORD))) return;
  if (io.reading() && !io.allocate(comp.club_entries, capacity, sizeof(CLUB_ENTRY_RECORD))) return;
  for (int i = 0; i < capacity && io.ok(); ++i) {
    COMP_CLUB_ENTRY& entry = comp.club_entries[i];
    CLUB_ENTRY_RECORD record{-1, {entry.data[0], entry.data[1]}};
    if (i < count) {
      io.club(entry.club);
      io.bytes(record.data, sizeof record.data);
    } else {
      io.value(record);
    }
    std::memcpy(entry.data, record.data, sizeof entry.data);
  }
}
