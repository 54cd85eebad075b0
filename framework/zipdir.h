#pragma once
// The archive container: one file holding up to 999 named entries, each the byte image of one
// working file (saved games, quick-start games and packed game databases are archives). Entries
// are stored plainly (version 3) or run-length packed (version 4) and are only ever appended; the
// directory of 1,000 slots at the start of the file is rewritten when an entry is closed.
//
// Entries are opened, read, written, positioned and closed with calls shaped like the runtime's
// file stream calls, so that loading and saving code can work on a plain file or on an entry.
//
// Layout (integers 32-bit little-endian): version, type, count; then 1,000 slots of 268 bytes
// (offset, size before packing, 260-byte zero-terminated name); then the entries' data. Versions
// 1 and 2 are older forms of 3 and 4 with a 250-slot directory; they can be read, not appended to.
#include <cstdint>

struct ZIP_HANDLE;

// Archive types stored in the header. ZIP_TYPE_NONE is never stored: it is the answer of
// zipdir_archive_type for a file that is not a readable archive, and zopen refuses it.
constexpr int ZIP_TYPE_NONE = 20;
constexpr int ZIP_TYPE_DATABASE = 21;
constexpr int ZIP_TYPE_SAVED_GAME = 22;
constexpr int ZIP_TYPE_QUICK_START = 23;

// Storage versions.
constexpr int ZIP_VERSION_PLAIN = 3;
constexpr int ZIP_VERSION_PACKED = 4;

constexpr int ZIP_MODE_READ = 0;
constexpr int ZIP_MODE_APPEND = 1;

// Opens one entry. Mode 0 reads an existing entry from its first byte. Mode 1 appends a new entry
// at the end of the archive, creating the archive (with the given type and version) when no file
// of that name exists; the type and version are used only then. Returns null when the archive
// cannot be opened, is damaged, the entry is missing (mode 0), the name is in use, unusable or the
// archive is full (mode 1), or the type is ZIP_TYPE_NONE. zipdir_last_refusal() tells which.
ZIP_HANDLE* zopen(const char* archive_path, const char* entry_name, int mode, int type,
                  int version);

// Finishes the entry (a written entry is recorded in the directory, unless nothing was written or
// a write failed), closes the archive, frees the handle and sets the variable to null.
// 0 on success; -1 when writing, flushing or closing failed (the entry is then not recorded and
// the archive keeps its previous entries). A null handle does nothing and gives 0.
int zclose(ZIP_HANDLE** handle);

// Like fread: the number of whole items delivered; fewer than asked at the entry's end or when its
// stored data is damaged or cut short (zerror then tells). 0 for a null or appending handle.
int32_t zread(void* buffer, int32_t item_size, int32_t item_count, ZIP_HANDLE* handle);

// Like fwrite: the number of items written; fewer (usually 0) when the archive cannot be written,
// after which every further write gives 0 and zclose fails. 0 for a null or reading handle.
int32_t zwrite(const void* data, int32_t item_size, int32_t item_count, ZIP_HANDLE* handle);

// Positions a reading handle: origin 0 from the entry's start, 1 from the current position, 2 from
// its end. The target must lie inside the entry (its exact end is refused). 0 on success, -1 when
// refused (the position is then unchanged).
int zseek(ZIP_HANDLE* handle, int32_t offset, int origin);

// The position within the entry counted before packing (0 at its first byte); -1 for null.
int32_t ztell(ZIP_HANDLE* handle);

// 1 once a read met damaged or missing stored data or a write failed, else 0 (also for null).
int zerror(ZIP_HANDLE* handle);

// The text of zopen's last refusal of a missing or duplicate entry ("zopen(): File %s not found",
// "zopen(): File %s already in zip"); callers report failures in their own words.
const char* zipdir_last_refusal();

// The archive's stored type, or ZIP_TYPE_NONE when the file cannot be opened, is too short, has an
// unknown version or a damaged directory (an entry reaching past the file's end, or a packed one
// larger than its stored bytes can unpack to).
int zipdir_archive_type(const char* archive_path);

// Writes every entry whose name matches the pattern to a file of the same name in the folder.
// Every matching name must be a plain file name (no folder separators, "..", drive or absolute
// path), else nothing is written. Each file is written beside its target and renamed over it.
// 1 when at least one entry matched and every one was written whole, else 0.
int zipdir_extract_matching(const char* archive_path, const char* folder, const char* pattern);

// Adds every file of the folder that matches the pattern as a new entry of the same name.
// 1 when all were added, 0 when no file matched or on a failure.
int zipdir_pack_matching(const char* archive_path, const char* folder, const char* pattern,
                         int type, int version);

// Calls `visit` with the name and size (before packing) of every entry, in the order stored; the
// number of entries, or -1 when the archive cannot be read (nothing visited).
int32_t zipdir_for_each_entry(const char* archive_path, void (*visit)(void* context, const char* name, int32_t size),
                              void* context);

// The sum of the sizes of the matching entries; 0 when the archive cannot be read.
int64_t zipdir_size_matching(const char* archive_path, const char* pattern);

// The wildcard test of the operations above: "*" alone matches the rest, "*." jumps to the name's
// last dot, other characters compare without regard to case; the rest of a longer name is not
// looked at. 1 for a match, 0 otherwise.
int zipdir_name_matches(const char* pattern, const char* name);
