// A stable sort that needs no storage of its own: each value moves up past the values after which it
// must come, so equal values keep their order and the result is the one std::stable_sort gives.
// For the short lists sorted again and again, where std::stable_sort would take a buffer each time.
#pragma once
#include <iterator>
#include <utility>

template <class ITERATOR, class LESS>
void stable_insertion_sort(ITERATOR first, ITERATOR last, LESS less) {
  if (first == last) return;
  for (ITERATOR next = std::next(first); next != last; ++next) {
    auto value = std::move(*next);
    ITERATOR at = next;
    for (; at != first && less(value, *std::prev(at)); --at) *at = std::move(*std::prev(at));
    *at = std::move(value);
  }
}
