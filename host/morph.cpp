// morph: a small host for the three libraries. It loads the libraries it
// needs, calls their exports with words from the command line (or from
// standard input, line by line) and prints the results.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "host/input_lines.h"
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

constexpr int kExitFailed = 1;  // a library failed to load, or the self-test did not report "OK"
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;  // reading standard input or writing standard output failed

// Blanks and tabs separate the words of a line for analyse, types and paradigm.
constexpr const char* kWordSeparators = " \t";

// ---- usage

struct OptionHelp {
  const char* name;
  const char* value;  // what the value is; null for a switch
  const char* text;
};

struct CommandHelp {
  const char* name;
  const char* operands;
  const char* text;  // lines separated by "\n"
  bool split;        // blanks and tabs separate the words of an argument or line
  std::vector<OptionHelp> options;
};

const std::vector<CommandHelp>& commands() {
  static const std::vector<CommandHelp> list = {
      {"log", "", "the start-up log of lexparse (its analysis of \"??\")", false, {}},
      {"analyse",
       "[OPTIONS] [WORD...]",
       "analyses of word forms; the word is lower-cased first",
       true,
       {{"--format", "1-4", "1 form codes (default), 2, 3 form names, 4 stem+ending"},
        {"--dict", nullptr, "prefer analyses whose lemma and type are in lemma.dic"},
        {"--no-derivations", nullptr, "no derivation analysis"},
        {"--no-compounds", nullptr, "no compound analysis"},
        {"--headword", nullptr, "headword mode: endings from form-tab.ls, not form-tab"}}},
      {"types", "[WORD...]", "type lists (word, TAB, type list); the word is compared exactly,\nso case matters",
       true, {}},
      {"paradigm",
       "[OPTIONS] [WORD...]",
       "paradigms as text or as form records",
       true,
       {{"--markup", nullptr, "markup flag on (handed on to declclass and wordbase)"},
        {"--naming", "0-2", "form names: 0 name 1 (default), 1 name 2, 2 form code"},
        {"--style", "N", "text style: 0 compact (default), any other headed"},
        {"--records", nullptr, "the form records field by field instead of the text"}}},
      {"stress",
       "[--trace] [WORD...]",
       "stress and quantity marks; a word may be followed by a blank and a type\n"
       "list (\"vissi 41_D\"); the word is compared exactly, so case matters",
       false,
       {{"--trace", nullptr, "also how each reading was marked (stress_with_rule)"}}},
      {"stress-spec", "WORD SPEC", "marks WORD for the type list SPEC", false, {}},
      {"selftest", "", "the self-test of stressmark: \"OK\", or a line for each failed sample", false, {}},
      {"demo", "", "a short tour of the sample data", false, {}},
  };
  return list;
}

const char* const kUsageHead =
    "usage: morph COMMAND [OPTIONS] [WORD...]\n"
    "       morph [COMMAND] --help\n"
    "\n"
    "Words come from the arguments or, when there are none, from standard\n"
    "input, where each line is answered as soon as it is read. For analyse,\n"
    "types and paradigm, blanks and tabs separate words, and each word is\n"
    "answered on its own; for stress, an argument or line is a word, or a word,\n"
    "a blank and a type list. Empty lines are skipped. An argument beginning\n"
    "with \"-\" is an option (a value as \"--name value\" or \"--name=value\");\n"
    "after \"--\" every argument is a word.\n"
    "\n"
    "Text is UTF-8 at the terminal (a base letter followed by a combining mark\n"
    "is joined into one letter) and code page 1257 in the libraries. The\n"
    "libraries read their data files from the current directory, which must\n"
    "be writable: lexparse writes form.srt and der.srt there, inflector\n"
    "form.ndx.\n"
    "\n"
    "commands:\n";

const char* const kUsageTail =
    "\n"
    "buffers: analyses and type lists 65535 bytes (longer results are cut);\n"
    "paradigms up to 2000 records (a note on stderr tells when a paradigm has\n"
    "more), text buffer 2000 x 367 + 1 bytes; marks and the self-test 512\n"
    "bytes; stress-spec 4096 bytes.\n"
    "\n"
    "exit status: 0; 1 when a library fails to load or the self-test does not\n"
    "report \"OK\"; 2 for a usage error; 3 when reading standard input or\n"
    "writing standard output fails; 255 when inflector ends the process (a\n"
    "data file it needs cannot be opened).\n";

