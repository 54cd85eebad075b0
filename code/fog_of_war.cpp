// The fog of war: each human manager's knowledge of every person.
#include "code/fog_of_war.h"

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

uint8_t attribute_masking = 1;
FOG_OF_WAR_TABLE* fog_of_war_table = nullptr;

FOG_OF_WAR::FOG_OF_WAR(STAFF* manager)
    : manager_(manager), entries_(new ENTRY[db_staff_count > 0 ? db_staff_count : 0]),
      count_(db_staff_count > 0 ? db_staff_count : 0) {
  for (int32_t i = 0; i < count_; ++i) entries_[i] = {0, current_date};
}

FOG_OF_WAR::~FOG_OF_WAR() { delete[] entries_; }

uint8_t FOG_OF_WAR::knowledge_of(const STAFF* person) const {
  if (!person || !manager_) return 0;
  if (person->id < 0 || person->id >= count_ || !attribute_masking) return KNOWLEDGE_FULL;
  if (manager_->club && person->club == manager_->club) return KNOWLEDGE_FULL;
  return entries_[person->id].level;
}

void FOG_OF_WAR::see_person(const STAFF* person, const STAFF* scout) {
  if (!person || person->id < 0 || person->id >= count_) return;
  ENTRY& entry = entries_[person->id];
  entry.last_seen = current_date;
  if (!scout || !scout->non_player) {
    entry.level = KNOWLEDGE_FULL;
    return;
  }
  if (entry.level == KNOWLEDGE_FULL) return;
  int judging = attribute_from_intrinsic(scout->non_player, scout->non_player->judging_ability);
  int r = utils_random(judging);
  if (judging < 15 && r == 0) {
    ++entry.level;
  } else {
    entry.level = entry.level == 0 && r < 6 ? 2 : KNOWLEDGE_FULL;
  }
}

void FOG_OF_WAR::set_knowledge(const STAFF* person, uint8_t level) {
  if (person && person->id >= 0 && person->id < count_) entries_[person->id].level = level;
}

FOG_OF_WAR_TABLE::FOG_OF_WAR_TABLE() = default;

FOG_OF_WAR_TABLE::~FOG_OF_WAR_TABLE() {
  for (FOG_OF_WAR*& place : places_) {
    delete place;
    place = nullptr;
  }
}

int FOG_OF_WAR_TABLE::place_of(const STAFF* manager) {
  if (!manager) return -1;
  int place = db_staff_count - manager->id - 1;
  return place >= 0 && place < PLACES ? place : -1;
}

FOG_OF_WAR* FOG_OF_WAR_TABLE::create_for_manager(STAFF* manager) {
  int place = place_of(manager);
  if (place < 0) return nullptr;
  delete places_[place];
  places_[place] = new FOG_OF_WAR(manager);
  return places_[place];
}

FOG_OF_WAR* FOG_OF_WAR_TABLE::for_manager(const STAFF* manager) const {
  int place = place_of(manager);
  if (place < 0) return nullptr;
  FOG_OF_WAR* fog = places_[place];
  return fog && fog->manager() == manager ? fog : nullptr;
}

FOG_OF_WAR* fog_of_war_for_manager(const STAFF* manager) {
  return fog_of_war_table ? fog_of_war_table->for_manager(manager) : nullptr;
}
