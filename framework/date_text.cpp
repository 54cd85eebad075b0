// The date as text in the current language: the nine format operations of DATE and the names of
// weekdays, months and times of day. Every word and every format is an English template that
// lang_format translates, so each language has its own word order.
#include <cstdio>
#include <cstring>

#include "framework/date.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {

const char* const weekday_templates[7] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};
const char* const short_weekday_templates[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const month_templates[12] = {
    "January", "February", "March", "April", "May<%s - COMMENT Full name of month>", "June",
    "July", "August", "September", "October", "November", "December"};
const char* const short_month_templates[12] = {
    "Jan", "Feb", "Mar<%s - COMMENT - March short name>", "Apr", "May", "Jun", "Jul", "Aug",
    "Sep", "Oct", "Nov", "Dec<%s - COMMENT - December short name>"};
const char* const time_templates[3] = {"Morning", "Afternoon", "Evening"};
const char* const lower_time_templates[3] = {"morning", "afternoon", "evening"};
const char* const short_time_templates[3] = {"AM<%s - COMMENT - morning>",
                                             "PM<%s - COMMENT - afternoon>",
                                             "EVE<%s - COMMENT - evening>"};

// Names are templates too; the annotated ones take an empty text as their argument.
const char* name_of(const char* const* templates, int count, int index, char* buffer,
                    size_t size) {
  buffer[0] = 0;
  if (index < 0 || index >= count) return buffer;
  return lang_format(buffer, size, templates[index], "");
}

const char* short_time_of_day(uint8_t slot) {
  static char buffer[100];
  return name_of(short_time_templates, 3, slot, buffer, sizeof(buffer));
}

bool has_time(uint8_t slot) { return slot <= 2; }

// The checks every format operation makes before it writes.
bool usable(const char* out, uint16_t length, uint16_t minimum, int no_buffer_line,
            int short_line) {
  if (!out) {
    error_report("Date.cpp", no_buffer_line);
    return false;
  }
  if (length < minimum) {
    error_report("Date.cpp", short_line);
    return false;
  }
  return true;
}

// The parts of a date that the formats put in.
struct DATE_PARTS {
  int day;    // of the month
  int month;  // 1-12
  int year;
  int short_year;
  char ordinal_day[100];
  char weekday[100];
  char short_weekday[100];
  char month_name[100];
  char short_month[100];
  char short_time[100];  // "AM" ..., "" without a time
  char long_time[100];   // "Morning" ..., "" without a time

  DATE_PARTS(const DATE& date, uint8_t slot)
      : day(date.day_of_month()), month(date.month() + 1), year(date.year),
        short_year(date.year % 100) {
    std::snprintf(ordinal_day, sizeof(ordinal_day), "%s", utils_ordinal_text(day > 0 ? day : 1, 1));
    std::snprintf(weekday, sizeof(weekday), "%s", date_weekday_name(static_cast<int16_t>(date.weekday())));
    std::snprintf(short_weekday, sizeof(short_weekday), "%s",
                  date_short_weekday_name(static_cast<int16_t>(date.weekday())));
    std::snprintf(month_name, sizeof(month_name), "%s", date_month_name(static_cast<uint8_t>(month - 1)));
    std::snprintf(short_month, sizeof(short_month), "%s",
                  date_short_month_name(static_cast<uint8_t>(month - 1)));
    std::snprintf(short_time, sizeof(short_time), "%s", short_time_of_day(slot));
    std::snprintf(long_time, sizeof(long_time), "%s", date_time_of_day_text(slot, 1));
  }
};

// The form code that the weekday's empty directive takes.
constexpr int weekday_grammar = 100;

}  // namespace

// The templates of the formats; each with-time form is an entry of its own in the database.
#define NUMERIC_LONG "<%02d - day of month e.g. 10>.<%02d - month e.g. 2>.<%04d - year e.g. 1972>"
#define NUMERIC "<%d - day of month e.g. 10>.<%d - month e.g. 2>.<%02d - year e.g. 72>"
#define WEEKDAY_NUMERIC "<%s - day e.g. Saturday>{}\n" NUMERIC
#define SHORT_DATE "<%s - day of month e.g. 10th> <%s - month e.g. Feb> <%d - year e.g. 1972>"
#define SHORT_WEEKDAY "<%s - day e.g. Sat> "
#define SHORT_DAY_MONTH "<%s - day of month e.g. 10th> <%s - month e.g. Feb>"
#define LONG_DATE "<%s - day of month e.g. 10th> <%s - month e.g. February> <%d - year e.g. 1972>"
#define LONG_WEEKDAY "<%s - day e.g. Saturday>{} "
#define LONG_DAY_MONTH "<%s - day of month e.g. 10th> <%s - month e.g. February>"
#define WITH_SHORT_TIME " <%s - time of day e.g. AM>"
#define WITH_LONG_TIME " (<%s - time of day e.g. Morning>)"

