// Finding the named indexes in the loaded tables: one pass over each table, each record's name
// looked up once in the hashed name lists.
#include <algorithm>
#include <string>

#include "code/database/db_files.h"
#include "code/database/db_names.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/utils.h"

namespace {

// Positions of a table that the names of a name-language table may set: never beyond the table
// in memory, so that a names file that does not fit the tables cannot point an index outside them.
int32_t matchable(size_t file_records, int32_t table_records) {
  return std::min(static_cast<int32_t>(file_records), std::max(table_records, 0));
}

int32_t club_comp_count() {
  return db_nation_comps ? static_cast<int32_t>(db_nation_comps - db_club_comps) : 0;
}

// The English names of eng.lng: the records may hold translated names, and the indexes are keyed
// on the English ones.
void match_english_names(const NAME_LANGUAGE_FILE& names) {
  const int32_t clubs = static_cast<int32_t>(names.clubs.size());
  if (!db_club_remap.empty()) {
    // Each club of a cut-down table takes the name of the club it was in the shipped database.
    const int32_t count = std::min(db_club_count, static_cast<int32_t>(db_club_remap.size()));
    for (int32_t p = 0; p < count; ++p) {
      int32_t record = db_club_remap[static_cast<size_t>(p)];
      if (record >= 0 && record < clubs) index_set_club(names.clubs[record].name, p);
    }
  } else {
    for (int32_t p = 0; p < matchable(names.clubs.size(), db_club_count); ++p) {
      index_set_club(names.clubs[p].name, p);
    }
  }
  for (int32_t p = 0; p < matchable(names.continents.size(), db_continent_count); ++p) {
    index_set_name(NAMED_CONTINENT, names.continents[p].name, p);
  }
  const int32_t first_nation_comp = club_comp_count();
  for (int32_t p = 0; p < matchable(names.nation_comps.size(), db_nation_comp_count); ++p) {
    index_set_comp(names.nation_comps[p].name, first_nation_comp + p);
  }
  for (int32_t p = 0; p < matchable(names.nations.size(), db_nation_count); ++p) {
    index_set_nation(names.nations[p].name, p);
  }
  for (int32_t p = 0; p < matchable(names.awards.size(), db_staff_comp_count); ++p) {
    index_set_award(names.awards[p].name, p);
  }
  for (int32_t p = 0; p < matchable(names.club_comps.size(), club_comp_count()); ++p) {
    index_set_comp(names.club_comps[p].name, p);
  }
}

// The names the records hold.
void match_record_names() {
  for (int32_t p = 0; p < db_nation_count; ++p) index_set_nation(db_nations[p].name, p);
  // The club and nation competitions; the spare records at the end are never matched.
  const int32_t comps = std::min(club_comp_count() + db_nation_comp_count, db_comp_count);
  for (int32_t p = 0; p < comps; ++p) {
    index_set_comp(db_club_comps[p].name, p);
  }
  for (int32_t p = 0; p < db_continent_count; ++p) {
    index_set_name(NAMED_CONTINENT, db_continents[p].name, p);
  }
  for (int32_t p = 0; p < db_staff_comp_count; ++p) index_set_award(db_staff_comps[p].name, p);
  for (int32_t p = 0; p < db_club_count; ++p) index_set_club(db_clubs[p].name, p);
}

int nation_runs_competitions(int32_t nation) {
  return nation >= 0 && nation < db_nation_count && db_nations[nation].flags != 0 ? 1 : 0;
}

}  // namespace

void build_named_indexes() {
  named_indexes_reset();
  for (int32_t p = 0; p < db_colour_count; ++p) index_set_name(NAMED_COLOUR, db_colours[p].name, p);
  NAME_LANGUAGE_FILE english;
  const std::string path = utils_make_path("KZ3_TEMP", "eng.lng");
  if (db_name_language != 0 && name_language_file_read(path, english)) {
    match_english_names(english);
  } else {
    match_record_names();
  }
  named_indexes_report_missing(nation_runs_competitions);
}
