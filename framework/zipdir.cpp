// The archive container's bodies: its directory read and checked, entries opened, read, written
// and sought with run-length packing, and files extracted into and packed from a folder.
#include "framework/zipdir.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/directory_search.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"

namespace {

constexpr int32_t header_bytes = 12;
constexpr int32_t slot_bytes = 268;
constexpr int32_t name_bytes = 260;
constexpr int32_t slot_count = 1000;
constexpr int32_t old_slot_count = 250;  // versions 1 and 2
constexpr int32_t max_entries = 999;
constexpr int32_t directory_bytes = header_bytes + slot_count * slot_bytes;  // 268,012
constexpr int32_t block_bytes = 200000;
constexpr int32_t largest_offset = INT32_MAX;
constexpr const char* empty_slot_name = "{ Empty }";
// The most bytes a packed entry can unpack to per stored byte (a run of 127 from two bytes).
constexpr int64_t largest_run_ratio = 64;

struct ZIP_SLOT {
  int32_t offset = 0;
  int32_t size = 0;
  char name[name_bytes] = {};
};

// Header and directory as read from the file; versions 1 and 2 already turned into 3 and 4.
struct ZIP_DIRECTORY {
  int32_t version = 0;
  int32_t type = 0;
  int32_t count = 0;
  int32_t capacity = slot_count;  // slots of the stored form: 250 in versions 1 and 2
  ZIP_SLOT slots[slot_count];
};

int32_t get_le32(const uint8_t* bytes) {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) |
                              static_cast<uint32_t>(bytes[1]) << 8 |
                              static_cast<uint32_t>(bytes[2]) << 16 |
                              static_cast<uint32_t>(bytes[3]) << 24);
}

void put_le32(uint8_t* bytes, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}

char last_refusal[name_bytes + 64] = "";

void set_refusal(const char* format, const char* name) {
  std::snprintf(last_refusal, sizeof(last_refusal), format, name);
}

// The size of an open file, keeping its position at the start; -1 when it cannot be told.
int64_t file_length(FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  long length = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) return -1;
  return length;
}

// Reads and checks the header and directory from the start of the file. The directory is refused
// when it is cut short, holds more entries than it has slots, or a slot in use has no terminated
// name or an entry that starts before the data or runs past the end of the file.
bool read_directory(FILE* file, ZIP_DIRECTORY& directory) {
  int64_t length = file_length(file);
  uint8_t header[header_bytes];
  if (length < header_bytes || std::fread(header, 1, header_bytes, file) != header_bytes) {
    return false;
  }
  directory.version = get_le32(header);
  directory.type = get_le32(header + 4);
  directory.count = get_le32(header + 8);
  directory.capacity = slot_count;
  if (directory.version == 1 || directory.version == 2) {
    directory.version += 2;
    directory.capacity = old_slot_count;
  }
  const int32_t capacity = directory.capacity;
  if (directory.version != ZIP_VERSION_PLAIN && directory.version != ZIP_VERSION_PACKED) {
    return false;
  }
  if (directory.count < 0 || directory.count > capacity) return false;
  int64_t data_start = header_bytes + static_cast<int64_t>(capacity) * slot_bytes;
  std::vector<uint8_t> image(static_cast<size_t>(capacity) * slot_bytes);
  if (length < data_start || std::fread(image.data(), 1, image.size(), file) != image.size()) {
    return false;
  }
  for (int32_t i = 0; i < capacity; ++i) {
    const uint8_t* bytes = image.data() + static_cast<size_t>(i) * slot_bytes;
    ZIP_SLOT& slot = directory.slots[i];
    slot.offset = get_le32(bytes);
    slot.size = get_le32(bytes + 4);
    std::memcpy(slot.name, bytes + 8, name_bytes);
    if (i >= directory.count) continue;
    if (!std::memchr(slot.name, 0, name_bytes)) return false;
    if (slot.offset < data_start || slot.offset > length || slot.size < 0) return false;
    // A plain entry's bytes are all in the file; a packed one needs at least one stored byte, and
    // no more than 127 bytes come from each two stored ones.
    int64_t stored_end = slot.offset + static_cast<int64_t>(
        directory.version == ZIP_VERSION_PLAIN ? slot.size : slot.size > 0 ? 1 : 0);
    if (stored_end > length) return false;
    if (directory.version == ZIP_VERSION_PACKED && slot.size > (length - slot.offset) * largest_run_ratio) {
      return false;
    }
  }
  for (int32_t i = capacity; i < slot_count; ++i) directory.slots[i] = ZIP_SLOT{};
  return true;
}

