#pragma once
// The one way the program reports errors and notices: gui_message_box, and the common error
// report built on it ("v<version> <file>.<ext> <line>" under the caption "Error").
#include <string>
#include <vector>

// Shows a box with the caption and the message (Windows-1252 texts) and returns when it is closed.
// Before the game runs it is the system's box; once the graphics are up it is the game's own drawn
// box; while a drawn box is open a further call returns at once. A headless run never waits: the
// box is printed to standard error, recorded for tests and answered with its default.
int gui_message_box(const char* caption, const char* message);

// The common error report: formats "v%s %s.%s %d" (version, source file name without folder and
// extension, the extension, line), shows it under "Error" and clears the left mouse button.
// The source file is given with its extension, for example "utils.cpp".
void error_report(const char* source_file, int line);
// Reports the current place in the source.
#define ERROR_REPORT() error_report(__FILE__, __LINE__)
// The common error report with a line that names what failed below it.
void error_report_detail(const char* source_file, int line, const char* detail);

// The text error_report shows, without showing it.
std::string error_report_text(const char* source_file, int line);

// A box whose message template takes one "<%s - File debug info>": error_report's text followed by
// "(<what>)". The caption, the message and `what` are English templates shown through lang_format.
void debug_info_box(const char* caption, const char* message, const char* source_file, int line, const char* what);

// Boxes shown in a headless run, oldest first, for tests to inspect.
struct MESSAGE_BOX_RECORD {
  std::string caption;
  std::string message;
};
std::vector<MESSAGE_BOX_RECORD>& message_box_log();

// While one lives, boxes are held instead of shown (each answered with its default): an operation
// that reports its own failure in one message of its own (loading a saved game) counts them. A
// fatal end shows the first held box before the program goes. Holds do not nest.
class MESSAGE_BOX_HOLD {
 public:
  MESSAGE_BOX_HOLD();
  ~MESSAGE_BOX_HOLD();
  MESSAGE_BOX_HOLD(const MESSAGE_BOX_HOLD&) = delete;
  MESSAGE_BOX_HOLD& operator=(const MESSAGE_BOX_HOLD&) = delete;
  // The boxes held so far.
  int count() const;
};
// Ends any hold and shows the first box it held (the fatal end calls it).
void message_box_show_held();

// Whether boxes are answered at once instead of waiting for a click. Starts as the platform's
// headless flag; tests that drive the drawn box by scripted input turn it off.
bool message_box_is_headless();
void message_box_set_headless(bool headless);

// The drawn box, installed by the graphics once they are set up; it returns the pressed answer.
// While none is installed the system's box is used.
using DRAWN_MESSAGE_BOX = int (*)(const char* caption, const char* message);
void message_box_set_drawn(DRAWN_MESSAGE_BOX drawn_box);
