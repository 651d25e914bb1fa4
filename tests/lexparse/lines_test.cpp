// The analysis lines and derivation lines in output formats 1 to 4, and the
// rewriting of form codes and type codes they show.
#include <gtest/gtest.h>

#include <string>

#include "lexparse/analysis_lines.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

// Checks the exact text the line writers append to the shared state behind lex(), byte for byte
// with CR LF. A test builds a record, sets the mode fields in lex(), calls emit_analysis or
// emit_derivation, and compares result_text, which log() also shows. The two calls are linked in
// format 4: emit_analysis writes the line and sets awaiting_derivation, and a following
// emit_derivation puts a "=" into that line and clears the flag. The state outlives a call, so
// loops over cases set again the fields that vary.
class LinesTest : public UnitState {
 protected:
  LinesTest() {
    // Rows 1 to 3 as "fcodes.ini" would fill them; the rest keep "--------".
    set_row(1, "SG-ALL--", "SgAll", "ains.alale\xFCtl", "sg all");
    set_row(2, "SG-NOM--", "SgN", "ains.nim", "sg n");
    set_row(3, "PL-NOM--", "PlN", "mitm.nim", "");
  }
  // The column index equals the output format that shows it: format 2 reads column 2, format 3
  // column 3 and format 4 column 4. Column 1 is the code that is searched for.
  void set_row(int row, const char* code, const char* name1, const char* name2, const char* name4) {
    auto& r = lex().form_code_table[static_cast<size_t>(row)];
    r[1] = code;
    r[2] = name1;
    r[3] = name2;
    r[4] = name4;
  }
  // The reset comes first because it gives the record its defaults, such as the ending "0"; the x_
  // fields are what the lines print.
  static anablokk noun(const char* stem, const char* code, const char* lemma, const char* type) {
    anablokk r;
    reset_analysis(r);
    r.x_vormityvi = stem;
    r.x_vormikood = code;
    r.x_vormilemma = lemma;
    r.x_tyypliik = type;
    return r;
  }
  // Takes the record by value, so a caller's record stays as it was. Clearing result_text makes
  // the return value the lines of this call alone, while guess_pass, prefix_text and headword_mode
  // keep what the test has set.
  std::string emit(anablokk r, const char* shown, uint16_t format) {
    lex().result_text.clear();
    lex().shown_word = shown;
    lex().output_format = format;
    emit_analysis(r);
    return lex().result_text;
  }
};

// A reset empties the working fields but leaves the form stem and the type code. Two fields differ
// from what the names suggest: lqpp goes back to "0", not to an empty text, and x_giki is cleared
// although it has the x_ prefix.
TEST_F(LinesTest, ResetKeepsTheShownFields) {
  anablokk r = noun("maja", "SG-NOM--", "maja", "16_S");
  r.sqna = "majagi";
  r.tyvi = "ma";
  r.lqpp = "ja";
  r.tyvekood = "160";
  r.lemma = "maja";
  r.x_giki = true;
  reset_analysis(r);
  EXPECT_EQ(r.sqna, "");
  EXPECT_EQ(r.tyvi, "");
  EXPECT_EQ(r.lqpp, "0");
  EXPECT_EQ(r.tyvekood, "");
  EXPECT_EQ(r.lemma, "");
  EXPECT_FALSE(r.x_giki);
  EXPECT_EQ(r.x_vormityvi, "maja");
  EXPECT_EQ(r.x_tyypliik, "16_S");
}

struct LineCase {
  const char* name;
  uint16_t format;
  bool clitic;
  bool guess;
  const char* prefix;
  const char* code;
  const char* type;
  const char* expected;
};

