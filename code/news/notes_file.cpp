// The notes' save entry "notes.dat" and the store's place among the game's modules. The entry
// comes from a file and is checked whole before anything of it is taken: a count outside
// 0-32,767 or a block cut short refuses the entry, and the notes stay as they were.
#include <cstring>
#include <vector>

#include "code/news/notes.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"

namespace {

// The largest entry 16 full slots can make.
constexpr size_t LARGEST_ENTRY =
    NOTES_SLOTS * (8 + static_cast<size_t>(NOTES_MOST_PER_LIST) * (sizeof(NOTE) + NOTE_SPARE_BYTES));

bool entry_exists(const char* archive) {
  ZIP_HANDLE* entry = zopen(archive, NOTES_ENTRY_NAME, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) return false;
  zclose(&entry);
  return true;
}

// Takes one list's count and records; false when the count is out of range or the records run
// short.
bool take_list(ENTRY_IN& in, size_t record_size, std::vector<const uint8_t*>& records) {
  int32_t count = 0;
  if (!in.take_int(count) || count < 0 || count > NOTES_MOST_PER_LIST) return false;
  if (static_cast<size_t>(count) * record_size > in.left) return false;
  for (int32_t i = 0; i < count; ++i) {
    records.push_back(in.at);
    in.at += record_size;
    in.left -= record_size;
  }
  return true;
}

void put_list(ENTRY_OUT& out, const BYTE_LIST& list, size_t record_size) {
  out.put_int(list.count);
  for (const BYTE_LIST_NODE* node = list.head; node; node = node->next) {
    out.put(node->data, record_size);
  }
}

}  // namespace

NOTES::NOTES(const char* archive) {
  if (archive && save_version_magnitude() > NOTES_LAST_VERSION_WITHOUT && !load_from_disk(archive))
    saved_entry_failed(archive, NOTES_ENTRY_NAME, "notes");
}

bool NOTES::load_from_disk(const char* archive) {
  if (!archive || !entry_exists(archive)) return false;
  std::vector<uint8_t> bytes;
  if (!saved_entry_read(archive, NOTES_ENTRY_NAME, LARGEST_ENTRY, bytes) || !read_entry(bytes.data(), bytes.size())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

// Both passes run over the checked bytes: first every block is found whole, then the lists take
// copies, each note's text terminated in its field.
bool NOTES::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  std::vector<const uint8_t*> notes[NOTES_SLOTS], spare[NOTES_SLOTS];
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) {
    if (!take_list(in, sizeof(NOTE), notes[slot]) || !take_list(in, NOTE_SPARE_BYTES, spare[slot])) return false;
  }
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) {
    notes_[slot].clear();
    spare_[slot].clear();
    for (const uint8_t* record : notes[slot]) {
      NOTE note;
      std::memcpy(&note, record, sizeof note);
      note.text[NOTE_TEXT_SIZE - 1] = '\0';
      notes_[slot].append(&note, sizeof note);
    }
    for (const uint8_t* record : spare[slot]) spare_[slot].append(record, NOTE_SPARE_BYTES);
  }
  return true;
}

bool NOTES::save_to_disk(const char* archive) const {
  ENTRY_OUT out;
  for (int slot = 0; slot < NOTES_SLOTS; ++slot) {
    put_list(out, notes_[slot], sizeof(NOTE));
    put_list(out, spare_[slot], NOTE_SPARE_BYTES);
  }
  if (!archive || !saved_entry_write(archive, NOTES_ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();  // the save step reports its failure too
    return false;
  }
  return true;
}

bool notes_create(const char* archive) {
  delete notes_store;
  notes_store = new NOTES(archive);
  return true;
}

int notes_save(const char* archive) { return !notes_store || notes_store->save_to_disk(archive) ? 1 : 0; }

void notes_free() {
  delete notes_store;
  notes_store = nullptr;
}

void notes_daily_reminders_step() {
  if (notes_store) notes_store->daily_reminders();
}
