// The injury type table with its area ranges, and the names of types and body areas with the
// grammar bytes the Portuguese, German and Spanish texts need.
#include "code/fitness/injury_types.h"

#include <algorithm>
#include <iterator>

#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

constexpr int NAME_BUFFER = 30;
constexpr int AREA_BUFFER = 20;

// name, area, rarity, days, base, light share %, may recur, grade
constexpr INJURY_TYPE_ROW TYPES[INJURY_TYPE_COUNT] = {
    {"cold", 0, 6, 1, 3, 50, false, -1},
    {"flu", 0, 7, 2, 5, 80, false, -1},
    {"virus", 0, 8, 2, 5, 80, false, -1},
    {"food poisoning", 0, 9, 2, 5, 80, false, -1},
    {"serious viral infection", 0, 80, 170, 20, 90, false, 2},
    {"twisted ankle", 1, 6, 15, 25, 60, false, 0},
    {"sprained ankle", 1, 6, 10, 20, 60, false, 0},
    {"damaged foot", 1, 6, 10, 15, 60, false, 0},
    {"stubbed toe", 1, 6, 10, 10, 40, false, 0},
    {"damaged heel", 1, 6, 5, 10, 60, false, 0},
    {"broken toe", 1, 7, 10, 15, 60, false, 1},
    {"strained ankle ligaments", 1, 7, 15, 30, 60, true, 1},
    {"damaged achilles tendon", 1, 8, 20, 40, 60, true, 2},
    {"torn ankle ligaments", 1, 8, 30, 150, 60, true, 2},
    {"broken ankle", 1, 8, 60, 150, 60, false, 2},
    {"broken foot", 1, 8, 60, 60, 60, false, 2},
    {"bruised shin", 2, 6, 3, 11, 20, false, 0},
    {"calf strain", 2, 6, 15, 25, 60, true, 0},
    {"torn calf muscle", 2, 7, 30, 65, 60, true, 2},
    {"gashed leg", 2, 7, 5, 16, 60, false, 1},
    {"shin splints", 2, 8, 25, 100, 60, true, 2},
    {"broken leg", 2, 8, 90, 170, 60, false, 2},
    {"twisted knee", 3, 6, 10, 15, 60, false, 0},
    {"strained knee ligaments", 3, 7, 10, 20, 60, true, 1},
    {"damaged knee cap", 3, 8, 20, 40, 60, false, 2},
    {"damaged knee cartilage", 3, 8, 10, 35, 60, true, 2},
    {"torn knee ligaments", 3, 8, 50, 60, 60, true, 2},
    {"damaged cruciate ligaments", 3, 9, 180, 180, 60, true, 2},
    {"pulled hamstring", 4, 6, 15, 25, 60, true, 1},
    {"bruised thigh", 4, 6, 3, 10, 60, false, 0},
    {"thigh strain", 4, 6, 5, 20, 60, true, 0},
    {"torn hamstring", 4, 7, 50, 45, 60, true, 2},
    {"dead leg", 4, 7, 3, 5, 60, false, 1},
    {"gashed leg", 4, 7, 5, 12, 60, false, 1},
    {"broken leg", 4, 8, 90, 100, 60, false, 2},
    {"groin strain", 5, 6, 15, 25, 60, true, 0},
    {"torn groin muscle", 5, 7, 50, 45, 60, true, 1},
    {"hip injury", 5, 7, 20, 100, 60, true, 2},
    {"broken pelvis", 5, 50, 90, 150, 60, false, 2},
    {"bruised rib", 6, 6, 3, 5, 0, false, 0},
    {"chest injury", 6, 6, 5, 20, 50, false, 0},
    {"back strain", 6, 6, 10, 10, 60, true, 1},
    {"fractured ribs", 6, 7, 20, 40, 60, false, 1},
    {"broken ribs", 6, 7, 20, 40, 60, false, 2},
    {"slipped disc", 6, 9, 45, 180, 60, true, 2},
    {"damaged spine", 6, 9, 45, 290, 60, true, 2},
    {"stubbed finger", 7, 6, 1, 5, 0, false, 0},
    {"cut hand", 7, 7, 1, 5, 0, false, 0},
    {"broken finger", 7, 7, 3, 5, 0, false, 1},
    {"broken hand", 7, 8, 10, 10, 50, false, 2},
    {"sprained wrist", 8, 6, 3, 3, 0, false, 0},
    {"strained wrist", 8, 6, 5, 5, 0, false, 0},
    {"damaged elbow", 8, 6, 5, 10, 30, false, 1},
    {"fractured wrist", 8, 7, 20, 15, 30, false, 1},
    {"gashed arm", 8, 8, 3, 5, 60, false, 1},
    {"fractured arm", 8, 8, 20, 15, 60, false, 1},
    {"broken wrist", 8, 8, 20, 30, 60, false, 2},
    {"broken arm", 8, 8, 20, 30, 60, false, 2},
    {"damaged shoulder", 9, 6, 5, 25, 60, false, 0},
    {"dislocated shoulder", 9, 8, 5, 10, 20, true, 1},
    {"broken shoulder", 9, 8, 20, 45, 60, false, 2},
    {"strained neck", 10, 6, 5, 10, 30, false, 0},
    {"damaged neck", 10, 6, 10, 25, 60, false, 1},
    {"broken collarbone", 10, 8, 30, 45, 60, false, 2},
    {"bruised head", 11, 6, 5, 5, 10, false, 0},
    {"facial injury", 11, 6, 3, 10, 10, false, 0},
    {"gashed head", 11, 7, 3, 10, 40, false, 0},
    {"bruised jaw", 11, 7, 3, 10, 20, false, 0},
    {"concussion", 11, 7, 3, 6, 40, false, 0},
    {"broken nose", 11, 7, 3, 6, 30, false, 0},
    {"fractured jaw", 11, 8, 20, 20, 60, false, 1},
    {"dislocated jaw", 11, 8, 20, 20, 60, false, 1},
    {"fractured cheekbone", 11, 8, 20, 20, 60, false, 1},
    {"broken cheekbone", 11, 8, 20, 60, 60, false, 2},
    {"broken jaw", 11, 8, 20, 60, 60, false, 2},
    {"fractured skull", 11, 9, 60, 180, 60, false, 2},
    {"arthritis", 3, 100, 14, 90, 60, true, 2},
    {"faith healing", 12, 0, 3, 4, 0, false, 3},
    {"physiotherapy", 12, 0, 14, 14, 50, false, 3},
    {"surgery", 12, 0, 60, 120, 25, false, 3},
    {"radiotherapy", 12, 0, 210, 120, 25, false, 3},
    {"holiday", 12, 0, 14, 0, 25, false, 3},
};

