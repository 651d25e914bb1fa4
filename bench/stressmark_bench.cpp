// Calls per second of the marker's exports on the sample vocabulary, and the
// load time with large generated rule and exception files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "include/stressmark.h"
#include "bench/bench_support.h"
#include "shared/loader.h"

namespace {

namespace fs = std::filesystem;

// The sample data copied into a scratch folder, and the marker loaded there.
struct SampleMarker {
  morph::bench::ScratchDir dir{"stressbench"};
  morph::LoadedLibrary lib;
  void(MORPH_CALL* stress)(char*) = nullptr;
  void(MORPH_CALL* stress_with_rule)(char*) = nullptr;
  void(MORPH_CALL* test)(char*) = nullptr;

  SampleMarker() {
    dir.copy_sample_data();
    if (!morph::bench::open_library_in(dir.path, lib, "stressmark")) {
      std::fprintf(stderr, "%s\n", lib.error().c_str());
      std::abort();
    }
    stress = lib.function<void(MORPH_CALL*)(char*)>("stress");
    stress_with_rule = lib.function<void(MORPH_CALL*)(char*)>("stress_with_rule");
    test = lib.function<void(MORPH_CALL*)(char*)>("test");
  }
  ~SampleMarker() { lib.close(); }
};

SampleMarker& marker() {
  static SampleMarker m;
  return m;
}

// Words of the sample vocabulary, most with their types from declclass.
const std::vector<std::string> kWords = {
    "maja", "kala", "tuba", "lauljanna", "isa", "vesi", "trio", "muuseum", "vissi", "hilja", "jalg", "tuli",
    "kass", "raamat", "ilus", "laulma", "tegema", "lugema", "ja", "ka", "v\xE4ga", "vissi 41", "trio 26_S",
};

void run(benchmark::State& state, void(MORPH_CALL* call)(char*)) {
  char buffer[STRESSMARK_RESULT_BYTES];
  size_t i = 0;
  for (auto _ : state) {
    const std::string& word = kWords[i++ % kWords.size()];
    word.copy(buffer, word.size());
    buffer[word.size()] = '\0';
    call(buffer);
    benchmark::DoNotOptimize(buffer);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_stress(benchmark::State& state) { run(state, marker().stress); }
void BM_stress_with_rule(benchmark::State& state) { run(state, marker().stress_with_rule); }
void BM_test(benchmark::State& state) { run(state, marker().test); }


// Loads the marker on a "quantmark.rul" and a "quantmark.era" of n lines
// each: rules over all type keys, exceptions of n distinct words in reverse
// order, so that every sorted insertion lands at the front.
void BM_load_large_files(benchmark::State& state) {
  const morph::bench::ScratchDir scratch("stressload");
  const fs::path& dir = scratch.path;
  const int64_t lines = state.range(0);
  {
    std::ofstream rules(dir / "quantmark.rul", std::ios::binary);
    for (int64_t k = 0; k < lines; ++k)
      rules << (k % 41) << "\tCW" << (k % 7 == 0 ? "W1W1" : "C") << "\t" << (1 + k % 4) << "\t" << (1 + k % 3)
            << "&2/0\tgenerated\r\n";
    std::ofstream exceptions(dir / "quantmark.era", std::ios::binary);
    for (int64_t k = lines; k > 0; --k) exceptions << "s'ona" << k << " " << (k % 41) << "_S\r\n";
  }
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    morph::LoadedLibrary lib;
    if (!lib.open(std::string(MORPH_LIB_DIR) + "/libstressmark.so", "stressmark")) {
      state.SkipWithError(lib.error().c_str());
      break;
    }
    lib.close();
  }
  fs::current_path(previous);
}
// The load benchmark runs first: once the sample marker below is loaded, the
// library stays in the process and opening it again would load nothing.
BENCHMARK(BM_load_large_files)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stress);
BENCHMARK(BM_stress_with_rule);
BENCHMARK(BM_test);

}  // namespace

BENCHMARK_MAIN();
