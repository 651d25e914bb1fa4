/*
 * Feeds fixed inputs through mark_word on the caller's state, which afterwards holds what that
 * marking left, and compares just the form line with the expected text.
 */
#include "stressmark/self_test.h"

#include "stressmark/marking.h"

namespace stressmark {

namespace {

struct Sample {
  const char* input;
  const char* expected;
};

// The three vissi rows differ only in the type list (none, a bare number, a full type), and each
// expects a different result.
constexpr Sample kSamples[] = {
    {"i's``a", "isa 17_S"},
    {"XXX", "# "},
    {"trio", "tr'io|trio 26_S|16_S"},
    {"muuseum", "m'uuseum 19_S~02_S"},
    {"vissi", "vissi|v'issi 16_S|41_D|41_I"},
    {"vissi 41", "v'issi|vissi 41"},
    {"vissi 41_D", "v'issi 41_D"},
    {"hilja", "hilja|h'ilja 41_D|41_D"},
    {"lauljanna", "laulj`anna|l'auljanna 16_S"},
};

}  // namespace

std::string run_self_test(MarkerState& state) {
  std::string report;
  for (const Sample& sample : kSamples) {
    std::string output = mark_word(state, sample.input);
    // Without a trace line there is no "\r"; find then gives npos and substr keeps the whole
    // output.
    std::string got = output.substr(0, output.find('\r'));
    if (got != sample.expected) {
      report += "Sisse: ";
      report += sample.input;
      report += ", ootasin: ";
      report += sample.expected;
      report += ", aga sain: ";
      report += got;
      report += "\r\n";
    }
  }
  if (report.empty()) report = "OK";
  return report;
}

}  // namespace stressmark