// One command's lines of the usage: its synopsis, its text and its options,
// indented by indent.
std::string command_usage(const CommandHelp& c, const std::string& indent) {
  std::string out = indent + c.name;
  if (*c.operands) out += std::string(" ") + c.operands;
  out += "\n";
  std::string text = c.text;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    out += indent + "    " + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  for (const OptionHelp& o : c.options) {
    std::string name = o.name;
    if (o.value) name += std::string(" ") + o.value;
    name.resize(std::max<size_t>(name.size() + 2, 18), ' ');
    out += indent + "    " + name + o.text + "\n";
  }
  return out;
}

std::string full_usage() {
  std::string out = kUsageHead;
  for (const CommandHelp& c : commands()) out += command_usage(c, "  ");
  return out + kUsageTail;
}

const CommandHelp* find_command(const std::string& name) {
  for (const CommandHelp& c : commands())
    if (name == c.name) return &c;
  return nullptr;
}

int usage_error(const std::string& what, const std::string& command) {
  std::cerr << "morph: " << what << " (morph " << (command.empty() ? "" : command + " ") << "--help shows the usage)\n";
  return kExitUsage;
}

// ---- output

// Prints a library result, ending it with a line end.
void print(const std::string& cp1257) {
  std::string text = host::to_terminal(cp1257);
  if (text.empty() || text.back() != '\n') text += '\n';
  std::cout << text;
}

void heading(const char* title) { std::cout << "\n== " << title << "\n"; }

// Flushes standard output; false, with the reason on stderr, when a write
// failed then or before.
bool output_written() {
  errno = 0;
  std::cout.flush();
  std::fflush(stdout);
  const int reason = errno;
  if (std::cout && !std::ferror(stdout)) return true;
  std::cerr << "morph: cannot write standard output" << (reason ? std::string(": ") + std::strerror(reason) : "")
            << "\n";
  return false;
}

