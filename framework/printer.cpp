// A printout: the lines split into pages, written to the printout file and sent to the default
// printer when the system lists one.
#include "framework/printer.h"

#include "framework/utils.h"
#include "platform/files.h"
#include "platform/printing.h"
#include "platform/text_encoding.h"

namespace {
constexpr const char* document_title = "Tarvello 2000/01";
constexpr const char* printout_file = "~printer.txt";
}  // namespace

bool printer_present() { return platform::printers_listed(); }

std::vector<std::vector<std::string>> print_pages(const char* const* lines, int32_t count,
                                                  int lines_per_page) {
  std::vector<std::vector<std::string>> pages;
  for (int32_t i = 0; lines && i < count; ++i) {
    const char* line = lines[i];
    bool new_page = i == 0 || (!line && i != count - 1) ||
                    (line && static_cast<int>(pages.back().size()) >= lines_per_page);
    if (new_page) pages.emplace_back();
    if (line) pages.back().emplace_back(line);
  }
  return pages;
}

int32_t print_text(const char* const* lines, int32_t count, int16_t characters_per_line) {
  if (!lines || count <= 0) return 1;
  std::vector<std::vector<std::string>> pages = print_pages(lines, count, PRINT_LINES_PER_PAGE);
  std::string text;
  for (size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) text += '\f';
    for (const std::string& line : pages[page]) text += platform::cp1252_to_utf8(line) + "\n";
  }
  std::string path = utils_make_path("KZ3_PREFS", printout_file);
  if (!platform::write_file_atomically(path, text.data(), text.size())) return -1;
  if (printer_present() && !platform::send_to_printer(path, document_title,
                                                      characters_per_line > 0 ? characters_per_line : 80,
                                                      PRINT_LINES_PER_PAGE)) {
    return -1;
  }
  return static_cast<int32_t>(pages.size());
}