// The article forms; the types without an article keep their bare form.
constexpr const char* ARTICLE_NAMES[INJURY_TYPE_COUNT] = {
    "a cold", "flu", "virus", "food poisoning", "a serious viral infection", "a twisted ankle",
    "a sprained ankle", "a damaged foot", "a stubbed toe", "a damaged heel", "a broken toe",
    "strained ankle ligaments", "a damaged achilles tendon", "torn ankle ligaments", "a broken ankle",
    "a broken foot", "a bruised shin", "a calf strain", "a torn calf muscle", "a gashed leg",
    "shin splints", "a broken leg", "a twisted knee", "strained knee ligaments", "a damaged knee cap",
    "damaged knee cartilage", "torn knee ligaments", "damaged cruciate ligaments", "a pulled hamstring",
    "a bruised thigh", "a thigh strain", "a torn hamstring", "a dead leg", "a gashed leg", "a broken leg",
    "a groin strain", "a torn groin muscle", "a hip injury", "a broken pelvis", "a bruised rib",
    "a chest injury", "a back strain", "fractured ribs", "broken ribs", "a slipped disc",
    "a damaged spine", "a stubbed finger", "a cut hand", "a broken finger", "a broken hand",
    "a sprained wrist", "a strained wrist", "a damaged elbow", "a fractured wrist", "a gashed arm",
    "a fractured arm", "a broken wrist", "a broken arm", "a damaged shoulder", "a dislocated shoulder",
    "a broken shoulder", "a strained neck", "a damaged neck", "a broken collarbone", "a bruised head",
    "a facial injury", "a gashed head", "a bruised jaw", "concussion", "a broken nose",
    "a fractured jaw", "a dislocated jaw", "a fractured cheekbone", "a broken cheekbone",
    "a broken jaw", "a fractured skull", "arthritis", "faith healing", "physiotherapy", "surgery",
    "radiotherapy", "holiday",
};

