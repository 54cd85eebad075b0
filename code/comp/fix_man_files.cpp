// The fixture calendar's working files in the temporary folder (read with a size limit, written
// without a flush, removed), and the category set that a clash search tests.
#include <cstdio>

#include "code/comp/fix_man_internal.h"
#include "framework/utils.h"
#include "platform/files.h"

namespace {

std::string path_of(const char* name) { return utils_make_path("KZ3_TEMP", name); }

}  // namespace

FIX_FILE_READ fix_file_read(const char* name, std::vector<uint8_t>* bytes, int64_t limit) {
  const std::string path = path_of(name);
  if (!platform::path_exists(path)) return FIX_FILE_READ::MISSING;
  const int64_t size = platform::file_size(path);
  if (size < 0 || size > limit) return FIX_FILE_READ::FAILED;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return FIX_FILE_READ::FAILED;
  bytes->assign(static_cast<size_t>(size), 0);
  const bool whole = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
  std::fclose(file);
  return whole ? FIX_FILE_READ::READ : FIX_FILE_READ::FAILED;
}

// Working files live only in the game's private folder until a save packs them, so they are not
// flushed to the disk one by one: the calendar switches years often.
bool fix_file_write(const char* name, const std::vector<uint8_t>& bytes) {
  const std::string path = path_of(name);
  const std::string temporary = path + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fclose(file) == 0 && written;
  if (written && platform::rename_path(temporary, path)) return true;
  platform::remove_file(temporary);
  return false;
}

bool fix_file_remove(const char* name) {
  const std::string path = path_of(name);
  return !platform::path_exists(path) || platform::remove_file(path);
}

void FIX_CATEGORIES::add(int category, int category_count) {
  if (category < 0 || category >= category_count || has(category) || count == MAXIMUM) return;
  list[count++] = static_cast<uint8_t>(category);
}

void FIX_CATEGORIES::add_range(int first, int last, int category_count) {
  for (int c = first; c <= last; ++c) add(c, category_count);
}

bool FIX_CATEGORIES::has(int category) const {
  for (int i = 0; i < count; ++i)
    if (list[i] == category) return true;
  return false;
}
