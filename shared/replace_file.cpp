#include "shared/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace morph {

namespace {

// Names tried for the new file before giving up: a name left by a process
// of the same number that died is passed over.
constexpr int kTempNameAttempts = 100;

// Creates the new file beside name; -1 when none can be created.
int create_temp(const std::string& name, std::string& temp) {
  const std::string stem = name + ".tmp" + std::to_string(getpid());
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    temp = attempt == 0 ? stem : stem + "." + std::to_string(attempt);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool replace_file(const std::string& name, std::string_view bytes) {
  std::string temp;
  const int fd = create_temp(name, temp);
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes) && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), name.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

}  // namespace morph
