// A list of strings, each with an entry object beside it, kept in insertion
// order or sorted.
#ifndef MORPH_SHARED_STRINGLIST_H
#define MORPH_SHARED_STRINGLIST_H

#include <algorithm>
#include <cstring>
#include <iterator>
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
  error,   // the add is refused
};

struct NoObject {};

// A sorted list takes its adds in a batch and puts them in place at the next
// look-up, with exactly the order that inserting each one at once would give:
// loading a file of n lines costs n log n instead of n squared.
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
    // memcmp must not see the null data of an empty view, even for no bytes.
    const size_t n = std::min(a.size(), b.size());
    int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
  }

  // Sorted: binary search; index is the first entry whose key is not less
  // than key (the first equal one when found). Unsorted: the first equal
  // entry, searched in order.
  bool find(std::string_view key, size_t& index) const {
    settle();
    if (!sorted_) {
      for (size_t i = 0; i < entries_.size(); ++i)
        if (compare(entries_[i].text, key) == 0) {
          index = i;
          return true;
        }
      index = entries_.size();
      return false;
    }
    index = lower_bound(key);
    return index < entries_.size() && compare(entries_[index].text, key) == 0;
  }

  // Index of the first entry equal to key, or -1.
  long index_of(std::string_view key) const {
    size_t i;
    return find(key, i) ? static_cast<long>(i) : -1;
  }

  // Appends (unsorted) or adds in order (sorted). In a sorted list a key that
  // is there already goes in front of its equal keys (accept), or the list
  // keeps the entry it had and drops the new one (ignore, error).
  void add(std::string text, T object = T()) {
    if (sorted_)
      pending_.push_back(Entry{std::move(text), std::move(object)});
    else
      entries_.push_back(Entry{std::move(text), std::move(object)});
  }

  // Sorts the entries (equal keys keep their order) and keeps the list sorted.
  void sort() {
    settle();
    std::stable_sort(entries_.begin(), entries_.end(), less());
    sorted_ = true;
  }

  size_t size() const { return settled().size(); }
  bool empty() const { return settled().empty(); }
  void clear() {
    entries_.clear();
    pending_.clear();
  }
  Entry& operator[](size_t i) { return settled()[i]; }
  const Entry& operator[](size_t i) const { return settled()[i]; }
  typename std::vector<Entry>::iterator begin() { return settled().begin(); }
  typename std::vector<Entry>::iterator end() { return settled().end(); }
  typename std::vector<Entry>::const_iterator begin() const { return settled().begin(); }
  typename std::vector<Entry>::const_iterator end() const { return settled().end(); }
  bool sorted() const { return sorted_; }

 private:
  auto less() const {
    return [this](const Entry& a, const Entry& b) { return compare(a.text, b.text) < 0; };
  }

  size_t lower_bound(std::string_view key) const {
    size_t lo = 0, hi = entries_.size();
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (compare(entries_[mid].text, key) < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }

  std::vector<Entry>& settled() const {
    settle();
    return entries_;
  }

  // Puts the pending adds in place. Inserting one by one in front of the
  // equal keys leaves equal keys in reverse order of adding, the older
  // entries last: the pending adds reversed and sorted stably, then merged
  // in front of equal entries. Under ignore and error only the first add of
  // a key that the list lacks stays.
  void settle() const {
    if (!pending_.empty()) settle_pending();
  }
  // Kept out of settle, which every look-up calls, so that its test stays
  // small enough to be inlined.
  [[gnu::noinline]] void settle_pending() const {
    std::vector<Entry> added = std::move(pending_);
    pending_.clear();
    if (duplicates_ == Duplicates::accept) {
      std::reverse(added.begin(), added.end());
      std::stable_sort(added.begin(), added.end(), less());
    } else {
      std::stable_sort(added.begin(), added.end(), less());
      auto same = [this](const Entry& a, const Entry& b) { return compare(a.text, b.text) == 0; };
      added.erase(std::unique(added.begin(), added.end(), same), added.end());
      added.erase(std::remove_if(added.begin(), added.end(),
                                 [this](const Entry& e) {
                                   size_t at = lower_bound(e.text);
                                   return at < entries_.size() && compare(entries_[at].text, e.text) == 0;
                                 }),
                  added.end());
    }
    std::vector<Entry> merged;
    merged.reserve(entries_.size() + added.size());
    std::merge(std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()),
               std::back_inserter(merged), less());
    entries_ = std::move(merged);
  }

  mutable std::vector<Entry> entries_;
  mutable std::vector<Entry> pending_;
  bool sorted_;
  bool case_sensitive_;
  Duplicates duplicates_;
};

}  // namespace morph

#endif
