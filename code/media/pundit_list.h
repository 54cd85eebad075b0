// PUNDIT_LIST: the newspapers, radio stations, magazines and websites of the game world, read from
// the data folder's outlet file of the game's language; the press stories pick one of a type for a
// club and the texts name it. Not saved: read again at a load and when the language changes.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

struct CLUB;
class PLACE_INDEX;

constexpr int PUNDIT_NAME_CHARS = 98;
constexpr uint8_t OUTLET_UNKNOWN = 255;

struct PUNDIT_RECORD {
  int16_t id = 0;
  char name[PUNDIT_NAME_CHARS + 2] = "";
  uint8_t type = OUTLET_UNKNOWN;
  int32_t city = -1;
  int32_t nation = -1;
  uint8_t gender = 0;
};

class PUNDIT_LIST {
 public:
  // Empties the lists and reads the file of the language from the data folder.
  void load(int32_t language);
  // Reads the outlets of an open file (the lists are emptied first).
  void read(std::FILE* file);
  void free();
  // One record from the next line, its place and nation found in `places`; false at the end or
  // when the first field is not a number.
  bool parse_line(std::FILE* file, char* line, int size, const PLACE_INDEX& places);

  static uint8_t outlet_type_code(const char* keyword);
  // The id of an outlet of the type for the club (national ones of the nation when not -1); -1
  // when none fits. A national daily on a Sunday is a Sunday paper.
  int32_t pick_outlet(const CLUB* club, int type, int32_t nation) const;
  // The outlet's name and gender into text (at least 100 bytes), or the type's generic name with
  // gender 0; without text only the gender (0).
  void outlet_name(int type, int32_t id, char* text, int size, uint8_t* gender) const;
  // Writes the lists to "media.out" in the working folder (the "-media" option).
  void dump(const char* path) const;

  const std::vector<PUNDIT_RECORD>& national() const { return national_; }
  const std::vector<PUNDIT_RECORD>& local() const { return local_; }
  int16_t count() const { return count_; }

 private:
  std::vector<PUNDIT_RECORD> national_;
  std::vector<PUNDIT_RECORD> local_;
  int16_t count_ = 0;
};

extern PUNDIT_LIST* pundit_list;

// The fields of a line: the scan from `*from` collects the next quoted field (at most 98
// characters) into out and moves `*from` past it; an empty field at the end of the text.
void pundit_next_field(const char* line, int* from, char* out);
// The file name of the language's outlets ("pundit.eng" for English and any unknown language).
const char* pundit_file_name(int32_t language);

bool pundit_list_create(const char* archive);
void pundit_list_free();
