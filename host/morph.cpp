// morph: a small host for the three libraries. It loads the libraries it
// needs, calls their exports with words from the command line (or from
// standard input, one per line) and prints the results.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/terminal_text.h"
#include "include/inflector.h"
#include "include/lexparse.h"
#include "include/stressmark.h"
#include "shared/loader.h"
#include "shared/textutil.h"

namespace {

// Buffer sizes handed to the exports.
constexpr uint16_t kAnalysisSize = 65535;    // analyys, tyybituvastus: the largest size they take
constexpr int32_t kParadigmCapacity = 2000;  // records of one paradigm
constexpr size_t kParadigmTextPerRecord = 367;  // most text paradigmaString appends for one record
constexpr size_t kStressSize = STRESSMARK_RESULT_BYTES;
constexpr int32_t kStressSpecSize = 4096;

constexpr int kExitLoadFailed = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: morph COMMAND [OPTIONS] [WORD...]\n"
    "\n"
    "Words come from the arguments or, when there are none, from standard\n"
    "input, one per line. Text is UTF-8 at the terminal and code page 1257 in\n"
    "the libraries. The libraries read their data files from the current\n"
    "directory.\n"
    "\n"
    "commands:\n"
    "  log                    the start-up log of lexparse\n"
    "  analyse [--format 1-4] [--dict] [--no-derivations] [--no-compounds]\n"
    "          [--headword] [WORD...]\n"
    "                         analyses of word forms\n"
    "  types [WORD...]        type lists\n"
    "  paradigm [--markup] [--naming 0-2] [--style N] [--records] [WORD...]\n"
    "                         paradigms as text (style 0, the default: compact;\n"
    "                         any other style: headed) or as form records\n"
    "  stress [--trace] [WORD...]\n"
    "                         stress and quantity marks; a word may be followed\n"
    "                         by a blank and a type list (\"vissi 41_D\")\n"
    "  stress-spec WORD SPEC  marks WORD for the type list SPEC\n"
    "  selftest               the self-test of stressmark\n"
    "  demo                   a short tour of the sample data\n"
    "\n"
    "buffers: analyses and type lists 65535 bytes (longer results are cut);\n"
    "paradigms up to 2000 records (a note on stderr tells when a paradigm has\n"
    "more), text buffer 2000 x 367 + 1 bytes; marks and the self-test 512\n"
    "bytes; stress-spec 4096 bytes.\n"
    "\n"
    "exit status: 0; 1 when a library fails to load; 2 for a usage error.\n";

int usage_error(const std::string& what) {
  std::cerr << "morph: " << what << "\n" << kUsage;
  return kExitUsage;
}

// Prints a library result, ending it with a line end.
void print(const std::string& cp1257) {
  std::string text = host::to_terminal(cp1257);
  if (text.empty() || text.back() != '\n') text += '\n';
  std::cout << text;
}

void heading(const char* title) { std::cout << "\n== " << title << "\n"; }

// The file to open for lib<name>.so: in the build tree the libraries sit in
// ../lib beside the bin folder, after install in the installed lib folder;
// elsewhere dlopen's own search decides. (A run path alone is not enough:
// under AddressSanitizer dlopen does not see the executable's run path.)
std::string library_file(const std::string& name) {
  namespace fs = std::filesystem;
  const std::string file = "lib" + name + ".so";
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return file;
  for (const char* dir : {"../lib", MORPH_INSTALLED_LIB_DIR}) {
    fs::path candidate = exe.parent_path() / dir / file;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return file;
}

// One library, loaded on first use. A failed load is reported once on
// stderr and counted.
class Library {
 public:
  explicit Library(const char* name) : name_(name) {}
  bool load() {
    if (lib_.loaded()) return true;
    if (failed_) return false;
    std::cout.flush();  // inflector may end the process while it loads
    if (lib_.open(library_file(name_), name_)) return true;
    std::cerr << "morph: " << lib_.error() << "\n";
    failed_ = true;
    return false;
  }
  bool failed() const { return failed_; }
  template <class F>
  F function(const char* export_name) {
    F f = lib_.function<F>(export_name);
    if (!f) {
      std::cerr << "morph: lib" << name_ << ".so has no export " << export_name << "\n";
      failed_ = true;
    }
    return f;
  }

 private:
  std::string name_;
  morph::LoadedLibrary lib_;
  bool failed_ = false;
};

struct Libraries {
  Library lexparse{"lexparse"};
  Library inflector{"inflector"};
  Library stressmark{"stressmark"};
  int status() const {
    return lexparse.failed() || inflector.failed() || stressmark.failed() ? kExitLoadFailed : 0;
  }
};

// Arguments of a command after its options.
struct Arguments {
  std::vector<std::string> options;  // each "--name" with its value, if any, after it
  std::vector<std::string> words;    // as typed
};

// The words to work on, in code page 1257: the arguments, or the lines of
// standard input (empty lines skipped) when there are none.
std::vector<std::string> words_of(const Arguments& args) {
  std::vector<std::string> words;
  if (!args.words.empty()) {
    for (const std::string& w : args.words) words.push_back(host::from_terminal(w));
    return words;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) words.push_back(host::from_terminal(line));
  }
  return words;
}

// Splits argv into options and words. Arguments beginning with "--" are
// options ("--" alone ends them); takes_value names the options that take
// the next argument as their value. False on an unknown option.
bool parse(int argc, char** argv, int first, const std::vector<std::string>& flags,
           const std::vector<std::string>& takes_value, Arguments& out, std::string& error) {
  bool options_done = false;
  for (int i = first; i < argc; ++i) {
    std::string a = argv[i];
    if (options_done || a.size() < 2 || a.compare(0, 2, "--") != 0) {
      out.words.push_back(a);
      continue;
    }
    if (a == "--") {
      options_done = true;
      continue;
    }
    bool is_flag = false, has_value = false;
    for (const auto& f : flags) is_flag |= a == f;
    for (const auto& v : takes_value) has_value |= a == v;
    if (!is_flag && !has_value) {
      error = "unknown option " + a;
      return false;
    }
    out.options.push_back(a);
    if (has_value) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out.options.push_back(argv[++i]);
    }
  }
  return true;
}

