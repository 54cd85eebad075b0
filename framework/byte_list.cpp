// The byte list: nodes that own copies of their blocks, appending and removing, and its one
// cursor's steps.
#include "framework/byte_list.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace {

// The blocks the lists free are kept for the thread by size class (16 bytes up to 32,768, each
// class twice the one before) and handed out again to the next node or copy of their class, so
// lists made and emptied day after day allocate nothing once the spares hold what the lists hold
// at once.
struct SPARE_BLOCK {
  SPARE_BLOCK* next;
};
constexpr size_t SMALLEST_BLOCK = 16;
constexpr int SIZE_CLASSES = 12;

int size_class(size_t bytes) {
  int size_class = 0;
  for (size_t size = SMALLEST_BLOCK; size < bytes; size *= 2) ++size_class;
  return size_class;
}

SPARE_BLOCK*& first_spare(int size_class) {
  thread_local SPARE_BLOCK* first[SIZE_CLASSES] = {};
  return first[size_class];
}

// A block of at least `bytes` bytes (1 to 32,768); null when memory runs out.
void* take_block(size_t bytes) {
  const int of_class = size_class(bytes);
  SPARE_BLOCK*& first = first_spare(of_class);
  if (!first) return ::operator new(SMALLEST_BLOCK << of_class, std::nothrow);
  SPARE_BLOCK* block = first;
  first = block->next;
  return block;
}

// A block taken for `bytes` bytes goes back to the spares of its class.
void give_back(void* block, size_t bytes) {
  if (!block) return;
  SPARE_BLOCK*& first = first_spare(size_class(bytes));
  auto* spare = static_cast<SPARE_BLOCK*>(block);
  spare->next = first;
  first = spare;
}

size_t copy_bytes(int length) { return length > 0 ? static_cast<size_t>(length) : 1; }

void destroy(BYTE_LIST_NODE* node) {
  node->~BYTE_LIST_NODE();
  give_back(node, sizeof(BYTE_LIST_NODE));
}

}  // namespace

BYTE_LIST_NODE::BYTE_LIST_NODE(const void* bytes, int length_value)
    : data(static_cast<uint8_t*>(take_block(copy_bytes(length_value)))), length(static_cast<int16_t>(length_value)) {
  if (data && length_value > 0) std::memcpy(data, bytes, static_cast<size_t>(length_value));
}

BYTE_LIST_NODE::~BYTE_LIST_NODE() { give_back(data, copy_bytes(length)); }

BYTE_LIST::~BYTE_LIST() { clear(); }

void BYTE_LIST::clear() {
  BYTE_LIST_NODE* node = head;
  while (node) {
    BYTE_LIST_NODE* following = node->next;
    destroy(node);
    node = following;
  }
  count = 0;
  head = tail = cursor = nullptr;
}

void* BYTE_LIST::append(const void* bytes, int length) {
  // Lengths are stored in 16 bits: a longer block could not be told back correctly.
  if (length < 0 || length > 32767 || (length > 0 && !bytes)) return nullptr;
  // The count is 16 bits too: a list at its largest takes no more nodes rather than wrap.
  if (count == INT16_MAX) return nullptr;
  void* block = take_block(sizeof(BYTE_LIST_NODE));
  BYTE_LIST_NODE* node = block ? new (block) BYTE_LIST_NODE(bytes, length) : nullptr;
  if (node && !node->data) {
    destroy(node);
    node = nullptr;
  }
  if (!node) return nullptr;
  if (!tail) {
    head = node;
  } else {
    tail->next = node;
    node->previous = tail;
  }
  ++count;
  tail = node;
  return node->data;
}

void* BYTE_LIST::next() {
  if (!cursor) return nullptr;
  void* data = cursor->data;
  cursor = cursor->next;
  return data;
}

void* BYTE_LIST::previous() {
  if (!cursor) return nullptr;
  void* data = cursor->data;
  cursor = cursor->previous;
  return data;
}

void* BYTE_LIST::current() { return cursor ? cursor->data : nullptr; }

void BYTE_LIST::unlink(BYTE_LIST_NODE* node) {
  if (node == head) {
    head = node->next;
  } else {
    node->previous->next = node->next;
  }
  if (node == tail) {
    tail = node->previous;
  } else {
    node->next->previous = node->previous;
  }
  --count;
  if (cursor == node) cursor = node->next;
  destroy(node);
}

int BYTE_LIST::remove(const void* bytes) {
  for (BYTE_LIST_NODE* node = head; node; node = node->next) {
    if (node->length == 0 || std::memcmp(node->data, bytes, static_cast<size_t>(node->length)) == 0) {
      unlink(node);
      return 1;
    }
  }
  return 0;
}

int BYTE_LIST::remove_node(BYTE_LIST_NODE* node) {
  unlink(node);
  return 1;
}

void BYTE_LIST::assign(BYTE_LIST& other) {
  clear();
  other.cursor = other.head;
  while (other.cursor && other.cursor->data) {
    BYTE_LIST_NODE* node = other.cursor;
    other.cursor = node->next;
    append(node->data, node->length);
  }
  other.cursor = nullptr;
}
