#include "framework/comp_text.h"

#include <cstring>

#include "framework/message_box.h"

COMP_TEXT::COMP_TEXT(const char* text) {
  if (text) set_text(text);
}

int COMP_TEXT::clear() {
  text_.clear();
  has_text_ = false;
  links_.clear();
  return 1;
}

int COMP_TEXT::set_text(const char* text) {
  if (!text) {
    ERROR_REPORT();
    return 0;
  }
  text_ = text;
  has_text_ = true;
  return 1;
}

int COMP_TEXT::append_text(const char* text) {
  if (!text) {
    ERROR_REPORT();
    return 0;
  }
  text_ += text;
  has_text_ = true;
  return 1;
}

int COMP_TEXT::add_link(const char* text, int32_t number, void* pointer) {
  if (!text || std::strlen(text) > static_cast<size_t>(COMP_TEXT_LINK_MAX)) {
    ERROR_REPORT();
    return 0;
  }
  for (const COMP_TEXT_LINK& link : links_) {
    if (std::strcmp(link.text, text) == 0) return link.number == number && link.pointer == pointer;
  }
  COMP_TEXT_LINK link{};
  std::strcpy(link.text, text);
  link.number = number;
  link.pointer = pointer;
  links_.push_back(link);
  return 1;
}