constexpr const char* AREA_NAMES[INJURY_AREA_COUNT] = {
    "internal injury", "foot injury", "shin injury",  "knee injury",     "thigh injury",
    "groin injury",    "upper body injury", "hand injury", "arm injury", "shoulder injury",
    "neck injury",     "head injury",  "rehabilitation",
};

// {first, last} type of each drawn area; arthritis (76) lies outside area 3's range.
constexpr uint8_t AREA_RANGES[INJURY_DRAWN_AREAS][2] = {{0, 4},   {5, 15},  {16, 21}, {22, 27},
                                                        {28, 34}, {35, 38}, {39, 45}, {46, 49},
                                                        {50, 57}, {58, 60}, {61, 63}, {64, 75}};

template <size_t N>
bool listed(const uint8_t (&types)[N], int type) {
  return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

int portuguese_grammar(int type) {
  constexpr uint8_t zero[] = {4,  7,  9,  10, 14, 15, 23, 30, 31, 46, 48, 53, 54, 55, 56, 57, 59,
                              61, 62, 66, 67, 69, 70, 71, 72, 73, 74};
  if (listed(zero, type)) return 0;
  if (type == 38) return 2;
  if (type == 42 || type == 43) return 3;
  return 1;
}

int german_grammar(int type) {
  constexpr uint8_t one[] = {2,  5,  8,  10, 13, 14, 15, 18, 26, 31, 36, 38,
                             43, 44, 46, 48, 57, 61, 63, 64, 68, 73, 74, 75};
  constexpr uint8_t zero[] = {6, 7, 21, 22, 32, 34, 51, 53, 55, 56, 70, 72};
  if (type >= INJURY_FAITH_HEALING || listed(one, type)) return 1;
  if (listed(zero, type)) return 0;
  return type == 30 ? 4 : 2;
}

int spanish_grammar(int type) {
  constexpr uint8_t two[] = {1,  3,  4,  5,  16, 21, 22, 24, 32, 34, 37, 38, 39, 40, 42, 44,
                             45, 49, 53, 56, 61, 63, 65, 68, 69, 70, 71, 74, 75, 76};
  if (listed(two, type)) return 2;
  if (type == 27) return 3;
  if (type == 29 || type == 43 || type == 64) return 4;
  return 1;
}

}  // namespace

const INJURY_TYPE_ROW& injury_type_row(int type) { return TYPES[injury_type_valid(type) ? type : 0]; }

bool injury_type_valid(int type) { return type >= 0 && type <= INJURY_LAST_TYPE; }

int injury_area_first(int area) { return AREA_RANGES[std::clamp(area, 0, INJURY_DRAWN_AREAS - 1)][0]; }
int injury_area_last(int area) { return AREA_RANGES[std::clamp(area, 0, INJURY_DRAWN_AREAS - 1)][1]; }

bool injury_type_not_aggravated(int type) {
  return type <= INJURY_SERIOUS_VIRAL_INFECTION || type >= INJURY_ARTHRITIS;
}

bool injury_type_is_treatment(int type) { return type >= INJURY_FAITH_HEALING && type <= INJURY_LEAVE; }

void injury_name_text(int type, char* buffer, int length, int form) {
  if (!buffer || length < NAME_BUFFER || !injury_type_valid(type)) {
    ERROR_REPORT();
    return;
  }
  if (current_language() == LANGUAGE_GERMAN || form == 0) {
    lang_format(buffer, static_cast<size_t>(length), TYPES[type].name);
  } else if (form == 1) {
    lang_format(buffer, static_cast<size_t>(length), ARTICLE_NAMES[type]);
  }
}

int injury_name_grammar(int type) {
  switch (current_language()) {
    case LANGUAGE_PORTUGUESE: return portuguese_grammar(type);
    case LANGUAGE_GERMAN: return german_grammar(type);
    case LANGUAGE_SPANISH: return spanish_grammar(type);
    default: return 0;
  }
}

int body_area_text(int area, char* buffer, int length) {
  if (!buffer || length < AREA_BUFFER || area < 0 || area >= INJURY_AREA_COUNT) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(buffer, static_cast<size_t>(length), AREA_NAMES[area]);
  return current_language() == LANGUAGE_GERMAN ? 2 : 0;
}
