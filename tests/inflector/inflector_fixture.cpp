/*
 * Sets up a private data directory for a test, loads the library there and turns its results into
 * values that are easy to compare. The files must be written before the library is loaded. After
 * that, synthesize makes the raw record call, records copies its output into structs and forms_of
 * prints one of them, while text calls the string export directly. Both calls work on buffers
 * prefilled with a known byte, so that writes past the offered room show up.
 */
#include "tests/inflector/inflector_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace inflector_test {

// The third token is the key that rules use: "SG-NOM--:a[]" fills the first nominal row. The
// extern declaration in the header gives this const array external linkage.
const char kSmallCodes[] =
    "; test rows\n"
    "@noomen\n"
    "SgN,sg_n,SG-NOM--,x\n"
    "SgG,sg_g,SG-GEN--,x\n"
    "PlN,pl_n,PL-NOM--,x\n"
    "@verb\n"
    "Ma,ma,V-MA----,x\n"
    "Da,da,V-DA----,x\n";

void write_files(const morph::test::TempDir& dir, const DataFiles& files) {
  dir.write("fcodes.ini", files.fcodes);
  dir.write("form.rul", files.rules);
  dir.write("form.exc", files.exceptions);
  dir.write("declclass.txt", files.types);
  dir.write("wordbase.txt", files.stems);
}

Inflector::Inflector(const DataFiles& files) {
  // The order of the members matters too: lib_ is declared after dir_, so it is destroyed first,
  // while the directory still exists.
  write_files(dir_, files);
  lib_ = morph::test::load_library_in(dir_.path(), "inflector");
}

int32_t Inflector::synthesize(const std::string& word, std::vector<unsigned char>& bytes, int32_t capacity,
                              int32_t size, int32_t namingMode, int32_t markup) const {
  auto fn = lib_.function<int32_t (*)(const char*, int32_t, int32_t, void*, int32_t)>("SynthesizeForms");
  // One record more than size is allocated, so a canary tail remains even when capacity equals
  // size: 5 records give a buffer of 6.
  bytes.assign(static_cast<size_t>(size) * INFLECTOR_FORM_RECORD_SIZE + INFLECTOR_FORM_RECORD_SIZE, kCanary);
  if (fn == nullptr) return -999;
  return fn(word.c_str(), markup, namingMode, bytes.data(), capacity);
}

std::vector<InflectorFormRecord> Inflector::records(const std::string& word, int32_t capacity, int32_t namingMode,
                                                    int32_t* count) const {
  std::vector<unsigned char> bytes;
  int32_t n = synthesize(word, bytes, capacity, capacity, namingMode);
  if (count) *count = n;
  std::vector<InflectorFormRecord> out;
  // The count can exceed the capacity, as with 200 rows and room for 150, so both limits are
  // needed.
  for (int32_t i = 0; i < n && i < capacity; ++i) {
    InflectorFormRecord r;
    // Copied bytewise because the byte buffer need not be aligned for the struct.
    std::memcpy(&r, bytes.data() + static_cast<size_t>(i) * INFLECTOR_FORM_RECORD_SIZE, sizeof r);
    out.push_back(r);
  }
  return out;
}

std::string Inflector::text(const std::string& word, int32_t style, int32_t namingMode, int32_t capacity,
                            const std::string& initial, int32_t* count) const {
  auto fn = lib_.function<int32_t (*)(const char*, int32_t, int32_t, char*, int32_t, int32_t)>("paradigmaString");
  if (fn == nullptr) return "<no export>";
  // Room for the caller's text, 367 bytes a record and the NUL, and a tail
  // that must stay untouched.
  size_t room = initial.size() + 367 * static_cast<size_t>(capacity > 0 ? capacity : 0) + 1;
  std::vector<char> buffer(room + 64, '\x5A');
  // The NUL is copied as well, since the function appends and has to find the end of the initial
  // text.
  std::memcpy(buffer.data(), initial.c_str(), initial.size() + 1);
  int32_t n = fn(word.c_str(), 0, namingMode, buffer.data(), capacity, style);
  if (count) *count = n;
  for (size_t i = room; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], '\x5A') << "written past the room at " << i;
  return std::string(buffer.data());
}

std::string forms_of(const InflectorFormRecord& record) {
  std::string out;
  // Bounded by the slots as well as by formCount, so a wrong count cannot lead past the array. A
  // record without forms gives "".
  for (int j = 0; j < record.formCount && j < INFLECTOR_FORM_SLOTS; ++j) {
    if (j > 0) out += " ";
    out += std::string(record.forms[j].text, strnlen(record.forms[j].text, INFLECTOR_TEXT_SIZE)) + "/" +
           std::to_string(record.forms[j].stemLength);
  }
  return out;
}

// For example, "a[x]|b[y]" becomes "a_x__or_b_y_". Different texts can give the same label.
std::string label(const std::string& text) {
  std::string out;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      out += c;
    } else if (c == '|') {
      out += "_or_";
    } else if (c == '&') {
      out += "_and_";
    } else {
      out += '_';
    }
  }
  return out;
}

std::string type_line(const std::string& word, const std::string& list) { return word + "\t" + list + "\n"; }

// The word here is the base word, so a verb is entered without its last two letters: "laul", 27
// and "laul:a" serve "laulma".
std::string stem_line(const std::string& word, int type, const std::string& records) {
  return "F\t" + word + "\t" + std::to_string(type) + "\t" + records + "\n";
}

}  // namespace inflector_test
