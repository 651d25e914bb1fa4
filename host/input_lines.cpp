/*
 * Joins the pieces of a line from successive reads in the caller's string, so a line may be longer
 * than the buffer.
 */
#include "host/input_lines.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {
namespace {

constexpr size_t kReadSize = 65536;  // bytes asked of one read

}  // namespace

InputLines::InputLines(std::function<void()> before_wait)
    : before_wait_(std::move(before_wait)), buffer_(kReadSize) {}

bool InputLines::next(std::string& line) {
  line.clear();
  for (;;) {
    if (begin_ < end_) {
      const char* start = buffer_.data() + begin_;
      const void* lf = std::memchr(start, '\n', end_ - begin_);
      if (lf) {
        const size_t length = static_cast<size_t>(static_cast<const char*>(lf) - start);
        line.append(start, length);
        // Steps past the LF: for "ab", LF, "cd", begin_ goes from 0 to 3 and "cd" waits for the
        // next call.
        begin_ += length + 1;
        break;
      }
      line.append(start, end_ - begin_);
    }
    if (at_end_) {
      if (line.empty()) return false;
      break;
    }
    before_wait_();
    const ssize_t n = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      at_end_ = true;
      line.clear();
      return false;
    }
    // The loop still goes round once more, so an unterminated last line is returned before the end
    // is reported.
    if (n == 0) at_end_ = true;
    begin_ = 0;
    end_ = static_cast<size_t>(n);
  }
  // Done on the joined line, since CR and LF can arrive in different reads; only one CR is
  // dropped.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace host
