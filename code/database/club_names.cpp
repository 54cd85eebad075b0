// Club and national side names in their styles (B and second sides included), kit and competition
// colours, and the colour families that tell whether two kits clash.
#include "code/database/club_names.h"

#include <cstdio>

#include "code/database/club_staff.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/db_tables.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

// The B side forms, for a nation's second team and a second national side asked for its own.
const char* b_side_template(int style, bool quoted_b) {
  if (style == 4) {
    return quoted_b ? "{}<%s - nation name>{} 'B' Squad" : "{}<%s - nation name>{} B Squad";
  }
  return quoted_b ? "{}<%s - nation name>{} 'B'" : "{}<%s - nation name>{} B";
}

const char* club_template(bool second_team, int style) {
  if (!second_team) return style == 4 ? "{}<%s - nation_name>{} Main Squad" : nullptr;
  switch (style) {
    case 2:
      return "{}<%s - nation name>{} Reserve";
    case 4:
      return "{}<%s - nation name>{} Reserve Squad";
    default:
      return "{}<%s - nation name>{} Reserves";
  }
}

const char* main_side_template(bool second_team, int style, bool quoted_b) {
  if (second_team) return b_side_template(style, quoted_b);
  return style == 4 ? "{}<%s - nation_name>{} Squad" : nullptr;
}

const char* second_side_template(int style, bool under_23) {
  switch (style) {
    case 1:
      return under_23 ? "{}<%s - nation name>{} U23" : "{}<%s - nation name>{} U21";
    case 2:
      return under_23 ? "{}<%s - nation name>{} Under 23" : "{}<%s - nation name>{} Under 21";
    case 3:
      return under_23 ? "{}<%s - nation name>{} Under 23's" : "{}<%s - nation name>{} Under 21's";
    default:
      return under_23 ? "{}<%s - nation name>{} Under 23 Squad"
                      : "{}<%s - nation name>{} Under 21 Squad";
  }
}

bool second_side_is_under_23(const CLUB* club) {
  int32_t nation = club->id - (db_club_count - db_nation_count);
  return game_services.second_side_is_under_23 && game_services.second_side_is_under_23(nation);
}

uint16_t default_colour(int red, int green, int blue) { return graphics_rgb(red, green, blue); }

// Replaces the output with the colour's screen colour when the colour exists.
void take_colour(const COLOUR* colour, uint16_t* out) {
  if (colour && out) *out = graphics_rgb(colour->red, colour->green, colour->blue);
}

bool colour_is(const COLOUR* colour, int32_t index) { return colour && colour->id == index && index >= 0; }

}  // namespace

bool club_name(const CLUB* club, bool second_team, char* buffer, int32_t length, int style,
               bool quoted_b) {
  if (!club || !buffer || length < CLUB_NAME_BUFFER_MINIMUM) {
    ERROR_REPORT();
    return false;
  }
  if (style < 1 || style > 4) return true;
  const char* name = style == 3 ? club->name : club->short_name;
  const int gender = style == 3 ? club->name_gender : club->short_name_gender;
  const char* form;
  if (club_is_second_national_side(club)) {
    form = second_team ? b_side_template(style, quoted_b)
                       : second_side_template(style, second_side_is_under_23(club));
  } else if (club_is_national_side(club)) {
    form = main_side_template(second_team, style, quoted_b);
  } else {
    form = club_template(second_team, style);
  }
  const size_t size = static_cast<size_t>(length);
  if (form) {
    lang_format(buffer, size, form, gender, gender, name);
  } else {
    std::snprintf(buffer, size, "%s", name);
  }
  return true;
}

bool club_kit_colours(const CLUB* club, int kit, uint16_t* fore, uint16_t* back) {
  if (fore) *fore = default_colour(0, 0, 255);
  if (back) *back = default_colour(224, 224, 224);
  if (!club) {
    ERROR_REPORT();
    return false;
  }
  const COLOUR* kit_fore = nullptr;
  const COLOUR* kit_back = nullptr;
  if (kit == 1) {
    kit_fore = club->kit1_fore;
    kit_back = club->kit1_back;
  } else if (kit == 2 || kit == 3) {
    kit_fore = kit == 2 ? club->kit2_fore : club->kit3_fore;
    kit_back = kit == 2 ? club->kit2_back : club->kit3_back;
    if (!kit_fore || !kit_back) {
      // The home kit reversed.
      kit_fore = club->kit1_back;
      kit_back = club->kit1_fore;
    }
  }
  take_colour(kit_fore, fore);
  take_colour(kit_back, back);
  return true;
}

bool comp_colours(const CLUB_COMP* competition, uint16_t* colour1, uint16_t* colour2) {
  if (colour1) *colour1 = default_colour(224, 224, 224);
  if (colour2) *colour2 = default_colour(0, 0, 128);
  if (!competition) {
    ERROR_REPORT();
    return false;
  }
  const NATION* nation = competition->nation;
  take_colour(nation ? nation->colours[0] : competition->colour1, colour1);
  take_colour(nation ? nation->colours[1] : competition->colour2, colour2);
  return true;
}

int colour_family(const COLOUR* colour) {
  using namespace named_index;
  struct FAMILY {
    int family;
    const int32_t* colours[6];
  };
  static const FAMILY families[] = {
      {1, {&COLOUR_BLACK, &COLOUR_BLUE_5}},
      {2, {&COLOUR_WHITE}},
      {3, {&COLOUR_GREY_1, &COLOUR_GREY_2, &COLOUR_GREY_3}},
      {4, {&COLOUR_GOLD, &COLOUR_YELLOW_1, &COLOUR_YELLOW_2, &COLOUR_AMBER}},
      {5, {&COLOUR_GREEN_1, &COLOUR_GREEN_2, &COLOUR_GREEN_3, &COLOUR_GREEN_4, &COLOUR_GREEN_5}},
      {6, {&COLOUR_BLUE_1, &COLOUR_BLUE_2, &COLOUR_BLUE_3, &COLOUR_BLUE_4, &COLOUR_CYAN_1,
           &COLOUR_CYAN_2}},
      {7, {&COLOUR_PURPLE_1, &COLOUR_PURPLE_2, &COLOUR_PURPLE_3, &COLOUR_PURPLE_4, &COLOUR_PINK}},
      {8, {&COLOUR_RED_1, &COLOUR_RED_2, &COLOUR_RED_3, &COLOUR_RED_4}},
      {9, {&COLOUR_ORANGE_1, &COLOUR_ORANGE_2}},
      {10, {&COLOUR_BROWN_1, &COLOUR_BROWN_2}},
  };
  for (const FAMILY& family : families) {
    for (const int32_t* index : family.colours) {
      if (index && colour_is(colour, *index)) return family.family;
    }
  }
  ERROR_REPORT();
  return 2;
}

bool colours_clash(const COLOUR* a, const COLOUR* b) {
  const int fa = colour_family(a);
  const int fb = colour_family(b);
  auto either = [&](int x, int y) { return (fa == x && fb == y) || (fa == y && fb == x); };
  if (fa == fb) return true;
  if (either(8, 9) || either(8, 7)) return true;
  if ((fa == 6 && colour_is(b, named_index::COLOUR_PURPLE_3)) ||
      (fb == 6 && colour_is(a, named_index::COLOUR_PURPLE_3))) {
    return false;
  }
  return either(6, 7);
}