// Writes the date with the template without a time, or with the one that adds the time text.
template <typename... Args>
void write_date(char* out, uint16_t length, uint8_t slot, const char* plain, const char* timed,
                const char* time_text, Args... args) {
  if (has_time(slot)) {
    lang_format(out, length, timed, args..., time_text);
  } else {
    lang_format(out, length, plain, args...);
  }
}

// The template alone and the template with the time added, as two entries of the database.
#define WITH_TIME(TEMPLATE, TIME) TEMPLATE, TEMPLATE TIME

int DATE::format_numeric_long(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 9, 248, 255)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(NUMERIC_LONG, WITH_SHORT_TIME), p.short_time, p.day,
             p.month, p.year);
  return 1;
}

int DATE::format_numeric(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 9, 306, 313)) return 0;
  DATE_PARTS p(*this, slot);
  if (current_language() == LANGUAGE_SWEDISH) {
    // Swedish writes the numeric date year first, untranslated.
    if (has_time(slot)) {
      std::snprintf(out, length, "%02d-%02d-%02d %s", p.short_year, p.month, p.day, p.short_time);
    } else {
      std::snprintf(out, length, "%02d-%02d-%02d", p.short_year, p.month, p.day);
    }
  } else {
    write_date(out, length, slot, WITH_TIME(NUMERIC, WITH_SHORT_TIME), p.short_time, p.day,
               p.month, p.short_year);
  }
  return 1;
}

int DATE::format_weekday_numeric(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 18, 385, 392)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(WEEKDAY_NUMERIC, WITH_SHORT_TIME), p.short_time,
             weekday_grammar, p.weekday, p.day, p.month, p.short_year);
  return 1;
}

int DATE::format_short_with_weekday(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 18, 447, 454)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(SHORT_WEEKDAY SHORT_DATE, WITH_SHORT_TIME), p.short_time,
             p.short_weekday, p.ordinal_day, p.short_month, p.year);
  return 1;
}

int DATE::format_short(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 18, 507, 514)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(SHORT_DATE, WITH_SHORT_TIME), p.short_time,
             p.ordinal_day, p.short_month, p.year);
  return 1;
}

int DATE::format_short_weekday_day_month(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 18, 564, 571)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(SHORT_WEEKDAY SHORT_DAY_MONTH, WITH_SHORT_TIME),
             p.short_time, p.short_weekday, p.ordinal_day, p.short_month);
  return 1;
}

int DATE::format_long_with_weekday(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 50, 624, 631)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(LONG_WEEKDAY LONG_DATE, WITH_LONG_TIME), p.long_time,
             weekday_grammar, p.weekday, p.ordinal_day, p.month_name, p.year);
  return 1;
}

int DATE::format_long_weekday_day_month(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 50, 687, 694)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(LONG_WEEKDAY LONG_DAY_MONTH, WITH_LONG_TIME),
             p.long_time, weekday_grammar, p.weekday, p.ordinal_day, p.month_name);
  return 1;
}

int DATE::format_long(char* out, uint16_t length, uint8_t slot) const {
  if (!usable(out, length, 50, 749, 756)) return 0;
  DATE_PARTS p(*this, slot);
  write_date(out, length, slot, WITH_TIME(LONG_DATE, WITH_LONG_TIME), p.long_time, p.ordinal_day,
             p.month_name, p.year);
  return 1;
}

const char* date_weekday_name(int16_t weekday) {
  static char buffer[100];
  return name_of(weekday_templates, 7, weekday, buffer, sizeof(buffer));
}

const char* date_short_weekday_name(int16_t weekday) {
  static char buffer[100];
  return name_of(short_weekday_templates, 7, weekday, buffer, sizeof(buffer));
}

const char* date_month_name(uint8_t month) {
  static char buffer[100];
  return name_of(month_templates, 12, month, buffer, sizeof(buffer));
}

const char* date_short_month_name(uint8_t month) {
  static char buffer[100];
  return name_of(short_month_templates, 12, month, buffer, sizeof(buffer));
}

const char* date_time_of_day_text(uint8_t slot, int capitalised) {
  static char buffer[100];
  return name_of(capitalised ? time_templates : lower_time_templates, 3, slot, buffer,
                 sizeof(buffer));
}

int date_time_of_day_form(uint8_t slot) {
  switch (current_language()) {
    case LANGUAGE_PORTUGUESE:
    case LANGUAGE_GERMAN: return 1;
    case LANGUAGE_SPANISH: return 2;
    case LANGUAGE_ITALIAN: return slot <= 1 ? 1 : slot == 2 ? 3 : 0;
    default: return 0;
  }
}

int date_weekday_form(int language, int16_t weekday) {
  if (language == LANGUAGE_PORTUGUESE) return weekday == 5 || weekday == 6 ? 0 : 1;
  return language == LANGUAGE_GERMAN ? 1 : 0;
}