// A clitic adds "^" right after the code or its name, and a guess puts "?" before the shown word.
// In format 2 the code is looked up without its mark: SG-ALL-- gives SgAll, then "^" follows.
TEST_F(LinesTest, AnalysisLineInFormatsOneToThree) {
  const LineCase cases[] = {
      {"plain", 1, false, false, "", "SG-ALL--", "16_S", "majale =maja  (SG-ALL--  >maja !16_S\r\n"},
      {"clitic mark after the code", 1, true, false, "", "SG-ALL--", "16_S", "majale =maja  (SG-ALL--^  >maja !16_S\r\n"},
      {"guess mark", 1, false, true, "", "SG-ALL--", "16_S", "?majale =maja  (SG-ALL--  >maja !16_S\r\n"},
      {"prefix before the lemma", 1, false, false, "suur-", "SG-ALL--", "16_S",
       "majale =maja  (SG-ALL--  >suur-maja !16_S\r\n"},
      {"80_S expanded once", 1, false, false, "", "SG-ALL--", "80_S|80_SA",
       "majale =maja  (SG-ALL--  >maja !11_S~09_S|80_SA\r\n"},
      {"letters after 80_S stay", 1, false, false, "", "SG-ALL--", "80_SA", "majale =maja  (SG-ALL--  >maja !11_S~09_SA\r\n"},
      {"format 2 shows form name 1", 2, false, false, "", "SG-ALL--", "16_S", "majale =maja  (SgAll  >maja !16_S\r\n"},
      {"format 2 keeps the clitic mark after the name", 2, true, false, "", "SG-ALL--", "16_S",
       "majale =maja  (SgAll^  >maja !16_S\r\n"},
      {"format 3 shows form name 2", 3, false, false, "", "SG-ALL--", "16_S",
       "majale =maja  (ains.alale\xFCtl  >maja !16_S\r\n"},
      {"format 2, code missing from the table", 2, true, false, "", "SG-XYZ--", "16_S",
       "majale =maja  (SG-XYZ--^  >maja !16_S\r\n"},
  };
  for (const LineCase& c : cases) {
    // Set for each case, also to false and to an empty prefix, since a value left by the case
    // before would show in the line.
    lex().guess_pass = c.guess;
    lex().prefix_text = c.prefix;
    anablokk r = noun("maja", c.code, "maja", c.type);
    r.x_giki = c.clitic;
    EXPECT_EQ(emit(r, "majale", c.format), c.expected) << c.name;
  }
}

// A format 4 line is a head, then the whole format 1 line after the \xA4 sign. The head turns the
// "+" of a prefix into "_", while the part behind keeps it: "suur+" gives suur_maja in front and
// suur+maja behind. For "a__+" the head would have three underscores, and joining one pair leaves
// two.
TEST_F(LinesTest, FormatFourHead) {
  struct Format4Case {
    const char* name;
    const char* shown;
    const char* stem;
    const char* code;
    const char* lemma;
    const char* type;
    const char* prefix;
    bool clitic;
    const char* expected;
  };
  // The ending is what the shown word has after the form stem: majale less maja leaves "le", and
  // nothing left gives "0". A type with two letters such as 41_DI repeats the whole line, once for
  // each letter.
  const Format4Case cases[] = {
      {"noun", "majale", "maja", "SG-ALL--", "maja", "16_S", "", false,
       "    maja+le //_S_ sg all, // \xA4 majale =maja  (SG-ALL--  >maja !16_S\r\n"},
      {"verb lemma loses its ma in the head only", "laulan", "laula", "SG-ALL--", "laulma", "27_V", "", false,
       "    laul+n //_V_ sg all, // \xA4 laulan =laula  (SG-ALL--  >laulma !27_V\r\n"},
      {"no form name 4: no name and no comma", "maja", "maja", "PL-NOM--", "maja", "16_S", "", false,
       "    maja+0 //_S_ // \xA4 maja =maja  (PL-NOM--  >maja !16_S\r\n"},
      {"code missing from the table", "maja", "maja", "SG-XYZ--", "maja", "16_S", "", false,
       "    maja+0 //_S_ SG-XYZ--, // \xA4 maja =maja  (SG-XYZ--  >maja !16_S\r\n"},
      {"numeral: the ending is 0", "12", "12", "------xx", "12", "xx_N", "", false,
       "    12+0 //_N_ ------xx, // \xA4 12 =12  (------xx  >12 !xx_N\r\n"},
      {"clitic shows in the ending", "majagi", "maja", "SG-NOM--", "maja", "16_S", "", true,
       "    maja+gi //_S_ sg n, // \xA4 majagi =maja  (SG-NOM--^  >maja !16_S\r\n"},
      {"form stem not at the start: the record's ending", "suurmaja", "maja", "SG-NOM--", "maja", "16_S", "suur+",
       false, "    suur_maja+ja //_S_ sg n, // \xA4 suurmaja =maja  (SG-NOM--  >suur+maja !16_S\r\n"},
      {"doubled underscores are joined once", "x", "x", "SG-NOM--", "maja", "16_S", "a__+", false,
       "    a__maja+0 //_S_ sg n, // \xA4 x =x  (SG-NOM--  >a__+maja !16_S\r\n"},
      {"two letters: two heads", "vissi", "vissi", "SG-NOM--", "vissi", "41_DI", "", false,
       "    vissi+0 //_D_ sg n, // \xA4 vissi =vissi  (SG-NOM--  >vissi !41_DI\r\n"
       "    vissi+0 //_I_ sg n, // \xA4 vissi =vissi  (SG-NOM--  >vissi !41_DI\r\n"},
      {"type code without a part-of-speech letter", "maja", "maja", "SG-NOM--", "maja", "16", "", false,
       "    maja+0 //__ sg n, // \xA4 maja =maja  (SG-NOM--  >maja !16\r\n"},
  };
  for (const Format4Case& c : cases) {
    lex().prefix_text = c.prefix;
    anablokk r = noun(c.stem, c.code, c.lemma, c.type);
    // Differs from the "0" of a reset, so the cases can tell the two sources apart: "0" means that
    // nothing follows the stem, and "ja" that the shown word does not begin with the stem and the
    // record's ending was used.
    r.lqpp = "ja";
    r.x_giki = c.clitic;
    EXPECT_EQ(emit(r, c.shown, 4), c.expected) << c.name;
  }
}

