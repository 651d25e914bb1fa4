// A small vocabulary for compound analyses through the boundary: nouns and
// verbs for the stand-ins, an ending table, and whatever word lists and rule
// files a test adds. Everything is written into a temporary directory, which
// is the current directory while lexparse loads.
#ifndef TESTS_LEXPARSE_COMPOUND_FIXTURE_H
#define TESTS_LEXPARSE_COMPOUND_FIXTURE_H

#include <map>
#include <string>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {

// The noun form of the fixture's ending table.
inline constexpr const char* kNominative = "SG-NOM--";

class CompoundData {
 public:
  CompoundData() {
    // The nominative of nouns with stem class 160, and the whole word as its
    // own lemma for type 41; three verb forms on stem class 270.
    files_["form-tab"] =
        "0,SG-NOM--,,160,41\n"
        "ma,30-----A,,270\n"
        "da,40------,,270\n"
        "s,31------,,270\n";
    noun("kala");
    noun("maja");
  }

  // A noun: its stem for wordbase, its type list for declclass.
  void noun(const std::string& word, const std::string& types = "16_S") {
    files_["wordbase.txt"] += "L\t" + word + "\t16\t0\t" + word + "\n";
    types_of(word, types);
  }
  // A verb of type 27, given with its "ma".
  void verb(const std::string& lemma) {
    std::string stem = lemma.substr(0, lemma.size() - 2);
    files_["wordbase.txt"] += "L\t" + stem + "\t27\t0\t" + stem + "\n";
    types_of(lemma, "27_V");
  }
  void types_of(const std::string& word, const std::string& types) {
    files_["declclass.txt"] += word + "\t" + types + "\n";
  }
  // The whole text of a data file (replaces what the fixture had).
  void file(const std::string& name, const std::string& text) { files_[name] = text; }

  Lexparse load() {
    for (const auto& [name, text] : files_) dir.write(name, text);
    return load_lexparse(dir.path());
  }

  morph::test::TempDir dir;

 private:
  std::map<std::string, std::string> files_;
};

// One analysis line as format 1 writes it, with CR LF.
inline std::string analysis_line(const std::string& word, const std::string& stem, const std::string& code,
                                 const std::string& lemma, const std::string& type) {
  return word + " =" + stem + "  (" + code + "  >" + lemma + " !" + type + "\r\n";
}

inline constexpr const char* kSeparatorLine = "# ---------- \r\n";

}  // namespace lexparse_test

#endif