bool has_option(const Arguments& args, const char* name) {
  for (const auto& o : args.options)
    if (o == name) return true;
  return false;
}

// The integer value of an option in [low, high]; fallback when absent.
bool int_option(const Arguments& args, const char* name, int32_t low, int32_t high, int32_t fallback,
                int32_t& value, std::string& error) {
  value = fallback;
  for (size_t i = 0; i + 1 < args.options.size(); ++i)
    if (args.options[i] == name) {
      if (!morph::parse_int(args.options[i + 1], value) || value < low || value > high) {
        error = std::string("bad value for ") + name + ": " + args.options[i + 1];
        return false;
      }
    }
  return true;
}

// ---- lexparse

// analyys or tyybituvastus on one text: the buffer holds the text and its
// NUL and has room for kAnalysisSize bytes.
std::string call_text_export(void(MORPH_CALL* f)(char*, uint16_t), const std::string& text) {
  std::vector<char> buffer(std::max<size_t>(kAnalysisSize, text.size() + 1), '\0');
  std::memcpy(buffer.data(), text.data(), text.size());
  f(buffer.data(), kAnalysisSize);
  return morph::bounded_text(buffer.data(), kAnalysisSize);
}

bool show_log(Libraries& libs) {
  if (!libs.lexparse.load()) return false;
  auto analyse = libs.lexparse.function<decltype(&analyys)>("analyys");
  if (!analyse) return false;
  print(call_text_export(analyse, "??"));
  return true;
}

struct AnalysisSwitches {
  int32_t format = 0;  // 0: leave the library's setting
  bool dictionary = false, no_derivations = false, no_compounds = false, headword = false;
};

bool analyse_words(Libraries& libs, const AnalysisSwitches& s, const std::vector<std::string>& words) {
  if (!libs.lexparse.load()) return false;
  auto analyse = libs.lexparse.function<decltype(&analyys)>("analyys");
  auto format = libs.lexparse.function<decltype(&sea_vxljundvorm)>("sea_vxljundvorm");
  auto dictionary = libs.lexparse.function<decltype(&sea_sqnastikuga)>("sea_sqnastikuga");
  auto derivations = libs.lexparse.function<decltype(&sea_tuletusega)>("sea_tuletusega");
  auto compounds = libs.lexparse.function<decltype(&sea_liitsqna)>("sea_liitsqna");
  auto headword = libs.lexparse.function<decltype(&sea_marksqna)>("sea_marksqna");
  if (!analyse || !format || !dictionary || !derivations || !compounds || !headword) return false;
  if (s.format) format(static_cast<uint16_t>(s.format - 1));
  if (s.dictionary) dictionary(1);
  if (s.no_derivations) derivations(0);
  if (s.no_compounds) compounds(0);
  if (s.headword) headword(1);
  for (const std::string& w : words) print(call_text_export(analyse, w));
  // Back to the defaults, for the next caller of this loaded library.
  if (s.format) format(0);
  if (s.dictionary) dictionary(0);
  if (s.no_derivations) derivations(1);
  if (s.no_compounds) compounds(1);
  if (s.headword) headword(0);
  return true;
}