TEST_F(LinesTest, FormatFourEndingIsAtMostHundredCharacters) {
  // After the stem 150 characters are left, of which 100 may show. The expected start includes the
  // " //_S_" behind them, so a 101st "x" would fail the test.
  const std::string shown = "maja" + std::string(150, 'x');
  const std::string line = emit(noun("maja", "SG-NOM--", "maja", "16_S"), shown.c_str(), 4);
  EXPECT_TRUE(line.starts_with("    maja+" + std::string(100, 'x') + " //_S_")) << line;
}

// The filter compares the record's form code with the vorm fields of ending_table. SG-NOM-- has a
// row in form_code_table, but that does not count here, so its line is dropped.
TEST_F(LinesTest, HeadwordModeWritesOnlyCodesOfTheEndingTable) {
  lex().headword_mode = true;
  lex().ending_table[1].formatiiv = "le";
  lex().ending_table[1].vorm = "SG-ALL--";
  EXPECT_EQ(emit(noun("maja", "SG-ALL--", "maja", "16_S"), "majale", 1), "majale =maja  (SG-ALL--  >maja !16_S\r\n");
  EXPECT_EQ(emit(noun("maja", "SG-NOM--", "maja", "16_S"), "maja", 1), "");
  // Rows the file did not fill have an empty form code.
  EXPECT_EQ(emit(noun("maja", "", "maja", "16_S"), "maja", 1), "maja =maja  (  >maja !16_S\r\n");
}

TEST_F(LinesTest, TranslateEveryCodeAfterTheMarks) {
  lex().output_format = 2;
  EXPECT_EQ(translate_form_codes("a  (SG-ALL-- b  (SG-NOM--^ c  (PL-NOM--"), "a  (SgAll b  (SgN^ c  (PlN");
  // A derivation line has no "  (" mark, so it comes back unchanged.
  EXPECT_EQ(translate_form_codes("\"maja %maj  )ke  <majake ;16_S"), "\"maja %maj  )ke  <majake ;16_S");
  lex().output_format = 1;
  EXPECT_EQ(translate_form_codes("a  (SG-ALL--"), "a  (SG-ALL--");
}

