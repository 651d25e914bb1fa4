#include "inflector/paradigm_text.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "inflector/form_record.h"

namespace inflector {

namespace {

// Marks a working-array position that the synthesis did not write: a
// written record always gets a form count of 0 to 5.
constexpr int32_t kUnwritten = -1;

const char kHeadedType[] = "\r\n*** muutt\xFC\xFCp / declination type -- ";
const char kHeadedPos[] = "*** s\xF5naliik / part of speech -- ";
const char kHeadedVariant[] = "*** variant ";

}  // namespace

// A position that the synthesis left unwritten (a row of the form-code file
// without a form code) shows nothing and starts no group.
std::string format_paradigm(const unsigned char* records, int32_t shown, bool textEmpty, int32_t style) {
  std::string out;
  const unsigned char* previous = nullptr;
  for (int32_t i = 0; i < shown; ++i) {
    const unsigned char* record = records + kRecordSize * static_cast<size_t>(i);
    const int32_t formCount = get_int(record + kFormCountAt);
    if (formCount == kUnwritten) continue;
    const int32_t typeNumber = get_int(record + kTypeNumberAt);
    const std::string pos = get_text(record + kPosAt, kPosSize);
    const int32_t variant = get_int(record + kVariantAt);
    const bool newGroup = previous == nullptr || typeNumber != get_int(previous + kTypeNumberAt) ||
                          pos != get_text(previous + kPosAt, kPosSize) || variant != get_int(previous + kVariantAt);
    const std::string name = get_text(record + kFormNameAt, kTextSize);
    if (style == 0) {
      if (newGroup) {
        if (!textEmpty || !out.empty()) out += "|";
        out += std::to_string(typeNumber) + "," + pos + "," + std::to_string(variant);
      }
      out += ";" + name + "=";
    } else {
      if (newGroup) {
        if (previous != nullptr) out += "\r\n";
        out += kHeadedType + std::to_string(typeNumber) + kHeadedPos + pos + kHeadedVariant + std::to_string(variant);
      }
      out += "\r\n" + name + "\t";
    }
    for (int32_t j = 0; j < formCount && j < kFormSlots; ++j) {
      const unsigned char* slot = record + kFormsAt + kSlotSize * static_cast<size_t>(j);
      const std::string text = get_text(slot + kSlotTextAt, kTextSize);
      const std::string stemLength = std::to_string(get_int(slot + kSlotStemLengthAt));
      if (style == 0) {
        out += (j > 0 ? "~" : "") + text + "," + stemLength;
      } else {
        out += (j > 0 ? " ~ " : "") + text + " (" + stemLength + ")";
      }
    }
    previous = record;
  }
  return out;
}

// A working array that cannot be had appends nothing; the count is still
// returned, from a synthesis that writes no record.
int32_t paradigm_string(const FormGenerator& generator, const char* word, int32_t markup, int32_t namingMode,
                        char* textBuffer, int32_t capacity, int32_t style) {
  if (textBuffer == nullptr || capacity <= 0) return generator.synthesize(word, markup, namingMode, nullptr, 0);
  std::vector<unsigned char> working;
  try {
    working.resize(kRecordSize * static_cast<size_t>(capacity));
  } catch (const std::bad_alloc&) {
    return generator.synthesize(word, markup, namingMode, nullptr, 0);
  } catch (const std::length_error&) {
    return generator.synthesize(word, markup, namingMode, nullptr, 0);
  }
  for (int32_t i = 0; i < capacity; ++i) put_int(working.data() + kRecordSize * static_cast<size_t>(i) + kFormCountAt, kUnwritten);
  const int32_t count = generator.synthesize(word, markup, namingMode, working.data(), capacity);
  const int32_t shown = count < capacity ? count : capacity;
  const size_t length = std::strlen(textBuffer);
  const std::string text = format_paradigm(working.data(), shown, length == 0, style);
  std::memcpy(textBuffer + length, text.c_str(), text.size() + 1);
  return count;
}

}  // namespace inflector
