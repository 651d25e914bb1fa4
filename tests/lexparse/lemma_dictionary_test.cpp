// The lemma dictionary through the boundary: the dictionary check with its
// guess pass, output format 4, hostile and unreadable dictionary files, and
// the sample data set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/testenv.h"
#include "tests/lexparse/lexparse_api.h"

namespace lexparse_test {
namespace {

using Lines = std::vector<std::string>;

// A "lemma.dic" of whole entries: each line ends with the count 0 (it takes
// over nothing), and a byte 26 ends the file.
std::string packed_whole(const Lines& lines) {
  std::string packed;
  for (const std::string& line : lines) packed += line + '\0';
  return packed + '\x1A';
}

// Through the boundary: small ending tables and stand-in files; the lemma
// dictionary decides which analyses the dictionary check lets through.
void write_analysis_files(const morph::test::TempDir& dir) {
  dir.write("fcodes.ini", "@noomen\r\nSgIn,ains.seesytl,SG-INE--,sg in\r\n@verb\r\nPr3P,kesk.3p,V-PR3P--,pr 3p\r\n");
  dir.write("form-tab", "s,SG-INE--,,161,801\nvad,V-PR3P--,,272\n");
  dir.write("declclass.txt", "maja\t16_S|16_A\nlaulma\t27_V\nkaru\t80_S\n");
  dir.write("wordbase.txt", "L\tmaja\t16\t1\tmaja\nL\tlaula\t27\t2\tlaul\nL\tkaru\t80\t1\tkaru\n");
}

class DictionaryCheckTest : public ::testing::Test {
 protected:
  void load(const Lines& lemma_dic, const char* kasutaja_dic = nullptr) {
    write_analysis_files(dir);
    if (!lemma_dic.empty()) dir.write("lemma.dic", packed_whole(lemma_dic));
    if (kasutaja_dic != nullptr) dir.write("kasutaja.dic", kasutaja_dic);
    lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
  }
  Lines analyse(const std::string& token) const { return crlf_lines(lp.analyse(token)); }

