#pragma once
// The fixed table of the 82 injury types (illnesses, injuries by body area, treatments and the
// leave of absence), the body areas with the range of types each may draw from, and the words of
// both: the names of types and areas in the forms the texts need and their grammar bytes.
#include <cstdint>

constexpr int INJURY_TYPE_COUNT = 82;
constexpr int INJURY_LAST_TYPE = 81;
constexpr uint8_t INJURY_NONE = 255;  // no type (a free slot, no recurring or last type)
constexpr int INJURY_DRAWN_AREAS = 12;  // areas 0-11 are drawn; 12 holds the treatments
constexpr int INJURY_AREA_COUNT = 13;

// Body areas.
enum INJURY_AREA : uint8_t {
  AREA_INTERNAL = 0,  // illnesses
  AREA_FOOT = 1,
  AREA_SHIN = 2,
  AREA_KNEE = 3,
  AREA_THIGH = 4,
  AREA_GROIN = 5,
  AREA_UPPER_BODY = 6,
  AREA_HAND = 7,
  AREA_ARM = 8,
  AREA_SHOULDER = 9,
  AREA_NECK = 10,
  AREA_HEAD = 11,
  AREA_REHABILITATION = 12,  // treatments and leave
};

// Types the rules name.
enum INJURY_TYPE : uint8_t {
  INJURY_COLD = 0,
  INJURY_FLU = 1,
  INJURY_VIRUS = 2,
  INJURY_FOOD_POISONING = 3,
  INJURY_SERIOUS_VIRAL_INFECTION = 4,
  INJURY_SHIN_SPLINTS = 20,
  INJURY_ARTHRITIS = 76,
  INJURY_FAITH_HEALING = 77,
  INJURY_PHYSIOTHERAPY = 78,
  INJURY_SURGERY = 79,
  INJURY_RADIOTHERAPY = 80,
  INJURY_LEAVE = 81,
};

// Grades: an illness passes every grade filter; a treatment is never drawn.
constexpr int8_t GRADE_ILLNESS = -1;
constexpr int8_t GRADE_MINOR = 0;
constexpr int8_t GRADE_MODERATE = 1;
constexpr int8_t GRADE_SERIOUS = 2;
constexpr int8_t GRADE_TREATMENT = 3;
// Grade filters of pick_injury_type beside the grades themselves.
constexpr uint8_t GRADE_ANY = 255;
constexpr uint8_t GRADE_NONE = 3;

struct INJURY_TYPE_ROW {
  const char* name;   // the bare form ("flu")
  uint8_t area;       // INJURY_AREA
  uint8_t rarity;     // a roll is uniform below it (0 for the treatments)
  int16_t days;       // fixed part of the length
  int16_t base;       // variable part, scaled by the physios
  uint8_t light_share;  // percent of the length spent out before light training
  bool may_recur;
  int8_t grade;
};

// The row of a type 0-81.
const INJURY_TYPE_ROW& injury_type_row(int type);
bool injury_type_valid(int type);
// The first and last type of a drawn area 0-11.
int injury_area_first(int area);
int injury_area_last(int area);
// Whether the type is an illness (0-4), arthritis (76) or a treatment or leave (77-81): the types
// that playing on does not aggravate.
bool injury_type_not_aggravated(int type);
bool injury_type_is_treatment(int type);  // 77-81

// The type's name: form 1 with its article ("a cold"), form 0 bare; German writes the bare form
// whatever the form. The buffer must hold 30 bytes; a smaller one, a bad type or another form is
// refused (the error box for the first two) and nothing is written.
void injury_name_text(int type, char* buffer, int length, int form);
// The grammar byte that goes with the type's name in the current language.
int injury_name_grammar(int type);
// The area's name ("knee injury"); its grammar byte (2 in German, else 0). A buffer under 20
// bytes or an area outside 0-12 gives the error box and writes nothing.
int body_area_text(int area, char* buffer, int length);
