#pragma once
// The general container of the game: a doubly linked list whose nodes own private copies of byte
// blocks. The list keeps one cursor of its own, so it supports one pass at a time.
#include <cstdint>

struct BYTE_LIST_NODE {
  uint8_t* data = nullptr;  // the node's own copy
  int16_t length = 0;
  BYTE_LIST_NODE* next = nullptr;
  BYTE_LIST_NODE* previous = nullptr;

  BYTE_LIST_NODE(const void* bytes, int length);
  ~BYTE_LIST_NODE();
  BYTE_LIST_NODE(const BYTE_LIST_NODE&) = delete;
  BYTE_LIST_NODE& operator=(const BYTE_LIST_NODE&) = delete;
};

struct BYTE_LIST {
  int16_t count = 0;
  BYTE_LIST_NODE* head = nullptr;
  BYTE_LIST_NODE* tail = nullptr;
  // The node the next step returns; null when a pass has run off either end.
  BYTE_LIST_NODE* cursor = nullptr;

  BYTE_LIST() = default;
  ~BYTE_LIST();
  BYTE_LIST(const BYTE_LIST&) = delete;
  BYTE_LIST& operator=(const BYTE_LIST&) = delete;

  void clear();
  // Adds a copy of the bytes at the tail; returns the copy, or null (list unchanged) when memory
  // runs out, the length lies outside 0..32767 or the list already holds 32767 nodes.
  void* append(const void* bytes, int length);
  // Return the cursor node's data and then move the cursor on (next, previous) or not (current).
  void* next();
  void* previous();
  void* current();
  // Removes the first node (from the head) whose copy equals the bytes; 1 when one was removed.
  int remove(const void* bytes);
  int remove_node(BYTE_LIST_NODE* node);
  // Replaces this list's contents by copies of the other's nodes; the other's cursor ends null.
  void assign(BYTE_LIST& other);

 private:
  void unlink(BYTE_LIST_NODE* node);
};
