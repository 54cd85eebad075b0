// The sixteen human managers' fog-of-war objects, their saved entry fog.dat and the sightings of
// a played match.
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/managers/fog_of_war.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"

FOG_OF_WAR_TABLE* fog_of_war_table = nullptr;

namespace {
constexpr int STARTING_ENTRIES = 11;

bool reported(bool failed) {
  if (failed) ERROR_REPORT();
  return failed;
}

const CLUB* club_of_id(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

// The opponents a side's manager saw: the starting eleven, and the substitutes who came on.
void see_players(FOG_OF_WAR* fog, const FOG_MATCH_ENTRY entries[FOG_MATCH_ENTRIES]) {
  for (int i = 0; i < FOG_MATCH_ENTRIES; ++i) {
    const FOG_MATCH_ENTRY& e = entries[i];
    if (e.staff_id < 0 || e.staff_id >= db_staff_count) continue;
    if (i >= STARTING_ENTRIES && e.came_on_minute == 255) continue;
    fog->see_person(&db_staff[e.staff_id], nullptr);
  }
}
}  // namespace

FOG_OF_WAR_TABLE::FOG_OF_WAR_TABLE(const char* archive) {
  if (!archive) return;
  if (save_version_magnitude() < FOG_FIRST_SAVE_VERSION) {
    if (attribute_masking) create_for_active_managers();
  } else if (!load_from_disk(archive)) {
    saved_entry_failed(archive, FOG_ENTRY_NAME, "fog of war");
    if (attribute_masking) create_for_active_managers();
  }
}

FOG_OF_WAR_TABLE::~FOG_OF_WAR_TABLE() { clear(); }

void FOG_OF_WAR_TABLE::clear() {
  for (FOG_OF_WAR*& place : places_) {
    delete place;
    place = nullptr;
  }
}

void FOG_OF_WAR_TABLE::create_for_active_managers() {
  for (int h = 0; h < PLACES; ++h) {
    STAFF* manager = human_manager_record(h);
    if (manager && manager->record_state == 1) create_for_manager(manager);
  }
}

int FOG_OF_WAR_TABLE::place_of(const STAFF* manager) {
  int h = staff_human_index(manager);
  return h < 0 ? -1 : human_place_of_index(h);
}

FOG_OF_WAR* FOG_OF_WAR_TABLE::create_for_manager(STAFF* manager) {
  int place = place_of(manager);
  if (place < 0) return nullptr;
  delete places_[place];
  places_[place] = nullptr;
  places_[place] = new FOG_OF_WAR(manager);
  return places_[place];
}

FOG_OF_WAR* FOG_OF_WAR_TABLE::for_manager(const STAFF* manager) const {
  int place = place_of(manager);
  if (place < 0) return nullptr;
  FOG_OF_WAR* fog = places_[place];
  return fog && fog->manager() == manager ? fog : nullptr;
}

FOG_OF_WAR* FOG_OF_WAR_TABLE::at_place(int place) const {
  return place >= 0 && place < PLACES ? places_[place] : nullptr;
}

void FOG_OF_WAR_TABLE::daily_decay() {
  for (FOG_OF_WAR* fog : places_) {
    if (fog) fog->decay();
  }
}

void FOG_OF_WAR_TABLE::forget_person(const STAFF* person) {
  if (!attribute_masking || !person || person->id < 0 || person->id >= db_staff_count) return;
  for (FOG_OF_WAR* fog : places_) {
    if (fog && fog->manager()) fog->set_knowledge(person, 0);
  }
}

void FOG_OF_WAR_TABLE::see_match_opponents(const FIXTURE& fixture,
                                           const FOG_MATCH_ENTRY home[FOG_MATCH_ENTRIES],
                                           const FOG_MATCH_ENTRY away[FOG_MATCH_ENTRIES]) {
  const CLUB* sides[2] = {club_of_id(fixture.home_id), club_of_id(fixture.away_id)};
  const FOG_MATCH_ENTRY* opponents[2] = {away, home};
  for (int s = 0; s < 2; ++s) {
    if (!sides[s] || !opponents[s] || !human_controls_club(sides[s], 0, 1)) continue;
    FOG_OF_WAR* fog = for_manager(club_manager(sides[s]));
    if (fog) see_players(fog, opponents[s]);
  }
}

int FOG_OF_WAR_TABLE::save_to_disk(const char* archive) const {
  if (reported(!archive)) return 0;
  ZIP_HANDLE* entry =
      zopen(archive, FOG_ENTRY_NAME, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (reported(!entry)) return 0;
  bool written = zwrite(&attribute_masking, 1, 1, entry) == 1;
  for (int place = 0; written && attribute_masking && place < PLACES; ++place) {
    int32_t present = places_[place] ? 1 : 0;
    written = zwrite(&present, 4, 1, entry) == 1 && (!present || places_[place]->write(entry));
  }
  bool closed = zclose(&entry) == 0;
  return reported(!written || !closed) ? 0 : 1;
}

bool FOG_OF_WAR_TABLE::read_places(ZIP_HANDLE* entry) {
  uint8_t masking = 0;
  if (zread(&masking, 1, 1, entry) != 1 || masking > 1) return false;
  attribute_masking = masking;
  for (int place = 0; masking && place < PLACES; ++place) {
    int32_t present = 0, id = -1;
    if (zread(&present, 4, 1, entry) != 1 || (present != 0 && present != 1)) return false;
    if (!present) continue;
    // The staff id must be the human record of this place.
    STAFF* manager = human_manager_record(human_place_of_index(place));
    if (zread(&id, 4, 1, entry) != 1 || !manager || id != manager->id) return false;
    places_[place] = new FOG_OF_WAR(nullptr);
    if (!places_[place]->read(entry, manager)) return false;
  }
  return true;
}

int FOG_OF_WAR_TABLE::load_from_disk(const char* archive) {
  clear();
  if (reported(!archive)) return 0;
  ZIP_HANDLE* entry =
      zopen(archive, FOG_ENTRY_NAME, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (reported(!entry)) return 0;
  bool read = read_places(entry);
  zclose(&entry);
  if (reported(!read)) {
    clear();
    return 0;
  }
  return 1;
}

FOG_OF_WAR* fog_of_war_for_manager(const STAFF* manager) {
  return fog_of_war_table ? fog_of_war_table->for_manager(manager) : nullptr;
}

bool fog_of_war_create(const char* archive) {
  fog_of_war_free();
  fog_of_war_table = new FOG_OF_WAR_TABLE(archive);
  return true;
}

int fog_of_war_save(const char* archive) {
  // A game without the table saves the masking byte and sixteen empty places.
  const FOG_OF_WAR_TABLE empty;
  return (fog_of_war_table ? *fog_of_war_table : empty).save_to_disk(archive);
}

void fog_of_war_free() {
  delete fog_of_war_table;
  fog_of_war_table = nullptr;
}
