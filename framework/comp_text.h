#pragma once
// A composite text: a text with links, words or phrases of the text that the user can click, each
// carrying a number (the link kind, a command code) and a record pointer. News texts, panels and
// profile texts are built as composite texts; drawing lays the text out word-wrapped into the rows
// of an area and makes every occurrence of every link clickable.
#include <cstdint>
#include <string>
#include <vector>

// Link kinds that open the screen of the linked record.
constexpr int32_t LINK_COMPETITION = 2000;        // a CLUB_COMP record
constexpr int32_t LINK_FRIENDLY_ENTRY = 2001;     // a friendly tournament entry
constexpr int32_t LINK_MATCH = 2003;              // a played match (its match number)
constexpr int32_t LINK_CLUB = 2005;               // a CLUB record, also a national side
constexpr int32_t LINK_PERSON = 2008;             // a STAFF record
constexpr int32_t LINK_COMPETITION_ROUND = 2021;  // packed competition id and round code

// A link text holds at most this many characters.
constexpr int COMP_TEXT_LINK_MAX = 199;
// The layout makes at most this many lines of at most this many characters.
constexpr int COMP_TEXT_MAX_LINES = 50;
constexpr int COMP_TEXT_MAX_LINE = 500;

// Drawing styles.
constexpr int32_t COMP_TEXT_CENTRED = 0x1;
constexpr int32_t COMP_TEXT_FIRST_LINE = 0x2;

struct COMP_TEXT_LINK {
  char text[COMP_TEXT_LINK_MAX + 1];
  int32_t number;
  void* pointer;
};

class COMP_TEXT {
 public:
  // Empty; with a text, that text is set.
  explicit COMP_TEXT(const char* text = nullptr);
  COMP_TEXT(const COMP_TEXT& source) = default;
  COMP_TEXT& operator=(const COMP_TEXT& source) = default;
  // A new composite text with a copy of the source's text and links (the caller deletes it).
  static COMP_TEXT* copy(const COMP_TEXT& source);

  // Empties text and links; 1.
  int clear();
  // Replaces the text by a copy; 0 (error report) for a null text.
  int set_text(const char* text);
  // Appends a copy (sets it when there is no text yet); 0 (error report) for a null text.
  int append_text(const char* text);
  // Adds a link unless one with the same text exists: 1 when added or when the same text already
  // carries the same number and pointer; 0 when it carries others (the first link of a text wins)
  // and, with an error report, for a null text or one of more than 199 characters.
  int add_link(const char* text, int32_t number, void* pointer);

  // Lays the text out word-wrapped between x1 and x2 and adds one text object per line (rows from
  // *row on) and a clickable object over every occurrence of every link, in the area of the
  // current player's display. *row advances by the lines - 1. Style: COMP_TEXT_CENTRED centres
  // each line, COMP_TEXT_FIRST_LINE shows the first line only. When the lines exceed visible_rows
  // (above 0), the text is laid out 22 pixels narrower once, for the area's scroll bar. 1, or 0
  // without a text.
  int draw(int16_t area, int32_t x1, int32_t x2, int32_t* row, int16_t font, uint16_t colour,
           int32_t style, int32_t visible_rows);

  // The text, or null when there is none.
  const char* text() const { return has_text_ ? text_.c_str() : nullptr; }
  const std::vector<COMP_TEXT_LINK>& links() const { return links_; }

 private:
  std::string text_;
  bool has_text_ = false;
  std::vector<COMP_TEXT_LINK> links_;
};

// One laid-out line: where it starts in the text and how many characters it holds.
struct COMP_TEXT_LINE {
  int32_t start = 0;
  int32_t length = 0;
};
// The layout of a text in a width (the wrapping rules of COMP_TEXT::draw); false after a layout
// error (the lines made before it are kept).
bool comp_text_layout(const char* text, int16_t font, int32_t width,
                      std::vector<COMP_TEXT_LINE>& lines);
