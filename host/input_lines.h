// Standard input read line by line, so that each line can be answered as
// soon as it is in; memory stays bounded by the longest line.
#ifndef HOST_INPUT_LINES_H
#define HOST_INPUT_LINES_H

#include <functional>
#include <string>
#include <vector>

namespace host {

class InputLines {
 public:
  // before_wait runs whenever the reader is about to wait for more input
  // (the host flushes its output there).
  explicit InputLines(std::function<void()> before_wait);

  // The next line without its line end (LF, or CR LF); a last line without
  // one counts too. False at the end of the input or on a read error.
  bool next(std::string& line);
  // The reason of a read error; empty when there was none.
  const std::string& error() const { return error_; }

 private:
  std::function<void()> before_wait_;
  std::vector<char> buffer_;
  size_t begin_ = 0, end_ = 0;  // the bytes read and not yet handed out
  bool at_end_ = false;
  std::string error_;
};

}  // namespace host

#endif
