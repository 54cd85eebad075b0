// Stored records to linked memory records and back, driven by one field table per record kind,
// and the upgrade of older stored layouts to today's.
#include "code/database/db_link.h"

#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

// One field of a record: where it lies in the stored and in the memory record, how it is moved
// between them, and for a link the table it points into.
enum FIELD_KIND : uint8_t { PLAIN, TEXT, LINK };

struct FIELD {
  uint16_t disk_offset;
  uint16_t memory_offset;
  uint16_t disk_size;
  uint16_t memory_size;
  FIELD_KIND kind;
  DB_TABLE target;
  int16_t report;  // error code for an out-of-range link, 0: nulled silently
};

template <DB_TABLE T> struct target_record;
template <> struct target_record<DB_CONTINENTS> { using type = CONTINENT; };
template <> struct target_record<DB_NATIONS> { using type = NATION; };
template <> struct target_record<DB_CITIES> { using type = CITY; };
template <> struct target_record<DB_STADIUMS> { using type = STADIUM; };
template <> struct target_record<DB_COLOURS> { using type = COLOUR; };
template <> struct target_record<DB_CLUBS> { using type = CLUB; };
template <> struct target_record<DB_COMPS> { using type = CLUB_COMP; };
template <> struct target_record<DB_STAFF> { using type = STAFF; };
template <> struct target_record<DB_PLAYERS> { using type = PLAYER; };
template <> struct target_record<DB_NON_PLAYERS> { using type = NON_PLAYER; };
template <> struct target_record<DB_PREFERENCES> { using type = STAFF_PREFERENCES; };
template <> struct target_record<DB_FIRST_NAMES> { using type = NAME_ENTRY; };
template <> struct target_record<DB_SECOND_NAMES> { using type = NAME_ENTRY; };
template <> struct target_record<DB_COMMON_NAMES> { using type = NAME_ENTRY; };

template <class MEMBER, DB_TABLE T>
constexpr FIELD link_field(size_t disk_offset, size_t memory_offset, size_t disk_size,
                           size_t memory_size, int16_t report) {
  static_assert(std::is_same_v<std::remove_all_extents_t<MEMBER>, typename target_record<T>::type*>,
                "a link field points at the record of its target table");
  return {static_cast<uint16_t>(disk_offset), static_cast<uint16_t>(memory_offset),
          static_cast<uint16_t>(disk_size), static_cast<uint16_t>(memory_size), LINK, T, report};
}

constexpr FIELD value_field(size_t disk_offset, size_t memory_offset, size_t disk_size,
                            size_t memory_size, FIELD_KIND kind) {
  return {static_cast<uint16_t>(disk_offset), static_cast<uint16_t>(memory_offset),
          static_cast<uint16_t>(disk_size), static_cast<uint16_t>(memory_size), kind,
          DB_TABLE_KINDS, 0};
}

// Each layout below is written inside a namespace that names its memory record MEM and its stored
// record DISK.
#define PLAIN_FIELD(f) value_field(offsetof(DISK, f), offsetof(MEM, f), sizeof(DISK::f), sizeof(MEM::f), PLAIN)
#define TEXT_FIELD(f) value_field(offsetof(DISK, f), offsetof(MEM, f), sizeof(DISK::f), sizeof(MEM::f), TEXT)
#define LINK_FIELD(f, table) \
  link_field<decltype(MEM::f), table>(offsetof(DISK, f), offsetof(MEM, f), sizeof(DISK::f), sizeof(MEM::f), 0)
#define REPORTED_LINK_FIELD(f, table, code) \
  link_field<decltype(MEM::f), table>(offsetof(DISK, f), offsetof(MEM, f), sizeof(DISK::f), sizeof(MEM::f), code)

// True when the fields cover the stored record exactly once, in order, and lie in order without
// overlap inside the memory record, each with a matching size.
template <size_t N>
constexpr bool layout_matches(const FIELD (&fields)[N], size_t disk_size, size_t memory_size) {
  size_t disk_end = 0;
  size_t memory_end = 0;
  for (const FIELD& field : fields) {
    if (field.disk_offset != disk_end || field.memory_offset < memory_end) return false;
    if (field.kind == LINK) {
      if (field.disk_size % 4 != 0 || field.memory_size != field.disk_size / 4 * sizeof(void*))
        return false;
    } else if (field.disk_size != field.memory_size) {
      return false;
    }
    disk_end += field.disk_size;
    memory_end = field.memory_offset + field.memory_size;
  }
  return disk_end == disk_size && memory_end <= memory_size;
}

