// The per-table readers and writers, and reading and writing whole databases as stored.
#include "code/database/db_files.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "code/database/db_link.h"
#include "code/database/db_stream.h"
#include "framework/message_box.h"

static_assert(std::endian::native == std::endian::little,
              "the database files are little-endian and are read as they are stored");

namespace {

constexpr int32_t CHUNK_RECORDS = 256;

// True when `count` records of `record_size` bytes lie between the stream's position and its end.
bool records_fit(DB_STREAM& stream, int32_t count, int32_t record_size) {
  if (count < 0) return false;
  int64_t left = stream.size() - stream.position();
  return static_cast<int64_t>(count) * record_size <= left;
}

// Reads the entry's records stored as STORED (the entry's version of table type `type`) and hands
// each to `take` with its index. A version the type does not take is refused.
template <class STORED, class TAKE>
bool read_stored(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, int32_t type, TAKE take) {
  if (db_record_size(type, entry.version) != static_cast<int32_t>(sizeof(STORED))) {
    db_refuse_version(type);
    return false;
  }
  const int32_t count = entry.count;  // a packed field: copied before std::min binds to it
  if (count == 0) return true;
  if (!records_fit(stream, count, sizeof(STORED))) return false;
  std::vector<STORED> buffer(static_cast<size_t>(std::min(count, CHUNK_RECORDS)));
  for (int32_t done = 0; done < count;) {
    int32_t n = std::min(count - done, CHUNK_RECORDS);
    if (!db_read_exact(stream, buffer.data(), static_cast<size_t>(n) * sizeof(STORED)))
      return false;
    for (int32_t i = 0; i < n; ++i) take(buffer[static_cast<size_t>(i)], done + i);
    done += n;
  }
  return true;
}

// A table whose every version is the layout STORED, linked record by record.
template <class STORED, class RECORD>
bool read_linked(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, int32_t type,
                 RECORD* records) {
  return read_stored<STORED>(stream, entry, type, [records](const STORED& stored, int32_t i) {
    db_link(stored, records[i]);
  });
}

// A table with an older version-1 layout: version 1 is upgraded to STORED before linking.
template <class STORED, class OLD, class RECORD>
bool read_versioned(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, int32_t type,
                    RECORD* records) {
  if (entry.version != 1) return read_linked<STORED>(stream, entry, type, records);
  return read_stored<OLD>(stream, entry, type, [records](const OLD& old_record, int32_t i) {
    STORED stored;
    db_upgrade(old_record, stored);
    db_link(stored, records[i]);
  });
}

// Records without links are stored as held.
template <class RECORD>
void store(const RECORD& record, RECORD& stored) {
  stored = record;
}
template <class RECORD, class STORED>
void store(const RECORD& record, STORED& stored) {
  db_unlink(record, stored);
}

template <class STORED, class RECORD>
bool write_records(DB_STREAM& stream, const RECORD* records, int32_t count) {
  if (count <= 0) return count == 0;
  std::vector<STORED> buffer(static_cast<size_t>(std::min(count, CHUNK_RECORDS)));
  for (int32_t done = 0; done < count;) {
    int32_t n = std::min(count - done, CHUNK_RECORDS);
    for (int32_t i = 0; i < n; ++i) store(records[done + i], buffer[static_cast<size_t>(i)]);
    if (!stream.write(buffer.data(), static_cast<size_t>(n) * sizeof(STORED))) return false;
    done += n;
  }
  return true;
}

}  // namespace

