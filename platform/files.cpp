// File-system services over POSIX: folder listings and wildcards, tests, folders and removal,
// atomic writes, temporary folders, and file names found without regard to letter case.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

bool list_folder(const std::string& folder, std::vector<DirectoryEntry>& entries) {
  entries.clear();
  std::string base = folder.empty() ? "." : folder;
  DIR* directory = opendir(base.c_str());
  if (!directory) return false;
  while (dirent* item = readdir(directory)) {
    DirectoryEntry entry;
    entry.name = item->d_name;
    struct stat info {};
    if (stat((base + "/" + entry.name).c_str(), &info) == 0) {
      entry.is_folder = S_ISDIR(info.st_mode);
      entry.size = static_cast<int64_t>(info.st_size);
    }
    entries.push_back(std::move(entry));
  }
  closedir(directory);
  return true;
}

bool wildcard_match(const char* pattern, const char* name) {
  // Iterative match with one back-track point for the last "*".
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' ||
               (*pattern && std::tolower(static_cast<unsigned char>(*pattern)) ==
                                std::tolower(static_cast<unsigned char>(*name)))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

bool path_exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

bool is_folder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int64_t file_size(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<int64_t>(info.st_size);
}

int64_t open_file_length(std::FILE* file) {
  struct stat info {};
  if (!file || std::fflush(file) != 0 || fstat(fileno(file), &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

bool write_at(std::FILE* file, int64_t offset, const void* data, size_t size) {
  if (!file || offset < 0 || std::fflush(file) != 0) return false;
  const int descriptor = fileno(file);
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = pwrite(descriptor, bytes, size, static_cast<off_t>(offset));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
    offset += written;
  }
  return true;
}

int64_t read_at(std::FILE* file, int64_t offset, void* out, size_t size) {
  if (!file || offset < 0 || std::fflush(file) != 0) return -1;
  const int descriptor = fileno(file);
  auto* bytes = static_cast<char*>(out);
  int64_t done = 0;
  while (size > 0) {
    const ssize_t got = pread(descriptor, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    bytes += got;
    size -= static_cast<size_t>(got);
    offset += got;
    done += got;
  }
  return done;
}

std::FILE* open_for_update(const char* path) {
  const int descriptor = path ? open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666) : -1;
  if (descriptor < 0) return nullptr;
  std::FILE* file = fdopen(descriptor, "r+b");
  if (!file) close(descriptor);
  return file;
}

bool make_zero_file(const char* path, int64_t size) {
  const int descriptor = path && size >= 0 ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666) : -1;
  if (descriptor < 0) return false;
  // The room is taken as blocks that read as zeros; a system that cannot do so has them written.
  const bool made = size == 0 || posix_fallocate(descriptor, 0, static_cast<off_t>(size)) == 0;
  return close(descriptor) == 0 && made;
}

bool make_folder(const std::string& path) { return mkdir(path.c_str(), 0755) == 0; }

bool make_folders(const std::string& path) {
  if (path.empty() || is_folder(path)) return true;
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) make_folders(path.substr(0, slash));
  return make_folder(path) || is_folder(path);
}

bool remove_file(const std::string& path) { return unlink(path.c_str()) == 0; }

namespace {
// A folder itself, not a link to one.
bool is_real_folder(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

bool remove_tree(const std::string& path) {
  if (!is_real_folder(path)) return unlink(path.c_str()) == 0 || !path_exists(path);
  std::vector<DirectoryEntry> entries;
  if (!list_folder(path, entries)) return !path_exists(path);
  for (const DirectoryEntry& entry : entries) {
    if (entry.name == "." || entry.name == "..") continue;
    std::string child = path + "/" + entry.name;
    if (is_real_folder(child)) {
      remove_tree(child);
    } else {
      unlink(child.c_str());
    }
  }
  return rmdir(path.c_str()) == 0;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool rename_path(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool write_file_atomically(const std::string& path, const void* data, size_t size) {
  AtomicFileWriter writer(path);
  return writer.write(data, size) && writer.finish();
}

AtomicFileWriter::AtomicFileWriter(const std::string& path)
    : path_(path), temporary_(path + ".new"), file_(std::fopen(temporary_.c_str(), "wb")), failed_(!file_) {}

AtomicFileWriter::~AtomicFileWriter() {
  if (!file_) return;
  std::fclose(file_);
  unlink(temporary_.c_str());
}

bool AtomicFileWriter::write(const void* data, size_t size) {
  failed_ = failed_ || (size > 0 && std::fwrite(data, 1, size, file_) != size);
  return !failed_;
}

bool AtomicFileWriter::finish() {
  if (!file_) return false;
  bool written = !failed_;
  written = std::fflush(file_) == 0 && written;
  written = fsync(fileno(file_)) == 0 && written;
  written = std::fclose(file_) == 0 && written;
  file_ = nullptr;
  if (!written || !rename_path(temporary_, path_)) {
    unlink(temporary_.c_str());
    return false;
  }
  return true;
}

namespace {
bool sync_opened(const char* path, int flags) {
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC | flags);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  return close(descriptor) == 0 && synced;
}
}  // namespace

bool sync_file(const std::string& path) { return sync_opened(path.c_str(), 0); }

bool sync_folder(const std::string& folder) { return sync_opened(folder.empty() ? "." : folder.c_str(), O_DIRECTORY); }

namespace {
std::string system_temp_folder() {
  const char* temp = std::getenv("TMPDIR");
  return temp && *temp ? temp : "/tmp";
}

// The process id a folder name "<prefix><id>-..." carries; 0 when it carries none.
int owner_in_name(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  size_t at = prefix.size();
  long long id = 0;
  while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])) && id < (1LL << 31))
    id = id * 10 + (name[at++] - '0');
  const bool whole = at > prefix.size() && at < name.size() && name[at] == '-';
  return whole && id > 0 && id < (1LL << 31) ? static_cast<int>(id) : 0;
}

// A folder of this user (not a link) whose owning process no longer exists.
bool orphaned(const std::string& path, int owner) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return false;
  return owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH;
}
}  // namespace

std::string make_temp_folder(const char* prefix) {
  std::string pattern = system_temp_folder() + "/" + prefix + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return "";
  return buffer.data();
}

std::string make_owned_temp_folder(const char* prefix) {
  return make_temp_folder((std::string(prefix) + std::to_string(getpid()) + "-").c_str());
}

int remove_orphaned_temp_folders(const char* prefix) {
  const std::string folder = system_temp_folder();
  std::vector<DirectoryEntry> entries;
  if (!list_folder(folder, entries)) return 0;
  int removed = 0;
  for (const DirectoryEntry& entry : entries) {
    const int owner = owner_in_name(entry.name, prefix);
    const std::string path = folder + "/" + entry.name;
    if (owner && orphaned(path, owner) && remove_tree(path)) ++removed;
  }
  return removed;
}

std::string resolve_case(const std::string& path) {
  if (path_exists(path)) return path;
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::vector<DirectoryEntry> entries;
  if (name.empty() || !list_folder(folder, entries)) return path;
  for (const DirectoryEntry& entry : entries) {
    if (strcasecmp(entry.name.c_str(), name.c_str()) == 0) {
      return slash == std::string::npos ? entry.name : path.substr(0, slash + 1) + entry.name;
    }
  }
  return path;
}

}  // namespace platform
