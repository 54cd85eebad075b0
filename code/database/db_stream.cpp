#include "code/database/db_stream.h"

#include <cstdio>
#include <cstring>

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

}  // namespace

std::unique_ptr<DB_LOCATION> db_folder_location(const std::string& folder) {
  return std::make_unique<FOLDER_LOCATION>(folder);
}

bool db_plain_name(const char* name, size_t limit) {
  if (!name) return false;
  size_t length = strnlen(name, limit + 1);
  if (length == 0 || length > limit) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  return std::strpbrk(name, "/\\:") == nullptr;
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
