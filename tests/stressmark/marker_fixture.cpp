/*
 * Loads the marker library for a set of data files and calls its exports through guarded buffers.
 * The constructors leave the opened library in lib_; the call methods look an export up by name,
 * hand it a prefilled buffer, check that the bytes past the result area are unchanged and return
 * the text as a string. A missing export is reported as a test failure and gives an empty string,
 * so the calling test goes on.
 */
#include "tests/stressmark/marker_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "include/stressmark.h"

namespace stressmark_test {

namespace {
constexpr size_t kGuard = 64;
constexpr char kGuardByte = '\x5A';

using BufferCall = void(MORPH_CALL*)(char*);

// Runs a call on a buffer of max(512, input + 1) bytes and checks that
// nothing is written past the first 512 bytes.
std::string run_on_buffer(const morph::LoadedLibrary& lib, const char* name, const std::string& input) {
  auto call = lib.function<BufferCall>(name);
  EXPECT_NE(call, nullptr) << name;
  if (call == nullptr) return {};
  size_t size = std::max<size_t>(STRESSMARK_RESULT_BYTES, input.size() + 1);
  std::vector<char> buffer(size + kGuard, kGuardByte);
  std::copy(input.begin(), input.end(), buffer.begin());
  buffer[input.size()] = '\0';
  // An input longer than the result area reaches past byte 512, so those bytes are compared with
  // this copy and not with the guard byte.
  const std::vector<char> before = buffer;
  call(buffer.data());
  const char* nul = static_cast<const char*>(std::memchr(buffer.data(), 0, STRESSMARK_RESULT_BYTES));
  EXPECT_NE(nul, nullptr) << name << ": no NUL within " << STRESSMARK_RESULT_BYTES << " bytes";
  if (nul == nullptr) return {};
  for (size_t i = STRESSMARK_RESULT_BYTES; i < buffer.size(); ++i)
    if (buffer[i] != before[i]) {
      ADD_FAILURE() << name << ": byte " << i << " written";
      break;
    }
  return std::string(buffer.data(), static_cast<size_t>(nul - buffer.data()));
}
}  // namespace

// Gives at least one line: the empty text yields one empty string, and a text that ends in "\r\n"
// yields an empty last line.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    size_t at = text.find("\r\n", from);
    lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 2;
  }
  return lines;
}

Marker::Marker(const Files& files) {
  for (const auto& [name, contents] : files) dir_.write(name, contents);
  lib_ = morph::test::load_library_in(dir_.path(), "stressmark");
}

Marker::Marker(const Files& files, const LibraryAt& library) {
  for (const auto& [name, contents] : files) dir_.write(name, contents);
  morph::test::ScopedCwd cwd(dir_.path());
  EXPECT_TRUE(lib_.open(library.path, "stressmark")) << lib_.error();
}

Marker::Marker(const morph::test::TempDir& dir) { lib_ = morph::test::load_library_in(dir.path(), "stressmark"); }

std::string Marker::stress(const std::string& input) { return run_on_buffer(lib_, "stress", input); }

std::string Marker::stress_with_rule(const std::string& input) {
  return run_on_buffer(lib_, "stress_with_rule", input);
}

// The buffer starts with text, so a call that wrote nothing would return that text and not pass
// for a result.
std::string Marker::test() { return run_on_buffer(lib_, "test", "ignored input"); }

std::string Marker::stress_with_spec(const char* word, const char* specification, int size) {
  using SpecCall = void(MORPH_CALL*)(const char*, const char*, char*, int32_t);
  auto call = lib_.function<SpecCall>("stress_with_spec");
  EXPECT_NE(call, nullptr);
  if (call == nullptr) return {};
  // A size of zero or less leaves no room: the whole buffer is then guard, while the call still
  // gets the size unchanged.
  size_t room = size > 0 ? static_cast<size_t>(size) : 0;
  std::vector<char> buffer(room + kGuard, kGuardByte);
  call(word, specification, buffer.data(), size);
  for (size_t i = room; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kGuardByte) << "byte " << i << " written";
  const char* nul = static_cast<const char*>(std::memchr(buffer.data(), 0, room));
  // Unlike in run_on_buffer, a missing NUL is no failure here: all bytes of the room are returned
  // for the test to judge.
  if (nul == nullptr) return std::string(buffer.data(), buffer.data() + room);
  return std::string(buffer.data(), static_cast<size_t>(nul - buffer.data()));
}

}  // namespace stressmark_test
