// Repeats the outside calls that stand_in_recorder wrote down, with buffers
// of the sizes that lexparse gives, and prints the best time of one pass
// over them: what those calls cost with no analyser around them. The input
// buffers are made before the passes and the output buffers are not zeroed
// again, so the time is the callees' alone.
//
//   stand_in_replay CALLS_FILE WORDS [PASSES]
//
// Run it in a folder with the stand-ins' data files, which they read when
// they are loaded. WORDS is the number of words whose analysis made the
// calls; the time per word is printed as well.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "lexparse/caches.h"
#include "lexparse/stem_analysis.h"
#include "shared/outside.h"

namespace {

// The buffers are lexparse's own sizes.
using lexparse::kLemmaBufferBytes;
using lexparse::kLemmaBufferSize;
using lexparse::kStemCodeBufferBytes;
constexpr size_t kTypeBufferBytes = lexparse::TYPE_BUFFER_BYTES;

struct Call {
  char kind = 0;
  std::string text;
  int32_t number = 0;
  std::string extra;
  char stem[kLemmaBufferBytes] = {};     // text, as the stem buffer holds it
  char code[kStemCodeBufferBytes] = {};  // extra, as the stem code buffer holds it
};

bool read_calls(const char* name, std::vector<Call>& calls) {
  std::ifstream in(name);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    size_t a = line.find('\t');
    size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    size_t c = b == std::string::npos ? b : line.find('\t', b + 1);
    if (c == std::string::npos || a != 1) continue;
    Call call;
    call.kind = line[0];
    call.text = line.substr(a + 1, b - a - 1);
    call.number = std::atoi(line.substr(b + 1, c - b - 1).c_str());
    call.extra = line.substr(c + 1);
    call.text.copy(call.stem, kLemmaBufferBytes - 1);
    call.extra.copy(call.code, kStemCodeBufferBytes - 1);
    calls.push_back(std::move(call));
  }
  return true;
}

char lemmas[kLemmaBufferBytes];
char lemmas2[kLemmaBufferBytes];
char types[kTypeBufferBytes];

void replay(const Call& call) {
  if (call.kind == 'L')
    CreateLemma(call.stem, call.number, call.code, lemmas, kLemmaBufferSize, lemmas2, kLemmaBufferSize, 0);
  else if (call.kind == 'T')
    // The recorded size, but never more than the buffer holds.
    FindTypes(call.text.c_str(), types, std::clamp<int32_t>(call.number, 0, static_cast<int32_t>(sizeof types)),
              std::atoi(call.extra.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: stand_in_replay CALLS_FILE WORDS [PASSES]\n");
    return 2;
  }
  std::vector<Call> calls;
  if (!read_calls(argv[1], calls)) {
    std::fprintf(stderr, "stand_in_replay: cannot read %s\n", argv[1]);
    return 1;
  }
  const double words = std::atof(argv[2]);
  const int passes = argc > 3 ? std::atoi(argv[3]) : 300;
  double best = 0;
  for (int p = 0; p < passes; ++p) {
    auto start = std::chrono::steady_clock::now();
    for (const Call& call : calls) replay(call);
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if (p == 0 || ns < best) best = ns;
  }
  std::printf("%zu calls, best pass %.0f ns, %.1f ns per call, %.0f ns per word\n", calls.size(), best,
              calls.empty() ? 0.0 : best / static_cast<double>(calls.size()), words > 0 ? best / words : 0.0);
  return 0;
}
