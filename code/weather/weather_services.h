#pragma once
// What the weather asks of modules built after it. Until the finances exist no club has a finance
// record, so no floodlights fail.
struct CLUB;

struct WEATHER_SERVICES {
  // Whether the club has a finance record; its financial state (-2, -1 or better) and the last
  // byte of the record go to the out values.
  bool (*club_finances)(const CLUB* club, int* state, int* last_byte) = [](const CLUB*, int*, int*) {
    return false;
  };
};
extern WEATHER_SERVICES weather_services;
