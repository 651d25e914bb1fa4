// A list of strings, each with an entry object beside it, kept in insertion
// order or sorted.
#ifndef MORPH_SHARED_STRINGLIST_H
#define MORPH_SHARED_STRINGLIST_H

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/cp1257.h"

namespace morph {

// What adding a key that a sorted list already holds does.
enum class Duplicates {
  accept,  // the new entry goes before the equal ones already there
  ignore,  // the list keeps the entry it had; the new one is dropped
  error,   // the add is refused (add returns -1)
};

struct NoObject {};

template <class T = NoObject>
class StringList {
 public:
  struct Entry {
    std::string text;
    T object;
  };

  explicit StringList(bool sorted = false, bool case_sensitive = false, Duplicates duplicates = Duplicates::accept)
      : sorted_(sorted), case_sensitive_(case_sensitive), duplicates_(duplicates) {}

  int compare(std::string_view a, std::string_view b) const {
    if (!case_sensitive_) return compare_ignore_case(a, b);
    int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (c != 0) return c < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
  }

  // Sorted: binary search; index is the first entry whose key is not less
  // than key (the first equal one when found). Unsorted: the first equal
  // entry, searched in order.
  bool find(std::string_view key, size_t& index) const {
    if (!sorted_) {
      for (size_t i = 0; i < entries_.size(); ++i)
        if (compare(entries_[i].text, key) == 0) {
          index = i;
          return true;
        }
      index = entries_.size();
      return false;
    }
    size_t lo = 0, hi = entries_.size();
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (compare(entries_[mid].text, key) < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    index = lo;
    return lo < entries_.size() && compare(entries_[lo].text, key) == 0;
  }

  // Index of the first entry equal to key, or -1.
  long index_of(std::string_view key) const {
    size_t i;
    return find(key, i) ? static_cast<long>(i) : -1;
  }

  // Appends (unsorted) or inserts in order (sorted). Returns the index of the
  // new entry, or -1 when the duplicates policy drops or refuses it.
  long add(std::string text, T object = T()) {
    size_t at = entries_.size();
    if (sorted_) {
      bool found = find(text, at);
      if (found && duplicates_ != Duplicates::accept) return -1;
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{std::move(text), std::move(object)});
    return static_cast<long>(at);
  }

  // Sorts the entries (equal keys keep their order) and keeps the list sorted.
  void sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [this](const Entry& a, const Entry& b) { return compare(a.text, b.text) < 0; });
    sorted_ = true;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  Entry& operator[](size_t i) { return entries_[i]; }
  const Entry& operator[](size_t i) const { return entries_[i]; }
  typename std::vector<Entry>::iterator begin() { return entries_.begin(); }
  typename std::vector<Entry>::iterator end() { return entries_.end(); }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  bool sorted() const { return sorted_; }

 private:
  std::vector<Entry> entries_;
  bool sorted_;
  bool case_sensitive_;
  Duplicates duplicates_;
};

}  // namespace morph

#endif
