// Analyses per second of lexparse on the sample vocabulary, with and without
// the analysis cache, and the load time of the library with a full ending
// table or a large lemma dictionary.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "include/lexparse.h"
#include "bench/bench_support.h"
#include "shared/loader.h"
#include "tests/lexparse/packed_lines.h"

namespace {

namespace fs = std::filesystem;

using morph::bench::ScratchDir;

// lexparse loaded with a folder as the current directory.
struct Analyser {
  morph::LoadedLibrary lib;
  void(MORPH_CALL* analyys)(char*, uint16_t) = nullptr;
  void(MORPH_CALL* sea_tuletusega)(uint8_t) = nullptr;

  bool load(const fs::path& dir) {
    if (!morph::bench::open_library_in(dir, lib, "lexparse")) return false;
    analyys = lib.function<void(MORPH_CALL*)(char*, uint16_t)>("analyys");
    sea_tuletusega = lib.function<void(MORPH_CALL*)(uint8_t)>("sea_tuletusega");
    return analyys && sea_tuletusega;
  }
  void analyse(const std::string& token, std::vector<char>& buffer) const {
    token.copy(buffer.data(), buffer.size() - 1);
    buffer[std::min(token.size(), buffer.size() - 1)] = '\0';
    analyys(buffer.data(), static_cast<uint16_t>(buffer.size()));
  }
};

// Each benchmark loads its own copy and unloads it at its end, so that the
// load benchmark finds the library unloaded.
struct SampleAnalyser {
  ScratchDir dir{"lexbench"};
  Analyser lex;
  SampleAnalyser() {
    dir.copy_sample_data();
    if (!lex.load(dir.path)) {
      std::fprintf(stderr, "%s\n", lex.lib.error().c_str());
      std::abort();
    }
  }
};

// Inflected forms of the sample vocabulary: nouns, adjectives and verbs,
// words with an apostrophe or a hyphen, a clitic, numerals and a word that
// has no analysis. Add further groups (derivations) here; compounds have
// their own list below.
const std::vector<std::string> kForms = {
    "maja",     "majas",    "majades",   "toas",     "tuppa",     "kalale",   "isaga",   "vett",
    "veest",    "muuseumis", "raamatute", "ilusaid", "jalgu",     "kassid",   "laulma",  "laulavad",
    "loen",     "luges",    "tegi",      "lauldakse", "teeb",     "Smith'ile", "RMK-le", "majagi",
    "hilja",    "XIV",      "12-14",     "3.",        "kirjutama", "!!!",
};

constexpr size_t kBufferSize = 4096;

// Analyses the tokens in turn, every call a cache miss: a switch call (which
// clears the analysis cache) before each analysis. BM_switch_call gives the
// share of the switch call.
void analyse_each_uncached(benchmark::State& state, const std::vector<std::string>& tokens) {
  SampleAnalyser sample;
  const Analyser& lex = sample.lex;
  std::vector<char> buffer(kBufferSize);
  size_t i = 0;
  for (auto _ : state) {
    lex.sea_tuletusega(1);
    lex.analyse(tokens[i++ % tokens.size()], buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_analyys_miss(benchmark::State& state) { analyse_each_uncached(state, kForms); }

// Every call a cache hit: the forms were analysed once before timing.
void BM_analyys_hit(benchmark::State& state) {
  SampleAnalyser sample;
  const Analyser& lex = sample.lex;
  std::vector<char> buffer(kBufferSize);
  lex.sea_tuletusega(1);
  for (const std::string& form : kForms) lex.analyse(form, buffer);
  size_t i = 0;
  for (auto _ : state) {
    lex.analyse(kForms[i++ % kForms.size()], buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// Compounds of the sample vocabulary, every call a cache miss: the compound
// pass tries up to n - 3 cuts, each with a front decomposition.
const std::vector<std::string> kCompounds = {
    "kalamaja", "isamajas", "lauluraamatut", "majaisa", "kalaisa", "l\xE4\x62iloetav", "etteloetav",
};

void BM_analyys_compounds(benchmark::State& state) { analyse_each_uncached(state, kCompounds); }

// One long token of repeated front parts (a cache miss each time), of the
// length given as the argument.
void BM_analyys_long_compound(benchmark::State& state) {
  SampleAnalyser sample;
  const Analyser& lex = sample.lex;
  std::string token;
  while (token.size() < static_cast<size_t>(state.range(0))) token += "kala";
  token.resize(static_cast<size_t>(state.range(0)));
  std::vector<char> buffer(token.size() + kBufferSize);
  for (auto _ : state) {
    lex.sea_tuletusega(1);
    lex.analyse(token, buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_switch_call(benchmark::State& state) {
  SampleAnalyser sample;
  const Analyser& lex = sample.lex;
  for (auto _ : state) lex.sea_tuletusega(1);
  state.SetItemsProcessed(state.iterations());
}

// Loads and unloads the library (with its outside libraries) in a folder.
void load_and_unload(benchmark::State& state, const fs::path& dir) {
  for (auto _ : state) {
    Analyser lex;
    if (!lex.load(dir)) {
      state.SkipWithError("lexparse did not load");
      break;
    }
    lex.lib.close();
  }
  state.SetItemsProcessed(state.iterations());
}

// Loading and unloading the library (with its outside libraries) in a
// folder of the sample data whose form-tab holds 250 rows, a quarter of
// them references.
void BM_load_full_ending_table(benchmark::State& state) {
  ScratchDir dir("lexbench");
  dir.copy_sample_data();
  {
    std::ofstream tab(dir.path / "form-tab", std::ios::binary | std::ios::trunc);
    for (int r = 1; r <= 250; ++r) {
      tab << "e" << r << ",C" << (100000 + r) << "-,";
      if (r % 4 == 0)
        tab << "W,=e" << (r - 1) << ",C" << (100000 + r - 1) << "-\r\n";
      else
        tab << "!a/C,160,170,220,020,260\r\n";
    }
  }
  load_and_unload(state, dir.path);
}

// Loading and unloading the library in a folder of the sample data whose
// lemma.dic holds the given number of generated entries (distinct lemmas of
// two to four syllables with one of a few type codes), packed as the
// dictionary's packer does: lines that end alike together, each without the
// end it shares with the line before it (at most 31 characters, never 26).
std::string packed_lemma_dic(int64_t entries) {
  static const char* const kSyllables[] = {"ka", "la", "ma", "ja", "tu", "ba", "pe", "se", "ri", "ko",
                                           "nu", "v\xE4", "l\xF5", "s\xFC", "to", "mi", "ne", "ha"};
  static const char* const kTypeCodes[] = {" 16_S", " 17_S", " 01_S", " 02_A", " 27_V", " 22_S", " 41_D"};
  constexpr int64_t kSyllableCount = std::size(kSyllables);
  std::vector<std::string> lines;
  for (int64_t i = 0; i < entries; ++i) {
    std::string line;
    int64_t rest = i * 7919 % entries;  // a spread of the numbers, so that the lemmas do not arrive in order
    do {
      line += kSyllables[rest % kSyllableCount];
      rest /= kSyllableCount;
    } while (rest > 0 || line.size() < 4);
    if (kTypeCodes[i % std::size(kTypeCodes)][4] == 'V') line += "ma";
    lines.push_back(line + kTypeCodes[i % std::size(kTypeCodes)]);
  }
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
  });
  return lexparse::test::pack(lines) + '\x1A';
}

void BM_load_lemma_dic(benchmark::State& state) {
  ScratchDir dir("lexbench");
  dir.copy_sample_data();
  {
    std::ofstream dic(dir.path / "lemma.dic", std::ios::binary | std::ios::trunc);
    dic << packed_lemma_dic(state.range(0));
  }
  load_and_unload(state, dir.path);
}
BENCHMARK(BM_load_lemma_dic)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_analyys_miss);
BENCHMARK(BM_analyys_hit);
BENCHMARK(BM_analyys_compounds);
BENCHMARK(BM_analyys_long_compound)
    ->Arg(255)
    ->Arg(6000)
    ->Arg(10000)
    ->Arg(60000)
    ->Arg(600000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_switch_call);
BENCHMARK(BM_load_full_ending_table)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