namespace club {
using MEM = CLUB;
using DISK = CLUB_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    TEXT_FIELD(short_name),
    PLAIN_FIELD(short_name_gender),
    LINK_FIELD(nation, DB_NATIONS),
    LINK_FIELD(division, DB_COMPS),
    LINK_FIELD(last_division, DB_COMPS),
    PLAIN_FIELD(last_position),
    LINK_FIELD(regional_division, DB_COMPS),
    PLAIN_FIELD(professional_status),
    PLAIN_FIELD(balance),
    LINK_FIELD(stadium, DB_STADIUMS),
    PLAIN_FIELD(owns_stadium),
    LINK_FIELD(second_stadium, DB_STADIUMS),
    PLAIN_FIELD(field_114),
    PLAIN_FIELD(attendance),
    PLAIN_FIELD(minimum_attendance),
    PLAIN_FIELD(maximum_attendance),
    PLAIN_FIELD(training_facilities),
    PLAIN_FIELD(reputation),
    PLAIN_FIELD(public_company),
    LINK_FIELD(kit1_fore, DB_COLOURS),
    LINK_FIELD(kit1_back, DB_COLOURS),
    LINK_FIELD(kit2_fore, DB_COLOURS),
    LINK_FIELD(kit2_back, DB_COLOURS),
    LINK_FIELD(kit3_fore, DB_COLOURS),
    LINK_FIELD(kit3_back, DB_COLOURS),
    LINK_FIELD(favoured_staff, DB_STAFF),
    LINK_FIELD(disliked_staff, DB_STAFF),
    LINK_FIELD(rival_clubs, DB_CLUBS),
    LINK_FIELD(chairman, DB_STAFF),
    LINK_FIELD(directors, DB_STAFF),
    LINK_FIELD(manager, DB_STAFF),
    LINK_FIELD(assistant_manager, DB_STAFF),
    LINK_FIELD(squad, DB_STAFF),
    LINK_FIELD(coaches, DB_STAFF),
    LINK_FIELD(scouts, DB_STAFF),
    LINK_FIELD(physios, DB_STAFF),
    PLAIN_FIELD(continental_comp),
    PLAIN_FIELD(continental_place),
    LINK_FIELD(selected, DB_STAFF),
    PLAIN_FIELD(field_560),
    PLAIN_FIELD(field_576),
    PLAIN_FIELD(linked_club_flag),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace club

namespace nation {
using MEM = NATION;
using DISK = NATION_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    TEXT_FIELD(short_name),
    PLAIN_FIELD(short_name_gender),
    TEXT_FIELD(abbreviation),
    TEXT_FIELD(nationality),
    LINK_FIELD(continent, DB_CONTINENTS),
    PLAIN_FIELD(field_117),
    PLAIN_FIELD(national_character),
    PLAIN_FIELD(main_language),
    PLAIN_FIELD(second_language),
    PLAIN_FIELD(third_language),
    LINK_FIELD(capital, DB_CITIES),
    PLAIN_FIELD(field_126),
    PLAIN_FIELD(eu_status),
    LINK_FIELD(national_stadium, DB_STADIUMS),
    PLAIN_FIELD(field_132),
    PLAIN_FIELD(standing),
    PLAIN_FIELD(field_134),
    PLAIN_FIELD(player_count),
    PLAIN_FIELD(field_140),
    PLAIN_FIELD(reputation_level),
    LINK_FIELD(colours, DB_COLOURS),
    PLAIN_FIELD(field_168),
    PLAIN_FIELD(ratings),
    PLAIN_FIELD(field_224),
    LINK_FIELD(rival_nations, DB_NATIONS),
    PLAIN_FIELD(flags),
    PLAIN_FIELD(field_285),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace nation

namespace city {
using MEM = CITY;
using DISK = CITY_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    LINK_FIELD(nation, DB_NATIONS),
    PLAIN_FIELD(coord1),
    PLAIN_FIELD(coord2),
    PLAIN_FIELD(field_51),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace city

namespace stadium {
using MEM = STADIUM;
using DISK = STADIUM_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    LINK_FIELD(city, DB_CITIES),
    PLAIN_FIELD(capacity),
    PLAIN_FIELD(seated_capacity),
    PLAIN_FIELD(expansion_capacity),
    LINK_FIELD(nearby_stadium, DB_STADIUMS),
    PLAIN_FIELD(retractable_roof),
    PLAIN_FIELD(undersoil_heating),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace stadium

namespace club_comp {
using MEM = CLUB_COMP;
using DISK = CLUB_COMP_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    TEXT_FIELD(short_name),
    PLAIN_FIELD(short_name_gender),
    TEXT_FIELD(abbreviation),
    PLAIN_FIELD(field_87),
    PLAIN_FIELD(field_88),
    LINK_FIELD(continent, DB_CONTINENTS),
    LINK_FIELD(nation, DB_NATIONS),
    LINK_FIELD(colour1, DB_COLOURS),
    LINK_FIELD(colour2, DB_COLOURS),
    PLAIN_FIELD(reputation),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace club_comp

namespace staff_comp {
using MEM = STAFF_COMP;
using DISK = STAFF_COMP_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    TEXT_FIELD(short_name),
    PLAIN_FIELD(short_name_gender),
    LINK_FIELD(continent, DB_CONTINENTS),
    LINK_FIELD(nation, DB_NATIONS),
    LINK_FIELD(colour1, DB_COLOURS),
    LINK_FIELD(colour2, DB_COLOURS),
    PLAIN_FIELD(field_99),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace staff_comp

namespace comp_history {
using MEM = COMP_HISTORY;
using DISK = COMP_HISTORY_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    LINK_FIELD(comp, DB_COMPS),
    PLAIN_FIELD(season),
    LINK_FIELD(first_placed, DB_CLUBS),
    LINK_FIELD(second_placed, DB_CLUBS),
    LINK_FIELD(third_placed, DB_CLUBS),
    LINK_FIELD(fourth_placed, DB_CLUBS),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace comp_history

namespace staff_history {
using MEM = STAFF_HISTORY;
using DISK = STAFF_HISTORY_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    LINK_FIELD(staff, DB_STAFF),
    PLAIN_FIELD(field_8),
    LINK_FIELD(club, DB_CLUBS),
    PLAIN_FIELD(field_14),
    PLAIN_FIELD(appearances),
    PLAIN_FIELD(goals),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace staff_history

namespace staff {
using MEM = STAFF;
using DISK = STAFF_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    LINK_FIELD(first_name, DB_FIRST_NAMES),
    LINK_FIELD(second_name, DB_SECOND_NAMES),
    LINK_FIELD(common_name, DB_COMMON_NAMES),
    PLAIN_FIELD(birth_date),
    PLAIN_FIELD(age),
    LINK_FIELD(nation, DB_NATIONS),
    LINK_FIELD(second_nation, DB_NATIONS),
    PLAIN_FIELD(caps),
    PLAIN_FIELD(international_goals),
    LINK_FIELD(national_side, DB_CLUBS),
    PLAIN_FIELD(national_job),
    PLAIN_FIELD(national_joined),
    PLAIN_FIELD(national_contract_end),
    LINK_FIELD(club, DB_CLUBS),
    PLAIN_FIELD(club_job),
    PLAIN_FIELD(club_joined),
    PLAIN_FIELD(club_contract_end),
    PLAIN_FIELD(wage),
    PLAIN_FIELD(value),
    PLAIN_FIELD(adaptability),
    PLAIN_FIELD(ambition),
    PLAIN_FIELD(determination),
    PLAIN_FIELD(loyalty),
    PLAIN_FIELD(pressure),
    PLAIN_FIELD(professionalism),
    PLAIN_FIELD(field_92),
    PLAIN_FIELD(temperament),
    PLAIN_FIELD(squad_flags),
    PLAIN_FIELD(record_state),
    PLAIN_FIELD(field_96),
    REPORTED_LINK_FIELD(player, DB_PLAYERS, 6360),
    REPORTED_LINK_FIELD(preferences, DB_PREFERENCES, 6377),
    REPORTED_LINK_FIELD(non_player, DB_NON_PLAYERS, 6394),
    PLAIN_FIELD(registration_state),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace staff

namespace non_player {
using MEM = NON_PLAYER;
using DISK = NON_PLAYER_DISK;
// The ability, reputation and attribute bytes 4-34 lie alike in both records.
static_assert(offsetof(MEM, youngsters) - offsetof(MEM, current_ability) == 30);
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    value_field(offsetof(DISK, current_ability), offsetof(MEM, current_ability), 31, 31, PLAIN),
    LINK_FIELD(staff_links, DB_STAFF),
    PLAIN_FIELD(preferred_formation),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace non_player

namespace preferences {
using MEM = STAFF_PREFERENCES;
using DISK = STAFF_PREFERENCES_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    LINK_FIELD(favoured_clubs, DB_CLUBS),
    LINK_FIELD(disliked_clubs, DB_CLUBS),
    LINK_FIELD(favoured_staff, DB_STAFF),
    LINK_FIELD(disliked_staff, DB_STAFF),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace preferences

namespace official {
using MEM = OFFICIAL;
using DISK = OFFICIAL_DISK;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    LINK_FIELD(first_name, DB_FIRST_NAMES),
    LINK_FIELD(second_name, DB_SECOND_NAMES),
    PLAIN_FIELD(birth_date),
    PLAIN_FIELD(field_20),
    LINK_FIELD(nation, DB_NATIONS),
    LINK_FIELD(city, DB_CITIES),
    PLAIN_FIELD(field_30),
    PLAIN_FIELD(field_32),
    PLAIN_FIELD(field_34),
    PLAIN_FIELD(field_36),
    PLAIN_FIELD(ability),
    PLAIN_FIELD(field_38),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace official

namespace continent {
using MEM = CONTINENT;
using DISK = CONTINENT;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id),
    TEXT_FIELD(name),
    PLAIN_FIELD(name_gender),
    TEXT_FIELD(abbreviation),
    TEXT_FIELD(second_name),
    TEXT_FIELD(long_name),
    PLAIN_FIELD(long_name_gender),
    TEXT_FIELD(third_name),
    PLAIN_FIELD(third_name_gender),
    PLAIN_FIELD(field_190),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace continent

namespace colour {
using MEM = COLOUR;
using DISK = COLOUR;
constexpr FIELD fields[] = {
    PLAIN_FIELD(id), TEXT_FIELD(name), PLAIN_FIELD(red), PLAIN_FIELD(green), PLAIN_FIELD(blue),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace colour

namespace name_entry {
using MEM = NAME_ENTRY;
using DISK = NAME_ENTRY;
constexpr FIELD fields[] = {
    TEXT_FIELD(text), PLAIN_FIELD(id), PLAIN_FIELD(nation), PLAIN_FIELD(popularity),
};
static_assert(layout_matches(fields, sizeof(DISK), sizeof(MEM)));
}  // namespace name_entry

#undef PLAIN_FIELD
#undef TEXT_FIELD
#undef LINK_FIELD
#undef REPORTED_LINK_FIELD

// Bad links reported while a DB_LINK_REPORTS gathers them.
struct GATHERED_REPORTS {
  bool gathering = false;
  int16_t first = 0;
  int32_t count = 0;
};
GATHERED_REPORTS gathered;

void report_bad_link(int16_t report) {
  if (!gathered.gathering) {
    error_report("Database.cpp", report);
    return;
  }
  if (gathered.count++ == 0) gathered.first = report;
}

// The record at a stored index of the target table, or null (reported when the field says so and
// the index lies at or beyond the table's end).
void* resolve(DB_TABLE target, int32_t index, int16_t report) {
  if (index < 0) return nullptr;
  DB_TABLE_VIEW view = db_table_view(target);
  if (!view.records || index >= view.count) {
    if (report) report_bad_link(report);
    return nullptr;
  }
  return static_cast<uint8_t*>(view.records) + static_cast<size_t>(index) * view.record_size;
}

int32_t id_of(DB_TABLE target, const void* record) {
  if (!record) return -1;
  int32_t id;
  std::memcpy(&id, static_cast<const uint8_t*>(record) + db_table_view(target).id_offset,
              sizeof(id));
  return id;
}

// One field moved, its kind, size, offsets and table known when compiled: a plain field is a move
// of its fixed size, a link a look-up in its table.
template <FIELD F>
void link_field_at(const uint8_t* from, uint8_t* to) {
  const uint8_t* source = from + F.disk_offset;
  uint8_t* target = to + F.memory_offset;
  if constexpr (F.kind != LINK) {
    std::memmove(target, source, F.disk_size);
    if constexpr (F.kind == TEXT) target[F.disk_size - 1] = 0;
  } else {
    for (size_t i = 0; i < F.disk_size / 4u; ++i) {
      int32_t index;
      std::memcpy(&index, source + 4 * i, sizeof(index));
      void* linked = resolve(F.target, index, F.report);
      std::memcpy(target + sizeof(void*) * i, &linked, sizeof(linked));
    }
  }
}

template <const auto& FIELDS, size_t... I>
void link_each(const uint8_t* from, uint8_t* to, std::index_sequence<I...>) {
  (link_field_at<FIELDS[I]>(from, to), ...);
}

// The record's fields in their order, each moved as memmove moves it (a record may be linked in
// place).
template <const auto& FIELDS>
void link_fields(const void* stored, void* record) {
  link_each<FIELDS>(static_cast<const uint8_t*>(stored), static_cast<uint8_t*>(record),
                    std::make_index_sequence<std::size(FIELDS)>{});
}

template <size_t N>
void unlink_fields(const FIELD (&fields)[N], const void* record, void* stored) {
  const uint8_t* from = static_cast<const uint8_t*>(record);
  uint8_t* to = static_cast<uint8_t*>(stored);
  for (const FIELD& field : fields) {
    const uint8_t* source = from + field.memory_offset;
    uint8_t* target = to + field.disk_offset;
    if (field.kind != LINK) {
      std::memcpy(target, source, field.disk_size);
      continue;
    }
    for (size_t i = 0; i < field.disk_size / 4u; ++i) {
      const void* linked;
      std::memcpy(&linked, source + sizeof(void*) * i, sizeof(linked));
      int32_t index = id_of(field.target, linked);
      std::memcpy(target + 4 * i, &index, sizeof(index));
    }
  }
}

}  // namespace

void db_link(const CLUB_DISK& s, CLUB& r) { link_fields<club::fields>(&s, &r); }
void db_link(const NATION_DISK& s, NATION& r) { link_fields<nation::fields>(&s, &r); }
void db_link(const CITY_DISK& s, CITY& r) { link_fields<city::fields>(&s, &r); }
void db_link(const STADIUM_DISK& s, STADIUM& r) { link_fields<stadium::fields>(&s, &r); }
void db_link(const CLUB_COMP_DISK& s, CLUB_COMP& r) { link_fields<club_comp::fields>(&s, &r); }
void db_link(const STAFF_COMP_DISK& s, STAFF_COMP& r) { link_fields<staff_comp::fields>(&s, &r); }
void db_link(const COMP_HISTORY_DISK& s, COMP_HISTORY& r) {
  link_fields<comp_history::fields>(&s, &r);
}
void db_link(const STAFF_HISTORY_DISK& s, STAFF_HISTORY& r) {
  link_fields<staff_history::fields>(&s, &r);
}
void db_link(const STAFF_DISK& s, STAFF& r) { link_fields<staff::fields>(&s, &r); }
void db_link(const NON_PLAYER_DISK& s, NON_PLAYER& r) { link_fields<non_player::fields>(&s, &r); }
void db_link(const STAFF_PREFERENCES_DISK& s, STAFF_PREFERENCES& r) {
  link_fields<preferences::fields>(&s, &r);
}
void db_link(const OFFICIAL_DISK& s, OFFICIAL& r) { link_fields<official::fields>(&s, &r); }
void db_link(const CONTINENT& s, CONTINENT& r) { link_fields<continent::fields>(&s, &r); }
void db_link(const COLOUR& s, COLOUR& r) { link_fields<colour::fields>(&s, &r); }
void db_link(const NAME_ENTRY& s, NAME_ENTRY& r) { link_fields<name_entry::fields>(&s, &r); }
void db_link(const PLAYER& s, PLAYER& r) {
  if (&s != &r) r = s;
}
void db_link(const STAFF_COMP_HISTORY& s, STAFF_COMP_HISTORY& r) {
  if (&s != &r) r = s;
}

void db_unlink(const CLUB& r, CLUB_DISK& s) { unlink_fields(club::fields, &r, &s); }
void db_unlink(const NATION& r, NATION_DISK& s) { unlink_fields(nation::fields, &r, &s); }
void db_unlink(const CITY& r, CITY_DISK& s) { unlink_fields(city::fields, &r, &s); }
void db_unlink(const STADIUM& r, STADIUM_DISK& s) { unlink_fields(stadium::fields, &r, &s); }
void db_unlink(const CLUB_COMP& r, CLUB_COMP_DISK& s) { unlink_fields(club_comp::fields, &r, &s); }
void db_unlink(const STAFF_COMP& r, STAFF_COMP_DISK& s) {
  unlink_fields(staff_comp::fields, &r, &s);
}
void db_unlink(const COMP_HISTORY& r, COMP_HISTORY_DISK& s) {
  unlink_fields(comp_history::fields, &r, &s);
}
void db_unlink(const STAFF_HISTORY& r, STAFF_HISTORY_DISK& s) {
  unlink_fields(staff_history::fields, &r, &s);
}
void db_unlink(const STAFF& r, STAFF_DISK& s) { unlink_fields(staff::fields, &r, &s); }
void db_unlink(const NON_PLAYER& r, NON_PLAYER_DISK& s) {
  unlink_fields(non_player::fields, &r, &s);
}
void db_unlink(const STAFF_PREFERENCES& r, STAFF_PREFERENCES_DISK& s) {
  unlink_fields(preferences::fields, &r, &s);
}
void db_unlink(const OFFICIAL& r, OFFICIAL_DISK& s) { unlink_fields(official::fields, &r, &s); }

namespace {

// A one-byte reputation of a version-1 record widened to the 16-bit field.
int16_t widened(uint8_t value) { return static_cast<int16_t>(value); }

// Copies bytes into a run of consecutive fields of a stored record, starting at `offset`.
template <class STORED>
void copy_run(STORED& stored, size_t offset, const void* bytes, size_t size) {
  std::memcpy(reinterpret_cast<uint8_t*>(&stored) + offset, bytes, size);
}

}  // namespace

void db_upgrade(const CLUB_V1_DISK& o, CLUB_DISK& s) {
  std::memset(&s, 0, sizeof(s));
  s.id = o.id;
  std::memcpy(s.name, o.name, sizeof(s.name));
  std::memcpy(s.short_name, o.short_name, sizeof(s.short_name));
  s.nation = o.nation;
  s.division = o.division;
  s.last_division = o.last_division;
  s.last_position = o.last_position;
  s.regional_division = o.regional_division;
  s.professional_status = o.professional_status;
  s.balance = o.balance;
  s.stadium = o.stadium;
  s.owns_stadium = o.owns_stadium;
  s.second_stadium = o.second_stadium;
  s.field_114 = o.field_114;
  s.attendance = o.attendance;
  s.minimum_attendance = o.minimum_attendance;
  s.maximum_attendance = o.maximum_attendance;
  s.training_facilities = o.training_facilities;
  // The reputation byte counts in steps of 500 (0 counts as 1). Reputations end at 10,000: a
  // larger byte would overflow the 16-bit field, so it is held at the top.
  int steps = o.reputation == 0 ? 1 : (o.reputation > 20 ? 20 : o.reputation);
  s.reputation = static_cast<int16_t>(steps * 500);
  s.public_company = o.public_company;
  copy_run(s, offsetof(CLUB_DISK, kit1_fore), o.kits, sizeof(o.kits));  // six kit links
  std::memcpy(s.favoured_staff, o.favoured_staff, sizeof(o.favoured_staff));
  std::memcpy(s.disliked_staff, o.disliked_staff, sizeof(o.disliked_staff));
  std::memcpy(s.rival_clubs, o.rival_clubs, sizeof(o.rival_clubs));
  s.chairman = o.chairman;
  std::memcpy(s.directors, o.directors, sizeof(o.directors));
  s.manager = o.manager;
  s.assistant_manager = o.assistant_manager;
  std::memcpy(s.squad, o.squad, sizeof(o.squad));
  std::memcpy(s.coaches, o.coaches, sizeof(o.coaches));
  std::memcpy(s.scouts, o.scouts, sizeof(o.scouts));
  std::memcpy(s.physios, o.physios, sizeof(o.physios));
  s.continental_comp = o.continental_comp;
  s.continental_place = o.continental_place;
  std::memcpy(s.selected, o.selected, sizeof(o.selected));
  std::memcpy(s.field_560, o.field_560, sizeof(o.field_560));
  s.field_576 = o.field_576;
}

void db_upgrade(const NON_PLAYER_V1_DISK& o, NON_PLAYER_DISK& s) {
  std::memset(&s, 0, sizeof(s));
  s.id = o.id;
  s.current_ability = o.current_ability;
  s.potential_ability = o.potential_ability;
  s.home_reputation = widened(o.home_reputation);
  s.current_reputation = widened(o.current_reputation);
  s.world_reputation = widened(o.world_reputation);
  static_assert(offsetof(NON_PLAYER_DISK, staff_links) - offsetof(NON_PLAYER_DISK, attacking) ==
                sizeof(o.attributes));
  copy_run(s, offsetof(NON_PLAYER_DISK, attacking), o.attributes, sizeof(o.attributes));
  std::memcpy(s.staff_links, o.staff_links, sizeof(o.staff_links));
  s.preferred_formation = o.preferred_formation;
}

void db_upgrade(const PLAYER_V1_DISK& o, PLAYER& s) {
  std::memset(&s, 0, sizeof(s));
  s.id = o.id;
  s.squad_number = o.squad_number;
  s.current_ability = o.current_ability;
  s.potential_ability = o.potential_ability;
  s.home_reputation = widened(o.home_reputation);
  s.current_reputation = widened(o.current_reputation);
  s.world_reputation = widened(o.world_reputation);
  static_assert(sizeof(PLAYER) - offsetof(PLAYER, goalkeeper) == sizeof(o.ratings));
  copy_run(s, offsetof(PLAYER, goalkeeper), o.ratings, sizeof(o.ratings));
}

void db_upgrade(const CLUB_COMP_V1_DISK& o, CLUB_COMP_DISK& s) {
  std::memset(&s, 0, sizeof(s));
  s.id = o.id;
  std::memcpy(s.name, o.name, sizeof(s.name));
  std::memcpy(s.short_name, o.short_name, sizeof(s.short_name));
  std::memcpy(s.abbreviation, o.abbreviation, sizeof(s.abbreviation));
  s.field_87 = o.field_87;
  s.field_88 = o.field_88;
  s.continent = o.continent;
  s.nation = o.nation;
  s.colour1 = o.colour1;
  s.colour2 = o.colour2;
  s.reputation = widened(o.reputation);
}

void db_link_old_staff(const STAFF_V1_DISK& o, int32_t index, STAFF& staff_record,
                       STAFF_PREFERENCES& preferences_record) {
  STAFF_DISK stored{};
  static_assert(offsetof(STAFF_DISK, player) == sizeof(o.staff));
  copy_run(stored, 0, o.staff, sizeof(o.staff));
  stored.id = index;
  stored.player = o.player;
  stored.preferences = index;
  stored.non_player = o.non_player;
  db_link(stored, staff_record);

  STAFF_PREFERENCES_DISK likes{};
  likes.id = index;
  std::memcpy(likes.favoured_clubs, o.favoured_clubs, sizeof(o.favoured_clubs));
  std::memcpy(likes.disliked_clubs, o.disliked_clubs, sizeof(o.disliked_clubs));
  std::memcpy(likes.favoured_staff, o.favoured_staff, sizeof(o.favoured_staff));
  std::memcpy(likes.disliked_staff, o.disliked_staff, sizeof(o.disliked_staff));
  db_link(likes, preferences_record);
}

NAME_ENTRY* db_blank_name(DB_TABLE name_table) {
  if (name_table != DB_FIRST_NAMES && name_table != DB_SECOND_NAMES &&
      name_table != DB_COMMON_NAMES)
    return nullptr;
  DB_TABLE_VIEW view = db_table_view(name_table);
  NAME_ENTRY* names = static_cast<NAME_ENTRY*>(view.records);
  for (int32_t i = 0; i < view.count; ++i) {
    if (names[i].text[0] == 0) return &names[i];
  }
  return nullptr;
}

DB_LINK_REPORTS::DB_LINK_REPORTS() { gathered = GATHERED_REPORTS{true, 0, 0}; }

DB_LINK_REPORTS::~DB_LINK_REPORTS() {
  const GATHERED_REPORTS reports = gathered;
  gathered = GATHERED_REPORTS{};
  if (reports.count == 1) error_report("Database.cpp", reports.first);
  if (reports.count <= 1) return;
  char text[400];
  lang_format(text,
              "<%s - error report>\n<%d - number of damaged links> damaged links were found in "
              "the database.",
              error_report_text("Database.cpp", reports.first).c_str(), reports.count);
  char title[100];
  gui_message_box(lang_format(title, "Error"), text);
}