bool db_read_clubs(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, CLUB* r) {
  if (e.version == 1) return read_versioned<CLUB_DISK, CLUB_V1_DISK>(s, e, DB_TYPE_CLUBS, r);
  return read_stored<CLUB_DISK>(s, e, DB_TYPE_CLUBS, [r](const CLUB_DISK& stored, int32_t i) {
    db_link(stored, r[i]);
    if (r[i].reputation == 0) r[i].reputation = 1;
  });
}
bool db_read_colours(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, COLOUR* r) {
  return read_linked<COLOUR>(s, e, DB_TYPE_COLOURS, r);
}
bool db_read_continents(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, CONTINENT* r) {
  return read_linked<CONTINENT>(s, e, DB_TYPE_CONTINENTS, r);
}
bool db_read_nations(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, NATION* r) {
  return read_linked<NATION_DISK>(s, e, DB_TYPE_NATIONS, r);
}
bool db_read_stadiums(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, STADIUM* r) {
  return read_linked<STADIUM_DISK>(s, e, DB_TYPE_STADIUMS, r);
}
bool db_read_staff(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, STAFF* r) {
  return read_linked<STAFF_DISK>(s, e, DB_TYPE_STAFF, r);
}
bool db_read_old_staff(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, STAFF_V1_DISK* r) {
  if (e.version != 1) {
    error_report("Db_files.cpp", 910);
    return false;
  }
  return read_stored<STAFF_V1_DISK>(s, e, DB_TYPE_STAFF,
                                    [r](const STAFF_V1_DISK& stored, int32_t i) { r[i] = stored; });
}
bool db_read_officials(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, OFFICIAL* r) {
  return read_linked<OFFICIAL_DISK>(s, e, DB_TYPE_OFFICIALS, r);
}
bool db_read_non_players(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, NON_PLAYER* r) {
  return read_versioned<NON_PLAYER_DISK, NON_PLAYER_V1_DISK>(s, e, DB_TYPE_NON_PLAYERS, r);
}
bool db_read_players(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, PLAYER* r) {
  return read_versioned<PLAYER, PLAYER_V1_DISK>(s, e, DB_TYPE_PLAYERS, r);
}
bool db_read_staff_comps(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, STAFF_COMP* r) {
  return read_linked<STAFF_COMP_DISK>(s, e, DB_TYPE_STAFF_COMPS, r);
}
bool db_read_club_comps(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, CLUB_COMP* r) {
  return read_versioned<CLUB_COMP_DISK, CLUB_COMP_V1_DISK>(s, e, DB_TYPE_CLUB_COMPS, r);
}
bool db_read_names(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, NAME_ENTRY* r) {
  return read_linked<NAME_ENTRY>(s, e, DB_TYPE_FIRST_NAMES, r);
}
bool db_read_staff_history(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, STAFF_HISTORY* r) {
  return read_linked<STAFF_HISTORY_DISK>(s, e, DB_TYPE_STAFF_HISTORY, r);
}
bool db_read_staff_comp_history(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e,
                                STAFF_COMP_HISTORY* r) {
  return read_linked<STAFF_COMP_HISTORY>(s, e, DB_TYPE_STAFF_COMP_HISTORY, r);
}
bool db_read_comp_history(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, COMP_HISTORY* r) {
  return read_linked<COMP_HISTORY_DISK>(s, e, DB_TYPE_CLUB_COMP_HISTORY, r);
}
bool db_read_cities(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, CITY* r) {
  return read_linked<CITY_DISK>(s, e, DB_TYPE_CITIES, r);  // versions 1 and 2 alike
}
bool db_read_preferences(DB_STREAM& s, const DB_DIRECTORY_ENTRY& e, STAFF_PREFERENCES* r) {
  return read_linked<STAFF_PREFERENCES_DISK>(s, e, DB_TYPE_PREFERENCES, r);
}

