// Database files opened from a folder or from the entries of a game's archive, behind one stream
// interface, so that the readers and writers serve both.
#include "code/database/db_stream.h"

#include <cstdio>
#include <cstring>

#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/files.h"

namespace {

class FOLDER_STREAM : public DB_STREAM {
 public:
  // `temporary` is empty for a file opened for reading; for writing it is the file being written,
  // which replaces `path` when closed.
  FOLDER_STREAM(FILE* file, std::string path, std::string temporary)
      : file_(file), path_(std::move(path)), temporary_(std::move(temporary)) {}

  ~FOLDER_STREAM() override {
    if (!file_) return;
    std::fclose(file_);
    if (!temporary_.empty()) platform::remove_file(temporary_);  // never closed: dropped
  }

  size_t read(void* buffer, size_t size) override {
    return file_ ? std::fread(buffer, 1, size, file_) : 0;
  }

  bool write(const void* data, size_t size) override {
    return file_ && std::fwrite(data, 1, size, file_) == size;
  }

  bool seek(int64_t position) override {
    return file_ && position >= 0 && std::fseek(file_, static_cast<long>(position), SEEK_SET) == 0;
  }

  int64_t position() override { return file_ ? static_cast<int64_t>(std::ftell(file_)) : -1; }

  int64_t size() override {
    if (!file_) return -1;
    if (!temporary_.empty()) {
      std::fflush(file_);
      return platform::file_size(temporary_);
    }
    return platform::file_size(path_);
  }

  bool close() override {
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (temporary_.empty()) return ok;
    if (ok) ok = platform::rename_path(temporary_, path_);
    if (!ok) platform::remove_file(temporary_);
    return ok;
  }

 private:
  FILE* file_;
  std::string path_;
  std::string temporary_;
};

class FOLDER_LOCATION : public DB_LOCATION {
 public:
  explicit FOLDER_LOCATION(std::string folder) : folder_(std::move(folder)) {}

  std::unique_ptr<DB_STREAM> open_read(const char* name) override {
    std::string path = platform::resolve_case(folder_ + "/" + name);
    if (platform::is_folder(path)) return nullptr;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    return std::make_unique<FOLDER_STREAM>(file, path, std::string());
  }

  std::unique_ptr<DB_STREAM> open_write(const char* name) override {
    std::string path = platform::resolve_case(folder_ + "/" + name);
    std::string temporary = path + ".writing";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return nullptr;
    return std::make_unique<FOLDER_STREAM>(file, path, temporary);
  }

 private:
  std::string folder_;
};

// An entry of an archive. Reading keeps its own position so that a table of no records may lie
// at the entry's very end, where the archive refuses to seek.
class ARCHIVE_STREAM : public DB_STREAM {
 public:
  ARCHIVE_STREAM(ZIP_HANDLE* handle, bool writing) : handle_(handle), writing_(writing) {}
  ~ARCHIVE_STREAM() override { zclose(&handle_); }

  size_t read(void* buffer, size_t size) override {
    if (writing_ || position_ >= size_value()) return 0;
    int32_t n = zread(buffer, 1, static_cast<int32_t>(size), handle_);
    position_ += n > 0 ? n : 0;
    return n > 0 ? static_cast<size_t>(n) : 0;
  }

  bool write(const void* data, size_t size) override {
    if (!writing_) return false;
    int32_t n = static_cast<int32_t>(size);
    if (static_cast<size_t>(n) != size || zwrite(data, 1, n, handle_) != n) return false;
    position_ += n;
    return true;
  }

  bool seek(int64_t position) override {
    if (writing_ || position < 0 || position > size_value()) return false;
    if (position < size_value() && zseek(handle_, static_cast<int32_t>(position), 0) != 0)
      return false;
    position_ = position;
    return true;
  }

  int64_t position() override { return position_; }
  int64_t size() override { return writing_ ? position_ : size_value(); }
  bool close() override { return zclose(&handle_) == 0; }

 private:
  // The entry's length: the position of its last byte plus one (0 for an empty entry).
  int64_t size_value() {
    if (size_ >= 0) return size_;
    size_ = 0;
    if (zseek(handle_, -1, 2) == 0) size_ = static_cast<int64_t>(ztell(handle_)) + 1;
    if (position_ < size_) zseek(handle_, static_cast<int32_t>(position_), 0);
    return size_;
  }

  ZIP_HANDLE* handle_;
  bool writing_;
  int64_t position_ = 0;
  int64_t size_ = -1;
};

class ARCHIVE_LOCATION : public DB_LOCATION {
 public:
  ARCHIVE_LOCATION(std::string archive, int type, int version)
      : archive_(std::move(archive)), type_(type), version_(version) {}

  std::unique_ptr<DB_STREAM> open_read(const char* name) override {
    ZIP_HANDLE* handle =
        zopen(archive_.c_str(), name, ZIP_MODE_READ, ZIP_TYPE_DATABASE, ZIP_VERSION_PACKED);
    if (!handle) return nullptr;
    return std::make_unique<ARCHIVE_STREAM>(handle, false);
  }

  std::unique_ptr<DB_STREAM> open_write(const char* name) override {
    ZIP_HANDLE* handle = zopen(archive_.c_str(), name, ZIP_MODE_APPEND, type_, version_);
    if (!handle) return nullptr;
    return std::make_unique<ARCHIVE_STREAM>(handle, true);
  }

 private:
  std::string archive_;
  int type_;
  int version_;
};

}  // namespace

std::unique_ptr<DB_LOCATION> db_archive_location(const std::string& archive, int type,
                                                 int version) {
  return std::make_unique<ARCHIVE_LOCATION>(archive, type, version);
}

std::unique_ptr<DB_LOCATION> db_folder_location(const std::string& folder) {
  return std::make_unique<FOLDER_LOCATION>(folder);
}

bool db_plain_name(const char* name, size_t limit) {
  if (!name) return false;
  size_t length = strnlen(name, limit + 1);
  return length > 0 && length <= limit && utils_is_plain_file_name(name);
}

std::unique_ptr<DB_STREAM> db_open_read(DB_LOCATION& location, const char* name) {
  if (!db_plain_name(name, 255)) return nullptr;
  return location.open_read(name);
}

std::unique_ptr<DB_STREAM> db_open_write(DB_LOCATION& location, const char* name) {
  if (!db_plain_name(name, 255)) return nullptr;
  return location.open_write(name);
}

bool db_read_exact(DB_STREAM& stream, void* buffer, size_t size) {
  return size == 0 || stream.read(buffer, size) == size;
}
