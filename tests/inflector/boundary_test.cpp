// The library boundary: the form record as bytes, capacities and counts, and
// the error exits of loading.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

// Reads four bytes, lowest first: 41, 0, 0, 0 give 41. The top byte is made unsigned before its
// shift, because 128 or more shifted by 24 does not fit a signed int.
int32_t le32(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

// Every byte of [from, to) still holds the canary.
void expect_canary(const std::vector<unsigned char>& b, size_t from, size_t to) {
  // A failed ASSERT leaves only this helper, at the first changed byte; the calling test goes on.
  for (size_t i = from; i < to; ++i) ASSERT_EQ(b[i], kCanary) << "byte " << i << " was written";
}

DataFiles kass_files() {
  DataFiles f;
  f.types = type_line("kass", "41_D");
  return f;
}

// Offsets checked here: type number at 0, part of speech at 4, variant at 7, form count at 11,
// name at 15, then slots from 45. A slot takes 34 bytes, 30 of text and a 4-byte number, so slot
// 0's number lies at 75.
TEST(FormRecordBytes, IndeclinableRecordWritesOnlyItsFields) {
  Inflector lib(kass_files());
  std::vector<unsigned char> b;
  ASSERT_EQ(lib.synthesize("kass", b, 2, 2), 1);
  EXPECT_EQ(le32(b, 0), 41);
  EXPECT_EQ(b[4], 'D');
  EXPECT_EQ(b[5], 0);
  EXPECT_EQ(b[6], 0);
  EXPECT_EQ(le32(b, 7), 1);   // variant
  EXPECT_EQ(le32(b, 11), 1);  // formCount
  // Three bytes take in the closing NUL, so 18 is the first byte that must stay untouched.
  EXPECT_EQ(std::memcmp(&b[15], "ID", 3), 0);
  expect_canary(b, 18, 45);  // the rest of formName
  EXPECT_EQ(std::memcmp(&b[45], "kass", 5), 0);
  expect_canary(b, 50, 75);  // the rest of slot 0's text
  EXPECT_EQ(le32(b, 75), 4);
  expect_canary(b, 79, 2 * INFLECTOR_FORM_RECORD_SIZE + INFLECTOR_FORM_RECORD_SIZE);
}

TEST(FormRecordBytes, TwoLetterPartOfSpeechFillsBothBytes) {
  DataFiles f;
  // Three letters follow the underscore, but the field has room for two and a NUL, so X must not
  // appear.
  f.types = type_line("ja", "41_DJX");
  Inflector lib(f);
  std::vector<unsigned char> b;
  ASSERT_EQ(lib.synthesize("ja", b, 1, 1), 1);
  EXPECT_EQ(b[4], 'D');
  EXPECT_EQ(b[5], 'J');
  EXPECT_EQ(b[6], 0);
}

TEST(FormRecordBytes, NominalRecordsLieAtTheirRowsAndKeepUnusedSlots) {
  DataFiles f;
  f.types = type_line("maja", "16_S");
  f.stems = stem_line("maja", 16, "maja:0 maja:1");
  // The "&" gives SG-GEN-- two forms from stem 1: maja with no ending and maja with a. That is why
  // row 1 expects a form count of 2.
  f.rules = "tyyp=16\nSG-NOM--:0[]\nSG-GEN--:1[]&1[a]\nPL-NOM--:1[d]\n";
  Inflector lib(f);
  std::vector<unsigned char> b;
  ASSERT_EQ(lib.synthesize("maja", b, 3, 3, 1), 3);
  const size_t r1 = INFLECTOR_FORM_RECORD_SIZE;  // row 1: SG-GEN--
  EXPECT_EQ(le32(b, r1 + 0), 16);
  EXPECT_EQ(b[r1 + 4], 'S');
  EXPECT_EQ(b[r1 + 5], 0);
  EXPECT_EQ(le32(b, r1 + 11), 2);
  EXPECT_EQ(std::memcmp(&b[r1 + 15], "sg_g", 5), 0);
  expect_canary(b, r1 + 20, r1 + 45);
  EXPECT_EQ(std::memcmp(&b[r1 + 45], "maja", 5), 0);
  EXPECT_EQ(le32(b, r1 + 75), 4);
  EXPECT_EQ(std::memcmp(&b[r1 + 79], "majaa", 6), 0);
  expect_canary(b, r1 + 85, r1 + 109);
  // Slot 1 starts at 45 + 34 = 79, so its number is at 109. It is 4 for majaa too: the letters
  // before the ending, not the length of the form.
  EXPECT_EQ(le32(b, r1 + 109), 4);
  // Slot 2 starts at 79 + 34 = 113, and five slots end at 45 + 5 * 34 = 215.
  expect_canary(b, r1 + 113, r1 + 215);  // slots 2 to 4
  const size_t r2 = 2 * INFLECTOR_FORM_RECORD_SIZE;  // row 2: PL-NOM--
  EXPECT_EQ(std::memcmp(&b[r2 + 45], "majad", 6), 0);
  expect_canary(b, 3 * INFLECTOR_FORM_RECORD_SIZE, b.size());
}

DataFiles two_group_files() {
  DataFiles f;
  f.types = type_line("maja", "16_S|41_D");
  // The maja and kodu stem pairs make two variant groups under type 16; the 41_D type adds the
  // indeclinable record without needing a stem.
  f.stems = stem_line("maja", 16, "maja:0 maja:1 kodu:0 kodu:1");
  f.rules = "tyyp=16\nSG-NOM--:0[]\nSG-GEN--:1[]\nPL-NOM--:1[d]\n";
  return f;
}

// Two variant groups of three rows and one indeclinable record: 7 positions.
TEST(Capacity, PositionsAtOrBeyondTheCapacityAreCountedButNotWritten) {
  Inflector lib(two_group_files());
  // 3 ends exactly at a group's border, 2 and 4 cut into a group, 6 drops only the indeclinable
  // record, 7 fits exactly and 20 leaves room.
  for (int32_t capacity : {0, 1, 2, 3, 4, 6, 7, 20}) {
    SCOPED_TRACE(capacity);
    std::vector<unsigned char> b;
    EXPECT_EQ(lib.synthesize("maja", b, capacity, 20), 7);
    const int32_t written = capacity < 7 ? capacity : 7;
    // A record's first byte is the low byte of its type number, here 16 or 41, so any written
    // record must have replaced the canary there.
    for (int32_t i = 0; i < written; ++i) EXPECT_NE(b[static_cast<size_t>(i) * INFLECTOR_FORM_RECORD_SIZE], kCanary);
    expect_canary(b, static_cast<size_t>(written) * INFLECTOR_FORM_RECORD_SIZE, b.size());
  }
}

TEST(Capacity, NegativeCapacityWritesNothing) {
  Inflector lib(two_group_files());
  std::vector<unsigned char> b;
  EXPECT_EQ(lib.synthesize("maja", b, -5, 4), 7);
  expect_canary(b, 0, b.size());
  int32_t count = 0;
  // With no record to add, the text passed in comes back unchanged, while the count still reports
  // all 7 positions.
  EXPECT_EQ(lib.text("maja", 0, 0, -5, "abc", &count), "abc");
  EXPECT_EQ(count, 7);
}

TEST(Capacity, RecordsBelowTheCapacityAreComplete) {
  Inflector lib(two_group_files());
  int32_t count = 0;
  auto full = lib.records("maja", 20, 0, &count);
  ASSERT_EQ(count, 7);
  auto part = lib.records("maja", 5);
  ASSERT_EQ(part.size(), 5u);
  for (size_t i = 0; i < part.size(); ++i) {
    // Each record here has one form, so the last four slots are left out of the byte comparison:
    // they are not written and their contents mean nothing. forms_of then compares the forms in
    // use.
    EXPECT_EQ(std::memcmp(&part[i], &full[i], sizeof part[i] - 4 * 34), 0) << i;
    EXPECT_EQ(forms_of(part[i]), forms_of(full[i])) << i;
  }
}

TEST(Lifecycle, WordWithoutTypesGivesNothing) {
  Inflector lib(kass_files());
  std::vector<unsigned char> b;
  EXPECT_EQ(lib.synthesize("koer", b, 3, 3), 0);
  expect_canary(b, 0, b.size());
  // Starting at -1 shows that the count is set to 0 even when the word has no types.
  int32_t count = -1;
  EXPECT_EQ(lib.text("koer", 0, 0, 3, "eelnev", &count), "eelnev");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(lib.text("koer", 1, 0, 3, "", &count), "");
}

TEST(Lifecycle, LoadsWithEmptyFilesAndReportsSuccess) {
  DataFiles f;
  f.fcodes = "";
  Inflector lib(f);
  ASSERT_TRUE(lib.loaded());
  // A second load from the same directory gives direct access to the exported status function; lib
  // stays alive, so the directory still exists.
  auto status = morph::test::load_library_in(lib.dir().path(), "inflector");
  ASSERT_TRUE(status.loaded());
  EXPECT_EQ(status.function<int32_t (*)()>("inflector_load_status")(), 0);
}

// A library loaded again reads the files of the current directory afresh.
TEST(Lifecycle, ReloadReadsTheFilesAgain) {
  DataFiles f = kass_files();
  {
    Inflector lib(f);
    EXPECT_EQ(lib.text("kass", 0), "41,D,1;ID=kass,4");
  }
  f.types = type_line("kass", "41_I");
  // The first instance is gone before this one is made. The changed letter, D to I, shows that no
  // type data was carried over.
  Inflector again(f);
  EXPECT_EQ(again.text("kass", 0), "41,I,1;ID=kass,4");
}

// The data files are opened at load; each that cannot be opened ends the
// process with its own message and status -1.
class LoadErrors : public testing::TestWithParam<const char*> {};

TEST_P(LoadErrors, FileThatCannotBeOpenedEndsTheProcess) {
  // In this style the child runs the test binary again from the start, so it builds its own
  // temporary directory and the setup before EXPECT_EXIT must be repeatable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  morph::test::TempDir dir;
  for (const char* name : {"fcodes.ini", "form.rul", "form.exc", "declclass.txt", "wordbase.txt"}) {
    if (std::strcmp(name, GetParam()) != 0) dir.write(name, "");
  }
  const std::string message = std::string("ERROR: Cannot open ") + GetParam() + ".\n";
  // Exit statuses keep eight bits, so -1 is seen as 255. Eq compares the whole error output, so an
  // extra line would fail the test too.
  EXPECT_EXIT(morph::test::load_library_in(dir.path(), "inflector", false), testing::ExitedWithCode(255),
              testing::Eq(message));
}

// declclass.txt and wordbase.txt are written in each run but are not cases here.
INSTANTIATE_TEST_SUITE_P(EachFile, LoadErrors, testing::Values("fcodes.ini", "form.rul", "form.exc"));

// form.rul is absent as well, so naming fcodes.ini alone shows that loading stops at the first
// failure.
TEST(LoadErrorsOrder, FirstMissingFileInLoadOrderIsNamed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  morph::test::TempDir dir;
  dir.write("declclass.txt", "");
  dir.write("wordbase.txt", "");
  dir.write("form.exc", "");
  EXPECT_EXIT(morph::test::load_library_in(dir.path(), "inflector", false), testing::ExitedWithCode(255),
              testing::Eq(std::string("ERROR: Cannot open fcodes.ini.\n")));
}

TEST(LoadErrorsOrder, DirectoryIsNoFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  morph::test::TempDir dir;
  dir.write("declclass.txt", "");
  dir.write("wordbase.txt", "");
  dir.write("fcodes.ini", kSmallCodes);
  dir.write("form.rul", "");
  // Opening a directory for reading can succeed on Linux and fail only at the first read, yet the
  // same message is expected. The files named earlier exist, so loading gets as far as form.exc.
  ASSERT_EQ(mkdir((dir.path() + "/form.exc").c_str(), 0700), 0);
  EXPECT_EXIT(morph::test::load_library_in(dir.path(), "inflector", false), testing::ExitedWithCode(255),
              testing::Eq(std::string("ERROR: Cannot open form.exc.\n")));
}

}  // namespace
}  // namespace inflector_test