bool db_write_clubs(DB_STREAM& s, const CLUB* r, int32_t n) {
  return write_records<CLUB_DISK>(s, r, n);
}
bool db_write_colours(DB_STREAM& s, const COLOUR* r, int32_t n) {
  return write_records<COLOUR>(s, r, n);
}
bool db_write_continents(DB_STREAM& s, const CONTINENT* r, int32_t n) {
  return write_records<CONTINENT>(s, r, n);
}
bool db_write_nations(DB_STREAM& s, const NATION* r, int32_t n) {
  return write_records<NATION_DISK>(s, r, n);
}
bool db_write_stadiums(DB_STREAM& s, const STADIUM* r, int32_t n) {
  return write_records<STADIUM_DISK>(s, r, n);
}
bool db_write_staff(DB_STREAM& s, const STAFF* r, int32_t n) {
  return write_records<STAFF_DISK>(s, r, n);
}
bool db_write_officials(DB_STREAM& s, const OFFICIAL* r, int32_t n) {
  return write_records<OFFICIAL_DISK>(s, r, n);
}
bool db_write_non_players(DB_STREAM& s, const NON_PLAYER* r, int32_t n) {
  return write_records<NON_PLAYER_DISK>(s, r, n);
}
bool db_write_players(DB_STREAM& s, const PLAYER* r, int32_t n) {
  return write_records<PLAYER>(s, r, n);
}
bool db_write_staff_comps(DB_STREAM& s, const STAFF_COMP* r, int32_t n) {
  return write_records<STAFF_COMP_DISK>(s, r, n);
}
bool db_write_club_comps(DB_STREAM& s, const CLUB_COMP* r, int32_t n) {
  return write_records<CLUB_COMP_DISK>(s, r, n);
}
bool db_write_names(DB_STREAM& s, const NAME_ENTRY* r, int32_t n) {
  return write_records<NAME_ENTRY>(s, r, n);
}
bool db_write_staff_history(DB_STREAM& s, const STAFF_HISTORY* r, int32_t n) {
  return write_records<STAFF_HISTORY_DISK>(s, r, n);
}
bool db_write_staff_comp_history(DB_STREAM& s, const STAFF_COMP_HISTORY* r, int32_t n) {
  return write_records<STAFF_COMP_HISTORY>(s, r, n);
}
bool db_write_comp_history(DB_STREAM& s, const COMP_HISTORY* r, int32_t n) {
  return write_records<COMP_HISTORY_DISK>(s, r, n);
}
bool db_write_cities(DB_STREAM& s, const CITY* r, int32_t n) {
  return write_records<CITY_DISK>(s, r, n);
}
bool db_write_preferences(DB_STREAM& s, const STAFF_PREFERENCES* r, int32_t n) {
  return write_records<STAFF_PREFERENCES_DISK>(s, r, n);
}

