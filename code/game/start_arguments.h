#pragma once
// The switches of the command line that carry a value, read as the user typed them: file names
// keep their letter case (the lower-cased command line that the option tests search would break
// paths on Linux) and their blanks, and a long command line is never cut.
#include <string>

// Keeps the command line as typed (game start-up); the program's own arguments, when the process
// has them, take precedence over it.
void start_arguments_set(const char* text);
// The value after the switch (its next argument, or in the text the quoted name or the word after
// it); false when the switch is absent or has no value, or was taken.
bool start_argument_value(const char* name, std::string& out);
// The same, once: the switch then counts as absent.
bool start_argument_take(const char* name, std::string& out);
// The number after the switch in the lower-cased command line ("-seed 7", "-seed7").
bool start_argument_number(const char* name, int& out);