// Header and all 1,000 slots in the file's form.
std::vector<uint8_t> directory_image(const ZIP_DIRECTORY& directory) {
  std::vector<uint8_t> image(directory_bytes, 0);
  put_le32(image.data(), directory.version);
  put_le32(image.data() + 4, directory.type);
  put_le32(image.data() + 8, directory.count);
  for (int32_t i = 0; i < directory.count; ++i) {
    uint8_t* bytes = image.data() + header_bytes + static_cast<size_t>(i) * slot_bytes;
    put_le32(bytes, directory.slots[i].offset);
    put_le32(bytes + 4, directory.slots[i].size);
    std::memcpy(bytes + 8, directory.slots[i].name, name_bytes);
  }
  return image;
}

bool write_directory(FILE* file, const ZIP_DIRECTORY& directory) {
  std::vector<uint8_t> image = directory_image(directory);
  return std::fseek(file, 0, SEEK_SET) == 0 &&
         std::fwrite(image.data(), 1, image.size(), file) == image.size() &&
         std::fflush(file) == 0;
}

int32_t find_entry(const ZIP_DIRECTORY& directory, const char* name) {
  for (int32_t i = 0; i < directory.count; ++i) {
    if (std::strcmp(directory.slots[i].name, name) == 0) return i;
  }
  return -1;
}

struct FILE_CLOSER {
  void operator()(FILE* file) const {
    if (file) std::fclose(file);
  }
};
using FILE_HANDLE = std::unique_ptr<FILE, FILE_CLOSER>;

// Reads a validated directory of an archive for the whole-archive queries; null when the archive
// cannot be read (the error box with the line number when there is no memory for it).
std::unique_ptr<ZIP_DIRECTORY> load_directory(const char* archive_path, int memory_error_line) {
  std::unique_ptr<ZIP_DIRECTORY> directory(new (std::nothrow) ZIP_DIRECTORY);
  if (!directory) {
    error_report("zipdir.cpp", memory_error_line);
    return nullptr;
  }
  FILE_HANDLE file(archive_path ? std::fopen(archive_path, "rb") : nullptr);
  if (!file || !read_directory(file.get(), *directory)) return nullptr;
  return directory;
}

// Windows-1252 lower case as the game's character table gives it; codes below 32 unchanged.
unsigned char lower_char(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 221 && c != 215)) return c + 32;
  switch (c) {
    case 138: return 154;  // S caron
    case 140: return 156;  // OE
    case 159: return 255;  // Y diaeresis
    case 160: return 255;
    default: return c;
  }
}


}  // namespace

struct ZIP_HANDLE {
  FILE* file = nullptr;
  int mode = ZIP_MODE_READ;
  int32_t position = 0;
  int32_t entry = 0;
  int32_t run_length = 0;
  int32_t run_done = 0;
  uint8_t run_byte = 0;
  bool failed = false;
  ZIP_DIRECTORY directory;
  // Read-ahead of stored bytes (packed reading) or packed output not yet written.
  uint8_t buffer[block_bytes];
  int32_t buffer_fill = 0;
  int32_t buffer_next = 0;

  ZIP_SLOT& slot() { return directory.slots[entry]; }
  bool packed() const { return directory.version == ZIP_VERSION_PACKED; }
};

