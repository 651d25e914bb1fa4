#include "inflector/exception_registry.h"

#include <cstdio>

#include "inflector/load_errors.h"
#include "shared/textfile.h"

namespace inflector {

namespace {
constexpr size_t kFileNameLimit = 511;
}

SynthExceptionRegistry::SynthExceptionRegistry(const char* name) : fileName(name ? name : "") {
  if (fileName.size() > kFileNameLimit) fileName.resize(kFileNameLimit);
}

void SynthExceptionRegistry::loadExceptions() {
  // A directory of that name is no file and cannot be read either.
  std::FILE* f = morph::file_exists(fileName) ? std::fopen(fileName.c_str(), "rb") : nullptr;
  if (f == nullptr) fail_cannot_open(fileName.c_str());
  std::fclose(f);
}

void SynthExceptionRegistry::lookupWord(const std::string&, int32_t) {
  // No entries: no type has a position to stand on.
  cursor = -1;
}

void SynthExceptionRegistry::mergeExceptions(int32_t, const std::string&, const std::string&, FormSlots&,
                                             const StemRecord*, int, int, int32_t, int, int&, bool&) {
  if (cursor == -1) return;
}

}  // namespace inflector
