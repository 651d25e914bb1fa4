// Runs the load routine of lexparse on arbitrary data files, analyses a few
// tokens in every output format and in headword mode through the exports,
// and runs the unload routine again, once per input.
//
// Input: records separated by NUL bytes; the first byte of a record picks
// the file (its value modulo the number of names below), the rest is
// appended to that file. The files are written into an empty scratch
// directory, which is the current directory while the library loads.
//
// libFuzzer cannot follow a shared library that is unloaded again (it keeps
// the addresses of the library's coverage counters), so this target links
// the library's code itself and calls its load and unload routines, which
// the library's constructor and destructor call when it is a shared object.
// The outside stand-ins are loaded once with the target, from the directory
// the target starts in (fuzz/run.sh starts it in a copy of the sample data).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "include/lexparse.h"
#include "lexparse/driver.h"

namespace {

using morph::fuzz::ScratchDir;

// Every file lexparse reads, with the sorted copies it reads instead of
// their sources when they are there.
const char* const kFiles[] = {
    "chars.ini",  "fcodes.ini", "der.exc",     "der.srt",   "form.exc",    "form2.exc",    "form.srt",
    "der-tab",    "form-tab",   "form-tab.ls", "yla-tab",   "tervik.ls",   "indekl.ls",    "osad.ls",
    "yh_verb.ls", "osised.ls",  "refdict2.ls", "lemma.dic", "kasutaja.dic", "fonoer.ls",   "erandid.ls",
    "reeglid.ls", "kompo.ls",
};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

const char* const kTokens[] = {
    "??",        "kalamaja", "majaisa", "lauluraamatut", "l\xE4\x62iloetav", "v\xE4gagi",
    "kala-maja", "maja'st",  "XIV",     "12.",           "Kalamajagi",       "aaaaaaaaaaaaaaaaaaaa",
};

ScratchDir* scratch = nullptr;

void analyse(const char* token) {
  char buffer[4096];
  std::strncpy(buffer, token, sizeof buffer - 1);
  buffer[sizeof buffer - 1] = '\0';
  analyys(buffer, sizeof buffer);
  if (std::memchr(buffer, 0, sizeof buffer) == nullptr) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch = morph::fuzz::enter_scratch_dir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lexparse::release_tables();
  scratch->empty();
  morph::fuzz::for_each_record(data, size, [](uint8_t selector, std::string_view bytes) {
    scratch->write(kFiles[selector % kFileCount], bytes);
  });
  lexparse::init_library();
  // After a failed load (a read error) every export returns at once.
  for (uint16_t format = 0; format < 4; ++format) {
    sea_vxljundvorm(format);
    for (const char* token : kTokens) analyse(token);
  }
  sea_vxljundvorm(0);
  sea_sqnastikuga(1);
  sea_marksqna(1);
  for (const char* token : kTokens) analyse(token);
  char types[256] = "kalamaja";
  tyybituvastus(types, sizeof types);
  lexparse::release_tables();
  return 0;
}
