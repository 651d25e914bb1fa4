// The lemma dictionary's pieces: unpacking "lemma.dic", the dictionary lines,
// the user dictionary "kasutaja.dic" and the reading of large files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "lexparse/lemma_dictionary.h"
#include "shared/cp1257.h"
#include "shared/textfile.h"
#include "shared/textutil.h"
#include "tests/lexparse/packed_lines.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

using Lines = std::vector<std::string>;

// The bytes of a literal, NUL bytes included.
template <size_t N>
std::string bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// The entries that unpacking completes, in order.
Lines unpack(const std::string& bytes, size_t piece) {
  Lines entries;
  PackedDictionaryReader reader([&](const std::string& entry) { entries.push_back(entry); });
  for (size_t at = 0; at < bytes.size(); at += piece)
    if (!reader.feed(bytes.data() + at, std::min(piece, bytes.size() - at))) break;
  return entries;
}

struct UnpackCase {
  const char* name;
  std::string bytes;
  Lines entries;
};

void PrintTo(const UnpackCase& c, std::ostream* os) { *os << c.name; }

class UnpackTest : public ::testing::TestWithParam<UnpackCase> {};

// Every case gives the same entries whether the bytes come at once or one
// by one, as they may fall across the reading buffer's edges.
TEST_P(UnpackTest, EntriesTakeOverTheEndOfThePreviousOne) {
  const UnpackCase& c = GetParam();
  EXPECT_EQ(unpack(c.bytes, c.bytes.size() + 1), c.entries);
  EXPECT_EQ(unpack(c.bytes, 1), c.entries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnpackTest,
    ::testing::Values(
        UnpackCase{"SharedEnds",
                   bytes("kala 16_S\0p\x08tuba 16_S\0\x09k\x02"),
                   {"kala 16_S", "pala 16_S", "tuba 16_S", "tuba 16_S", "k_S"}},
        // A count larger than the previous entry takes all of it.
        UnpackCase{"CountBeyondThePreviousEntry", bytes("ab\0x\x1F\x1F"), {"ab", "xab", "xab"}},
        // The first entry has an empty previous entry.
        UnpackCase{"FirstEntryTakesOverNothing", "kala\x05" "a\x01", {"kala", "aa"}},
        // Characters after the last end byte form no entry.
        UnpackCase{"NoEndByteAtTheEnd", bytes("kala 16_S\0tuba 16_S"), {"kala 16_S"}},
        // A byte 26 ends the reading; what follows it is not read.
        UnpackCase{"EndOfFileByte", bytes("kala 16_S\0\x1Atuba 16_S\0"), {"kala 16_S"}},
        // CR and LF are counts like the others: the file has no lines.
        UnpackCase{"LineEndsAreCounts", "kala 16_S\n" "p\r" "\r\n",
                   {"kala 16_S", "pkala 16_S", "pkala 16_S", "pkala 16_S"}},
        // A comment or a removal is the previous entry of the next one too.
        UnpackCase{"CommentIsAPreviousEntry", bytes("# x 16_S\0kala\x05"), {"# x 16_S", "kala 16_S"}},
        // Bytes from 32 up, code-page letters included, are characters.
        UnpackCase{"CodePageLetters", bytes("v\xE4ga 41_D\0 \xA0\xFF\x06"),
                   {"v\xE4ga 41_D", " \xA0\xFF" "a 41_D"}}),
    [](const ::testing::TestParamInfo<UnpackCase>& info) { return std::string(info.param.name); });

TEST(UnpackTest, PackedLinesComeBackUnchanged) {
  const Lines lines = {"kala 16_S", "pala 16_S", "sala 16_S", "pala 16_S", "laulma 27_V", "tegema 34_V",
                       std::string(40, 'a') + " 16_S", std::string(40, 'a') + " 16_S", "x"};
  EXPECT_EQ(unpack(pack(lines), 7), lines);
}

// One query of the dictionary: lemma, type code, whether it is there.
struct Query {
  std::string lemma;
  std::string type_code;
  bool found;
};

struct LexiconCase {
  const char* name;
  Lines lemma_dic;           // lines packed into "lemma.dic"
  const char* kasutaja_dic;  // null: no "kasutaja.dic"
  std::vector<Query> queries;
};

void PrintTo(const LexiconCase& c, std::ostream* os) { *os << c.name; }

class LexiconTest : public UnitState, public ::testing::WithParamInterface<LexiconCase> {};

TEST_P(LexiconTest, EntriesRemovalsAndExactLookups) {
  const LexiconCase& c = GetParam();
  dir.write("lemma.dic", pack(c.lemma_dic) + "\x1A");
  if (c.kasutaja_dic != nullptr) dir.write("kasutaja.dic", c.kasutaja_dic);
  load_lexicon();
  for (const Query& q : c.queries)
    EXPECT_EQ(lexicon_contains(q.lemma, q.type_code), q.found) << '"' << q.lemma << "\" \"" << q.type_code << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LexiconTest,
    ::testing::Values(
        LexiconCase{"TwoTypeCodesOfOneLemma",
                    {"maja 16_S", "maja 17_S", "kala 16_S"},
                    nullptr,
                    {{"maja", "16_S", true}, {"maja", "17_S", true}, {"kala", "16_S", true}, {"kala", "17_S", false},
                     {"tuba", "16_S", false}}},
        // Case, marks and blanks count; the type code must be exact.
        LexiconCase{"ExactComparison",
                    {"Kala 16_S", "ka'la 16_S", "tuba 16_S ", "isa  17_S"},
                    nullptr,
                    {{"kala", "16_S", false}, {"Kala", "16_S", true}, {"kala", "16_s", false}, {"ka'la", "16_S", true},
                     {"tuba", "16_S", false}, {"tuba", "16_S ", true}, {"isa", "17_S", false}, {"isa", " 17_S", true}}},
        // The type code is what follows the first blank, at most 10
        // characters: a second code after it makes it one that is never asked.
        LexiconCase{"TypeCodeOfTenCharacters",
                    {"maja 16_S 17_S", "kala 1234567890123", "tuba a b"},
                    nullptr,
                    {{"maja", "16_S", false}, {"maja", "16_S 17_S", true}, {"kala", "1234567890", true},
                     {"kala", "1234567890123", false}, {"tuba", "a b", true}}},
        // Without a blank the lemma is empty and the line's start is the code.
        LexiconCase{"LineWithoutBlank",
                    {"16_S", "abcdefghijklm"},
                    nullptr,
                    {{"", "16_S", true}, {"", "abcdefghij", true}, {"16_S", "", false}}},
        LexiconCase{"CommentsAndEmptyEntries",
                    {"#kala 16_S", ";tuba 16_S", "", "isa 17_S"},
                    nullptr,
                    {{"#kala", "16_S", false}, {";tuba", "16_S", false}, {"isa", "17_S", true}}},
        // A removal in lemma.dic removes every entry before it, not those after.
        LexiconCase{"RemovalInThePackedFile",
                    {"kala 16_S", "kala 16_S", "kala 17_S", "-kala 16_S", "maja 16_S", "-maja 17_S", "-tuba 16_S",
                     "tuba 16_S"},
                    nullptr,
                    {{"kala", "16_S", false}, {"kala", "17_S", true}, {"maja", "16_S", true}, {"tuba", "16_S", true},
                     {"kala", "xxx", true}}},
        // The user dictionary adds and removes; a pair removed and added
        // again is found.
        LexiconCase{"UserDictionary",
                    {"kala 16_S", "maja 16_S", "tuba 16_S"},
                    "# my words\r\n"
                    "-kala 16_S\r\n"
                    "  -maja 16_S \t\r\n"
                    "maja 16_S\n"
                    "\t isa 17_S\x01\n"
                    "\n"
                    "; vesi 26_S\n"
                    "-tuba 26_S\n"
                    "laulma 27_V",
                    {{"kala", "16_S", false}, {"maja", "16_S", true}, {"isa", "17_S", true}, {"vesi", "26_S", false},
                     {"tuba", "16_S", true}, {"laulma", "27_V", true}}},
        // A control byte inside a user line stays part of it.
        LexiconCase{"ControlBytesInsideUserLines",
                    {},
                    "ka\x01la 16_S\r\nmaja 16\x02_S\r\n",
                    {{"ka\x01la", "16_S", true}, {"kala", "16_S", false}, {"maja", "16\x02_S", true}}}),
    [](const ::testing::TestParamInfo<LexiconCase>& info) { return std::string(info.param.name); });

// Corners where entries of one lemma, removals and lemmas that begin alike
// meet.
INSTANTIATE_TEST_SUITE_P(
    Corners, LexiconTest,
    ::testing::Values(
        // Each removal reaches the entries before it, however many there are.
        LexiconCase{"AddedAndRemovedInTurn",
                    {"kala 16_S", "kala 16_S", "-kala 16_S", "kala 16_S", "-kala 16_S", "maja 16_S", "maja 17_S",
                     "-maja 16_S", "maja 16_S"},
                    nullptr,
                    {{"kala", "16_S", false}, {"kala", "xxx", true}, {"maja", "16_S", true}, {"maja", "17_S", true}}},
        // The user dictionary's removals reach the packed file's entries and
        // its own earlier lines.
        LexiconCase{"RemovalsAcrossTheTwoFiles",
                    {"kala 16_S", "kala 16_S", "maja 16_S", "tuba 16_S"},
                    "-kala 16_S\nkala 16_S\n-kala 16_S\nkala 17_S\n-maja 16_S\nmaja 16_S\n-tuba 17_S\n",
                    {{"kala", "16_S", false}, {"kala", "17_S", true}, {"kala", "xxx", true}, {"maja", "16_S", true},
                     {"tuba", "16_S", true}, {"tuba", "xxx", false}}},
        // A lemma is found only whole: not its beginning, nor a longer one.
        LexiconCase{"LemmasThatBeginAlike",
                    {"kala 16_S", "kalad 17_S", "kal 01_S", "-kala 17_S", "-kalad 16_S", "-ka 01_S", "-kal 16_S"},
                    nullptr,
                    {{"kala", "16_S", true}, {"kalad", "17_S", true}, {"kal", "01_S", true}, {"ka", "01_S", false},
                     {"kalada", "17_S", false}, {"kala", "17_S", false}, {"kalad", "16_S", false},
                     {"kal", "16_S", false}, {"kala", "xxx", false}}},
        // The empty lemma: "- 16_S" removes it; "-17_S" has no blank, so it
        // removes the type code "-17_S" of the empty lemma.
        LexiconCase{"EmptyLemma",
                    {" 16_S", "17_S", "-17_S", "- 16_S", " 01_S", "-"},
                    nullptr,
                    {{"", "16_S", false}, {"", "17_S", true}, {"", "01_S", true}, {"", "xxx", true},
                     {"", "-17_S", false}, {"-", "", false}}},
        // "xxx" is a type code like any other; removing it changes nothing.
        LexiconCase{"TypeCodeXxx",
                    {"kala xxx", "-kala xxx", "maja 16_S", "-maja xxx"},
                    nullptr,
                    {{"kala", "xxx", true}, {"maja", "16_S", true}, {"maja", "xxx", false}}},
        LexiconCase{"LongLemmas",
                    {std::string(300, 'a') + " 16_S", std::string(300, 'a') + "b 16_S",
                     "-" + std::string(300, 'a') + " 16_S"},
                    nullptr,
                    {{std::string(300, 'a'), "16_S", false}, {std::string(300, 'a'), "xxx", true},
                     {std::string(300, 'a') + "b", "16_S", true}, {std::string(299, 'a'), "16_S", false}}},
        // Code-page letters above 127 in lemmas, beside ASCII ones.
        LexiconCase{"CodePageLetters",
                    {"\xE4ra 16_S", "ara 16_S", "\xFC\xFC 17_S", "zz 01_S", "\xC4ra 02_A", "\x80 16_S", "\xFF 16_S"},
                    nullptr,
                    {{"\xE4ra", "16_S", true}, {"ara", "16_S", true}, {"\xFC\xFC", "17_S", true}, {"zz", "01_S", true},
                     {"\xC4ra", "02_A", true}, {"\xC4ra", "16_S", false}, {"\xE4ra", "02_A", false},
                     {"\x80", "16_S", true}, {"\xFF", "16_S", true}, {"\xFE", "16_S", false}}}),
    [](const ::testing::TestParamInfo<LexiconCase>& info) { return std::string(info.param.name); });

using LexiconLoadTest = UnitState;

// Many entries of few lemmas, with removals among them, spread over both
// files, against a plain list that applies each line in turn: every lemma of
// up to three letters (code-page letters among them) with each type code
// gets the list's answer.
TEST_F(LexiconLoadTest, AnswersOfAPlainListOfLines) {
  const std::string letters = "ab\xE4\x80\xFF";
  const Lines codes = {"16_S", "17_S"};
  std::mt19937 random(1111);
  Lines lines;
  std::vector<std::pair<std::string, std::string>> list;  // lemma, type code: the entries so far
  for (int i = 0; i < 3000; ++i) {
    std::string lemma;
    for (size_t n = 1 + random() % 3; n > 0; --n) lemma += letters[random() % letters.size()];
    const std::string& code = codes[random() % codes.size()];
    const bool removal = random() % 5 == 0;
    lines.push_back((removal ? "-" : "") + lemma + " " + code);
    if (!removal) list.emplace_back(lemma, code);
    for (auto& [l, c] : list)
      if (removal && l == lemma && c == code) c = "xxx";
  }
  dir.write("lemma.dic", pack(Lines(lines.begin(), lines.begin() + 2000)) + "\x1A");
  std::string user;
  for (size_t i = 2000; i < lines.size(); ++i) user += lines[i] + "\r\n";
  dir.write("kasutaja.dic", user);
  load_lexicon();
  Lines lemmas = {""};
  for (size_t from = 0; from < lemmas.size() && lemmas.size() < 156; ++from)
    for (char letter : letters) lemmas.push_back(lemmas[from] + letter);
  for (const std::string& lemma : lemmas)
    for (const std::string code : {"16_S", "17_S", "xxx"}) {
      const bool expected =
          std::find(list.begin(), list.end(), std::make_pair(lemma, code)) != list.end();
      EXPECT_EQ(lexicon_contains(lemma, code), expected) << '"' << lemma << "\" \"" << code << '"';
    }
}

// Lines added or removed after the load count at once, between lookups.
TEST_F(LexiconLoadTest, LinesAfterTheLoadCountAtOnce) {
  dir.write("lemma.dic", pack({"kala 16_S", "maja 16_S"}) + "\x1A");
  load_lexicon();
  EXPECT_TRUE(lexicon_contains("kala", "16_S"));
  lexicon_add_line("tuba 16_S");
  EXPECT_TRUE(lexicon_contains("tuba", "16_S"));
  lexicon_add_line("-kala 16_S");
  lexicon_add_line("kala 17_S");
  EXPECT_FALSE(lexicon_contains("kala", "16_S"));
  EXPECT_TRUE(lexicon_contains("kala", "17_S"));
  lexicon_add_line("kala 16_S");
  lexicon_disable("maja", "16_S");
  EXPECT_TRUE(lexicon_contains("kala", "16_S"));
  EXPECT_FALSE(lexicon_contains("maja", "16_S"));
  EXPECT_TRUE(lexicon_contains("maja", "xxx"));
}

// A NUL byte inside a user line is a character of its lemma.
TEST_F(LexiconLoadTest, NulInsideAUserLine) {
  dir.write("lemma.dic", "");
  dir.write("kasutaja.dic", std::string("ka\0la 16_S\r\n", 12));
  load_lexicon();
  EXPECT_TRUE(lexicon_contains(std::string("ka\0la", 5), "16_S"));
  EXPECT_FALSE(lexicon_contains("ka", "16_S"));
  EXPECT_FALSE(lexicon_contains("kala", "16_S"));
}

TEST_F(LexiconLoadTest, UserDictionaryIsReadOnlyBesideThePackedOne) {
  dir.write("kasutaja.dic", "kala 16_S\r\n");
  load_lexicon();
  EXPECT_EQ(log(), "EI LEIA FAILI lemma.dic\r\n");
  EXPECT_FALSE(lexicon_contains("kala", "16_S"));

  lex().result_text.clear();
  dir.write("lemma.dic", "");
  load_lexicon();
  EXPECT_EQ(log(),
            "Avan jooksvast kataloogist: lemma.dic\r\n"
            "... pakin lahti ja ehitan puu\r\n"
            "Avan jooksvast kataloogist: kasutaja.dic\r\n");
  EXPECT_TRUE(lexicon_contains("kala", "16_S"));

  lex().result_text.clear();
  dir.remove("kasutaja.dic");
  load_lexicon();
  EXPECT_EQ(log(),
            "Avan jooksvast kataloogist: lemma.dic\r\n"
            "... pakin lahti ja ehitan puu\r\n"
            "EI LEIA FAILI kasutaja.dic\r\n");
  // The tree of the earlier load is gone.
  EXPECT_FALSE(lexicon_contains("kala", "16_S"));
}

// A file much larger than the reading buffer, whose entries fall across its
// edges, with the lemmas in ascending order; every entry is found, and so is
// an entry after a count that lands right on an edge.
TEST_F(LexiconLoadTest, LargeFileInAscendingOrder) {
  Lines lines;
  for (int i = 0; i < 20000; ++i) {
    char lemma[16];
    std::snprintf(lemma, sizeof lemma, "w%05d", i);
    lines.push_back(std::string(lemma) + (i % 2 ? " 16_S" : " 17_S"));
  }
  std::string packed = pack(lines);
  ASSERT_GT(packed.size(), 4 * kLemmaDicBufferBytes);
  // An entry whose end byte is the last byte of a buffer, and one after it
  // that takes over its end from the next buffer.
  size_t length = kLemmaDicBufferBytes - packed.size() % kLemmaDicBufferBytes - 1;
  if (length < 4) length += kLemmaDicBufferBytes;
  const std::string edge = "edge" + std::string(length - 4, 'e');
  packed += edge + '\x05' + "x\x05";
  ASSERT_EQ((packed.size() - 2) % kLemmaDicBufferBytes, 0u);
  dir.write("lemma.dic", packed);
  load_lexicon();
  for (int i = 0; i < 20000; i += 997) {
    char lemma[16];
    std::snprintf(lemma, sizeof lemma, "w%05d", i);
    EXPECT_TRUE(lexicon_contains(lemma, i % 2 ? "16_S" : "17_S")) << lemma;
    EXPECT_FALSE(lexicon_contains(lemma, i % 2 ? "17_S" : "16_S")) << lemma;
  }
  EXPECT_TRUE(lexicon_contains("w19999", "16_S"));
  EXPECT_TRUE(lexicon_contains(edge, "16_S"));
  EXPECT_TRUE(lexicon_contains("x", "16_S"));
}

// A read error inside either file is an error of the load.
TEST_F(LexiconLoadTest, ReadErrorIsThrown) {
  for (const char* name : {"lemma.dic", "kasutaja.dic"}) {
    SCOPED_TRACE(name);
    dir.write("lemma.dic", "maja 16_S");
    dir.remove(name);
    ASSERT_EQ(symlink("/proc/self/mem", (dir.path() + "/" + name).c_str()), 0);
    EXPECT_ANY_THROW(load_lexicon());
    dir.remove(name);
  }
}

// The packer of the sample dictionary, run on a word list in the test's
// folder: a removal line stays after the entries it removes and before the
// ones it does not, however the lines around it are reordered; a tab inside
// a line would end its entry there, so the list is refused.
TEST_F(LexiconLoadTest, PackerKeepsRemovalsInPlaceAndRefusesControlCharacters) {
  if (std::system("python3 -c '' 2>/dev/null") != 0) GTEST_SKIP() << "no python3";
  const std::string packer = "python3 " + morph::test::sample_data_dir() + "/tools/make_lemma_dic.py words.txt lemma.dic";
  dir.write("words.txt", "tuba 16_S\nkala 16_S\nmaja 16_S\n-kala 16_S\n-tuba 17_S\nsala 16_S\ntuba 17_S\n");
  ASSERT_EQ(std::system(packer.c_str()), 0);
  load_lexicon();
  EXPECT_FALSE(lexicon_contains("kala", "16_S"));
  EXPECT_TRUE(lexicon_contains("tuba", "17_S"));
  for (const char* lemma : {"tuba", "maja", "sala"}) EXPECT_TRUE(lexicon_contains(lemma, "16_S")) << lemma;

  dir.remove("lemma.dic");
  dir.write("words.txt", "maja\t16_S\n");
  EXPECT_NE(std::system((packer + " 2>/dev/null").c_str()), 0);
  EXPECT_FALSE(dir.exists("lemma.dic"));
}

// The sample lemma.dic unpacks to the lines of the word list it is packed
// from (UTF-8, "#" comments): the committed dictionary is in step with its
// list. The packer puts lines that end alike together, so the order differs.
TEST(SampleLemmaDic, HoldsTheLinesOfItsWordList) {
  const std::string data = morph::test::sample_data_dir();
  std::string packed;
  ASSERT_TRUE(morph::read_file_bytes(data + "/lemma.dic", packed));
  Lines entries;
  PackedDictionaryReader reader([&](const std::string& entry) { entries.push_back(entry); });
  EXPECT_FALSE(reader.feed(packed.data(), packed.size())) << "no end-of-file byte";
  Lines list;
  ASSERT_TRUE(morph::read_text_lines(data + "/tools/lemma-words.txt", morph::LoneCr::ends_line, list));
  Lines expected;
  for (const std::string& raw : list) {
    const std::string line = morph::trim(raw);
    if (!line.empty() && line[0] != '#') expected.push_back(morph::utf8_to_cp1257(line));
  }
  ASSERT_FALSE(expected.empty());
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace lexparse::test
