#include "code/database/club_questions.h"

#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"

bool club_nation_not_argentina(const CLUB* club) {
  if (!club) return false;
  return !club->nation || club->nation->id != named_index::ARGENTINA;
}
