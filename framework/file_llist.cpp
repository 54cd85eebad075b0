// Chains of fixed-size records in one working file: adding one record or a list to a chain,
// reading a chain back (a looping chain refused), and the error box of each failing step.
#include "framework/file_llist.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "framework/byte_list.h"
#include "framework/gathered_writes.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"
#include "platform/random_read_file.h"

namespace {

enum class FAILURE { write, read, memory };

// One failing step: the number in the debug line, its message and which box it gives.
struct STEP {
  int line;
  const char* message;
  FAILURE kind;
};

const char cannot_append[] = "FILE_LLIST::add_node() : Cannot append to file";
const char cannot_write_record[] = "FILE_LLIST::add_node() : Cannot write record";
const char cannot_write_next[] = "FILE_LLIST::add_node() : Cannot write next offset";
const char cannot_open[] = "FILE_LLIST::add_node() : Cannot open file";
const char cannot_seek_first[] = "FILE_LLIST::add_node() : Cannot seek to first node";
const char cannot_write_data[] = "FILE_LLIST::add_node() : Cannot write data";
const char cannot_seek_last[] = "FILE_LLIST::add_node() : Cannot seek to last offset";
const char could_not_read_next[] = "FILE_LLIST::add_node() : Could not read next offset";
const char could_not_seek_next[] = "FILE_LLIST::add_node() : Could not seek to next record";
const char could_not_write_data[] = "FILE_LLIST::add_node() : Could not write data";
const char could_not_write_next[] = "FILE_LLIST::add_node() : Could not write next offset";
const char could_not_link[] = "FILE_LLIST::add_node() : Could not write offset of new record";

// The steps of adding records, for one record and for a list (same texts, other numbers).
struct ADD_STEPS {
  STEP open_append, new_record, new_offset;      // a new chain
  STEP open_emptied, seek_first, write_first;    // an emptied chain
  STEP open_last, seek_last, read_next;          // after the last record
  STEP seek_spare, write_spare, end_spare;       // reusing a spare node
  STEP append_record, append_offset, link;       // a node appended at the end of the file
};

constexpr ADD_STEPS single_steps = {
    {88, cannot_append, FAILURE::read},          {101, cannot_write_record, FAILURE::write},
    {110, cannot_write_next, FAILURE::write},    {127, cannot_open, FAILURE::write},
    {134, cannot_seek_first, FAILURE::write},    {142, cannot_write_data, FAILURE::write},
    {161, cannot_open, FAILURE::write},          {168, cannot_seek_last, FAILURE::write},
    {177, could_not_read_next, FAILURE::read},   {188, could_not_seek_next, FAILURE::write},
    {196, could_not_write_data, FAILURE::write}, {196, could_not_write_data, FAILURE::write},
    {219, could_not_write_data, FAILURE::write}, {226, could_not_write_next, FAILURE::write},
    {236, could_not_link, FAILURE::write},
};

constexpr ADD_STEPS list_steps = {
    {306, cannot_append, FAILURE::write},        {326, cannot_write_record, FAILURE::write},
    {349, cannot_write_next, FAILURE::write},    {367, cannot_open, FAILURE::write},
    {374, cannot_seek_first, FAILURE::write},    {385, cannot_write_data, FAILURE::write},
    {409, cannot_open, FAILURE::write},          {419, cannot_seek_last, FAILURE::write},
    {428, could_not_read_next, FAILURE::read},   {439, could_not_seek_next, FAILURE::write},
    {447, could_not_write_data, FAILURE::write}, {459, could_not_write_next, FAILURE::write},
    {476, could_not_write_data, FAILURE::write}, {483, could_not_write_next, FAILURE::write},
    {493, could_not_link, FAILURE::write},
};

constexpr STEP no_memory = {543, "FILE_LLIST::get_nodes() : Could not allocate memory",
                            FAILURE::memory};
constexpr STEP cannot_open_for_reading = {554, "FILE_LLIST::get_nodes() : Could not open file",
                                          FAILURE::read};
constexpr STEP cannot_read_first = {566, "FILE_LLIST::get_nodes() : Could not read data",
                                    FAILURE::read};
constexpr STEP cannot_read_following = {592, "FILE_LLIST::get_nodes() : Could not read data",
                                        FAILURE::read};
constexpr STEP chain_loops = {592, "FILE_LLIST::get_nodes() : Chain loops", FAILURE::read};
constexpr STEP cannot_write_kept = {606, cannot_write_data, FAILURE::write};

struct FAILURE_BOX {
  const char* title;
  const char* text;
};

const FAILURE_BOX failure_boxes[] = {
    {"Disk Space Error",
     "Unable to write data to disk.\nDebug Info: <%s - File debug info>\nTarvello has been unable "
     "to write data to disk, reasons for this could be (1) lack of disk-space, (2) file locked by "
     "system, (3) bad sectors on disk being written to."},
    {"Disk I/O Error",
     "Unable to access data from disk.\nDebug Info: <%s - File debug info>\nUnable to access "
     "required data from disk, this could be caused by the file containing the data being locked "
     "or corrupted."},
    {"Memory Allocation Error",
     "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by "
     "a lack of system memory, you can increase the amount of memory available by freeing up more "
     "diskspace (for virtual memory), closing other active programs or upgrading your hardware."},
};

bool show_failure(const STEP& step) {
  char debug[256];
  std::snprintf(debug, sizeof(debug), "v%s %s.%s %d (%s)", utils_version_text(), "file_llist",
                "cpp", step.line, step.message);
  const FAILURE_BOX& box = failure_boxes[static_cast<int>(step.kind)];
  char title[100];
  char text[1000];
  lang_format(title, box.title);
  lang_format(text, box.text, debug);
  gui_message_box(title, text);
  return false;
}

// The handles kept open by KEEP_OPEN scopes, one an object (scopes nest). What the calls write
// through a handle waits in memory (the new nodes at the file's end one after another, each link
// and reused node on its own) until the handle is closed or a reader of the whole file comes.
// The whole blocks the calls through a handle have read are kept as the file reads (with the waiting
// bytes laid over them), and every write through the handle is laid over them as well, so that a
// chain's nodes read again while the scope lives cost no read of the file. They go with the handle.
struct KEPT_FILE {
  static constexpr int64_t BLOCK = 4096;
  static constexpr size_t MOST_BLOCKS = 1024;  // 4 MB a handle at most

