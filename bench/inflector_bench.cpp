// Paradigms per second of the synthesiser's exports on the sample vocabulary,
// and its load time with a rule file of several thousand lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "include/inflector.h"
#include "bench/bench_support.h"
#include "shared/loader.h"

namespace {

namespace fs = std::filesystem;

using SynthesizeFn = int32_t(MORPH_CALL*)(const char*, int32_t, int32_t, void*, int32_t);
using ParadigmFn = int32_t(MORPH_CALL*)(const char*, int32_t, int32_t, char*, int32_t, int32_t);

// A scratch folder holding the sample data, removed at the end.
struct ScratchDir : morph::bench::ScratchDir {
  // The base constructor makes the folder before this body runs, so the copy has somewhere to go.
  ScratchDir() : morph::bench::ScratchDir("inflbench") { copy_sample_data(); }
};

// Prints the loader's message on failure but leaves the decision to the caller: SampleSynthesiser
// aborts, while the load benchmark skips.
bool load_in(const fs::path& dir, morph::LoadedLibrary& lib) {
  bool ok = morph::bench::open_library_in(dir, lib, "inflector");
  if (!ok) std::fprintf(stderr, "%s\n", lib.error().c_str());
  return ok;
}

// Members are destroyed in reverse order, so lib goes before the folder it was loaded in is
// removed. The function pointers must not be used once lib is closed.
struct SampleSynthesiser {
  ScratchDir scratch;
  morph::LoadedLibrary lib;
  SynthesizeFn synthesize = nullptr;
  ParadigmFn paradigm = nullptr;
  SampleSynthesiser() {
    if (!load_in(scratch.path, lib)) std::abort();
    synthesize = lib.function<SynthesizeFn>("SynthesizeForms");
    paradigm = lib.function<ParadigmFn>("paradigmaString");
  }
};

const std::vector<std::string> kWords = {"maja", "kala",   "tuba",   "lauljanna", "isa",   "vesi", "trio",
                                         "muuseum", "vissi", "hilja", "jalg",     "tuli",  "kass", "raamat",
                                         "ilus", "laulma", "tegema", "lugema",    "ja",    "ka"};

void BM_SynthesizeForms(benchmark::State& state) {
  SampleSynthesiser s;  // unloaded again at the end, so that loading is measured afresh
  std::vector<InflectorFormRecord> records(200);
  size_t i = 0;
  for (auto _ : state) {
    // The index wraps over the 20 words, so call 21 takes "maja" again. The capacity of 200 must
    // not exceed the size of records.
    int32_t n = s.synthesize(kWords[i++ % kWords.size()].c_str(), 0, 0, records.data(), 200);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("paradigms");
}
BENCHMARK(BM_SynthesizeForms);

void BM_ParadigmaString(benchmark::State& state) {
  SampleSynthesiser s;
  const int32_t style = static_cast<int32_t>(state.range(0));
  // Room for 200 records of at most 367 characters each and the closing NUL: 73401 bytes.
  std::vector<char> buffer(200 * 367 + 1);
  size_t i = 0;
  for (auto _ : state) {
    // The export appends to the text already there, so without this reset the paradigms would pile
    // up past the end of the buffer.
    buffer[0] = 0;
    int32_t n = s.paradigm(kWords[i++ % kWords.size()].c_str(), 0, 1, buffer.data(), 200, style);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParadigmaString)->Arg(0)->Arg(1);

// Loading with a form-code file of 100 + 100 rows and a rule file of
// state.range(0) rule lines spread over the 41 types.
void BM_LoadLargeRules(benchmark::State& state) {
  ScratchDir scratch;
  {
    // Replaces the copied sample file. The enclosing block closes both streams, which flushes them
    // to disk before the first load.
    std::ofstream codes(scratch.path / "fcodes.ini", std::ios::binary);
    codes << "@noomen\n";
    for (int r = 0; r < 100; ++r) codes << "N" << r << ",n" << r << ",N" << (1000000 + r) << ",x\n";
    codes << "@verb\n";
    for (int r = 0; r < 100; ++r) codes << "V" << r << ",v" << r << ",V" << (1000000 + r) << ",x\n";
    std::ofstream rules(scratch.path / "form.rul", std::ios::binary);
    const int64_t lines = state.range(0);
    for (int64_t k = 0; k < lines; ++k) {
      int type = static_cast<int>(k % 41);
      if (k % 200 == 0) rules << "tyyp=" << type << "\n";
      // The number stays within the 100 rows written above for either letter: k = 230 gives type
      // 25 and so N1000030.
      rules << (type < 27 ? "N" : "V") << (1000000 + k % 100) << ":0[a]|1[bb]&2[ccc]\n";
    }
  }
  for (auto _ : state) {
    morph::LoadedLibrary lib;
    if (!load_in(scratch.path, lib)) {
      state.SkipWithError("load failed");
      break;
    }
    // Closing is timed too, and it lets the next round load the library afresh.
    lib.close();
  }
}
BENCHMARK(BM_LoadLargeRules)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