namespace {

void free_handle(ZIP_HANDLE* handle) {
  if (handle->file) std::fclose(handle->file);
  delete handle;
}

// Opens the archive for appending; a new one is made only where no file exists, so an archive
// that cannot be opened for writing is never truncated.
FILE* open_for_append(const char* archive_path, int type, int version, ZIP_DIRECTORY& directory,
                      bool& created) {
  created = false;
  FILE* file = std::fopen(archive_path, "r+b");
  if (file) return file;
  if (errno != ENOENT) return nullptr;
  if (version != ZIP_VERSION_PLAIN && version != ZIP_VERSION_PACKED) return nullptr;
  file = std::fopen(archive_path, "w+bx");
  if (!file) return nullptr;
  created = true;
  directory.version = version;
  directory.type = type;
  directory.count = 0;
  if (!write_directory(file, directory)) {
    std::fclose(file);
    platform::remove_file(archive_path);
    return nullptr;
  }
  return file;
}

bool start_new_entry(ZIP_HANDLE* handle, const char* name) {
  ZIP_DIRECTORY& directory = handle->directory;
  if (find_entry(directory, name) >= 0) {
    set_refusal("zopen(): File %s already in zip", name);
    return false;
  }
  if (directory.count >= max_entries) return false;
  if (std::fseek(handle->file, 0, SEEK_END) != 0) return false;
  long end = std::ftell(handle->file);
  if (end < directory_bytes || end > largest_offset) return false;
  handle->entry = directory.count++;
  ZIP_SLOT& slot = handle->slot();
  slot = ZIP_SLOT{};
  std::memcpy(slot.name, name, std::strlen(name) + 1);
  slot.offset = static_cast<int32_t>(end);
  return true;
}

bool open_entry(ZIP_HANDLE* handle, const char* archive_path, const char* name, int type,
                int version) {
  ZIP_DIRECTORY& directory = handle->directory;
  if (handle->mode == ZIP_MODE_READ) {
    handle->file = std::fopen(archive_path, "rb");
    if (!handle->file || !read_directory(handle->file, directory)) return false;
    handle->entry = find_entry(directory, name);
    if (handle->entry < 0) {
      set_refusal("zopen(): File %s not found", name);
      return false;
    }
    return std::fseek(handle->file, handle->slot().offset, SEEK_SET) == 0;
  }
  // A name must fit its slot with the terminator; an archive of the older form is never
  // appended to, since its shorter directory would be overwritten by the full one.
  size_t length = std::strlen(name);
  if (length == 0 || length >= name_bytes) return false;
  bool created = false;
  handle->file = open_for_append(archive_path, type, version, directory, created);
  if (!handle->file) return false;
  if (!created && (!read_directory(handle->file, directory) || directory.capacity != slot_count)) {
    return false;
  }
  return start_new_entry(handle, name);
}

// The next stored byte of a packed entry, refilling the read-ahead; -1 when the file has no more.
int next_stored_byte(ZIP_HANDLE* handle) {
  if (handle->buffer_next >= handle->buffer_fill) {
    handle->buffer_fill =
        static_cast<int32_t>(std::fread(handle->buffer, 1, block_bytes, handle->file));
    handle->buffer_next = 0;
    if (handle->buffer_fill <= 0) {
      handle->buffer_fill = 0;
      return -1;
    }
  }
  return handle->buffer[handle->buffer_next++];
}

// Decodes up to `total` bytes of a packed entry into out (or discards them when out is null).
// Returns the bytes produced; fewer when the stored data ends early (the handle is marked).
int32_t unpack(ZIP_HANDLE* handle, uint8_t* out, int32_t total) {
  int32_t produced = 0;
  while (produced < total) {
    if (handle->run_done < handle->run_length) {
      int32_t copies = handle->run_length - handle->run_done;
      if (copies > total - produced) copies = total - produced;
      if (out) std::memset(out + produced, handle->run_byte, static_cast<size_t>(copies));
      produced += copies;
      handle->run_done += copies;
      continue;
    }
    int code = next_stored_byte(handle);
    if (code < 0) break;
    if (code <= 128) {
      if (out) out[produced] = static_cast<uint8_t>(code);
      ++produced;
      continue;
    }
    int value = next_stored_byte(handle);
    if (value < 0) break;
    handle->run_length = code - 128;
    handle->run_done = 0;
    handle->run_byte = static_cast<uint8_t>(value);
  }
  if (produced < total) handle->failed = true;
  return produced;
}

// Positions a packed reading handle by decoding its entry from the start up to `target`; false
// when the stored data ends before it (the handle then stands where decoding stopped).
bool decode_to(ZIP_HANDLE* handle, int32_t target) {
  handle->buffer_fill = handle->buffer_next = 0;
  handle->run_length = handle->run_done = 0;
  if (std::fseek(handle->file, handle->slot().offset, SEEK_SET) != 0) return false;
  handle->position = unpack(handle, nullptr, target);
  return handle->position == target;
}

bool flush_output(ZIP_HANDLE* handle) {
  if (handle->buffer_fill > 0) {
    size_t fill = static_cast<size_t>(handle->buffer_fill);
    handle->buffer_fill = 0;
    if (std::fwrite(handle->buffer, 1, fill, handle->file) != fill) return false;
  }
  return true;
}

bool put_stored_byte(ZIP_HANDLE* handle, uint8_t byte) {
  if (handle->buffer_fill >= block_bytes && !flush_output(handle)) return false;
  handle->buffer[handle->buffer_fill++] = byte;
  return true;
}

// A run of one byte that stands for itself takes one stored byte; anything else a code and a byte.
bool emit_run(ZIP_HANDLE* handle) {
  if (handle->run_length == 0) return true;
  bool written = handle->run_length == 1 && handle->run_byte <= 128
                     ? put_stored_byte(handle, handle->run_byte)
                     : put_stored_byte(handle, static_cast<uint8_t>(128 + handle->run_length)) &&
                           put_stored_byte(handle, handle->run_byte);
  handle->run_length = 0;
  return written;
}

bool pack(ZIP_HANDLE* handle, const uint8_t* data, int64_t total) {
  for (int64_t i = 0; i < total; ++i) {
    uint8_t byte = data[i];
    if (handle->run_length > 0 && byte == handle->run_byte && handle->run_length < 127) {
      ++handle->run_length;
      continue;
    }
    if (!emit_run(handle)) return false;
    handle->run_length = 1;
    handle->run_byte = byte;
  }
  return true;
}

// Finishes a written entry: its last bytes, then the header and directory that record it.
bool finish_entry(ZIP_HANDLE* handle) {
  if (handle->failed || !flush_output(handle)) return false;
  if (handle->slot().size == 0) return true;  // nothing written: the entry is not recorded
  return emit_run(handle) && flush_output(handle) && std::fflush(handle->file) == 0 &&
         write_directory(handle->file, handle->directory);
}

}  // namespace

