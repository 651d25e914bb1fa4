// Reading and writing the fields of a 215-byte form record in a caller's
// array. Each write touches only its own field: texts up to and including
// their NUL, integers as four little-endian bytes.
#ifndef INFLECTOR_FORM_RECORD_H
#define INFLECTOR_FORM_RECORD_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "include/inflector.h"
#include "shared/textutil.h"

namespace inflector {

constexpr size_t kRecordSize = INFLECTOR_FORM_RECORD_SIZE;
constexpr int kFormSlots = INFLECTOR_FORM_SLOTS;
constexpr size_t kTextSize = INFLECTOR_TEXT_SIZE;  // 29 characters and a NUL
constexpr size_t kPosSize = 3;
constexpr size_t kSlotSize = sizeof(InflectorFormSlot);

constexpr size_t kTypeNumberAt = offsetof(InflectorFormRecord, typeNumber);
constexpr size_t kPosAt = offsetof(InflectorFormRecord, pos);
constexpr size_t kVariantAt = offsetof(InflectorFormRecord, variant);
constexpr size_t kFormCountAt = offsetof(InflectorFormRecord, formCount);
constexpr size_t kFormNameAt = offsetof(InflectorFormRecord, formName);
constexpr size_t kFormsAt = offsetof(InflectorFormRecord, forms);
constexpr size_t kSlotTextAt = offsetof(InflectorFormSlot, text);
constexpr size_t kSlotStemLengthAt = offsetof(InflectorFormSlot, stemLength);

inline unsigned char* record_at(unsigned char* records, int32_t position) {
  return records + kRecordSize * static_cast<size_t>(position);
}

inline void put_int(unsigned char* at, int32_t value) {
  uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(u >> (8 * i));
}

inline int32_t get_int(const unsigned char* at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(at[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// Writes text and its NUL into a field of field_size bytes, cut to
// field_size - 1 characters; the bytes after the NUL stay as they were.
// Returns the number of characters written before the NUL.
inline size_t put_text(unsigned char* at, size_t field_size, std::string_view text) {
  return morph::copy_to_buffer(reinterpret_cast<char*>(at), field_size, text);
}

// The text of a field, up to its NUL or the end of the field, as a view
// into the record.
inline std::string_view get_text(const unsigned char* at, size_t field_size) {
  return morph::bounded_view(reinterpret_cast<const char*>(at), field_size);
}

inline unsigned char* slot_at(unsigned char* record, int slot) {
  return record + kFormsAt + kSlotSize * static_cast<size_t>(slot);
}

// The form slots of one record and the form counter that fills them.
// A record has five slots: a sixth or later form is dropped, so the counter
// stays within 0 to 5.
class FormSlots {
 public:
  explicit FormSlots(unsigned char* record) : record_(record) {}
  // Stores a form at the slot of the counter and advances the counter. A
  // text of more than 29 characters is cut to 29; the stem length is kept
  // within the stored text.
  void store(int& counter, std::string_view text, int32_t stem_length) {
    if (record_ == nullptr || counter < 0 || counter >= kFormSlots) return;
    unsigned char* slot = slot_at(record_, counter);
    size_t n = put_text(slot + kSlotTextAt, kTextSize, text);
    if (stem_length > static_cast<int32_t>(n)) stem_length = static_cast<int32_t>(n);
    if (stem_length < 0) stem_length = 0;
    put_int(slot + kSlotStemLengthAt, stem_length);
    ++counter;
  }

 private:
  unsigned char* record_;
};

}  // namespace inflector

#endif