namespace {

using TABLE_READER = std::function<bool(DB_STREAM&, const DB_DIRECTORY_ENTRY&)>;
using TABLE_WRITER = std::function<bool(DB_STREAM&)>;

// Where the records of one table type live in the loaded tables: whether that place exists, how
// many records it holds, and how to read or write them there.
struct TABLE_PLACE {
  bool exists = false;
  int32_t room = 0;
  TABLE_READER read;
  TABLE_WRITER write;
  std::function<void(int32_t count)> number;  // sets the ids of the first `count` records
};

// A record's id is its position in its whole table: `first_id` is the place's first position.
template <class RECORD>
void number_records(RECORD* records, int32_t first_id, int32_t count) {
  for (int32_t i = 0; i < count; ++i) records[i].id = first_id + i;
}

template <class RECORD>
TABLE_PLACE place(RECORD* records, int32_t room,
                  bool (*reader)(DB_STREAM&, const DB_DIRECTORY_ENTRY&, RECORD*),
                  bool (*writer)(DB_STREAM&, const RECORD*, int32_t), int32_t first_id = 0) {
  TABLE_PLACE result;
  result.exists = records != nullptr;
  result.room = records ? room : 0;
  result.read = [records, reader](DB_STREAM& s, const DB_DIRECTORY_ENTRY& e) {
    return reader(s, e, records);
  };
  result.write = [records, room, writer](DB_STREAM& s) { return writer(s, records, room); };
  result.number = [records, first_id](int32_t count) { number_records(records, first_id, count); };
  return result;
}

int32_t club_part_count() { return db_club_count - db_nation_club_count; }
int32_t club_comp_part_count() {
  return db_nation_comps ? static_cast<int32_t>(db_nation_comps - db_club_comps) : 0;
}
int32_t spare_comp_room() { return db_comp_count - club_comp_part_count() - db_nation_comp_count; }
CLUB_COMP* first_spare_comp() { return db_nation_comps + db_nation_comp_count; }
int32_t club_history_part_count() {
  return db_club_comp_history_count - db_nation_comp_history_count;
}

TABLE_PLACE place_of(int32_t type) {
  switch (type) {
    case DB_TYPE_CLUBS: return place(db_clubs, club_part_count(), db_read_clubs, db_write_clubs);
    case DB_TYPE_NATIONAL_SIDES:
      return place(db_nation_clubs, db_nation_club_count, db_read_clubs, db_write_clubs,
                   club_part_count());
    case DB_TYPE_COLOURS:
      return place(db_colours, db_colour_count, db_read_colours, db_write_colours);
    case DB_TYPE_CONTINENTS:
      return place(db_continents, db_continent_count, db_read_continents, db_write_continents);
    case DB_TYPE_NATIONS:
      return place(db_nations, db_nation_count, db_read_nations, db_write_nations);
    case DB_TYPE_STADIUMS:
      return place(db_stadiums, db_stadium_count, db_read_stadiums, db_write_stadiums);
    case DB_TYPE_STAFF: return place(db_staff, db_staff_count, db_read_staff, db_write_staff);
    case DB_TYPE_OFFICIALS:
      return place(db_officials, db_official_count, db_read_officials, db_write_officials);
    case DB_TYPE_NON_PLAYERS:
      return place(db_non_players, db_non_player_count, db_read_non_players,
                   db_write_non_players);
    case DB_TYPE_PLAYERS:
      return place(db_players, db_player_count, db_read_players, db_write_players);
    case DB_TYPE_STAFF_COMPS:
      return place(db_staff_comps, db_staff_comp_count, db_read_staff_comps,
                   db_write_staff_comps);
    case DB_TYPE_CLUB_COMPS:
      return place(db_club_comps, club_comp_part_count(), db_read_club_comps,
                   db_write_club_comps);
    case DB_TYPE_NATION_COMPS:
      return place(db_nation_comps, db_nation_comp_count, db_read_club_comps,
                   db_write_club_comps, club_comp_part_count());
    case DB_TYPE_FIRST_NAMES:
      return place(db_first_names, db_first_name_count, db_read_names, db_write_names);
    case DB_TYPE_SECOND_NAMES:
      return place(db_second_names, db_second_name_count, db_read_names, db_write_names);
    case DB_TYPE_COMMON_NAMES:
      return place(db_common_names, db_common_name_count, db_read_names, db_write_names);
    case DB_TYPE_STAFF_HISTORY:
      return place(db_staff_history, db_staff_history_count, db_read_staff_history,
                   db_write_staff_history);
    case DB_TYPE_STAFF_COMP_HISTORY:
      return place(db_staff_comp_history, db_staff_comp_history_count,
                   db_read_staff_comp_history, db_write_staff_comp_history);
    case DB_TYPE_CLUB_COMP_HISTORY:
      return place(db_club_comp_history, club_history_part_count(), db_read_comp_history,
                   db_write_comp_history);
    case DB_TYPE_NATION_COMP_HISTORY:
      return place(db_nation_comp_history, db_nation_comp_history_count, db_read_comp_history,
                   db_write_comp_history, club_history_part_count());
    case DB_TYPE_CITIES: return place(db_cities, db_city_count, db_read_cities, db_write_cities);
    case DB_TYPE_PREFERENCES:
      return place(db_staff_preferences, db_staff_preferences_count, db_read_preferences,
                   db_write_preferences);
    default: return TABLE_PLACE();
  }
}

// The stored spare competitions that follow the nation competitions in their file.
bool read_spare_comps(DB_STREAM& stream, const DB_DIRECTORY_ENTRY& entry, int32_t count) {
  if (count <= 0) return true;
  if (!db_nation_comps || count > spare_comp_room()) return false;
  DB_DIRECTORY_ENTRY spare = entry;
  spare.count = count;
  if (!db_read_club_comps(stream, spare, first_spare_comp())) return false;
  number_records(first_spare_comp(), club_comp_part_count() + db_nation_comp_count, count);
  return true;
}

// Links the records of an old staff table into the staff table and a new preferences table.
bool link_old_staff(const std::vector<STAFF_V1_DISK>& old_staff) {
  if (db_staff_preferences) return false;  // old staff records carry their own preferences
  int32_t count = static_cast<int32_t>(old_staff.size());
  if (!db_staff || count > db_staff_count || !db_preferences_allocate(count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    db_link_old_staff(old_staff[static_cast<size_t>(i)], i, db_staff[i], db_staff_preferences[i]);
  }
  return true;
}

int32_t count_of(const DB_INDEX& index, int32_t type) {
  const DB_DIRECTORY_ENTRY* entry = db_index_entry(index, type);
  return entry ? entry->count : -1;
}

}  // namespace

void db_take_index(const DB_INDEX& index) {
  std::memcpy(db_directory, index.directory, sizeof(db_directory));
  db_spare_comp_count = index.spare_comp_count;
  db_added_count = index.added_count;
  db_club_remap = index.has_club_remap ? index.club_remap : std::vector<int32_t>();
  db_name_language = index.saved ? index.name_language : 0;
}

bool db_check_entry_sizes(DB_LOCATION& location, DB_INDEX& index) {
  for (DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (entry.type == DB_TYPE_OLD_PREFERENCES) continue;
    int32_t size = db_record_size(entry.type, entry.version);
    if (size == 0) {
      db_refuse_version(entry.type);
      return false;
    }
    int64_t records = entry.count;
    if (entry.type == DB_TYPE_NATION_COMPS) records += index.spare_comp_count;
    std::unique_ptr<DB_STREAM> stream = db_open_read(location, entry.file_name);
    if (!stream) {
      if (entry.type == DB_TYPE_STAFF_HISTORY || entry.type == DB_TYPE_STAFF_COMP_HISTORY) {
        entry.count = 0;  // dropped when read: it must not size a table
      } else if (records > 0) {
        return false;
      }
      continue;
    }
    if (entry.offset + records * size > stream->size()) return false;
  }
  return true;
}

DB_TABLE_SIZES db_stored_table_sizes(const DB_INDEX& index) {
  DB_TABLE_SIZES s;
  s.continents = count_of(index, DB_TYPE_CONTINENTS);
  s.nations = count_of(index, DB_TYPE_NATIONS);
  s.cities = count_of(index, DB_TYPE_CITIES);
  s.stadiums = count_of(index, DB_TYPE_STADIUMS);
  s.colours = count_of(index, DB_TYPE_COLOURS);
  s.clubs = count_of(index, DB_TYPE_CLUBS);
  s.national_sides = count_of(index, DB_TYPE_NATIONAL_SIDES);
  s.club_comps = count_of(index, DB_TYPE_CLUB_COMPS);
  s.nation_comps = count_of(index, DB_TYPE_NATION_COMPS);
  s.spare_comps = s.nation_comps >= 0 ? index.spare_comp_count : -1;
  s.staff_comps = count_of(index, DB_TYPE_STAFF_COMPS);
  s.club_comp_history = count_of(index, DB_TYPE_CLUB_COMP_HISTORY);
  s.nation_comp_history = count_of(index, DB_TYPE_NATION_COMP_HISTORY);
  s.staff_comp_history = count_of(index, DB_TYPE_STAFF_COMP_HISTORY);
  s.staff_history = count_of(index, DB_TYPE_STAFF_HISTORY);
  s.staff = count_of(index, DB_TYPE_STAFF);
  s.players = count_of(index, DB_TYPE_PLAYERS);
  s.non_players = count_of(index, DB_TYPE_NON_PLAYERS);
  s.preferences = count_of(index, DB_TYPE_PREFERENCES);
  s.officials = count_of(index, DB_TYPE_OFFICIALS);
  s.first_names = count_of(index, DB_TYPE_FIRST_NAMES);
  s.second_names = count_of(index, DB_TYPE_SECOND_NAMES);
  s.common_names = count_of(index, DB_TYPE_COMMON_NAMES);
  return s;
}

DB_ENTRY_RESULT db_read_entry(DB_LOCATION& location, const DB_INDEX& index, int slot,
                              STAFF_V1_DISK* old_staff) {
  if (slot < 0 || slot >= DB_DIRECTORY_ENTRIES) return DB_ENTRY_FAILED;
  const DB_DIRECTORY_ENTRY& entry = index.directory[slot];
  if (entry.type == DB_TYPE_OLD_PREFERENCES) return DB_ENTRY_SKIPPED;
  TABLE_PLACE target = place_of(entry.type);
  if (entry.type == DB_TYPE_STAFF && entry.version == 1) {
    target.exists = old_staff != nullptr;
    target.room = entry.count;
    target.read = [old_staff](DB_STREAM& s, const DB_DIRECTORY_ENTRY& e) {
      return db_read_old_staff(s, e, old_staff);
    };
    target.number = nullptr;  // numbered when linked
  }
  if (!target.exists) return DB_ENTRY_SKIPPED;
  if (entry.count > target.room) return DB_ENTRY_FAILED;
  std::unique_ptr<DB_STREAM> stream = db_open_read(location, entry.file_name);
  if (!stream) {
    if (entry.type == DB_TYPE_STAFF_HISTORY || entry.type == DB_TYPE_STAFF_COMP_HISTORY) {
      db_table_drop(entry.type == DB_TYPE_STAFF_HISTORY ? DB_STAFF_HISTORY
                                                        : DB_STAFF_COMP_HISTORY);
      return DB_ENTRY_DROPPED;
    }
    // An archive keeps no empty entries: a table of no records needs no file.
    bool empty = entry.count == 0 &&
                 (entry.type != DB_TYPE_NATION_COMPS || index.spare_comp_count == 0);
    return empty ? DB_ENTRY_READ : DB_ENTRY_FAILED;
  }
  if (!stream->seek(entry.offset) || !target.read(*stream, entry)) return DB_ENTRY_FAILED;
  if (target.number) target.number(entry.count);  // ids are positions, whatever was stored
  if (entry.type == DB_TYPE_NATION_COMPS &&
      !read_spare_comps(*stream, entry, index.spare_comp_count))
    return DB_ENTRY_FAILED;
  return DB_ENTRY_READ;
}

bool db_load_tables(DB_LOCATION& location, DB_INDEX* index_out) {
  DB_INDEX index;
  if (!db_index_read(location, index) || !db_check_entry_sizes(location, index)) return false;
  if (!db_tables_allocate(db_stored_table_sizes(index))) return false;
  db_take_index(index);
  const DB_DIRECTORY_ENTRY* staff = db_index_entry(index, DB_TYPE_STAFF);
  bool old_layout = staff && staff->version == 1;
  std::vector<STAFF_V1_DISK> old_staff(old_layout ? static_cast<size_t>(staff->count) : 0);
  DB_LINK_REPORTS link_reports;  // the bad links of all tables in one box
  for (int slot = 0; slot < DB_DIRECTORY_ENTRIES; ++slot) {
    if (db_read_entry(location, index, slot, old_layout ? old_staff.data() : nullptr) ==
        DB_ENTRY_FAILED)
      return false;
  }
  if (old_layout && !link_old_staff(old_staff)) return false;
  if (index_out) *index_out = index;
  return true;
}

bool db_same_file_name(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(*a);
    unsigned char y = static_cast<unsigned char>(*b);
    if (x != y && !(x < 128 && y < 128 && (x | 0x20) == (y | 0x20) && (x | 0x20) >= 'a' &&
                    (x | 0x20) <= 'z'))
      return false;
  }
  return *a == *b;
}