const char* zipdir_last_refusal() { return last_refusal; }

ZIP_HANDLE* zopen(const char* archive_path, const char* entry_name, int mode, int type,
                  int version) {
  if (type == ZIP_TYPE_NONE || !archive_path || !entry_name) return nullptr;
  if (mode != ZIP_MODE_READ && mode != ZIP_MODE_APPEND) return nullptr;
  auto* handle = new (std::nothrow) ZIP_HANDLE;
  if (!handle) {
    error_report("zipdir.cpp", 82);
    return nullptr;
  }
  handle->mode = mode;
  if (!open_entry(handle, archive_path, entry_name, type, version)) {
    free_handle(handle);
    return nullptr;
  }
  return handle;
}

int zclose(ZIP_HANDLE** handle_variable) {
  if (!handle_variable || !*handle_variable) return 0;
  ZIP_HANDLE* handle = *handle_variable;
  *handle_variable = nullptr;
  bool ok = handle->mode == ZIP_MODE_READ || finish_entry(handle);
  FILE* file = handle->file;
  handle->file = nullptr;
  ok = std::fclose(file) == 0 && ok;
  delete handle;
  return ok ? 0 : -1;
}

int32_t zread(void* buffer, int32_t item_size, int32_t item_count, ZIP_HANDLE* handle) {
  if (!handle || handle->mode != ZIP_MODE_READ || !buffer || item_size <= 0 || item_count <= 0) {
    return 0;
  }
  int64_t total = static_cast<int64_t>(item_size) * item_count;
  int64_t left = static_cast<int64_t>(handle->slot().size) - handle->position;
  if (total > left) total = left;
  if (total <= 0) return 0;
  if (!handle->packed()) {
    auto items = static_cast<int32_t>(total / item_size);
    auto got = static_cast<int32_t>(
        std::fread(buffer, static_cast<size_t>(item_size), static_cast<size_t>(items), handle->file));
    if (got < items) handle->failed = true;
    handle->position += got * item_size;
    return got;
  }
  int32_t produced = unpack(handle, static_cast<uint8_t*>(buffer), static_cast<int32_t>(total));
  handle->position += produced;
  return produced / item_size;
}

