#pragma once
// File-system services of the platform layer: folder listings, tests, folders, and the lookup of
// file names without regard to letter case (the data files were named on a system that ignores it).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

struct DirectoryEntry {
  std::string name;  // without folder
  bool is_folder = false;
  int64_t size = 0;
};

// Every entry of a folder, "." and ".." included, in the order the system lists them; false when
// the folder cannot be opened.
bool list_folder(const std::string& folder, std::vector<DirectoryEntry>& entries);

// True when the name matches the wildcard pattern ("*" any run, "?" one character), compared
// without regard to ASCII letter case, as Windows file names are.
bool wildcard_match(const char* pattern, const char* name);

bool path_exists(const std::string& path);
bool is_folder(const std::string& path);
// The size of a file in bytes, or -1.
int64_t file_size(const std::string& path);
// The length in bytes of an open file, its pending writes flushed first: what a seek to its end
// would tell, without the seek and the read of the last block that a seek makes; the position is
// left as it was. -1 on failure.
int64_t open_file_length(std::FILE* file);
// Writes the bytes at an offset of an open file with one positioned write, in place of a seek, the
// read of the block sought into and a write. The stream's pending writes go out first and its read
// buffer is dropped (a flush), so it reads what was written; its position stays where it was. False
// on failure (a stream not open for writing among them).
bool write_at(std::FILE* file, int64_t offset, const void* data, size_t size);
// Reads up to `size` bytes from an offset of an open file with positioned reads, in place of a
// seek and a read. The stream's pending writes go out first (a flush), so it reads what was
// written; its position stays where it was. The number of bytes read (fewer only at the end of the
// file), or -1 on failure (a stream not open for reading among them).
int64_t read_at(std::FILE* file, int64_t offset, void* out, size_t size);
// Opens a file for reading and writing at any offset: an existing file is kept as it is (unlike
// "w+b") and every write lands where it says (unlike "a+b"); a missing one is made empty. Null on
// failure.
std::FILE* open_for_update(const char* path);
// Makes the file (emptied first when it exists) `size` bytes long, every byte 0, with its room on
// the disk taken as it is made, where the system can, without writing the zeros through the page
// cache. False on failure (the disk too full among them).
bool make_zero_file(const char* path, int64_t size);
bool make_folder(const std::string& path);
// Makes the folder and every missing parent; true when it exists afterwards.
bool make_folders(const std::string& path);
bool remove_file(const std::string& path);
// Removes a folder with everything in it; true when it is gone. Symbolic links inside it are
// removed, never followed; a path that is itself a link loses only the link.
bool remove_tree(const std::string& path);
// True when both paths name one existing file (through links or other spellings too).
bool same_file(const std::string& a, const std::string& b);
bool rename_path(const std::string& from, const std::string& to);

// Writes the bytes to a temporary file beside the target and renames it over the target, so the
// old file stays whole when the write fails. False on any failure.
bool write_file_atomically(const std::string& path, const void* data, size_t size);

// The same for a file written in pieces: each write goes to the temporary file, which finish()
// puts in the target's place; a writer given up (or failed) removes it and leaves the target as
// it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  // False once a write has failed (the temporary file could not be made among them).
  bool write(const void* data, size_t size);
  // Flushes the file to the disk and renames it over the target; false on any failure so far.
  bool finish();

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

// Forces the file's (or the folder's: the names in it) data out to the disk; false on failure.
bool sync_file(const std::string& path);
bool sync_folder(const std::string& folder);

// A fresh, private folder under the system's temporary folder; "" on failure.
std::string make_temp_folder(const char* prefix);
// The same, named "<prefix><process id>-XXXXXX" so that a later run can tell whether its owner
// still runs.
std::string make_owned_temp_folder(const char* prefix);
// Removes the folders of make_owned_temp_folder(prefix) that belong to this user and whose
// process has ended (killed before it could remove its own); the number removed. Folders of
// running processes, of other users, links and names without a process id are left alone.
int remove_orphaned_temp_folders(const char* prefix);

// The path of an existing entry whose last component equals the path's last component without
// regard to ASCII case (the exact name first); the path unchanged when nothing matches.
std::string resolve_case(const std::string& path);

}  // namespace platform
