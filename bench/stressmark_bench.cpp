// Calls per second of the marker's exports on the sample vocabulary.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "include/stressmark.h"
#include "shared/loader.h"

namespace {

namespace fs = std::filesystem;

// The sample data copied into a scratch folder, and the marker loaded there.
struct SampleMarker {
  fs::path dir;
  morph::LoadedLibrary lib;
  void(MORPH_CALL* stress)(char*) = nullptr;
  void(MORPH_CALL* stress_with_rule)(char*) = nullptr;
  void(MORPH_CALL* test)(char*) = nullptr;

  SampleMarker() {
    std::string pattern = (fs::temp_directory_path() / "stressbench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    for (const auto& entry : fs::directory_iterator(MORPH_SAMPLE_DATA_DIR))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
    fs::path previous = fs::current_path();
    fs::current_path(dir);
    bool ok = lib.open(std::string(MORPH_LIB_DIR) + "/libstressmark.so", "stressmark");
    fs::current_path(previous);
    if (!ok) {
      std::fprintf(stderr, "%s\n", lib.error().c_str());
      std::abort();
    }
    stress = lib.function<void(MORPH_CALL*)(char*)>("stress");
    stress_with_rule = lib.function<void(MORPH_CALL*)(char*)>("stress_with_rule");
    test = lib.function<void(MORPH_CALL*)(char*)>("test");
  }
  ~SampleMarker() {
    lib.close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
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

BENCHMARK(BM_stress);
BENCHMARK(BM_stress_with_rule);
BENCHMARK(BM_test);

}  // namespace

BENCHMARK_MAIN();
