// The index "form.ndx": written when it is missing or older than
// "form.exc", read while it is current, rebuilt when it does not fit the
// entries; the error exits; the limit of 65,535 entries and long lines.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

#include "tests/inflector/inflector_fixture.h"

namespace inflector_test {
namespace {

namespace fs = std::filesystem;

const char kMajaRules[] = "tyyp=16\nSG-NOM--:0[]\nSG-GEN--:1[]\nPL-NOM--:1[d]\n";

DataFiles maja_files(const std::string& exceptions) {
  DataFiles f;
  f.rules = std::string(kMajaRules) + "tyyp=17\nSG-NOM--:0[]\nSG-GEN--:1[]\nPL-NOM--:1[d]\n";
  f.exceptions = exceptions;
  f.types = type_line("maja", "16_S") + type_line("isa", "17_S");
  f.stems = stem_line("maja", 16, "maja:0 maja:1") + stem_line("isa", 17, "isa:0 isa:1");
  return f;
}

// The forms of each record, in row order (SG-NOM--, SG-GEN--, PL-NOM--).
std::vector<std::string> rows_of(const Inflector& lib, const std::string& word) {
  std::vector<std::string> out;
  for (const InflectorFormRecord& r : lib.records(word)) out.push_back(forms_of(r));
  return out;
}
using Rows = std::vector<std::string>;

std::string le(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// An index block: the type number, then its entry numbers.
std::string block(int32_t type, std::initializer_list<uint16_t> numbers) {
  std::string out = le(static_cast<uint32_t>(type), 4);
  for (uint16_t n : numbers) out += le(n, 2);
  return out;
}

// Sets a file's modification time, in whole seconds from now, and returns
// it.
fs::file_time_type set_time(const morph::test::TempDir& dir, const std::string& name, int seconds_from_now) {
  const auto when = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() +
                                                             std::chrono::seconds(seconds_from_now));
  fs::last_write_time(dir.path() + "/" + name, when);
  return when;
}

// Entries of types 3 and 17 only, with 2 and 5 entries; the comment and the
// line that is no entry take no entry number.
const char kTwoTypes[] =
    "; two types\n"
    "17_S,isa,is[u],SG-NOM--,-,-,!\n"     // 0
    "03_S,vesi,x[1],SG-GEN--,-,-,!\n"     // 1
    "17_S,isa,is[e],SG-GEN--,-,-,+\n"     // 2
    "17_S,\xF5un,x[3],SG-NOM--,-,-,!\n"   // 3
    "x,no,entry,SG-NOM--,-,-,!\n"
    "03_S,auto,x[4],SG-GEN--,-,-,!\n"     // 4
    "17_S,is'a,is[o],SG-GEN--,-,-,%\n"    // 5
    "17_S,aken,x[6],SG-NOM--,-,-,!\n";    // 6

TEST(IndexFile, WrittenOnFirstLoadInEntryOrder) {
  Inflector lib(maja_files(kTwoTypes));
  // Type 3: auto, vesi. Type 17: õun first (its byte is negative), aken,
  // then isa with SG-GEN-- ("%" before "+") before SG-NOM--.
  EXPECT_EQ(lib.dir().read("form.ndx"), block(3, {4, 1}) + block(17, {3, 6, 5, 2, 0}));
  EXPECT_EQ(lib.dir().read("form.ndx").size(), 22u);
  EXPECT_EQ(rows_of(lib, "isa"), (Rows{"isu/2", "iso/2 isa/3 ise/2", "isad/3"}));
}

TEST(IndexFile, FileWithoutEntriesGivesAnEmptyIndex) {
  for (const char* exceptions : {"", "; nothing\n\nx,y\n"}) {
    SCOPED_TRACE(exceptions);
    Inflector lib(maja_files(exceptions));
    EXPECT_TRUE(lib.dir().exists("form.ndx"));
    EXPECT_EQ(lib.dir().read("form.ndx"), "");
  }
}

// Entries equal in lemma, form code and flag keep the order of the index,
// so an index in the other order shows whether it was read.
const char kEqualPair[] = "16_S,maja,maj[u],SG-GEN--,-,-,!\n16_S,maja,maj[o],SG-GEN--,-,-,!\n";

// Loads the library in a directory that already holds its files.
class IndexReload : public testing::Test {
 protected:
  void SetUp() override {
    write_files(dir_, maja_files(kEqualPair));
  }
  std::string sg_gen() {
    morph::LoadedLibrary lib = morph::test::load_library_in(dir_.path(), "inflector");
    auto fn = lib.function<int32_t (*)(const char*, int32_t, int32_t, void*, int32_t)>("SynthesizeForms");
    std::vector<InflectorFormRecord> records(3);
    if (fn == nullptr || fn("maja", 0, 0, records.data(), 3) != 3) return "<no records>";
    return forms_of(records[1]);
  }
  morph::test::TempDir dir_;
};

TEST_F(IndexReload, CurrentIndexIsRead) {
  for (int index_time : {0, 5}) {  // the same time as "form.exc", and later
    SCOPED_TRACE(index_time);
    dir_.write("form.ndx", block(16, {1, 0}));
    set_time(dir_, "form.exc", -100);
    set_time(dir_, "form.ndx", -100 + index_time);
    EXPECT_EQ(sg_gen(), "majo/3 maju/3");
    EXPECT_EQ(dir_.read("form.ndx"), block(16, {1, 0}));
  }
}

TEST_F(IndexReload, IndexOlderThanTheFileIsRebuilt) {
  dir_.write("form.ndx", block(16, {1, 0}));
  set_time(dir_, "form.ndx", -100);
  set_time(dir_, "form.exc", -99);
  EXPECT_EQ(sg_gen(), "maju/3 majo/3");
  EXPECT_EQ(dir_.read("form.ndx"), block(16, {0, 1}));
}

TEST_F(IndexReload, WrittenOnceThenReadThenRebuiltWhenTheFileChanges) {
  EXPECT_EQ(sg_gen(), "maju/3 majo/3");
  ASSERT_EQ(dir_.read("form.ndx"), block(16, {0, 1}));
  set_time(dir_, "form.exc", -100);
  const fs::file_time_type written = set_time(dir_, "form.ndx", -50);
  EXPECT_EQ(sg_gen(), "maju/3 majo/3");
  EXPECT_EQ(fs::last_write_time(dir_.path() + "/form.ndx"), written) << "a current index is not written again";
  // A changed "form.exc", newer than the index: the new entry counts.
  dir_.write("form.exc", std::string("16_S,maja,maj[e],SG-GEN--,-,-,%\n") + kEqualPair);
  set_time(dir_, "form.exc", -10);
  EXPECT_EQ(sg_gen(), "maje/3 maja/4");
  EXPECT_EQ(dir_.read("form.ndx"), block(16, {0, 1, 2}));
}

// A link of the index's name is never written through. An index that has
// to be built replaces a link to a missing file or to an older one, whose
// file stays as it was; a link to a current index is read like the file.
TEST_F(IndexReload, LinkOfTheIndexNameIsNeverWrittenThrough) {
  struct Case {
    const char* target;       // the link's target, in the other folder
    int target_time;          // its modification time; form.exc is at -100
    std::string target_bytes; // "" for a missing target
    const char* sg_gen;
    bool replaced;
  };
  const Case cases[] = {
      {"missing.ndx", 0, "", "maju/3 majo/3", true},
      {"missing/form.ndx", 0, "", "maju/3 majo/3", true},
      {"older.ndx", -200, block(16, {1, 0}), "maju/3 majo/3", true},
      {"current.ndx", -50, block(16, {1, 0}), "majo/3 maju/3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    morph::test::TempDir other;
    if (!c.target_bytes.empty()) {
      other.write(c.target, c.target_bytes);
      set_time(other, c.target, c.target_time);
    }
    dir_.remove("form.ndx");
    const std::string target = other.path() + "/" + c.target;
    ASSERT_EQ(symlink(target.c_str(), (dir_.path() + "/form.ndx").c_str()), 0);
    set_time(dir_, "form.exc", -100);
    EXPECT_EQ(sg_gen(), c.sg_gen);
    EXPECT_EQ(other.read(c.target), c.target_bytes);
    EXPECT_EQ(other.names(), c.target_bytes.empty() ? std::set<std::string>{} : std::set<std::string>{c.target});
    EXPECT_EQ(fs::is_symlink(dir_.path() + "/form.ndx"), !c.replaced);
    if (!c.replaced) continue;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_.path() + "/form.ndx")));
    EXPECT_EQ(dir_.read("form.ndx"), block(16, {0, 1}));
    // The index written is current: the next load reads it.
    dir_.write("form.ndx", block(16, {1, 0}));
    EXPECT_EQ(sg_gen(), "majo/3 maju/3");
  }
}