  morph::test::TempDir dir;
  Lexparse lp;
};

const char* const kMajaS = "majas =maja  (SG-INE--  >maja !16_S";
const char* const kMajaA = "majas =maja  (SG-INE--  >maja !16_A";
const char* const kLaulavad = "laulavad =laula  (V-PR3P--  >laulma !27_V";
const char* const kKarus = "karus =karu  (SG-INE--  >karu !11_S~09_S";

struct CheckCase {
  const char* name;
  Lines lemma_dic;           // empty: no "lemma.dic"
  const char* kasutaja_dic;  // null: no "kasutaja.dic"
  const char* token;
  Lines expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class DictionaryCheckCases : public DictionaryCheckTest, public ::testing::WithParamInterface<CheckCase> {};

// With the switch on, confirmed analyses are written; a token none of whose
// analyses is confirmed gets them all from the guess pass, marked "?". With
// the switch off every analysis is written, and so it is before the switch.
TEST_P(DictionaryCheckCases, ConfirmedAnalysesOrTheGuessPass) {
  const CheckCase& c = GetParam();
  load(c.lemma_dic, c.kasutaja_dic);
  const Lines all = analyse(c.token);
  lp.sea_sqnastikuga(1);
  EXPECT_EQ(analyse(c.token), c.expected);
  lp.sea_sqnastikuga(0);
  EXPECT_EQ(analyse(c.token), all);
  for (const std::string& line : all) EXPECT_NE(line[0], '?');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryCheckCases,
    ::testing::Values(
        CheckCase{"BothTypeCodesListed", {"maja 16_S", "maja 16_A"}, nullptr, "majas", {kMajaS, kMajaA}},
        // An analysis not confirmed is held back while another one is written.
        CheckCase{"OneTypeCodeListed", {"maja 16_A", "kala 16_S"}, nullptr, "majas", {kMajaA}},
        CheckCase{"LemmaNotListed", {"kala 16_S"}, nullptr, "majas", {std::string("?") + kMajaS, std::string("?") + kMajaA}},
        CheckCase{"NoLemmaDictionary", {}, "maja 16_S\n", "majas", {std::string("?") + kMajaS, std::string("?") + kMajaA}},
        // Verbs are looked up with their "ma".
        CheckCase{"VerbWithMa", {"laulma 27_V"}, nullptr, "laulavad", {kLaulavad}},
        CheckCase{"VerbWithoutMa", {"laul 27_V"}, nullptr, "laulavad", {std::string("?") + kLaulavad}},
        // The type code "80_S" is looked up as "11_S".
        CheckCase{"EightyLookedUpAsEleven", {"karu 11_S"}, nullptr, "karus", {kKarus}},
        CheckCase{"EightyItselfNotAsked", {"karu 80_S", "karu 11_S~09_S"}, nullptr, "karus", {std::string("?") + kKarus}},
        // The user dictionary removes and adds.
        CheckCase{"RemovedByTheUserDictionary", {"maja 16_S", "maja 16_A"}, "-maja 16_S\r\n", "majas", {kMajaA}},
        CheckCase{"AddedByTheUserDictionary", {"kala 16_S"}, "maja 16_S\r\n", "majas", {kMajaS}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Output format 4 runs the check as if the switch were on.
TEST_F(DictionaryCheckTest, FormatFourChecksWithoutTheSwitch) {
  load({"maja 16_S"});
  lp.sea_vxljundvorm(3);
  EXPECT_EQ(analyse("majas"), (Lines{std::string("    maja+s //_S_ sg in, // \xA4 ") + kMajaS}));
  EXPECT_EQ(analyse("laulavad"),
            (Lines{std::string("    laul+vad //_V_ pr 3p, // \xA4 ?") + kLaulavad}));
}

// Hostile dictionary files load, and the analysis goes on with what they
// gave; nothing is read outside a buffer (the suite also runs under the
// address sanitizer).
TEST(HostileDictionaryTest, FilesLoadAndTheAnalysisGoesOn) {
  std::mt19937 random(1257);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string counts;  // every byte an end byte: each entry takes over all it can
  for (int i = 0; i < 100000; ++i) counts += static_cast<char>(i % 26 == 0 ? 31 : i % 26);
  const std::string long_entry = std::string(10000, 'k') + " 16_S";
  const std::vector<std::pair<const char*, std::string>> files = {
      {"RandomMegabyte", noise},
      {"CountsOnly", "maja 16_S" + std::string(1, '\0') + counts},
      {"LongEntry", long_entry + '\0' + "maja 16_S" + '\0'},
      {"ControlBytesAndNoEnd", "\x01\x02\x03\x1F\x1E" + std::string(5000, '\x7F')},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    morph::test::TempDir dir;
    write_analysis_files(dir);
    dir.write("lemma.dic", bytes);
    dir.write("kasutaja.dic", std::string(10000, 'x') + "\n\x01\x02 \x03\r\r\n" + bytes.substr(0, 5000));
    Lexparse lp = load_lexparse(dir.path());
    ASSERT_TRUE(lp.lib.loaded());
    lp.sea_sqnastikuga(1);
    const Lines lines = crlf_lines(lp.analyse("majas"));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0] == kMajaS || lines[0] == kMajaA || lines[0][0] == '?') << lines[0];
    EXPECT_NE(lp.analyse("??").find("... pakin lahti ja ehitan puu\r\n"), std::string::npos);
  }
}

// A lemma.dic or kasutaja.dic that cannot be read makes the load fail. The
// link to /proc/self/mem exists as a file, but reading it fails for any user.
TEST(LexiconReadError, UnreadableFileFailsTheLoad) {
  for (const char* name : {"lemma.dic", "kasutaja.dic"}) {
    SCOPED_TRACE(name);
    morph::test::TempDir dir;
    dir.write("lemma.dic", "maja 16_S");
    dir.remove(name);
    ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "/" + name).c_str()), 0);
    morph::LoadedLibrary lib = morph::test::load_library_in(dir.path(), "lexparse", false);
    EXPECT_FALSE(lib.loaded());
  }
}

// The sample data set: its lemma dictionary confirms the sample vocabulary
// and leaves "trio" to the guess pass; its user dictionary removes the noun
// reading of "vissi".
TEST(SampleDictionaryTest, ConfirmsTheSampleVocabulary) {
  morph::test::TempDir dir;
  morph::test::copy_sample_data(dir.path());
  Lexparse lp = load_lexparse(dir.path());
  ASSERT_TRUE(lp.lib.loaded());
  lp.sea_sqnastikuga(1);
  const struct {
    const char* token;
    const char* line;
  } confirmed[] = {
      {"majas", "majas =maja  (SG-INE--  >maja !16_S"},
      {"toas", "toas =toa  (SG-INE--  >tuba !16_S"},
      {"raamatute", "raamatute =raamatute  (PL-GEN--  >raamat !02_S"},
      {"ilusaid", "ilusaid =ilusaid  (PL-PAR--  >ilus !02_A"},
      {"laulavad", "laulavad =laula  (V-PR3P--  >laulma !27_V"},
      {"loen", "loen =loe  (V-PR1S--  >lugema !27_V"},
  };
  for (const auto& c : confirmed) {
    const Lines lines = crlf_lines(lp.analyse(c.token));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.token;
    for (const std::string& line : lines) EXPECT_NE(line[0], '?') << line;
  }
  const Lines guessed = crlf_lines(lp.analyse("triot"));
  ASSERT_FALSE(guessed.empty());
  for (const std::string& line : guessed) EXPECT_TRUE(line.starts_with("?triot =")) << line;
  const Lines vissi = crlf_lines(lp.analyse("vissi"));
  EXPECT_FALSE(vissi.empty());
  for (const std::string& line : vissi) EXPECT_EQ(line.find("!16_S"), std::string::npos) << line;
  lp.sea_sqnastikuga(0);
  EXPECT_NE(lp.analyse("vissi").find("vissi =vissi  (SG-NOM--  >vissi !16_S\r\n"), std::string::npos);
}

}  // namespace
}  // namespace lexparse_test