bool show_types(Libraries& libs, const std::vector<std::string>& words) {
  if (!libs.lexparse.load()) return false;
  auto types = libs.lexparse.function<decltype(&tyybituvastus)>("tyybituvastus");
  if (!types) return false;
  for (const std::string& w : words) print(w + "\t" + call_text_export(types, w));
  return true;
}

// ---- inflector

struct ParadigmOptions {
  int32_t markup = 0, naming = 0, style = 0;
  bool records = false;
};

void note_cut(const std::string& word, int32_t count) {
  if (count > kParadigmCapacity)
    std::cerr << "morph: " << host::to_terminal(word) << " has " << count << " record positions; the first "
              << kParadigmCapacity << " are shown\n";
}

void print_record(size_t index, const InflectorFormRecord& r) {
  std::string line = std::to_string(index);
  line += ": type ";
  line += std::to_string(r.typeNumber);
  line += ", pos ";
  line += morph::bounded_text(r.pos, sizeof r.pos);
  line += ", variant ";
  line += std::to_string(r.variant);
  line += ", name ";
  line += morph::bounded_text(r.formName, sizeof r.formName);
  line += ", forms ";
  line += std::to_string(r.formCount);
  line += ":";
  int32_t slots = r.formCount < 0 ? 0 : r.formCount > INFLECTOR_FORM_SLOTS ? INFLECTOR_FORM_SLOTS : r.formCount;
  for (int32_t j = 0; j < slots; ++j) {
    line += " ";
    line += morph::bounded_text(r.forms[j].text, sizeof r.forms[j].text);
    line += " (";
    line += std::to_string(r.forms[j].stemLength);
    line += ")";
  }
  print(line);
}

bool show_paradigms(Libraries& libs, const ParadigmOptions& o, const std::vector<std::string>& words) {
  if (!libs.inflector.load()) return false;
  if (o.records) {
    auto synthesize = libs.inflector.function<decltype(&SynthesizeForms)>("SynthesizeForms");
    if (!synthesize) return false;
    std::vector<InflectorFormRecord> records(kParadigmCapacity);
    for (const std::string& w : words) {
      std::memset(records.data(), 0, records.size() * sizeof(InflectorFormRecord));
      int32_t count = synthesize(w.c_str(), o.markup, o.naming, records.data(), kParadigmCapacity);
      print(w + ": " + std::to_string(count) + " records");
      for (int32_t i = 0; i < count && i < kParadigmCapacity; ++i) print_record(static_cast<size_t>(i), records[i]);
      note_cut(w, count);
    }
    return true;
  }
  auto paradigm = libs.inflector.function<decltype(&paradigmaString)>("paradigmaString");
  if (!paradigm) return false;
  std::vector<char> text(kParadigmCapacity * kParadigmTextPerRecord + 1);
  for (const std::string& w : words) {
    text[0] = '\0';
    int32_t count = paradigm(w.c_str(), o.markup, o.naming, text.data(), kParadigmCapacity, o.style);
    print(morph::bounded_text(text.data(), text.size()));
    note_cut(w, count);
  }
  return true;
}

// ---- stressmark

// stress or stress_with_rule on one input: the buffer holds the input and
// its NUL and has room for the result.
std::string call_marker(void(MORPH_CALL* f)(char*), const std::string& input) {
  std::vector<char> buffer(std::max(kStressSize, input.size() + 1), '\0');
  std::memcpy(buffer.data(), input.data(), input.size());
  f(buffer.data());
  return morph::bounded_text(buffer.data(), buffer.size());
}

bool mark_words(Libraries& libs, bool trace, const std::vector<std::string>& words) {
  if (!libs.stressmark.load()) return false;
  auto f = trace ? libs.stressmark.function<decltype(&stress_with_rule)>("stress_with_rule")
                 : libs.stressmark.function<decltype(&stress)>("stress");
  if (!f) return false;
  for (const std::string& w : words) print(call_marker(f, w));
  return true;
}

bool mark_with_spec(Libraries& libs, const std::string& word, const std::string& spec) {
  if (!libs.stressmark.load()) return false;
  auto f = libs.stressmark.function<decltype(&stress_with_spec)>("stress_with_spec");
  if (!f) return false;
  std::vector<char> output(kStressSpecSize, '\0');
  f(word.c_str(), spec.c_str(), output.data(), kStressSpecSize);
  print(morph::bounded_text(output.data(), output.size()));
  return true;
}

