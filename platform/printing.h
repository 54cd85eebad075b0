#pragma once
// The system's print service: whether it lists a printer, and handing a text file to it. The
// print system is reached through its command-line clients (`lpstat`, `lp`) found on the PATH;
// without them there is no printer.
#include <string>

namespace platform {

// True when `lpstat -a` names at least one printer that accepts jobs.
bool printers_listed();

// Hands a text file (UTF-8, pages separated by form feeds) to `lp` on the default printer, with
// the job's title, the character pitch that fits that many characters on a line and the lines per
// page. True when `lp` accepted the job.
bool send_to_printer(const std::string& path, const std::string& title, int characters_per_line,
                     int lines_per_page);

}  // namespace platform
