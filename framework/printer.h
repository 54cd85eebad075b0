#pragma once
// Printing lists of text lines. There is no print dialog: a printout goes to the text file
// "~printer.txt" in the preferences folder and, when the system lists a printer, to the default
// printer, in a fixed-pitch font sized so that the given number of characters fills a line.
#include <cstdint>
#include <string>
#include <vector>

// Lines that fit on one printed page.
constexpr int PRINT_LINES_PER_PAGE = 60;

// Whether the system lists at least one printer; "Print To" defaults to Printer when it does.
bool printer_present();

// Prints the lines (Windows-1252; a null entry starts a new page, a null last entry adds nothing).
// Above 0 on success (the number of pages; 1 for no lines at all); -1 when the file cannot be
// written or the printer refuses the job.
int32_t print_text(const char* const* lines, int32_t count, int16_t characters_per_line);

// The pages the lines make: the first entry starts a page; a null entry that is not the last one
// starts a new page, even after an empty one; a line that does not fit the page starts a new one.
std::vector<std::vector<std::string>> print_pages(const char* const* lines, int32_t count,
                                                  int lines_per_page);
