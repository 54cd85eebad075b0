#pragma once
// A composite text: a text with links, words or phrases of the text that the user can click, each
// carrying a number (the link kind) and a record pointer. News texts, panels and profile texts are
// built as composite texts; drawing lays the text out and makes every occurrence of a link
// clickable.
#include <cstdint>
#include <string>
#include <vector>

// Link kinds that open the screen of the linked record.
constexpr int32_t LINK_COMPETITION = 2000;      // a CLUB_COMP record
constexpr int32_t LINK_FRIENDLY_ENTRY = 2001;   // a friendly tournament entry
constexpr int32_t LINK_MATCH = 2003;            // a played match (its match number)
constexpr int32_t LINK_CLUB = 2005;             // a CLUB record, also a national side
constexpr int32_t LINK_PERSON = 2008;           // a STAFF record
constexpr int32_t LINK_COMPETITION_ROUND = 2021;  // packed competition id and round code

// A link text holds at most this many characters.
constexpr int COMP_TEXT_LINK_MAX = 199;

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

  // The text, or null when there is none.
  const char* text() const { return has_text_ ? text_.c_str() : nullptr; }
  const std::vector<COMP_TEXT_LINK>& links() const { return links_; }

 private:
  std::string text_;
  bool has_text_ = false;
  std::vector<COMP_TEXT_LINK> links_;
};