TEST_F(LinesTest, MapFormCode) {
  // Repeats the code of row 1 under other names; the expected values show that the lower row wins.
  set_row(7, "SG-ALL--", "second", "second", "second");
  struct MapCase {
    const char* code;
    int column;
    const char* expected;
  };
  // Columns 2 and 4 treat the clitic mark differently: SG-ALL--^ becomes "SgAll^" in column 2 but
  // plain "sg all" in column 4. A code without a row is returned as it came, mark included.
  const MapCase cases[] = {
      {"SG-ALL--", 2, "SgAll"},     {"SG-ALL--", 3, "ains.alale\xFCtl"},
      {"SG-ALL--", 4, "sg all"},    {"SG-ALL--^", 2, "SgAll^"},
      {"SG-ALL--^", 4, "sg all"},   {"SG-XYZ--^", 2, "SG-XYZ--^"},
      {"SG-XYZ--", 4, "SG-XYZ--"},  {"--------", 2, "--------"},  // unfilled rows hold the no-form code
  };
  for (const MapCase& c : cases) EXPECT_EQ(map_form_code(c.code, c.column), c.expected) << c.code << " " << c.column;
}

TEST_F(LinesTest, TypeCodeRewrites) {
  EXPECT_EQ(expand_type_code("80_S"), "11_S~09_S");
  // Only the first 80_S is expanded; the second stays.
  EXPECT_EQ(expand_type_code("16_S|80_S|80_S"), "16_S|11_S~09_S|80_S");
  // The expansion comes before the cut: 80_S becomes 11_S~09_S, and the part before "~" is kept. A
  // "?" cuts too, but "|" does not.
  EXPECT_EQ(first_type_code("80_S"), "11_S");
  EXPECT_EQ(first_type_code("19_S~02_S"), "19_S");
  EXPECT_EQ(first_type_code("16_S?17_S"), "16_S");
  EXPECT_EQ(first_type_code("?16_S"), "?16_S");  // only from the second position on
  EXPECT_EQ(first_type_code("16_S|17_S"), "16_S|17_S");
  EXPECT_EQ(first_type_code(""), "");
}

class DerivationTest : public LinesTest {
 protected:
  // The word "x" and its form code only fill the record; a derivation line shows the lemma, the
  // derivation fields and the type.
  static anablokk derivation(const char* lemma, const char* stem, const char* code, const char* derived,
                             const char* type) {
    anablokk r = noun("x", "SG-NOM--", lemma, type);
    r.x_dertyvi = stem;
    r.x_derkood = code;
    r.x_derlemma = derived;
    return r;
  }
};

// Both lines stay in the log because nothing clears it between the calls. The prefix goes before
// both lemmas but not before the stem after "%".
TEST_F(DerivationTest, LineInFormatsOneToThree) {
  anablokk r = derivation("laulja", "laul", "ja", "laulma", "27_V");
  lex().output_format = 1;
  emit_derivation(r);
  r.x_giki = true;
  lex().guess_pass = true;
  lex().prefix_text = "ette+";
  emit_derivation(r);
  EXPECT_EQ(log(),
            "\"laulja %laul  )ja  <laulma ;27_V\r\n"
            "?\"ette+laulja %laul  )ja^  <ette+laulma ;27_V\r\n");
  EXPECT_FALSE(lex().awaiting_derivation);
}

TEST_F(DerivationTest, LineShowsTheExpandedTypeCode) {
  lex().output_format = 1;
  anablokk r = derivation("maja", "maja", "ke", "majake", "80_S");
  emit_derivation(r);
  EXPECT_EQ(log(), "\"maja %maja  )ke  <majake ;11_S~09_S\r\n");
}

// In the compound pass the filter of compound parts decides on derivation
// lines too: a refused one writes nothing and leaves the format-4 mark
// pending.
TEST_F(DerivationTest, CompoundPassFilterDecidesOnDerivations) {
  lex().output_format = 1;
  lex().compound_pass = true;
  lex().prefix_text = "kala+";
  // Set by hand, as no analysis line is written here; otherwise the check after the refused record
  // would prove nothing.
  lex().awaiting_derivation = true;
  anablokk refused = derivation("vissi", "viss", "ke", "vissike", "41_D");
  emit_derivation(refused);
  EXPECT_EQ(log(), "");
  EXPECT_TRUE(lex().awaiting_derivation);
  // From here on the name noun means this record and hides the fixture's helper.
  anablokk noun = derivation("maja", "maja", "ke", "majake", "16_S");
  emit_derivation(noun);
  EXPECT_EQ(log(), "\"kala+maja %maja  )ke  <kala+majake ;16_S\r\n");
  EXPECT_FALSE(lex().awaiting_derivation);
}

