// The nation rows the sample world is built from (see nation_table.cpp).
#pragma once

namespace world {

struct NATION_ROW {
    const char* key;          // named-index key, or null for a nation no index names
    const char* name;         // explicit name when key is null
    const char* code;         // three-letter abbreviation, unique
    const char* nationality;  // adjective
    char continent;           // F A E N O S, '-' none
    unsigned char zone;
    unsigned char region;
    unsigned char language;
    const char* family;  // name family of its people, towns and clubs
    double latitude, longitude, span;
    signed char standing;
    unsigned char level;
    unsigned char eu;
    unsigned char tier;
};

extern const NATION_ROW NATION_ROWS[];
extern const int NATION_ROW_COUNT;

}  // namespace world
