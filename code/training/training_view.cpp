// The training screen's list settings as a schedule keeps them: read with every unknown bit and
// unsound value dropped, written back into the schedule's 17 bytes.
#include "code/training/training_view.h"

#include <cstring>

#include "code/training/training_schedule.h"

namespace {

constexpr size_t SORT_ATTRIBUTE_AT = 4, DESCENDING_AT = 5, SCROLL_AT = 9, FILTER_AT = 13;
// The sort keys in the order in which they decide when more than one is set.
constexpr int32_t SORT_ORDER[] = {TRAINING_SORT_STATUS, TRAINING_SORT_NAME, TRAINING_SORT_POSITION,
                                  TRAINING_SORT_VALUE,  TRAINING_SORT_ATTRIBUTE, TRAINING_SORT_AGE,
                                  TRAINING_SORT_FORM,   TRAINING_SORT_MORALE, TRAINING_SORT_CONDITION};
constexpr int32_t GROUP_BITS[] = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200};

int32_t known_sort_bits() {
  int32_t bits = 0;
  for (int32_t key : SORT_ORDER) bits |= key;
  return bits;
}

int32_t int_at(const uint8_t* bytes, size_t at) {
  int32_t value = 0;
  std::memcpy(&value, bytes + at, 4);
  return value;
}

}  // namespace

TRAINING_VIEW TRAINING_VIEW::of(const TRAINING_SCHEDULE& schedule) {
  const uint8_t* bytes = schedule.view;
  TRAINING_VIEW v;
  v.view = int_at(bytes, 0) & (TRAINING_VIEW_KINDS | TRAINING_GROUPS | known_sort_bits());
  const uint8_t attribute = bytes[SORT_ATTRIBUTE_AT];
  v.sort_attribute = attribute >= 1 && attribute <= 31 ? attribute : TRAINING_NO_ATTRIBUTE;
  v.descending = int_at(bytes, DESCENDING_AT) == 1 ? 1 : 0;
  const int32_t row = int_at(bytes, SCROLL_AT);
  v.scroll_row = row > 0 ? row : 0;
  v.filter = int_at(bytes, FILTER_AT) & (TRAINING_FILTER_POSITIONS | TRAINING_FILTER_SIDES);
  // A group without a choice filters nothing.
  if (!(v.filter & TRAINING_FILTER_POSITIONS)) v.filter |= 0x1;
  if (!(v.filter & TRAINING_FILTER_SIDES)) v.filter |= 0x20;
  return v;
}

void TRAINING_VIEW::write(TRAINING_SCHEDULE& schedule) const {
  uint8_t* bytes = schedule.view;
  std::memcpy(bytes, &view, 4);
  bytes[SORT_ATTRIBUTE_AT] = sort_attribute;
  std::memcpy(bytes + DESCENDING_AT, &descending, 4);
  std::memcpy(bytes + SCROLL_AT, &scroll_row, 4);
  std::memcpy(bytes + FILTER_AT, &filter, 4);
}

int32_t TRAINING_VIEW::sort_key() const {
  for (int32_t key : SORT_ORDER) {
    if (!(view & key)) continue;
    // An attribute sort without its attribute sorts nothing.
    if (key == TRAINING_SORT_ATTRIBUTE && sort_attribute == TRAINING_NO_ATTRIBUTE) return 0;
    return key;
  }
  return 0;
}

int32_t TRAINING_VIEW::group() const {
  for (int32_t bit : GROUP_BITS)
    if (view & bit) return bit;
  return TRAINING_GROUP_PHYSICAL;
}