// A current index that does not fit the entries of "form.exc" is built
// anew; the records are those of a fresh index.
struct BadIndex {
  std::string name;
  std::string bytes;
};

void PrintTo(const BadIndex& c, std::ostream* os) { *os << c.name; }

class IndexMismatch : public testing::TestWithParam<BadIndex> {};

// Type 16: kala (2), maja SG-GEN-- (0), maja SG-NOM-- (3); type 17: isa (1).
const char kFourEntries[] =
    "16_S,maja,maj[u],SG-GEN--,-,-,!\n"
    "17_S,isa,is[u],SG-NOM--,-,-,!\n"
    "16_S,kala,kal[u],SG-NOM--,-,-,!\n"
    "16_S,maja,maj[o],SG-NOM--,-,-,!\n";

std::string good_index() { return block(16, {2, 0, 3}) + block(17, {1}); }

std::string garbage(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string out;
  for (size_t i = 0; i < n; ++i) out.push_back(static_cast<char>(random() & 0xFF));
  return out;
}

TEST_P(IndexMismatch, IsRebuiltAndNeverReadOutsideTheEntries) {
  morph::test::TempDir dir;
  write_files(dir, maja_files(kFourEntries));
  dir.write("form.ndx", GetParam().bytes);
  set_time(dir, "form.exc", -100);
  set_time(dir, "form.ndx", -50);
  {
    morph::LoadedLibrary lib = morph::test::load_library_in(dir.path(), "inflector");
    ASSERT_TRUE(lib.loaded());
    auto fn = lib.function<int32_t (*)(const char*, int32_t, int32_t, void*, int32_t)>("SynthesizeForms");
    std::vector<InflectorFormRecord> records(3);
    ASSERT_EQ(fn("maja", 0, 0, records.data(), 3), 3);
    EXPECT_EQ(forms_of(records[0]), "majo/3");
    EXPECT_EQ(forms_of(records[1]), "maju/3");
    ASSERT_EQ(fn("isa", 0, 0, records.data(), 3), 3);
    EXPECT_EQ(forms_of(records[0]), "isu/2");
  }
  EXPECT_EQ(dir.read("form.ndx"), good_index());
}

