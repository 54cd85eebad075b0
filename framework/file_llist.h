#pragma once
// Chains of fixed-size records inside one working file. Many owners share the file; each keeps
// only two offsets of its own chain: where it begins (first) and the node holding its current
// final record (last). Every node is the record followed by the int32 offset of the chain's next
// node (-1 when none follows); the file has no header. A chain that is emptied keeps its nodes,
// which later additions overwrite before the file grows.
//
// Chain states: never written (first -1, last -1); holding records (both set); emptied (first set,
// last -1). A last with no first (-1) is a damaged chain: it cannot be read back, so nothing is
// added to it. The file is opened and closed inside every call, unless a KEEP_OPEN scope holds it.
#include <cstdint>

struct BYTE_LIST;

class FILE_LLIST {
 public:
  // Keeps a copy of the path; the file is not touched. Record sizes run from 1 to 32767 bytes.
  FILE_LLIST(const char* path, int32_t record_size);
  ~FILE_LLIST();
  FILE_LLIST(const FILE_LLIST&) = delete;
  FILE_LLIST& operator=(const FILE_LLIST&) = delete;

  // Adds one record at the end of the owner's chain and updates first and last. 1 on success;
  // 0 after a titled error box, with first and last unchanged (the chain reads as before).
  int add_node(int32_t* first, int32_t* last, const void* record);
  // add_node for an owner that never adds to a chain it emptied (it forgets such a chain, first
  // and last -1): a chain holding records then ends at its last node, no spare node linked after
  // it, so the record goes into a new node at the end of the file without anything of the file
  // being read (the chain is not walked, the last node's next offset not looked at). A new or
  // emptied chain is added as add_node adds it.
  int append_node(int32_t* first, int32_t* last, const void* record);
  // Adds every record of the list, in list order. For an emptied chain the list's first record is
  // taken out of the list once it is written. 1 on success (also for an empty list); 0 after an
  // error box, with first and last unchanged.
  int add_node(int32_t* first, int32_t* last, BYTE_LIST* records);
  // A new list of copies of the chain's records in chain order, owned by the caller; null when the
  // chain is empty (last -1) or on a failure (after an error box). A chain that loops or points
  // outside the file is a failure.
  BYTE_LIST* get_nodes(int32_t first, int32_t last);
  // Marks the chain empty; its nodes stay for reuse.
  void empty_chain(int32_t* first, int32_t* last);

  // The file's length in bytes; 0 when there is none yet.
  int64_t length() const;
  // Whether a chain's ends fit a file `length` bytes long: an empty chain (last -1, its first -1 or
  // a node kept for reuse) or both ends at whole nodes inside the file. Chains read back from a
  // saved game are checked with it.
  bool ends_fit(int32_t first, int32_t last, int64_t length) const;

  const char* path() const { return path_; }
  int32_t record_size() const { return record_size_; }

  // While a KEEP_OPEN of the object lives, the calls that add records share one handle on its
  // file, opened at the first of them (once the file exists) and closed when the last scope ends,
  // in place of opening and closing the file in every call: for a loop that adds many records.
  // What the calls write waits in memory, runs of neighbouring bytes written out together, until
  // the last scope ends or get_nodes or length() reads the file, so the file reads the same to
  // them at every moment; a call that fails writes out what waits and drops the handle, and the
  // next opens the file again. Nothing else may read, delete, replace or write the file while a
  // scope lives: the handle keeps its length.
  // Writes out what waits for every handle a scope keeps open, the handles staying open: for a
  // save, which packs the working files as they lie on the disk.
  static bool write_out_kept_files();

  class KEEP_OPEN {
   public:
    explicit KEEP_OPEN(const FILE_LLIST* list);
    ~KEEP_OPEN();
    KEEP_OPEN(const KEEP_OPEN&) = delete;
    KEEP_OPEN& operator=(const KEEP_OPEN&) = delete;

   private:
    const FILE_LLIST* list_;
  };

 private:
  char* path_ = nullptr;
  int32_t record_size_ = 0;
};
