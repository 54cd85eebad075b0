// The even Evening's due list: made afresh by each odd Evening, read a word of 64 people at a time.
#include "code/contracts/evening_due_list.h"

#include <bit>

void EVENING_DUE_LIST::start(int32_t day, int32_t mark, int32_t people, const int8_t* human_run, int32_t clubs) {
  day_ = day;
  mark_ = mark;
  people_ = people < 0 ? 0 : people;
  bits_.assign((static_cast<size_t>(people_) + 63) / 64, 0);
  computer_run_.assign(static_cast<size_t>(clubs < 0 ? 0 : clubs), 0);
  if (!human_run) return;
  for (size_t club = 0; club < computer_run_.size(); ++club) computer_run_[club] = human_run[club] == 0 ? 1 : 0;
}

int32_t EVENING_DUE_LIST::next_from(int32_t person) const {
  if (person >= people_) return people_;
  size_t at = static_cast<size_t>(person) >> 6;
  uint64_t word = bits_[at] & (~uint64_t{0} << (person & 63));
  while (word == 0) {
    if (++at == bits_.size()) return people_;
    word = bits_[at];
  }
  return static_cast<int32_t>(at * 64 + static_cast<size_t>(std::countr_zero(word)));
}

bool EVENING_DUE_LIST::holds_for(int32_t day, int32_t mark, int32_t people, const int8_t* human_run, int32_t clubs) const {
  if (day_ == NONE || day != day_ || mark != mark_ || people != people_ || !human_run ||
      static_cast<size_t>(clubs < 0 ? 0 : clubs) != computer_run_.size())
    return false;
  for (size_t club = 0; club < computer_run_.size(); ++club)
    if (computer_run_[club] && human_run[club] != 0) return false;
  return true;
}