// ---- libraries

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
// stderr, with what to check, and counted.
class Library {
 public:
  explicit Library(const char* name) : name_(name) {}
  bool load() {
    if (lib_.loaded()) return true;
    if (failed_) return false;
    std::cout.flush();  // inflector may end the process while it loads
    if (lib_.open(library_file(name_), name_)) return true;
    std::cerr << "morph: " << lib_.error() << "\n"
              << "morph: check that the current folder holds the data files and is writable, and that the\n"
              << "morph: outside libraries libdeclclass.so, libwordbase.so and libpartword.so are found beside lib"
              << name_ << ".so\n";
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

// The libraries and what went wrong in one run of the host.
struct Session {
  Library lexparse{"lexparse"};
  Library inflector{"inflector"};
  Library stressmark{"stressmark"};
  bool self_test_failed = false;
  bool input_failed = false;
  int status() const {
    if (input_failed) return kExitInputOutput;
    if (lexparse.failed() || inflector.failed() || stressmark.failed() || self_test_failed) return kExitFailed;
    return 0;
  }
};

// ---- input

// Each input of a command is handed to an Answer, in code page 1257.
using Answer = std::function<void(const std::string&)>;
using Inputs = std::function<void(const Answer&)>;

// Fixed inputs, already in code page 1257.
Inputs listed(std::vector<std::string> inputs) {
  return [inputs = std::move(inputs)](const Answer& answer) {
    for (const std::string& input : inputs) answer(input);
  };
}

// The inputs of a command: its arguments or, when there are none, the lines
// of standard input, each answered as soon as it is read (the output is
// flushed before the host waits for more). split: blanks and tabs separate
// the words of an argument or line. Empty inputs are skipped; a failed
// write ends the input.
Inputs command_inputs(Session& session, std::vector<std::string> arguments, bool split) {
  return [&session, arguments = std::move(arguments), split](const Answer& answer) {
    auto take = [&](const std::string& text) {
      if (!split) {
        if (!text.empty()) answer(host::from_terminal(text));
        return;
      }
      for (size_t start = text.find_first_not_of(kWordSeparators); start != std::string::npos;) {
        const size_t end = text.find_first_of(kWordSeparators, start);
        answer(host::from_terminal(text.substr(start, end == std::string::npos ? end : end - start)));
        start = text.find_first_not_of(kWordSeparators, end);
      }
    };
    if (!arguments.empty()) {
      for (const std::string& a : arguments) {
        if (!std::cout) return;
        take(a);
      }
      return;
    }
    host::InputLines lines([] { std::cout.flush(); });
    std::string line;
    while (std::cout && lines.next(line)) take(line);
    if (!lines.error().empty()) {
      std::cerr << "morph: cannot read standard input: " << lines.error() << "\n";
      session.input_failed = true;
    }
  };
}

// ---- lexparse

// analyys or tyybituvastus on one text: the buffer holds the text and its
// NUL and has room for kAnalysisSize bytes.
std::string call_text_export(void(MORPH_CALL* f)(char*, uint16_t), const std::string& text,
                             std::vector<char>& buffer) {
  buffer.resize(std::max<size_t>(kAnalysisSize, text.size() + 1));
  std::memcpy(buffer.data(), text.data(), text.size());
  buffer[text.size()] = '\0';
  f(buffer.data(), kAnalysisSize);
  return morph::bounded_text(buffer.data(), kAnalysisSize);
}

bool show_log(Session& s) {
  if (!s.lexparse.load()) return false;
  auto analyse = s.lexparse.function<decltype(&analyys)>("analyys");
  if (!analyse) return false;
  std::vector<char> buffer;
  print(call_text_export(analyse, "??", buffer));
  return true;
}

struct AnalysisSwitches {
  int32_t format = 0;  // 0: leave the library's setting
  bool dictionary = false, no_derivations = false, no_compounds = false, headword = false;
};

bool analyse_words(Session& s, const AnalysisSwitches& sw, const Inputs& inputs) {
  if (!s.lexparse.load()) return false;
  auto analyse = s.lexparse.function<decltype(&analyys)>("analyys");
  auto format = s.lexparse.function<decltype(&sea_vxljundvorm)>("sea_vxljundvorm");
  auto dictionary = s.lexparse.function<decltype(&sea_sqnastikuga)>("sea_sqnastikuga");
  auto derivations = s.lexparse.function<decltype(&sea_tuletusega)>("sea_tuletusega");
  auto compounds = s.lexparse.function<decltype(&sea_liitsqna)>("sea_liitsqna");
  auto headword = s.lexparse.function<decltype(&sea_marksqna)>("sea_marksqna");
  if (!analyse || !format || !dictionary || !derivations || !compounds || !headword) return false;
  if (sw.format) format(static_cast<uint16_t>(sw.format - 1));
  if (sw.dictionary) dictionary(1);
  if (sw.no_derivations) derivations(0);
  if (sw.no_compounds) compounds(0);
  if (sw.headword) headword(1);
  std::vector<char> buffer;
  inputs([&](const std::string& w) { print(call_text_export(analyse, w, buffer)); });
  // Back to the defaults, for the next caller of this loaded library.
  if (sw.format) format(0);
  if (sw.dictionary) dictionary(0);
  if (sw.no_derivations) derivations(1);
  if (sw.no_compounds) compounds(1);
  if (sw.headword) headword(0);
  return true;
}

bool show_types(Session& s, const Inputs& inputs) {
  if (!s.lexparse.load()) return false;
  auto types = s.lexparse.function<decltype(&tyybituvastus)>("tyybituvastus");
  if (!types) return false;
  std::vector<char> buffer;
  inputs([&](const std::string& w) { print(w + "\t" + call_text_export(types, w, buffer)); });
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

bool show_paradigms(Session& s, const ParadigmOptions& o, const Inputs& inputs) {
  if (!s.inflector.load()) return false;
  if (o.records) {
    auto synthesize = s.inflector.function<decltype(&SynthesizeForms)>("SynthesizeForms");
    if (!synthesize) return false;
    std::vector<InflectorFormRecord> records(kParadigmCapacity);
    inputs([&](const std::string& w) {
      std::memset(records.data(), 0, records.size() * sizeof(InflectorFormRecord));
      int32_t count = synthesize(w.c_str(), o.markup, o.naming, records.data(), kParadigmCapacity);
      print(w + ": " + std::to_string(count) + " records");
      for (int32_t i = 0; i < count && i < kParadigmCapacity; ++i) print_record(static_cast<size_t>(i), records[i]);
      note_cut(w, count);
    });
    return true;
  }
  auto paradigm = s.inflector.function<decltype(&paradigmaString)>("paradigmaString");
  if (!paradigm) return false;
  std::vector<char> text(kParadigmCapacity * kParadigmTextPerRecord + 1);
  inputs([&](const std::string& w) {
    text[0] = '\0';
    int32_t count = paradigm(w.c_str(), o.markup, o.naming, text.data(), kParadigmCapacity, o.style);
    print(morph::bounded_text(text.data(), text.size()));
    note_cut(w, count);
  });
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

bool mark_words(Session& s, bool trace, const Inputs& inputs) {
  if (!s.stressmark.load()) return false;
  auto f = trace ? s.stressmark.function<decltype(&stress_with_rule)>("stress_with_rule")
                 : s.stressmark.function<decltype(&stress)>("stress");
  if (!f) return false;
  inputs([&](const std::string& w) { print(call_marker(f, w)); });
  return true;
}

bool mark_with_spec(Session& s, const std::string& word, const std::string& spec) {
  if (!s.stressmark.load()) return false;
  auto f = s.stressmark.function<decltype(&stress_with_spec)>("stress_with_spec");
  if (!f) return false;
  std::vector<char> output(kStressSpecSize, '\0');
  f(word.c_str(), spec.c_str(), output.data(), kStressSpecSize);
  print(morph::bounded_text(output.data(), output.size()));
  return true;
}

// The self-test's report; anything but "OK" counts as a failure.
bool self_test(Session& s) {
  if (!s.stressmark.load()) return false;
  auto f = s.stressmark.function<decltype(&test)>("test");
  if (!f) return false;
  std::vector<char> buffer(kStressSize, '\0');
  f(buffer.data());
  const std::string report = morph::bounded_text(buffer.data(), buffer.size());
  print(report);
  if (report != "OK") s.self_test_failed = true;
  return true;
}

// ---- demo

void demo(Session& s) {
  heading("start-up log of lexparse (morph log)");
  if (show_log(s)) {
    heading("analyses, output format 1 (morph analyse maja tuppa laulis kalamaja majake Smith'ile XIV ja)");
    analyse_words(s, AnalysisSwitches{}, listed({"maja", "tuppa", "laulis", "kalamaja", "majake", "Smith'ile", "XIV", "ja"}));
    heading("analyses, output format 2 (morph analyse --format 2 jalga)");
    AnalysisSwitches format2;
    format2.format = 2;
    analyse_words(s, format2, listed({"jalga"}));
    heading("analyses, output format 4 (morph analyse --format 4 kalamaja)");
    AnalysisSwitches format4;
    format4.format = 4;
    analyse_words(s, format4, listed({"kalamaja"}));
    heading("type list (morph types vissi)");
    show_types(s, listed({"vissi"}));
  }
  heading("paradigm (morph paradigm --style 1 jalg)");
  ParadigmOptions headed;
  headed.style = 1;
  show_paradigms(s, headed, listed({"jalg"}));
  heading("marks (morph stress isa trio vissi lauljanna \"vissi 41_D\")");
  if (mark_words(s, false, listed({"isa", "trio", "vissi", "lauljanna", "vissi 41_D"}))) {
    heading("self-test (morph selftest)");
    self_test(s);
  }
}

// ---- command line

// The arguments of a command after its name.
struct Arguments {
  std::vector<std::pair<std::string, std::string>> options;  // name and value ("" for a switch)
  std::vector<std::string> words;                            // as typed
  bool help = false;
};

// Splits the arguments after the command into options and words. An
// argument beginning with "-" is an option ("-" alone is a word; "--" ends
// the options); a value follows as "--name=value" or as the next argument.
// False, with a one-line reason, for an option the command does not know.
bool parse(const CommandHelp& command, int argc, char** argv, Arguments& out, std::string& error) {
  bool options_done = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (options_done || a.size() < 2 || a[0] != '-') {
      out.words.push_back(a);
      continue;
    }
    if (a == "--") {
      options_done = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      out.help = true;
      return true;
    }
    const size_t equals = a.compare(0, 2, "--") == 0 ? a.find('=') : std::string::npos;
    const std::string name = a.substr(0, equals);
    const OptionHelp* option = nullptr;
    for (const OptionHelp& o : command.options)
      if (name == o.name) option = &o;
    if (!option) {
      error = "unknown option " + name;
      return false;
    }
    if (!option->value) {
      if (equals != std::string::npos) {
        error = name + " takes no value";
        return false;
      }
      out.options.emplace_back(name, "");
    } else if (equals != std::string::npos) {
      out.options.emplace_back(name, a.substr(equals + 1));
    } else if (i + 1 < argc) {
      out.options.emplace_back(name, argv[++i]);
    } else {
      error = name + " needs a value";
      return false;
    }
  }
  return true;
}

bool has_option(const Arguments& args, const char* name) {
  for (const auto& o : args.options)
    if (o.first == name) return true;
  return false;
}

// The integer value of an option in [low, high]; fallback when absent.
bool int_option(const Arguments& args, const char* name, int32_t low, int32_t high, int32_t fallback,
                int32_t& value, std::string& error) {
  value = fallback;
  for (const auto& o : args.options)
    if (o.first == name && (!morph::parse_int(o.second, value) || value < low || value > high)) {
      error = std::string("bad value for ") + name + ": " + o.second;
      return false;
    }
  return true;
}

int run(int argc, char** argv) {
  if (argc < 2) return usage_error("no command", "");
  const std::string name = argv[1];
  if (name == "help" || name == "--help" || name == "-h") {
    std::cout << full_usage();
    return 0;
  }
  const CommandHelp* command = find_command(name);
  if (!command) return usage_error("unknown command " + name, "");
  Arguments args;
  std::string error;
  if (!parse(*command, argc, argv, args, error)) return usage_error(error, name);
  if (args.help) {
    std::cout << "usage: morph " << command_usage(*command, "")
              << "Words come from the arguments or standard input; morph --help tells more.\n";
    return 0;
  }
  Session s;
  const Inputs inputs = command_inputs(s, args.words, command->split);

  if (name == "log" || name == "selftest" || name == "demo") {
    if (!args.words.empty()) return usage_error(name + " takes no words", name);
    if (name == "log") show_log(s);
    if (name == "selftest") self_test(s);
    if (name == "demo") demo(s);
  } else if (name == "analyse") {
    AnalysisSwitches sw;
    if (!int_option(args, "--format", 1, 4, 0, sw.format, error)) return usage_error(error, name);
    sw.dictionary = has_option(args, "--dict");
    sw.no_derivations = has_option(args, "--no-derivations");
    sw.no_compounds = has_option(args, "--no-compounds");
    sw.headword = has_option(args, "--headword");
    analyse_words(s, sw, inputs);
  } else if (name == "types") {
    show_types(s, inputs);
  } else if (name == "paradigm") {
    ParadigmOptions o;
    o.markup = has_option(args, "--markup") ? 1 : 0;
    o.records = has_option(args, "--records");
    if (!int_option(args, "--naming", 0, 2, 0, o.naming, error) ||
        !int_option(args, "--style", INT32_MIN, INT32_MAX, 0, o.style, error))
      return usage_error(error, name);
    show_paradigms(s, o, inputs);
  } else if (name == "stress") {
    mark_words(s, has_option(args, "--trace"), inputs);
  } else if (name == "stress-spec") {
    if (args.words.size() != 2) return usage_error("stress-spec takes WORD and SPEC", name);
    mark_with_spec(s, host::from_terminal(args.words[0]), host::from_terminal(args.words[1]));
  }
  return s.status();
}

}  // namespace

int main(int argc, char** argv) {
  int status = kExitFailed;
  try {
    status = run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "morph: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "morph: unexpected failure\n";
  }
  // Output still buffered is written here, so a failed write is seen.
  if (!output_written()) return kExitInputOutput;
  return status;
}
