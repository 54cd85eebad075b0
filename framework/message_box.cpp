// The message box and the common error report: shown drawn, by the platform, or only logged when
// the program runs headless.
#include "framework/message_box.h"

#include <cstdio>
#include <cstring>

#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/utils.h"
#include "platform/system.h"
#include "platform/text_encoding.h"

namespace {
DRAWN_MESSAGE_BOX drawn_message_box = nullptr;
bool drawn_box_open = false;
int headless_state = -1;  // -1 until first asked: then the platform's answer

// The hold in force: whether there is one, the boxes it held and the first of them.
struct HELD_BOXES {
  bool active = false;
  int count = 0;
  MESSAGE_BOX_RECORD first;
} held;
}  // namespace

MESSAGE_BOX_HOLD::MESSAGE_BOX_HOLD() { held = HELD_BOXES{true, 0, {}}; }

MESSAGE_BOX_HOLD::~MESSAGE_BOX_HOLD() { held = HELD_BOXES{}; }

int MESSAGE_BOX_HOLD::count() const { return held.count; }

void message_box_show_held() {
  const HELD_BOXES shown = held;
  held = HELD_BOXES{};
  if (shown.count) gui_message_box(shown.first.caption.c_str(), shown.first.message.c_str());
}

std::vector<MESSAGE_BOX_RECORD>& message_box_log() {
  static std::vector<MESSAGE_BOX_RECORD> log;
  return log;
}

bool message_box_is_headless() {
  if (headless_state < 0) headless_state = platform::is_headless() ? 1 : 0;
  return headless_state == 1;
}

void message_box_set_headless(bool headless) { headless_state = headless ? 1 : 0; }

void message_box_set_drawn(DRAWN_MESSAGE_BOX drawn_box) { drawn_message_box = drawn_box; }

int gui_message_box(const char* caption, const char* message) {
  if (!caption) caption = "";
  if (!message) message = "";
  if (held.active) {
    if (held.count++ == 0) held.first = {caption, message};
    return 1;
  }
  if (message_box_is_headless()) {
    message_box_log().push_back({caption, message});
    std::fprintf(stderr, "[%s] %s\n", platform::cp1252_to_utf8(caption).c_str(),
                 platform::cp1252_to_utf8(message).c_str());
    return 1;
  }
  if (!program_initialised || !drawn_message_box) {
    platform::system_message_box(caption, message);
    return 1;
  }
  if (drawn_box_open) return 0;
  drawn_box_open = true;
  int answer = drawn_message_box(caption, message);
  drawn_box_open = false;
  return answer;
}

std::string error_report_text(const char* source_file, int line) {
  const char* base = std::strrchr(source_file, '/');
  base = base ? base + 1 : source_file;
  const char* dot = std::strrchr(base, '.');
  std::string name = dot ? std::string(base, dot) : std::string(base);
  const char* extension = dot ? dot + 1 : "";
  char text[300];
  std::snprintf(text, sizeof(text), "v%s %s.%s %d", utils_version_text(), name.c_str(), extension,
                line);
  return text;
}

void error_report(const char* source_file, int line) {
  gui_message_box("Error", error_report_text(source_file, line).c_str());
  mouse_buttons[0] = 0;
}

void error_report_detail(const char* source_file, int line, const char* detail) {
  std::string text = error_report_text(source_file, line) + "\n" + (detail ? detail : "");
  gui_message_box("Error", text.c_str());
  mouse_buttons[0] = 0;
}

void debug_info_box(const char* caption, const char* message, const char* source_file, int line, const char* what) {
  char translated[200], debug[300], title[100], text[1200];
  lang_format(translated, what);
  std::snprintf(debug, sizeof debug, "%s (%s)", error_report_text(source_file, line).c_str(), translated);
  gui_message_box(lang_format(title, caption), lang_format(text, message, debug));
}
