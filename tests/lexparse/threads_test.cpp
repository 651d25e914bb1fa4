// Overlapping analysis calls from two threads: the busy flag lets exactly
// one of them run, so every answer is the busy marker or exactly what a lone
// call answers, and the library is unharmed afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "shared/cp1257.h"
#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

// Rounds over the token list that each thread makes.
constexpr int kRounds = 8;
// Room for the longest answer, the start-up log, so that no answer is cut.
constexpr uint16_t kBufferSize = 16384;

// The sample vocabulary in several forms, some tokens of other kinds, and
// made-up words on the sample stems: more tokens than the analysis cache
// holds, so that the threads keep analysing rather than reading the cache.
std::vector<std::string> token_list() {
  std::vector<std::string> words;
  std::ifstream in(morph::test::sample_data_dir() + "/declclass.txt", std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') words.push_back(line.substr(0, line.find('\t')));
  std::vector<std::string> tokens = {"??", "!!!", "12", "3.", "maja-kala", "majakala", "Maja", "KALA"};
  for (const std::string& word : words)
    for (const char* ending : {"", "s", "d", "ga", "sse", "de", ","}) tokens.push_back(word + ending);
  for (int i = 0; i < 1100; ++i) {
    std::string made_up = words[i % words.size()] + "q";
    for (int n = i; n > 0; n /= 26) made_up.push_back(static_cast<char>('a' + n % 26));
    tokens.push_back(made_up);
  }
  return tokens;
}

std::u16string analyse16(const Lexparse& lp, const std::string& token) {
  const std::u16string text = morph::cp1257_to_utf16(token);
  std::vector<uint16_t> buffer(kBufferSize, 0);
  for (size_t i = 0; i < text.size(); ++i) buffer[i] = text[i];
  lp.analyys_w(buffer.data(), kBufferSize);
  std::u16string out;
  for (size_t i = 0; buffer[i] != 0; ++i) out.push_back(static_cast<char16_t>(buffer[i]));
  return out;
}

// One thread calls analyys in list order, the other analyys_w in reverse
// order, both at once.
TEST(LexparseThreads, OverlappingCallsGetTheMarkerOrTheLoneAnswer) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  const std::vector<std::string> tokens = token_list();
  std::vector<std::string> lone;
  for (const std::string& token : tokens) lone.push_back(lp.analyse(token, kBufferSize));
  lp.sea_liitsqna(1);  // the default; empties the analysis cache

  const size_t n = tokens.size();
  std::vector<std::string> answers8(kRounds * n);
  std::vector<std::u16string> answers16(kRounds * n);
  std::latch start(2);
  std::thread narrow([&] {
    start.arrive_and_wait();
    for (size_t k = 0; k < answers8.size(); ++k) answers8[k] = lp.analyse(tokens[k % n], kBufferSize);
  });
  std::thread wide([&] {
    start.arrive_and_wait();
    for (size_t k = 0; k < answers16.size(); ++k) answers16[k] = analyse16(lp, tokens[n - 1 - k % n]);
  });
  narrow.join();
  wide.join();

  int wrong = 0;
  size_t busy = 0;
  for (size_t k = 0; k < answers8.size() && wrong < 10; ++k) {
    const size_t i = k % n;
    if (answers8[k] == "#:(") ++busy;
    else if (answers8[k] != lone[i] && ++wrong) ADD_FAILURE() << "analyys(" << tokens[i] << "): " << answers8[k];
    const size_t j = n - 1 - i;
    if (answers16[k] == u"#:(") ++busy;
    else if (answers16[k] != morph::cp1257_to_utf16(lone[j]) && ++wrong)
      ADD_FAILURE() << "analyys_w(" << tokens[j] << "): " << morph::utf16_to_cp1257(answers16[k]);
  }
  RecordProperty("busy_answers", static_cast<int>(busy));
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(lp.analyse(tokens[i], kBufferSize), lone[i]) << tokens[i];
}

}  // namespace
}  // namespace lexparse_test
