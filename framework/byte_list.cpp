// The byte list: nodes that own copies of their blocks, appending and removing, and its one
// cursor's steps.
#include "framework/byte_list.h"

#include <cstring>
#include <new>

BYTE_LIST_NODE::BYTE_LIST_NODE(const void* bytes, int length_value)
    : data(new (std::nothrow) uint8_t[length_value > 0 ? length_value : 1]),
      length(static_cast<int16_t>(length_value)) {
  if (data && length_value > 0) std::memcpy(data, bytes, static_cast<size_t>(length_value));
}

BYTE_LIST_NODE::~BYTE_LIST_NODE() { delete[] data; }

BYTE_LIST::~BYTE_LIST() { clear(); }

void BYTE_LIST::clear() {
  BYTE_LIST_NODE* node = head;
  while (node) {
    BYTE_LIST_NODE* following = node->next;
    delete node;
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
  BYTE_LIST_NODE* node = new (std::nothrow) BYTE_LIST_NODE(bytes, length);
  if (node && !node->data) {
    delete node;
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
  delete node;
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