  const FILE_LLIST* list;
  int scopes;
  std::FILE* file;      // null until a call opens it
  int64_t length = -1;  // the file's length when the last call through the handle ended; -1 before
  GATHERED_WRITES waiting{64, size_t{1} << 20};
  // The kept blocks, the first `kept_blocks` of them in order of offset; the rest are spares whose
  // storage the next blocks kept take, so that a handle reused by later scopes keeps blocks
  // without allocating.
  struct KEPT_BLOCK {
    int64_t at = 0;
    std::vector<uint8_t> bytes;
  };
  std::vector<KEPT_BLOCK> blocks{};
  size_t kept_blocks = 0;

  // The bytes of the whole blocks from `at` (a block's start) up to `at + size` into `out`, when
  // every one of them is kept.
  bool read_kept(int64_t at, size_t size, std::vector<uint8_t>& out) const {
    for (int64_t b = at; b < at + static_cast<int64_t>(size); b += BLOCK)
      if (!find_block(b)) return false;
    out.resize(size);
    for (int64_t b = at; b < at + static_cast<int64_t>(size); b += BLOCK) {
      const std::vector<uint8_t>& kept = find_block(b)->bytes;
      std::copy(kept.begin(), kept.end(), out.begin() + (b - at));
    }
    return true;
  }
  // Keeps the whole blocks of `bytes` (read as the file reads from `at`, a block's start); a block
  // kept already stays as it is.
  void keep(int64_t at, const std::vector<uint8_t>& bytes) {
    for (size_t from = 0; from + BLOCK <= bytes.size() && kept_blocks < MOST_BLOCKS; from += BLOCK)
      keep_block(at + static_cast<int64_t>(from), bytes.data() + from);
  }
  // Lays bytes written at `offset` over the kept blocks they fall in.
  void lay_over(int64_t offset, const uint8_t* data, size_t size) {
    if (kept_blocks == 0) return;
    const int64_t end = offset + static_cast<int64_t>(size);
    for (int64_t b = offset / BLOCK * BLOCK; b < end; b += BLOCK) {
      KEPT_BLOCK* found = find_block(b);
      if (!found) continue;
      const int64_t from = std::max(b, offset), to = std::min(b + BLOCK, end);
      std::memcpy(found->bytes.data() + (from - b), data + (from - offset), static_cast<size_t>(to - from));
    }
  }
  void drop_blocks() { kept_blocks = 0; }