int32_t zwrite(const void* data, int32_t item_size, int32_t item_count, ZIP_HANDLE* handle) {
  if (!handle || handle->mode != ZIP_MODE_APPEND || handle->failed || !data || item_size <= 0 ||
      item_count <= 0) {
    return 0;
  }
  int64_t total = static_cast<int64_t>(item_size) * item_count;
  // Sizes and offsets are stored in 32 bits: an entry that would not fit is a failed write.
  if (handle->position + total > largest_offset ||
      handle->slot().offset + handle->position + total > largest_offset) {
    handle->failed = true;
    return 0;
  }
  if (!handle->packed()) {
    auto written = static_cast<int32_t>(std::fwrite(data, static_cast<size_t>(item_size),
                                                    static_cast<size_t>(item_count), handle->file));
    if (written < item_count) handle->failed = true;
    handle->position += written * item_size;
    handle->slot().size = handle->position;
    return written;
  }
  if (!pack(handle, static_cast<const uint8_t*>(data), total)) {
    handle->failed = true;
    return 0;
  }
  handle->position += static_cast<int32_t>(total);
  handle->slot().size = handle->position;
  return item_count;
}

int zseek(ZIP_HANDLE* handle, int32_t offset, int origin) {
  if (!handle || handle->mode != ZIP_MODE_READ) return -1;
  const ZIP_SLOT& slot = handle->slot();
  int64_t target;
  switch (origin) {
    case 0: target = offset; break;
    case 1: target = static_cast<int64_t>(handle->position) + offset; break;
    case 2: target = static_cast<int64_t>(slot.size) + offset; break;
    default: return -1;
  }
  if (target < 0 || target >= slot.size) return -1;
  if (!handle->packed()) {
    if (std::fseek(handle->file, slot.offset + static_cast<long>(target), SEEK_SET) != 0) return -1;
    handle->position = static_cast<int32_t>(target);
    return 0;
  }
  // The packed stream can only be decoded from its start. A target the stored data does not reach
  // is refused and the handle decoded again to where it was, which it reached before.
  const int32_t before = handle->position;
  const bool failed_before = handle->failed;
  if (decode_to(handle, static_cast<int32_t>(target))) return 0;
  decode_to(handle, before);
  handle->failed = failed_before;
  return -1;
}

int32_t ztell(ZIP_HANDLE* handle) { return handle ? handle->position : -1; }

int zerror(ZIP_HANDLE* handle) { return handle && handle->failed ? 1 : 0; }

int zipdir_archive_type(const char* archive_path) {
  std::unique_ptr<ZIP_DIRECTORY> directory = load_directory(archive_path, 592);
  return directory ? directory->type : ZIP_TYPE_NONE;
}

int zipdir_name_matches(const char* pattern, const char* name) {
  if (!pattern || !name || std::strcmp(name, empty_slot_name) == 0) return 0;
  if (std::strcmp(pattern, name) == 0 || !*pattern) return 1;
  while (*pattern) {
    if (*pattern == '*') {
      if (pattern[1] == '\0') return 1;
      if (pattern[1] != '.') return 0;
      const char* dot = std::strrchr(name, '.');
      if (!dot) return 0;
      pattern += 2;
      name = dot + 1;
      continue;
    }
    if (!*name || lower_char(static_cast<unsigned char>(*pattern)) !=
                      lower_char(static_cast<unsigned char>(*name))) {
      return 0;
    }
    ++pattern;
    ++name;
  }
  return 1;
}

namespace {

// Copies one entry to a file written beside the target and renamed over it, so that a failed copy
// leaves the old file and the target's own name (even a link) is replaced, never written through.
// The file beside it is made afresh: whatever had its name before (a link too) is removed first,
// and the file is only ever created, never opened, so nothing outside the folder is written.
bool extract_entry(ZIP_HANDLE* handle, const std::string& target) {
  std::string part = target + ".zpart";
  platform::remove_file(part);
  FILE* out = std::fopen(part.c_str(), "wbx");
  if (!out) return false;
  std::vector<uint8_t> block(block_bytes);
  int64_t copied = 0;
  bool ok = true;
  while (int32_t got = zread(block.data(), 1, block_bytes, handle)) {
    if (std::fwrite(block.data(), 1, static_cast<size_t>(got), out) != static_cast<size_t>(got)) {
      ok = false;
      break;
    }
    copied += got;
  }
  ok = std::fclose(out) == 0 && ok && !zerror(handle) && copied == handle->slot().size;
  ok = ok && platform::rename_path(part, target);
  if (!ok) platform::remove_file(part);
  return ok;
}

}  // namespace

