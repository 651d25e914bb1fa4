// A loaded inflector over small data files written for one test.
#ifndef TESTS_INFLECTOR_FIXTURE_H
#define TESTS_INFLECTOR_FIXTURE_H

#include <cstdint>
#include <string>
#include <vector>

#include "include/inflector.h"
#include "tests/common/testenv.h"

namespace inflector_test {

// A small form-code file: three nominal rows whose key order differs from
// their row order, and two verb rows.
extern const char kSmallCodes[];

// The data files of one test; stand-in files may stay empty.
struct DataFiles {
  std::string fcodes = kSmallCodes;
  std::string rules;
  std::string exceptions;
  std::string types;  // declclass.txt
  std::string stems;  // wordbase.txt
};

// Writes the files into the directory.
void write_files(const morph::test::TempDir& dir, const DataFiles& files);

// The byte with which record arrays are filled before a call.
constexpr unsigned char kCanary = 0xCC;

// Writes the files into a fresh temporary directory and loads the library
// with that directory as the current directory.
class Inflector {
 public:
  explicit Inflector(const DataFiles& files);
  bool loaded() const { return lib_.loaded(); }

  // SynthesizeForms into an array of `size` records filled with the canary,
  // `capacity` of which are offered; returns the count.
  int32_t synthesize(const std::string& word, std::vector<unsigned char>& bytes, int32_t capacity, int32_t size,
                     int32_t namingMode = 0, int32_t markup = 0) const;
  // The records of a call with room for `capacity` records.
  std::vector<InflectorFormRecord> records(const std::string& word, int32_t capacity = 200, int32_t namingMode = 0,
                                           int32_t* count = nullptr) const;
  // paradigmaString appended to `initial`; the count goes to *count.
  std::string text(const std::string& word, int32_t style, int32_t namingMode = 0, int32_t capacity = 200,
                   const std::string& initial = "", int32_t* count = nullptr) const;

  const morph::test::TempDir& dir() const { return dir_; }

 private:
  morph::test::TempDir dir_;
  morph::LoadedLibrary lib_;
};

// The forms of a record as "text/stemLength" items joined by " ".
std::string forms_of(const InflectorFormRecord& record);

// A text fit for a test name: letters and digits kept, "|" and "&" spelt
// out, every other byte "_".
std::string label(const std::string& text);

// A type list line and a stem line for the stand-ins' files.
std::string type_line(const std::string& word, const std::string& list);
std::string stem_line(const std::string& word, int type, const std::string& records);

}  // namespace inflector_test

#endif
