#include "inflector/paradigm_text.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "inflector/form_record.h"

namespace inflector {

namespace {

// Marks a working-array position that the synthesis did not write: a
// written record always gets a form count of 0 to 5.
constexpr int32_t kUnwritten = -1;

const char kHeadedType[] = "\r\n*** muutt\xFC\xFCp / declination type -- ";
const char kHeadedPos[] = "*** s\xF5naliik / part of speech -- ";
const char kHeadedVariant[] = "*** variant ";

// Appends a number in decimal, with a "-" when negative.
void append_number(std::string& out, int32_t value) {
  char digits[12];  // a sign and ten digits
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

// A position that the synthesis left unwritten (a row of the form-code file
// without a form code) shows nothing and starts no group. The pieces are
// appended to the text one by one, the record's texts read in place.
std::string format_paradigm(const unsigned char* records, int32_t shown, bool textEmpty, int32_t style) {
  std::string out;
  const unsigned char* previous = nullptr;
  for (int32_t i = 0; i < shown; ++i) {
    const unsigned char* record = records + kRecordSize * static_cast<size_t>(i);
    const int32_t formCount = get_int(record + kFormCountAt);
    if (formCount == kUnwritten) continue;
    const int32_t typeNumber = get_int(record + kTypeNumberAt);
    const std::string_view pos = get_text(record + kPosAt, kPosSize);
    const int32_t variant = get_int(record + kVariantAt);
    const bool newGroup = previous == nullptr || typeNumber != get_int(previous + kTypeNumberAt) ||
                          pos != get_text(previous + kPosAt, kPosSize) || variant != get_int(previous + kVariantAt);
    const std::string_view name = get_text(record + kFormNameAt, kTextSize);
    if (style == 0) {
      if (newGroup) {
        if (!textEmpty || !out.empty()) out += '|';
        append_number(out, typeNumber);
        out.append(",").append(pos).append(",");
        append_number(out, variant);
      }
      out.append(";").append(name).append("=");
    } else {
      if (newGroup) {
        if (previous != nullptr) out += "\r\n";
        out += kHeadedType;
        append_number(out, typeNumber);
        out.append(kHeadedPos).append(pos).append(kHeadedVariant);
        append_number(out, variant);
      }
      out.append("\r\n").append(name).append("\t");
    }
    for (int32_t j = 0; j < formCount && j < kFormSlots; ++j) {
      const unsigned char* slot = record + kFormsAt + kSlotSize * static_cast<size_t>(j);
      const std::string_view text = get_text(slot + kSlotTextAt, kTextSize);
      const int32_t stemLength = get_int(slot + kSlotStemLengthAt);
      if (style == 0) {
        if (j > 0) out += '~';
        out.append(text).append(",");
        append_number(out, stemLength);
      } else {
        if (j > 0) out += " ~ ";
        out.append(text).append(" (");
        append_number(out, stemLength);
        out += ')';
      }
    }
    previous = record;
  }
  return out;
}

// A working array that cannot be had appends nothing; the count is still
// returned, from a synthesis that writes no record. The array is not
// cleared: the formatter reads only what the synthesis wrote, and the
// form-count marker of the positions it left unwritten.
int32_t paradigm_string(const FormGenerator& generator, const char* word, int32_t markup, int32_t namingMode,
                        char* textBuffer, int32_t capacity, int32_t style) {
  if (textBuffer == nullptr || capacity <= 0) return generator.synthesize(word, markup, namingMode, nullptr, 0);
  std::unique_ptr<unsigned char[]> working;
  try {
    working = std::make_unique_for_overwrite<unsigned char[]>(kRecordSize * static_cast<size_t>(capacity));
  } catch (const std::bad_alloc&) {
    return generator.synthesize(word, markup, namingMode, nullptr, 0);
  }
  for (int32_t i = 0; i < capacity; ++i) put_int(record_at(working.get(), i) + kFormCountAt, kUnwritten);
  const int32_t count = generator.synthesize(word, markup, namingMode, working.get(), capacity);
  const int32_t shown = count < capacity ? count : capacity;
  const size_t length = std::strlen(textBuffer);
  const std::string text = format_paradigm(working.get(), shown, length == 0, style);
  std::memcpy(textBuffer + length, text.c_str(), text.size() + 1);
  return count;
}

}  // namespace inflector