TEST_F(DerivationTest, FormatFourMarksTheLastLineOnce) {
  lex().output_format = 4;
  lex().shown_word = "lauljanna";
  anablokk a = noun("lauljanna", "SG-NOM--", "lauljanna", "16_S");
  emit_analysis(a);
  ASSERT_TRUE(lex().awaiting_derivation);
  anablokk d = derivation("lauljanna", "laulja", "nna", "laulja", "16_S");
  emit_derivation(d);
  // In format 4 the derivation adds no line of its own. The stem laulja covers the first six
  // letters of the lemma, so "=" goes in before nna.
  const std::string marked = "    laulja=nna+0 //_S_ sg n, // \xA4 lauljanna =lauljanna  (SG-NOM--  >lauljanna !16_S\r\n";
  EXPECT_EQ(log(), marked);
  EXPECT_FALSE(lex().awaiting_derivation);
  emit_derivation(d);  // no new analysis line: nothing is marked
  EXPECT_EQ(log(), marked);
}

// The place is counted in the head as written: four spaces, the prefix after joining, then the
// stem. For laulma the head holds only laul, so lau leaves one letter behind the mark.
TEST_F(DerivationTest, FormatFourMarkPlaces) {
  struct MarkCase {
    const char* lemma;
    const char* type;
    const char* stem;
    const char* prefix;
    const char* expected_head;  // the line's head after marking
  };
  const MarkCase cases[] = {
      // The occurrence that ends with the last character is not considered.
      {"kalakala", "16_S", "kala", "", "    kala=kala+0"},
      {"laulma", "27_V", "lau", "", "    lau=l+0"},
      {"maja", "16_S", "maja", "", "    maja+0"},   // only the whole lemma: no mark
      {"maja", "16_S", "", "", "    maja+0"},       // no derivation stem: no mark
      {"lauljanna", "16_S", "laulja", "suur+", "    suur_laulja=nna+0"},
      // The doubled underscores of the prefix are joined in the mark's
      // reckoning as in the head.
      {"lauljanna", "16_S", "laulja", "a__+", "    a__laulja=nna+0"},
  };
  for (const MarkCase& c : cases) {
    lex().result_text.clear();
    lex().output_format = 4;
    lex().prefix_text = c.prefix;
    // Equal to the form stem given below, so the ending is "0" whatever the lemma.
    lex().shown_word = "q";
    anablokk a = noun("q", "SG-NOM--", c.lemma, c.type);
    a.lqpp.assign(1, '0');
    emit_analysis(a);
    const std::string before = log();
    anablokk d = derivation(c.lemma, c.stem, "x", "y", c.type);
    emit_derivation(d);
    EXPECT_TRUE(log().starts_with(c.expected_head)) << c.lemma << ": " << log();
    // The line may grow by the one "=" and nothing else; for the cases without a mark, the equal
    // size also rules out a mark further along the line.
    EXPECT_EQ(log().size(), before.size() + (std::string(c.expected_head).find('=') != std::string::npos ? 1 : 0));
  }
}

// A mark beyond the end of a short last line goes to its end, before CR LF.
TEST_F(DerivationTest, FormatFourMarkStaysInsideAShortLine) {
  lex().output_format = 4;
  lex().awaiting_derivation = true;
  lex().result_text = "ab\r\ncd\r\n";
  // The mark would belong after four spaces and the six letters of laulja, at offset 10, but the
  // last line has only two characters.
  anablokk d = derivation("lauljanna", "laulja", "x", "y", "16_S");
  emit_derivation(d);
  EXPECT_EQ(log(), "ab\r\ncd=\r\n");
}

}  // namespace
}  // namespace lexparse::test