int zipdir_extract_matching(const char* archive_path, const char* folder, const char* pattern) {
  std::unique_ptr<ZIP_DIRECTORY> directory = load_directory(archive_path, 642);
  if (!directory || !folder || !pattern) return 0;
  std::vector<int32_t> matching;
  for (int32_t i = 0; i < directory->count; ++i) {
    if (zipdir_name_matches(pattern, directory->slots[i].name)) matching.push_back(i);
  }
  // Every name is checked before anything is written.
  for (int32_t i : matching) {
    if (!utils_is_plain_file_name(directory->slots[i].name)) return 0;
  }
  bool any_opened = false;
  for (int32_t i : matching) {
    const char* name = directory->slots[i].name;
    ZIP_HANDLE* handle = zopen(archive_path, name, ZIP_MODE_READ, ZIP_TYPE_DATABASE,
                               ZIP_VERSION_PACKED);
    if (!handle) continue;
    any_opened = true;
    bool ok = extract_entry(handle, std::string(folder) + "/" + name);
    zclose(&handle);
    if (!ok) return 0;
  }
  return any_opened ? 1 : 0;
}

namespace {

// Copies the file's bytes as they were when it was opened, so a file that grows meanwhile (even
// the archive itself) cannot keep the copy going.
bool pack_file(FILE* in, ZIP_HANDLE* handle) {
  int64_t left = file_length(in);
  if (left < 0) return false;
  std::vector<uint8_t> block(block_bytes);
  while (left > 0) {
    size_t want = left < block_bytes ? static_cast<size_t>(left) : block_bytes;
    size_t got = std::fread(block.data(), 1, want, in);
    if (got != want) return false;
    if (zwrite(block.data(), 1, static_cast<int32_t>(got), handle) != static_cast<int32_t>(got)) {
      return false;
    }
    left -= static_cast<int64_t>(got);
  }
  return true;
}

}  // namespace

int zipdir_pack_matching(const char* archive_path, const char* folder, const char* pattern,
                         int type, int version) {
  if (!archive_path || !folder || !pattern) return 0;
  FILE_SEARCH search;
  std::string base = folder;
  if (find_file_first((base + "/" + pattern).c_str(), search, 0) != 0) return 0;
  do {
    FILE_HANDLE in(std::fopen((base + "/" + search.name).c_str(), "rb"));
    if (!in) {
      error_report("zipdir.cpp", 797);
      return 0;
    }
    ZIP_HANDLE* handle = zopen(archive_path, search.name, ZIP_MODE_APPEND, type, version);
    if (!handle) {
      error_report("zipdir.cpp", 805);
      return 0;
    }
    bool copied = pack_file(in.get(), handle);
    if (zclose(&handle) != 0 || !copied) return 0;
  } while (find_file_next(search) == 0);
  return 1;
}

int32_t zipdir_for_each_entry(const char* archive_path, void (*visit)(void* context, const char* name, int32_t size),
                              void* context) {
  std::unique_ptr<ZIP_DIRECTORY> directory = load_directory(archive_path, 849);
  if (!directory || !visit) return -1;
  for (int32_t i = 0; i < directory->count; ++i) visit(context, directory->slots[i].name, directory->slots[i].size);
  return directory->count;
}

int64_t zipdir_size_matching(const char* archive_path, const char* pattern) {
  std::unique_ptr<ZIP_DIRECTORY> directory = load_directory(archive_path, 849);
  if (!directory || !pattern) return 0;
  int64_t total = 0;
  for (int32_t i = 0; i < directory->count; ++i) {
    if (zipdir_name_matches(pattern, directory->slots[i].name)) total += directory->slots[i].size;
  }
  return total;
}