INSTANTIATE_TEST_SUITE_P(
    Table, IndexMismatch,
    testing::Values(
        BadIndex{"empty", ""},
        BadIndex{"cut_by_one_byte", good_index().substr(0, 15)},
        BadIndex{"cut_inside_a_type_number", good_index().substr(0, 12)},
        BadIndex{"first_block_only", block(16, {2, 0, 3})},
        BadIndex{"one_byte_too_many", good_index() + "x"},
        BadIndex{"block_of_a_type_without_entries", good_index() + block(20, {})},
        BadIndex{"blocks_in_the_wrong_order", block(17, {1}) + block(16, {2, 0, 3})},
        BadIndex{"wrong_type_number", block(15, {2, 0, 3}) + block(17, {1})},
        BadIndex{"negative_type_number", block(-1, {2, 0, 3}) + block(17, {1})},
        BadIndex{"number_beyond_the_entries", block(16, {2, 0, 9}) + block(17, {1})},
        BadIndex{"largest_number", block(16, {2, 0, 0xFFFF}) + block(17, {1})},
        BadIndex{"number_of_another_type", block(16, {2, 0, 1}) + block(17, {3})},
        BadIndex{"number_twice", block(16, {2, 2, 3}) + block(17, {1})},
        BadIndex{"not_in_entry_order", block(16, {0, 2, 3}) + block(17, {1})},
        BadIndex{"garbage_of_the_right_length", garbage(16, 1)},
        BadIndex{"garbage", garbage(4096, 2)}));

// The index of 65,535 entries; the lines after the 65,535th entry are not
// read.
TEST(IndexLimits, AtMost65535Entries) {
  std::string exceptions = "; generated\n";
  for (int i = 0; i < 65534; ++i) exceptions += "01_S,w" + std::to_string(65534 - i) + ",x[y],SG-NOM--,-,-,!\n";
  exceptions += "16_S,maja,maj[u],SG-GEN--,-,-,!\n";  // entry 65,534, the last one read
  exceptions += "16_S,maja,maj[o],SG-NOM--,-,-,!\n";
  exceptions += "17_S,isa,is[o],SG-NOM--,-,-,!\n";
  DataFiles f = maja_files(exceptions);
  f.types += type_line("w1", "01_S") + type_line("w65534", "01_S");
  f.stems += stem_line("w1", 1, "") + stem_line("w65534", 1, "");
  Inflector lib(f);
  EXPECT_EQ(rows_of(lib, "maja"), (Rows{"maja/4", "maju/3", "majad/4"}));
  EXPECT_EQ(rows_of(lib, "isa"), (Rows{"isa/3", "isa/3", "isad/3"}));
  EXPECT_EQ(rows_of(lib, "w1"), (Rows{"xy/1", "", ""}));
  EXPECT_EQ(rows_of(lib, "w65534"), (Rows{"xy/1", "", ""}));
  const std::string index = lib.dir().read("form.ndx");
  ASSERT_EQ(index.size(), 4 + 2 * 65534 + 4 + 2u);
  EXPECT_EQ(index.substr(index.size() - 6), block(16, {65534}));
  // w1 sorts first, w10 after it, w65534 last but one ("w9..." after it).
  EXPECT_EQ(index.substr(0, 8), le(1, 4) + le(65533, 2) + le(65524, 2));
  // Read back from the index, the same answers.
  auto again = morph::test::load_library_in(lib.dir().path(), "inflector");
  auto fn = again.function<int32_t (*)(const char*, int32_t, int32_t, void*, int32_t)>("SynthesizeForms");
  std::vector<InflectorFormRecord> records(3);
  ASSERT_EQ(fn("w65534", 0, 0, records.data(), 3), 3);
  EXPECT_EQ(forms_of(records[0]), "xy/1");
}