  // The first kept block at or after the offset.
  std::vector<KEPT_BLOCK>::iterator place_of(int64_t at) {
    return std::lower_bound(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(kept_blocks), at,
                            [](const KEPT_BLOCK& block, int64_t offset) { return block.at < offset; });
  }
  KEPT_BLOCK* find_block(int64_t at) {
    auto place = place_of(at);
    return place != blocks.begin() + static_cast<std::ptrdiff_t>(kept_blocks) && place->at == at ? &*place : nullptr;
  }
  const KEPT_BLOCK* find_block(int64_t at) const { return const_cast<KEPT_FILE*>(this)->find_block(at); }
  // The block's bytes copied into the first spare, which then moves to its place in the order.
  void keep_block(int64_t at, const uint8_t* bytes) {
    auto place = place_of(at);
    const auto end = blocks.begin() + static_cast<std::ptrdiff_t>(kept_blocks);
    if (place != end && place->at == at) return;
    const auto offset = place - blocks.begin();
    if (kept_blocks == blocks.size()) blocks.emplace_back();
    KEPT_BLOCK& spare = blocks[kept_blocks];
    spare.at = at;
    spare.bytes.assign(bytes, bytes + BLOCK);
    std::rotate(blocks.begin() + offset, blocks.begin() + static_cast<std::ptrdiff_t>(kept_blocks),
                blocks.begin() + static_cast<std::ptrdiff_t>(kept_blocks) + 1);
    ++kept_blocks;
  }
};
std::vector<KEPT_FILE> kept_files;
// Handles whose scopes have ended, written out and closed, with their blocks dropped: the next
// scope takes one, so its waiting writes start in storage the earlier scopes grew.
std::vector<KEPT_FILE> spare_kept_files;

KEPT_FILE* kept_of(const FILE_LLIST* list) {
  for (KEPT_FILE& kept : kept_files) {
    if (kept.list == list) return &kept;
  }
  return nullptr;
}

// Writes what waits for a kept handle out; false (after the error box) when that fails.
bool write_out(KEPT_FILE& kept) {
  return kept.waiting.flush(kept.file) || show_failure(cannot_write_kept);
}

// Writes out what waits for the list's kept handle, if a scope keeps one open.
void write_out_kept(const FILE_LLIST* list) {
  if (KEPT_FILE* kept = kept_of(list); kept && kept->file) write_out(*kept);
}

// Where the nodes of a chain file lie: nodes of one size from the file's start. Offsets are checked
// against the file's length, so a damaged offset is refused instead of being followed.
class CHAIN_SHAPE {
 public:
  CHAIN_SHAPE(const CHAIN_SHAPE&) = delete;
  CHAIN_SHAPE& operator=(const CHAIN_SHAPE&) = delete;

  int64_t node_bytes() const { return record_size_ + 4; }
  // Whether a whole node lies at the offset.
  bool holds_node(int64_t offset) const { return offset >= 0 && offset + node_bytes() <= length_; }
  // Whether a whole node starts at the offset: the file is nodes of one size from its start.
  bool on_node(int64_t offset) const { return holds_node(offset) && offset % node_bytes() == 0; }
  int64_t length() const { return length_; }
  bool seek_node(int64_t offset) { return holds_node(offset) && seek(offset); }
  bool seek_next_field(int64_t node) { return holds_node(node) && seek(node + record_size_); }

 protected:
  explicit CHAIN_SHAPE(int32_t record_size) : record_size_(record_size) {}
  ~CHAIN_SHAPE() = default;
  virtual bool seek(int64_t offset) = 0;

  int32_t record_size_;
  int64_t length_ = -1;
};

// A vector lent for one call from the spares kept for the thread, emptied: the storage outlives the
// call, so the calls that add records allocate nothing once the spares have grown to the sizes
// they need. Lent vectors may nest; each goes back to the spares when its holder ends.
template <class T>
class LENT_VECTOR {
 public:
  LENT_VECTOR() {
    std::vector<std::vector<T>>& kept = spares();
    if (kept.empty()) return;
    vector_.swap(kept.back());
    kept.pop_back();
  }
  ~LENT_VECTOR() {
    vector_.clear();
    spares().push_back(std::move(vector_));
  }
  LENT_VECTOR(const LENT_VECTOR&) = delete;
  LENT_VECTOR& operator=(const LENT_VECTOR&) = delete;

  std::vector<T>& get() { return vector_; }