bool self_test(Libraries& libs) {
  if (!libs.stressmark.load()) return false;
  auto f = libs.stressmark.function<decltype(&test)>("test");
  if (!f) return false;
  std::vector<char> buffer(kStressSize, '\0');
  f(buffer.data());
  print(morph::bounded_text(buffer.data(), buffer.size()));
  return true;
}

// ---- demo

int demo(Libraries& libs) {
  heading("start-up log of lexparse (morph log)");
  if (show_log(libs)) {
    heading("analyses, output format 1 (morph analyse maja tuppa laulis kalamaja majake Smith'ile XIV ja)");
    analyse_words(libs, AnalysisSwitches{}, {"maja", "tuppa", "laulis", "kalamaja", "majake", "Smith'ile", "XIV", "ja"});
    heading("analyses, output format 2 (morph analyse --format 2 jalga)");
    AnalysisSwitches format2;
    format2.format = 2;
    analyse_words(libs, format2, {"jalga"});
    heading("analyses, output format 4 (morph analyse --format 4 kalamaja)");
    AnalysisSwitches format4;
    format4.format = 4;
    analyse_words(libs, format4, {"kalamaja"});
    heading("type list (morph types vissi)");
    show_types(libs, {"vissi"});
  }
  heading("paradigm (morph paradigm --style 1 jalg)");
  ParadigmOptions headed;
  headed.style = 1;
  show_paradigms(libs, headed, {"jalg"});
  heading("marks (morph stress isa trio vissi lauljanna \"vissi 41_D\")");
  if (mark_words(libs, false, {"isa", "trio", "vissi", "lauljanna", "vissi 41_D"})) {
    heading("self-test (morph selftest)");
    self_test(libs);
  }
  return libs.status();
}

int run(int argc, char** argv) {
  if (argc < 2) return usage_error("no command");
  std::string command = argv[1];
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  Libraries libs;
  Arguments args;
  std::string error;

  if (command == "log" || command == "selftest" || command == "demo") {
    if (argc > 2) return usage_error(command + " takes no arguments");
    if (command == "log") show_log(libs);
    if (command == "selftest") self_test(libs);
    if (command == "demo") demo(libs);
    return libs.status();
  }
  if (command == "analyse") {
    if (!parse(argc, argv, 2, {"--dict", "--no-derivations", "--no-compounds", "--headword"}, {"--format"}, args,
               error))
      return usage_error(error);
    AnalysisSwitches s;
    if (!int_option(args, "--format", 1, 4, 0, s.format, error)) return usage_error(error);
    s.dictionary = has_option(args, "--dict");
    s.no_derivations = has_option(args, "--no-derivations");
    s.no_compounds = has_option(args, "--no-compounds");
    s.headword = has_option(args, "--headword");
    if (libs.lexparse.load()) analyse_words(libs, s, words_of(args));
    return libs.status();
  }
  if (command == "types") {
    if (!parse(argc, argv, 2, {}, {}, args, error)) return usage_error(error);
    if (libs.lexparse.load()) show_types(libs, words_of(args));
    return libs.status();
  }
  if (command == "paradigm") {
    if (!parse(argc, argv, 2, {"--markup", "--records"}, {"--naming", "--style"}, args, error))
      return usage_error(error);
    ParadigmOptions o;
    o.markup = has_option(args, "--markup") ? 1 : 0;
    o.records = has_option(args, "--records");
    if (!int_option(args, "--naming", 0, 2, 0, o.naming, error) ||
        !int_option(args, "--style", INT32_MIN, INT32_MAX, 0, o.style, error))
      return usage_error(error);
    if (libs.inflector.load()) show_paradigms(libs, o, words_of(args));
    return libs.status();
  }
  if (command == "stress") {
    if (!parse(argc, argv, 2, {"--trace"}, {}, args, error)) return usage_error(error);
    if (libs.stressmark.load()) mark_words(libs, has_option(args, "--trace"), words_of(args));
    return libs.status();
  }
  if (command == "stress-spec") {
    if (!parse(argc, argv, 2, {}, {}, args, error)) return usage_error(error);
    if (args.words.size() != 2) return usage_error("stress-spec takes WORD and SPEC");
    mark_with_spec(libs, host::from_terminal(args.words[0]), host::from_terminal(args.words[1]));
    return libs.status();
  }
  return usage_error("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "morph: " << e.what() << "\n";
    return 1;
  }
}
