// The list settings each training schedule keeps for the training screen (17 bytes of the
// schedule and of its `.tsh` file): the view, the attribute sort, the order, the scroll row and the
// position and side filter.
#pragma once
#include <cstdint>

class TRAINING_SCHEDULE;

// View word: one view, one attribute group, at most one sort key (none: squad order).
constexpr int32_t TRAINING_VIEW_GENERAL = 0x1;
constexpr int32_t TRAINING_VIEW_ATTRIBUTES = 0x4;
constexpr int32_t TRAINING_VIEW_KINDS = 0x1 | 0x2 | 0x4 | 0x8 | 0x8000000;  // nothing offers 0x2, 0x8, 0x8000000
constexpr int32_t TRAINING_GROUP_PHYSICAL = 0x10;
constexpr int32_t TRAINING_GROUP_ATTACKING = 0x100;
constexpr int32_t TRAINING_GROUPS = 0x3F0;  // 0x200 is a group without attributes
constexpr int32_t TRAINING_SORT_STATUS = 0x800;
constexpr int32_t TRAINING_SORT_NAME = 0x1000;
constexpr int32_t TRAINING_SORT_POSITION = 0x8000;
constexpr int32_t TRAINING_SORT_VALUE = 0x10000;
constexpr int32_t TRAINING_SORT_ATTRIBUTE = 0x40000;
constexpr int32_t TRAINING_SORT_AGE = 0x100000;
constexpr int32_t TRAINING_SORT_FORM = 0x800000;
constexpr int32_t TRAINING_SORT_MORALE = 0x1000000;
constexpr int32_t TRAINING_SORT_CONDITION = 0x2000000;
constexpr int32_t TRAINING_SORT_KEYS = 0x3FFFC00;  // the range a sort choice clears
// Filter word: one position choice (0x1 all) and one side choice (0x20 all).
constexpr int32_t TRAINING_FILTER_POSITIONS = 0x1F;
constexpr int32_t TRAINING_FILTER_SIDES = 0x1E0;
constexpr uint8_t TRAINING_NO_ATTRIBUTE = 255;

struct TRAINING_VIEW {
  int32_t view = 0x1011;
  uint8_t sort_attribute = TRAINING_NO_ATTRIBUTE;
  int32_t descending = 0;
  int32_t scroll_row = 0;
  int32_t filter = 0x21;

  // The settings a schedule holds. Bits nothing knows, an attribute outside 1-31, a negative
  // scroll row and an order other than 0 or 1 (they may come from any file) count as none.
  static TRAINING_VIEW of(const TRAINING_SCHEDULE& schedule);
  void write(TRAINING_SCHEDULE& schedule) const;
  // The one sort key that decides (the first of the table's order), 0 for none.
  int32_t sort_key() const;
  bool attributes_view() const { return (view & TRAINING_VIEW_ATTRIBUTES) != 0; }
  // The attribute group bit shown (Physical when none is set).
  int32_t group() const;
};
