#pragma once
// The parts of a cup's working file that a cup stage's section repeats (cup_working_file.cpp).
class CUP;
class WORKING_FILE_IO;

// Reading: frees the rounds, entries, ties, aggregate and club entries and stages it had.
void cup_file_clear(CUP& cup, WORKING_FILE_IO& io);
// The round count and the team count (a cup without its rounds, ties or entries writes 0 for
// what it lacks), the season and the next rounds to arrange and to draw.
void cup_file_counts(CUP& cup, WORKING_FILE_IO& io);
// The rounds, the entries (club ids) and each round's ties.
void cup_file_tree(CUP& cup, WORKING_FILE_IO& io);
