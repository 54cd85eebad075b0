#pragma once
// Where the database files come from and go to: a folder of files, or the entries of a saved or
// quick-start game's archive. The readers and writers see only an open stream, so the same code
// serves both.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// An open database file or archive entry.
class DB_STREAM {
 public:
  virtual ~DB_STREAM() = default;
  // Reads up to `size` bytes; the number of bytes read.
  virtual size_t read(void* buffer, size_t size) = 0;
  // Writes all bytes; false when they could not all be written.
  virtual bool write(const void* data, size_t size) = 0;
  // Moves to a byte position counted from the start; false when it cannot.
  virtual bool seek(int64_t position) = 0;
  virtual int64_t position() = 0;
  // The stream's length in bytes.
  virtual int64_t size() = 0;
  // Finishes the stream (a written file takes its place only now); false when that failed.
  virtual bool close() = 0;
};

// A folder or an archive holding a database.
class DB_LOCATION {
 public:
  virtual ~DB_LOCATION() = default;
  // The named file or entry opened for reading, or null when it is missing.
  virtual std::unique_ptr<DB_STREAM> open_read(const char* name) = 0;
  // The named file or entry created (or emptied) for writing, or null when it cannot be.
  virtual std::unique_ptr<DB_STREAM> open_write(const char* name) = 0;
};

// A database folder. Files are found by name without regard to letter case; a file written here
// goes to a temporary file that replaces the old one when it is closed, so a failed write leaves
// the old file whole.
std::unique_ptr<DB_LOCATION> db_folder_location(const std::string& folder);

// The entries of a saved or quick-start game's archive. Entries are read as database entries;
// entries written are appended with the archive type and storage version the save was given (they
// also make the archive when it does not exist yet).
std::unique_ptr<DB_LOCATION> db_archive_location(const std::string& archive, int type,
                                                 int version);

// True for a name that may be used as a file or entry name: not empty, at most `limit` bytes
// before its NUL, no folder separators or drive colon, and not "." or "..".
bool db_plain_name(const char* name, size_t limit);

// The named file or entry of the location, for reading or writing; null when the name is not a
// plain name or the file is missing or cannot be made.
std::unique_ptr<DB_STREAM> db_open_read(DB_LOCATION& location, const char* name);
std::unique_ptr<DB_STREAM> db_open_write(DB_LOCATION& location, const char* name);

// Reads exactly `size` bytes; false on a short read.
bool db_read_exact(DB_STREAM& stream, void* buffer, size_t size);
