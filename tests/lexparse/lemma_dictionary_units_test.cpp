// The lemma dictionary's pieces: unpacking "lemma.dic", the dictionary lines,
// the user dictionary "kasutaja.dic" and the reading of large files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lexparse/lemma_dictionary.h"
#include "shared/cp1257.h"
#include "shared/textfile.h"
#include "shared/textutil.h"
#include "tests/lexparse/table_fixtures.h"

namespace lexparse::test {
namespace {

using Lines = std::vector<std::string>;

// The bytes of a literal, NUL bytes included.
template <size_t N>
std::string bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// Packs dictionary lines the way the dictionary's own tools do: each entry
// without the end it shares with the entry before it (at most 31 characters,
// never 26, which ends the file), then the share count. No byte 26 at the end.
std::string pack(const Lines& lines) {
  std::string packed;
  std::string previous;
  for (const std::string& line : lines) {
    size_t n = 0;
    while (n < std::min({previous.size(), line.size(), size_t{31}}) &&
           previous[previous.size() - 1 - n] == line[line.size() - 1 - n])
      ++n;
    if (n == 26) n = 25;
    packed += line.substr(0, line.size() - n);
    packed.push_back(static_cast<char>(n));
    previous = line;
  }
  return packed;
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

using LexiconLoadTest = UnitState;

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
