// People's and referees' names in the name styles, built from their name ids or plain texts,
// the served manager's nicknames, name comparisons, and ages.
#include "code/database/people_names.h"

#include <cstdio>
#include <cstring>

#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/db_tables.h"
#include "framework/date.h"
#include "framework/message_box.h"

namespace {

// Styles 6 and 7 differ between a person's name and a name made from plain texts.
enum NAME_SOURCE { FROM_PERSON, FROM_TEXTS };

bool present(const char* text) { return text && text[0]; }

int first_char(const char* text) { return static_cast<unsigned char>(text[0]); }

// Writes the name in the style into out (size at least 1). The parts are arguments of fixed
// formats, never formats themselves.
void write_name(char* out, size_t size, const char* f, const char* s, const char* c, int style,
                NAME_SOURCE source) {
  out[0] = '\0';
  const bool has_f = present(f), has_s = present(s), has_c = present(c);
  // The last choices of most styles: the surname alone, else the first name alone.
  auto surname_else_first = [&] {
    if (has_s) {
      std::snprintf(out, size, "%s", s);
    } else if (has_f) {
      std::snprintf(out, size, "%s", f);
    }
  };
  switch (style) {
    case 1:
    case 2:
    case 3:
    case 4:
      if (has_c) {
        std::snprintf(out, size, "%s", c);
      } else if (has_f && has_s) {
        if (style == 1) std::snprintf(out, size, "%s %s", f, s);
        if (style == 2) std::snprintf(out, size, "%c.%s", first_char(f), s);
        if (style == 3) std::snprintf(out, size, "%s, %s", s, f);
        if (style == 4) std::snprintf(out, size, "%s, %c", s, first_char(f));
      } else {
        surname_else_first();
      }
      return;
    case 5:
      if (has_c) {
        std::snprintf(out, size, "%s", c);
      } else {
        surname_else_first();
      }
      return;
    case 6:
      if (has_c) {
        std::snprintf(out, size, "%c", first_char(c));
      } else if (has_f && has_s) {
        std::snprintf(out, size, source == FROM_PERSON ? "%c%c" : "%c %c", first_char(f),
                      first_char(s));
      } else if (has_s) {
        std::snprintf(out, size, "%c", first_char(s));
      } else if (has_f) {
        std::snprintf(out, size, "%c", first_char(f));
      }
      return;
    case 7: {
      if (has_f && has_s) {
        std::snprintf(out, size, "%s %s", f, s);
        return;
      }
      // A person's record prefers the surname to the common name; plain texts the other way.
      const char* second_choice = source == FROM_PERSON ? s : c;
      const char* third_choice = source == FROM_PERSON ? c : s;
      const char* name = present(second_choice) ? second_choice
                         : present(third_choice) ? third_choice
                         : has_f                 ? f
                                                 : "";
      std::snprintf(out, size, "%s", name);
      return;
    }
    default:
      return;
  }
}

bool name_arguments_valid(const char* buffer, int16_t length, int style, int last_style) {
  if (!buffer || length < NAME_BUFFER_MINIMUM || style < 1 || style > last_style) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

const char* entry_text(const NAME_ENTRY* entry) { return entry ? entry->text : nullptr; }

// The text of entry `index` of a name table, or null (absent) for an index outside it.
const char* table_text(const NAME_ENTRY* table, int32_t count, int32_t index) {
  if (!table || index < 0 || index >= count) return nullptr;
  return table[index].text;
}

// The nickname the served manager has given the person, or null.
const char* served_nickname(const STAFF* person) {
  if (!person || !game_services.served_nickname) return nullptr;
  const char* nickname = game_services.served_nickname(person);
  return present(nickname) ? nickname : nullptr;
}

// A name part matches the given id when the person lacks it or it carries that id.
bool part_matches(const NAME_ENTRY* part, int32_t id) { return !part || part->id == id; }

}  // namespace

bool staff_name(const STAFF* person, char* buffer, int16_t length, int style) {
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  if (!name_arguments_valid(buffer, length, style, 7)) return false;
  const char* nickname = served_nickname(person);
  write_name(buffer, static_cast<size_t>(length), entry_text(person->first_name),
             entry_text(person->second_name),
             nickname ? nickname : entry_text(person->common_name), style, FROM_PERSON);
  return true;
}

bool name_from_indexes(int32_t first, int32_t second, int32_t common, char* buffer, int16_t length,
                       int style, int32_t person_id) {
  if (!name_arguments_valid(buffer, length, style, 7)) return false;
  const char* common_text = table_text(db_common_names, db_common_name_count, common);
  if (person_id >= 0 && person_id < db_staff_count && db_staff) {
    const STAFF* person = &db_staff[person_id];
    const char* nickname = served_nickname(person);
    if (nickname && staff_name_matches(person, first, second, common, nullptr)) {
      common_text = nickname;
    }
  }
  return name_format(table_text(db_first_names, db_first_name_count, first),
                     table_text(db_second_names, db_second_name_count, second), common_text,
                     buffer, length, style);
}

bool name_format(const char* first, const char* second, const char* common, char* buffer,
                 int16_t length, int style) {
  if (!name_arguments_valid(buffer, length, style, 7)) return false;
  write_name(buffer, static_cast<size_t>(length), first, second, common, style, FROM_TEXTS);
  return true;
}

bool staff_name_matches(const STAFF* person, int32_t first, int32_t second, int32_t common,
                        const DATE* date) {
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  if (!person->player && !person->non_player) return false;
  if (!part_matches(person->first_name, first) || !part_matches(person->second_name, second) ||
      !part_matches(person->common_name, common)) {
    return false;
  }
  return !date || (person->birth_date.day == date->day && person->birth_date.year == date->year);
}

bool person_name_equals(const STAFF* person, const char* text) {
  if (!person || !text) return false;
  char name[501];
  write_name(name, sizeof name, entry_text(person->first_name), entry_text(person->second_name), nullptr, 7,
             FROM_TEXTS);
  return std::strcmp(name, text) == 0;
}

bool person_surname_equals(const STAFF* person, const char* text) {
  const char* surname = person ? entry_text(person->second_name) : nullptr;
  return surname && text && std::strcmp(surname, text) == 0;
}

bool official_name(const OFFICIAL* referee, char* buffer, int16_t length, int style) {
  if (!referee) {
    ERROR_REPORT();
    return false;
  }
  if (!name_arguments_valid(buffer, length, style, 6)) return false;
  const char* f = entry_text(referee->first_name);
  const char* s = entry_text(referee->second_name);
  const size_t size = static_cast<size_t>(length);
  const bool spanish = referee->nation && referee->nation->id == named_index::SPAIN;
  if (spanish || style == 5) {
    write_name(buffer, size, f, s, nullptr, 5, FROM_TEXTS);
  } else {
    // Without a common name the styles of plain texts are the referee's styles.
    write_name(buffer, size, f, s, nullptr, style, FROM_TEXTS);
  }
  return true;
}

int8_t staff_age(const STAFF* person, const DATE& date) {
  if (!person) {
    ERROR_REPORT();
    return -1;
  }
  int age = date.year - person->birth_date.year;
  if (person->birth_date.day > date.day) --age;
  return static_cast<int8_t>(age);
}

bool age_text(const DATE* date, const DATE* birth, char* buffer, int32_t length) {
  if (!date || !birth || !buffer || length < 5) {
    ERROR_REPORT();
    return false;
  }
  int age = date->year - birth->year;
  if (birth->day > date->day) --age;
  std::snprintf(buffer, static_cast<size_t>(length), "%d", age < 0 ? 0 : age);
  return true;
}