// A line is read in pieces of 79 characters, each taken as a line.
TEST(LongLines, LineOf1000CharactersIsReadInPiecesOf79) {
  auto piece = [](const std::string& text) { return text + std::string(79 - text.size(), ' '); };
  std::string line = piece("16_S,maja,maj[u],SG-GEN--,-,-,!");
  line += piece("16_S,maja,maj[o],SG-NOM--,-,-,!");  // a piece that is an entry
  line += piece("x 16_S,maja,maj[e],PL-NOM--,-,-,!");  // first token not a number
  line += std::string(79 - 29, ' ') + "16_S,maja,maj[i],PL-NOM--,-,-";  // six fields here
  line += ",!" + std::string(79 - 2, ' ');                             // across the cut
  line += std::string(1000 - line.size(), 'z');
  ASSERT_EQ(line.size(), 1000u);
  Inflector lib(maja_files(line + "\r\n" + std::string(1000, ',') + "\n"));
  EXPECT_EQ(rows_of(lib, "maja"), (Rows{"majo/3", "maju/3", "majad/4"}));
}

// An index that has to be built and cannot be created ends the process.
TEST(IndexErrors, DirectoryInPlaceOfTheIndex) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  morph::test::TempDir dir;
  write_files(dir, maja_files(kEqualPair));
  ASSERT_EQ(mkdir((dir.path() + "/form.ndx").c_str(), 0700), 0);
  EXPECT_EXIT(morph::test::load_library_in(dir.path(), "inflector", false), testing::ExitedWithCode(255),
              testing::Eq(std::string("ERROR: Cannot open form.ndx.\n")));
}

// A current index that cannot be read, and one that has to be built and
// cannot be created, end the process. Both hold for every user, root
// included: reading /proc/self/mem at its start fails with an I/O error,
// and nothing can be created in a folder that does not exist.
class IndexFailures : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write_files(dir_, maja_files(kEqualPair));
  }
  std::string at(const std::string& name) const { return dir_.path() + "/" + name; }
  // Loads the library in this process (a death test's child) with no file
  // allowed to grow past limit bytes, so that a longer write fails.
  void load_with_file_size_limit(rlim_t limit) const {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &size) == 0) morph::test::load_library_in(dir_.path(), "inflector", false);
  }
  morph::test::TempDir dir_;
};

TEST_F(IndexFailures, CurrentIndexThatCannotBeRead) {
  dir_.write("form.ndx", block(16, {0, 1}));
  set_time(dir_, "form.exc", -100);
  set_time(dir_, "form.ndx", -50);
  {
    morph::LoadedLibrary lib = morph::test::load_library_in(dir_.path(), "inflector");
    EXPECT_TRUE(lib.loaded()) << "a readable current index loads";
  }
  dir_.remove("form.ndx");
  // The link's target is as new as the process that opens it.
  ASSERT_EQ(symlink("/proc/self/mem", at("form.ndx").c_str()), 0);
  set_time(dir_, "form.exc", -1000);
  EXPECT_EXIT(morph::test::load_library_in(dir_.path(), "inflector", false), testing::ExitedWithCode(255),
              testing::Eq(std::string("ERROR: Cannot open form.ndx.\n")));
}

// An index whose write fails part-way (no file may grow past 64 bytes, room
// for the error line that the death test keeps in a file; the index of 40
// entries has 84) ends the process like one that cannot be created, and
// leaves the folder as it was: an older index stays, no part of the new one
// is left.
TEST_F(IndexFailures, StaleIndexThatCannotBeWritten) {
  std::string exceptions;
  for (int i = 0; i < 40; ++i) exceptions += "16_S,maja,maj[u],SG-GEN--,-,-,!\n";
  write_files(dir_, maja_files(exceptions));
  for (bool old_index : {false, true}) {
    SCOPED_TRACE(old_index ? "older index" : "no index");
    if (old_index) {
      dir_.write("form.ndx", block(16, {1, 0}));
      set_time(dir_, "form.ndx", -100);
    }
    const std::set<std::string> before = dir_.names();
    EXPECT_EXIT(load_with_file_size_limit(64), testing::ExitedWithCode(255),
                testing::Eq(std::string("ERROR: Cannot open form.ndx.\n")));
    EXPECT_EQ(dir_.names(), before);
    EXPECT_EQ(dir_.read("form.ndx"), old_index ? block(16, {1, 0}) : "");
  }
}

}  // namespace
}  // namespace inflector_test