 private:
  static std::vector<std::vector<T>>& spares() {
    thread_local std::vector<std::vector<T>> kept;
    return kept;
  }
  std::vector<T> vector_;
};

int32_t offset_from_bytes(const uint8_t bytes[4]) {
  return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                              static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

// The chain file while one call that adds records has it open. Every read and write names its
// offset, so no seek is made: reads come from the block read last where they fall in it, and
// writes that follow one another, or fall inside those not yet written, go out as one positioned
// write when a write elsewhere comes, and at the latest when the call ends. Reads see every write.
class CHAIN_FILE final : public CHAIN_SHAPE {
 public:
  // `create` makes a missing file (a new chain's call); else the file must exist.
  CHAIN_FILE(const char* path, bool create, int32_t record_size)
      : CHAIN_SHAPE(record_size), file_(create ? platform::open_for_update(path) : std::fopen(path, "r+b")) {
    find_length();
  }
  // The handle a scope keeps; a call that does not reach close() gives it up.
  // Only the handle writes the file while the scope lives, so the length the last call left holds.
  CHAIN_FILE(KEPT_FILE& kept, int32_t record_size) : CHAIN_SHAPE(record_size), file_(kept.file), kept_(&kept) {
    if (kept.length >= 0) length_ = kept.length;
    else find_length();
  }
  ~CHAIN_FILE() {
    if (!file_) return;
    write_pending();
    if (kept_) drop_kept();
    std::fclose(file_);
  }

  bool is_open() const { return file_ && length_ >= 0; }
  bool read_record(void* record) { return read(record, static_cast<size_t>(record_size_)); }
  bool read_offset(int32_t& value) {
    uint8_t bytes[4];
    if (!read(bytes, 4)) return false;
    value = offset_from_bytes(bytes);
    return true;
  }
  bool write_record(const void* record) { return write(record, static_cast<size_t>(record_size_)); }
  bool write_offset(int64_t value) {
    auto bits = static_cast<uint32_t>(static_cast<int32_t>(value));
    uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                        static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return write(bytes, 4);
  }
  // Moves to where a new node goes: the end of the file, which is first padded with zero bytes
  // to a node boundary when the file was cut inside a node, so that the new node can be read.
  // False when the node's offset would not fit 32 bits.
  bool seek_end(int64_t& offset) {
    const int64_t cut = length_ % node_bytes();
    const int64_t start = cut == 0 ? length_ : length_ + node_bytes() - cut;
    if (start + node_bytes() > INT32_MAX) return false;
    at_ = length_;
    if (start > length_ && !write(std::vector<uint8_t>(static_cast<size_t>(start - length_), 0).data(),
                                  static_cast<size_t>(start - length_)))
      return false;
    length_ = start;
    offset = start;
    return true;
  }
  // Writes everything out and closes (a kept handle stays open once written out); false when
  // that fails.
  bool close() {
    const bool written = write_pending();
    FILE* file = file_;
    file_ = nullptr;
    bool flushed = std::fflush(file) == 0 && written;
    if (kept_ && flushed) {
      kept_->length = length_;
      return true;
    }
    if (kept_) flushed = drop_kept() && flushed;
    return std::fclose(file) == 0 && flushed;
  }

 private:
  static constexpr int64_t BLOCK = KEPT_FILE::BLOCK;

  bool seek(int64_t offset) override {
    at_ = offset;
    return true;
  }
  void find_length() {
    if (file_) length_ = platform::open_file_length(file_);
  }
  int64_t pending_end() const { return pending_at_ + static_cast<int64_t>(pending_.size()); }
  // The kept handle given up: what waits for it is written out first (false when that fails).
  bool drop_kept() {
    const bool written = kept_->waiting.flush(kept_->file);
    kept_->file = nullptr;
    kept_->length = -1;
    kept_->drop_blocks();
    return written;
  }

  bool read(void* out, size_t size) {
    const int64_t end = at_ + static_cast<int64_t>(size);
    if (!pending_.empty() && at_ < pending_end() && end > pending_at_) {
      // Bytes not written yet are read where they wait.
      if (at_ >= pending_at_ && end <= pending_end()) {
        std::memcpy(out, pending_.data() + (at_ - pending_at_), size);
        at_ = end;
        return true;
      }
      if (!write_pending()) return false;
    }
    if (at_ < window_at_ || end > window_at_ + static_cast<int64_t>(window_.size())) {
      if (at_ < 0 || !load_window(at_, end)) return false;
      if (end > window_at_ + static_cast<int64_t>(window_.size())) return false;
    }
    std::memcpy(out, window_.data() + (at_ - window_at_), size);
    at_ = end;
    return true;
  }
  // The whole blocks holding bytes `from` to `to` read in, with the bytes waiting to be written
  // laid over them. A kept handle's file may end short of its length while the bytes past its end
  // wait: the window then reaches the length, those bytes laid over it.
  bool load_window(int64_t from, int64_t to) {
    window_at_ = from / BLOCK * BLOCK;
    const auto size = static_cast<size_t>((to + BLOCK - 1) / BLOCK * BLOCK - window_at_);
    if (!kept_ || !kept_->read_kept(window_at_, size, window_)) {
      window_.resize(size);
      const int64_t got = platform::read_at(file_, window_at_, window_.data(), window_.size());
      if (got < 0) return false;
      const int64_t held = kept_ ? std::clamp(length_ - window_at_, got, static_cast<int64_t>(window_.size())) : got;
      window_.resize(static_cast<size_t>(held));
      std::fill(window_.begin() + got, window_.end(), 0);
      if (kept_) {
        kept_->waiting.overlay(window_at_, window_.data(), window_.size());
        kept_->keep(window_at_, window_);
      }
    }
    overlay(window_, window_at_, pending_.data(), pending_at_, pending_.size());
    return true;
  }
  bool write(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    overlay(window_, window_at_, bytes, at_, size);
    const int64_t end = at_ + static_cast<int64_t>(size);
    length_ = std::max(length_, end);  // a write past the end makes the file longer
    if (!pending_.empty() && at_ >= pending_at_ && at_ <= pending_end()) {
      // Inside the waiting bytes or right after them.
      if (end > pending_end()) pending_.resize(static_cast<size_t>(end - pending_at_));
      std::memcpy(pending_.data() + (at_ - pending_at_), bytes, size);
    } else {
      if (!write_pending()) return false;
      pending_at_ = at_;
      pending_.assign(bytes, bytes + size);
    }
    at_ = end;
    return true;
  }
  // The waiting bytes go out, or wait on with the kept handle's.
  bool write_pending() {
    if (pending_.empty()) return true;
    if (kept_) kept_->lay_over(pending_at_, pending_.data(), pending_.size());
    const bool written = kept_ ? kept_->waiting.write(file_, pending_at_, pending_.data(), pending_.size())
                               : platform::write_at(file_, pending_at_, pending_.data(), pending_.size());
    pending_.clear();
    return written;
  }
  // Copies the bytes of `data` (at `offset` of the file) that fall inside `bytes` (at `at`).
  static void overlay(std::vector<uint8_t>& bytes, int64_t at, const uint8_t* data, int64_t offset, size_t size) {
    const int64_t from = std::max(at, offset);
    const int64_t to = std::min(at + static_cast<int64_t>(bytes.size()), offset + static_cast<int64_t>(size));
    if (from < to) std::memcpy(bytes.data() + (from - at), data + (from - offset), static_cast<size_t>(to - from));
  }

  FILE* file_;
  KEPT_FILE* kept_ = nullptr;
  int64_t at_ = 0;
  // The bytes read last (whole blocks from window_at_, fewer at the end of the file) and those
  // waiting to be written (from pending_at_).
  LENT_VECTOR<uint8_t> lent_window_, lent_pending_;
  std::vector<uint8_t>& window_ = lent_window_.get();
  int64_t window_at_ = 0;
  std::vector<uint8_t>& pending_ = lent_pending_.get();
  int64_t pending_at_ = 0;
};

// The chain file while get_nodes reads it: each read at its offset, so a node costs no seek, and
// nodes in a block read already cost no read.
class CHAIN_READER final : public CHAIN_SHAPE {
 public:
  CHAIN_READER(const char* path, int32_t record_size) : CHAIN_SHAPE(record_size), file_(path) {
    length_ = file_.length();
  }

  bool is_open() const { return file_.is_open() && length_ >= 0; }
  bool read_record(void* record) { return read(record, static_cast<size_t>(record_size_)); }
  bool read_offset(int32_t& value) {
    uint8_t bytes[4];
    if (!read(bytes, 4)) return false;
    value = offset_from_bytes(bytes);
    return true;
  }

 private:
  bool seek(int64_t offset) override {
    at_ = offset;
    return true;
  }
  bool read(void* out, size_t size) {
    if (!file_.read_at(at_, out, size)) return false;
    at_ += static_cast<int64_t>(size);
    return true;
  }

  platform::RandomReadFile file_;
  int64_t at_ = 0;
};

// The file for a call that adds records: the scope's handle while one keeps the file (opened for
// update at its first use, once the file exists), else the file opened for this call (made when
// `create` is set and it is missing).
CHAIN_FILE file_for_adding(const FILE_LLIST& list, bool create) {
  KEPT_FILE* kept = kept_of(&list);
  if (kept && !kept->file) kept->file = std::fopen(list.path(), "r+b");
  if (kept && kept->file) return CHAIN_FILE(*kept, list.record_size());
  return CHAIN_FILE(list.path(), create, list.record_size());
}


enum class WALK { reached_last, bad_first, bad_next, loops, ended_early, stopped };

// Walks a chain from its first node to its last, handing each node's offset to `visit` (which
// returns false to stop). Every offset must start a node inside the file; a walk that comes back
// to a node or ends before `last` is a damaged chain.
template <class CHAIN, class VISIT>
WALK walk_chain(CHAIN& file, int64_t first, int64_t last, VISIT visit) {
  if (!file.on_node(first)) return WALK::bad_first;
  // A chain visits each node once, so it can hold no more nodes than the file does.
  const int64_t most_nodes = file.length() / file.node_bytes();
  int64_t node = first;
  for (int64_t visited = 1;; ++visited) {
    if (!visit(node)) return WALK::stopped;
    if (node == last) return WALK::reached_last;
    int32_t next = -1;
    if (!file.seek_next_field(node) || !file.read_offset(next)) return WALK::bad_next;
    if (next == -1) return WALK::ended_early;
    if (visited >= most_nodes) return WALK::loops;
    if (!file.on_node(next)) return WALK::bad_next;
    node = next;
  }
}

// The steps shared by both forms of adding records, on a file open for update.
class CHAIN_WRITER {
 public:
  CHAIN_WRITER(CHAIN_FILE& file, const ADD_STEPS& steps) : file_(file), steps_(steps) {}

  // Checks the chain from first to last before anything is written: its nodes are remembered so
  // that a spare node named by the last one is never one of them.
  bool check_chain(int64_t first, int64_t last) {
    chain_.clear();
    WALK walk = walk_chain(file_, first, last, [this](int64_t node) {
      chain_.push_back(node);
      return true;
    });
    return walk == WALK::reached_last || show_failure(steps_.seek_last);
  }

  // Writes a node at the end of the file (the record and -1) and returns its offset in `node`.
  bool append(const void* record, int64_t& node) {
    if (!file_.seek_end(node) || !file_.write_record(record)) {
      return show_failure(steps_.append_record);
    }
    if (!file_.write_offset(-1)) return show_failure(steps_.append_offset);
    return true;
  }

  // Adds a record after the chain's last node: into the spare node linked from it, or a new node
  // at the end of the file. `last` moves to the node written. With `cut_spares` the reused node's
  // next offset becomes -1 (the list form), else the spare nodes after it stay linked.
  bool add_after(int64_t& last, const void* record, bool cut_spares) {
    int32_t next = -1;
    if (!file_.seek_next_field(last)) return show_failure(steps_.seek_last);
    if (!file_.read_offset(next)) return show_failure(steps_.read_next);
    if (next == -1) return append_after(last, record);
    // A spare node must start a node inside the file and cannot be a node of the chain itself.
    if (!file_.on_node(next) || on_chain(next) || !file_.seek_node(next)) {
      return show_failure(steps_.seek_spare);
    }
    if (!file_.write_record(record)) return show_failure(steps_.write_spare);
    if (cut_spares && !file_.write_offset(-1)) return show_failure(steps_.end_spare);
    return moved_last(last, next);
  }

  // Writes a node at the end of the file and links it from the chain's last node, which `last`
  // moves to.
  bool append_after(int64_t& last, const void* record) {
    int64_t node = 0;
    if (!append(record, node)) return false;
    if (!file_.seek_next_field(last) || !file_.write_offset(node)) return show_failure(steps_.link);
    return moved_last(last, node);
  }

  // Overwrites the record of an emptied chain's first node.
  bool rewrite_first(int64_t first, const void* record) {
    if (!file_.on_node(first) || !file_.seek_node(first)) return show_failure(steps_.seek_first);
    if (!file_.write_record(record)) return show_failure(steps_.write_first);
    chain_.assign(1, first);
    return true;
  }

  bool close(const STEP& step) { return file_.close() || show_failure(step); }

 private:
  bool on_chain(int64_t node) const {
    return std::find(chain_.begin(), chain_.end(), node) != chain_.end();
  }
  bool moved_last(int64_t& last, int64_t node) {
    chain_.push_back(node);
    last = node;
    return true;
  }

  CHAIN_FILE& file_;
  const ADD_STEPS& steps_;
  LENT_VECTOR<int64_t> lent_chain_;
  std::vector<int64_t>& chain_ = lent_chain_.get();
};

// A record of the list's node padded or cut to the record size.
const void* record_of(const BYTE_LIST_NODE* node, std::vector<uint8_t>& scratch) {
  if (static_cast<size_t>(node->length) == scratch.size()) return node->data;
  std::fill(scratch.begin(), scratch.end(), 0);
  size_t length = std::min(static_cast<size_t>(node->length), scratch.size());
  if (length > 0) std::memcpy(scratch.data(), node->data, length);
  return scratch.data();
}

}  // namespace

FILE_LLIST::FILE_LLIST(const char* path, int32_t record_size) : record_size_(record_size) {
  const char* source = path ? path : "";
  size_t length = std::strlen(source);
  path_ = new (std::nothrow) char[length + 1];
  if (!path_) {
    error_report("file_llist.cpp", 44);
    fatal_exit();
  }
  std::memcpy(path_, source, length + 1);
  if (record_size_ < 1 || record_size_ > 32767) ERROR_REPORT();
}

FILE_LLIST::~FILE_LLIST() { delete[] path_; }

int64_t FILE_LLIST::length() const {
  write_out_kept(this);
  const int64_t size = platform::file_size(path_);
  return size > 0 ? size : 0;
}

bool FILE_LLIST::ends_fit(int32_t first, int32_t last, int64_t length) const {
  const int64_t node = int64_t{record_size_} + 4;
  const auto on_node = [&](int64_t offset) { return offset >= 0 && offset % node == 0 && offset + node <= length; };
  if (last == -1) return first == -1 || on_node(first);
  return on_node(first) && on_node(last);
}

bool FILE_LLIST::write_out_kept_files() {
  bool written = true;
  for (KEPT_FILE& kept : kept_files)
    if (kept.file && !write_out(kept)) written = false;
  return written;
}

FILE_LLIST::KEEP_OPEN::KEEP_OPEN(const FILE_LLIST* list) : list_(list) {
  if (!list_) return;
  if (KEPT_FILE* kept = kept_of(list_)) {
    ++kept->scopes;
  } else if (spare_kept_files.empty()) {
    kept_files.push_back({list_, 1, nullptr});
  } else {
    kept_files.push_back(std::move(spare_kept_files.back()));
    spare_kept_files.pop_back();
    kept_files.back().list = list_;
    kept_files.back().scopes = 1;
  }
}

FILE_LLIST::KEEP_OPEN::~KEEP_OPEN() {
  KEPT_FILE* kept = list_ ? kept_of(list_) : nullptr;
  if (!kept || --kept->scopes > 0) return;
  if (kept->file) {
    write_out(*kept);
    std::fclose(kept->file);
  }
  kept->file = nullptr;
  kept->length = -1;
  kept->drop_blocks();
  spare_kept_files.push_back(std::move(*kept));
  kept_files.erase(kept_files.begin() + (kept - kept_files.data()));
}

void FILE_LLIST::empty_chain(int32_t* first, int32_t* last) {
  (void)first;
  if (last) *last = -1;
}

int FILE_LLIST::add_node(int32_t* first, int32_t* last, const void* record) {
  if (!first || !last || !record || record_size_ < 1 || record_size_ > 32767) return 0;
  const ADD_STEPS& steps = single_steps;
  if (*first == -1 && *last == -1) {
    CHAIN_FILE file = file_for_adding(*this, true);
    if (!file.is_open()) return show_failure(steps.open_append);
    int64_t node = 0;
    if (!file.seek_end(node) || !file.write_record(record)) {
      return show_failure(steps.new_record);
    }
    if (!file.write_offset(-1)) return show_failure(steps.new_offset);
    if (!CHAIN_WRITER(file, steps).close(steps.new_record)) return 0;
    *first = *last = static_cast<int32_t>(node);
    return 1;
  }
  CHAIN_FILE file = file_for_adding(*this, false);
  CHAIN_WRITER writer(file, steps);
  if (*last == -1) {
    if (!file.is_open()) return show_failure(steps.open_emptied);
    if (!writer.rewrite_first(*first, record) || !writer.close(steps.write_first)) return 0;
    *last = *first;
    return 1;
  }
  if (!file.is_open()) return show_failure(steps.open_last);
  int64_t new_last = *last;
  if (!writer.check_chain(*first, *last) ||
      !writer.add_after(new_last, record, false) || !writer.close(steps.append_record)) {
    return 0;
  }
  *last = static_cast<int32_t>(new_last);
  return 1;
}

int FILE_LLIST::append_node(int32_t* first, int32_t* last, const void* record) {
  if (!first || !last || *last == -1) return add_node(first, last, record);
  if (!record || record_size_ < 1 || record_size_ > 32767) return 0;
  const ADD_STEPS& steps = single_steps;
  CHAIN_FILE file = file_for_adding(*this, false);
  if (!file.is_open()) return show_failure(steps.open_last);
  // The ends must lie on whole nodes of the file, as a walk of the chain would find them.
  if (!file.on_node(*first) || !file.on_node(*last)) return show_failure(steps.seek_last);
  CHAIN_WRITER writer(file, steps);
  int64_t new_last = *last;
  if (!writer.append_after(new_last, record) || !writer.close(steps.append_record)) return 0;
  *last = static_cast<int32_t>(new_last);
  return 1;
}

int FILE_LLIST::add_node(int32_t* first, int32_t* last, BYTE_LIST* records) {
  if (!records || !records->head) return 1;
  if (!first || !last || record_size_ < 1 || record_size_ > 32767) return 0;
  const ADD_STEPS& steps = list_steps;
  LENT_VECTOR<uint8_t> lent_scratch;
  std::vector<uint8_t>& scratch = lent_scratch.get();
  scratch.resize(static_cast<size_t>(record_size_));
  if (*first == -1 && *last == -1) {
    // A new chain: the records go one after another at the end of the file.
    CHAIN_FILE file = file_for_adding(*this, true);
    if (!file.is_open()) return show_failure(steps.open_append);
    int64_t start = 0;
    if (!file.seek_end(start)) return show_failure(steps.new_record);
    if (start + records->count * file.node_bytes() > INT32_MAX) {
      return show_failure(steps.new_record);
    }
    int64_t node = start;
    for (BYTE_LIST_NODE* item = records->head; item; item = item->next) {
      if (!file.write_record(record_of(item, scratch))) return show_failure(steps.new_record);
      int64_t next = item->next ? node + file.node_bytes() : -1;
      if (!file.write_offset(next)) return show_failure(steps.new_offset);
      if (item->next) node = next;
    }
    records->cursor = nullptr;
    if (!CHAIN_WRITER(file, steps).close(steps.new_record)) return 0;
    *first = static_cast<int32_t>(start);
    *last = static_cast<int32_t>(node);
    return 1;
  }
  // An emptied chain: its first node takes the list's first record, which leaves the list once
  // every record is written (so a failure leaves it in the list). The rest follow as after a last
  // node.
  const bool emptied = *last == -1;
  CHAIN_FILE file = file_for_adding(*this, false);
  if (!file.is_open()) return show_failure(emptied ? steps.open_emptied : steps.open_last);
  CHAIN_WRITER writer(file, steps);
  int64_t new_last = *last;
  BYTE_LIST_NODE* rest = records->head;
  if (emptied) {
    if (!writer.rewrite_first(*first, record_of(rest, scratch))) return 0;
    new_last = *first;
    rest = rest->next;
  } else if (!writer.check_chain(*first, *last)) {
    return 0;
  }
  for (BYTE_LIST_NODE* item = rest; item; item = item->next) {
    if (!writer.add_after(new_last, record_of(item, scratch), true)) return 0;
  }
  if (!writer.close(emptied && !rest ? steps.write_first : steps.append_record)) return 0;
  records->cursor = nullptr;
  if (emptied) records->remove_node(records->head);
  *last = static_cast<int32_t>(new_last);
  return 1;
}

BYTE_LIST* FILE_LLIST::get_nodes(int32_t first, int32_t last) {
  if (last == -1 || record_size_ < 1 || record_size_ > 32767) return nullptr;
  std::vector<uint8_t> record;
  BYTE_LIST* list = new (std::nothrow) BYTE_LIST;
  if (list) record.resize(static_cast<size_t>(record_size_));
  if (!list) {
    show_failure(no_memory);
    return nullptr;
  }
  write_out_kept(this);
  CHAIN_READER file(path_, record_size_);
  auto fail = [list](const STEP& step) -> BYTE_LIST* {
    delete list;
    show_failure(step);
    return nullptr;
  };
  if (!file.is_open()) return fail(cannot_open_for_reading);
  const STEP* failed = nullptr;
  WALK walk = walk_chain(file, first, last, [&](int64_t node) {
    if (list->count == INT16_MAX) failed = &chain_loops;  // no list holds more
    else if (!file.seek_node(node) || !file.read_record(record.data()))
      failed = node == first ? &cannot_read_first : &cannot_read_following;
    else if (!list->append(record.data(), record_size_)) failed = &no_memory;
    return failed == nullptr;
  });
  switch (walk) {
    case WALK::reached_last: return list;
    case WALK::stopped: return fail(*failed);
    case WALK::bad_first: return fail(cannot_read_first);
    case WALK::loops: return fail(chain_loops);
    default: return fail(cannot_read_following);  // a bad next offset, or the chain ends early
  }
}
