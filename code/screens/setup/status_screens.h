#pragma once
// Disk Full and No Memory: a game cannot be created (operation 0), restored (1), saved (2) or
// continued (any other) for lack of disk space or memory. A dialog while a game is in progress,
// a plain screen before.
void open_disk_full(int operation);
void open_no_memory(int operation);
// The working folder, which the texts name in place of a drive.
const char* status_screens_drive();