bool db_table_loaded(int32_t type) { return place_of(type).exists; }

bool db_write_entry(DB_STREAM& stream, DB_DIRECTORY_ENTRY& entry, int32_t spare_comp_count) {
  TABLE_PLACE target = place_of(entry.type);
  entry.offset = static_cast<int32_t>(stream.position());
  entry.count = target.room;
  entry.version = db_written_version(entry.type);
  if (target.exists && !target.write(stream)) return false;
  if (entry.type != DB_TYPE_NATION_COMPS || spare_comp_count == 0) return true;
  if (!db_club_comps || spare_comp_count > spare_comp_room()) return false;
  return db_write_club_comps(stream, db_club_comps + db_comp_count - spare_comp_count,
                             spare_comp_count);
}

bool db_write_tables(DB_LOCATION& location, DB_INDEX& index) {
  // An older directory lists the preferences as type 8: they are written as type 22 in its place.
  if (!db_index_entry(index, DB_TYPE_PREFERENCES)) {
    for (DB_DIRECTORY_ENTRY& entry : index.directory) {
      if (entry.type != DB_TYPE_OLD_PREFERENCES) continue;
      entry.type = DB_TYPE_PREFERENCES;
      break;
    }
  }
  bool written[DB_DIRECTORY_ENTRIES] = {};
  for (int slot = 0; slot < DB_DIRECTORY_ENTRIES; ++slot) {
    DB_DIRECTORY_ENTRY& first = index.directory[slot];
    if (written[slot] || first.type == DB_TYPE_OLD_PREFERENCES) continue;
    std::unique_ptr<DB_STREAM> stream = db_open_write(location, first.file_name);
    if (!stream) return false;
    for (int other = slot; other < DB_DIRECTORY_ENTRIES; ++other) {
      DB_DIRECTORY_ENTRY& entry = index.directory[other];
      if (written[other] || entry.type == DB_TYPE_OLD_PREFERENCES ||
          !db_same_file_name(entry.file_name, first.file_name))
        continue;
      written[other] = true;
      if (!db_write_entry(*stream, entry, index.spare_comp_count)) return false;
    }
    if (!stream->close()) return false;
  }
  return db_index_write(location, index);
}
