#include "lexparse/ending_table.h"

#include <algorithm>
#include <vector>

#include "lexparse/char_classes.h"
#include "lexparse/driver.h"
#include "lexparse/state.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

// Replaces every class list "=ending,form code" by the list of the first row
// with that ending and form code, once, in row order.
void resolve_references(EndingTable& table) {
  for (int r = 1; r <= kEndingTableRows; ++r) {
    formtyyp& row = table[static_cast<size_t>(r)];
    if (row.klassid.empty() || row.klassid[0] != '=') continue;
    std::string target = row.klassid.substr(1);
    if (!target.empty() && target[0] == ',') target = "0" + target;
    std::string ending, code;
    size_t comma = target.find(',');
    if (comma == std::string::npos) {
      ending = target;
      code = target.substr(0, kReferenceCodeLength);
    } else {
      ending = target.substr(0, comma);
      code = target.substr(comma + 1, kReferenceCodeLength);
    }
    row.baasvorm = code;
    bool found = false;
    for (int k = 1; k <= kEndingTableRows && !found; ++k) {
      const formtyyp& named = table[static_cast<size_t>(k)];
      if (named.formatiiv == ending && named.vorm == code) {
        row.klassid = named.klassid;
        found = true;
      }
    }
    if (!found) log_line("vale viit formtabis: " + ending);
  }
}

// Every item of the class list, empty items included, read as a stem class.
std::vector<StemClass> read_stem_classes(const std::string& class_list) {
  std::vector<StemClass> classes;
  // A class list that still begins with "=" is a reference that named no row
  // (or one copied unresolved from a later row): it lists no stem classes,
  // although its named form code may begin with two digits.
  // An empty list holds one empty item, which is no stem class either.
  if (class_list.empty() || class_list[0] == '=') return classes;
  const std::string_view list = class_list;
  classes.reserve(static_cast<size_t>(std::count(list.begin(), list.end(), ',')) + 1);
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    StemClass klass;
    if (parse_stem_class(list.substr(start, comma == std::string_view::npos ? comma : comma - start), klass))
      classes.push_back(std::move(klass));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return classes;
}

// The analysis scans the rows from row 1 and stops before the first later
// row with an empty ending; an empty ending itself never equals the ending of
// a split, which is "0" when the word has none.
EndingIndex index_endings(const EndingTable& table) {
  EndingIndex index;
  index.reserve(kEndingTableRows);
  for (int r = 1; r <= kEndingTableRows; ++r) {
    const formtyyp& row = table[static_cast<size_t>(r)];
    if (row.formatiiv.empty()) {
      if (r > 1) break;
      continue;
    }
    index[row.formatiiv].push_back(r);
  }
  return index;
}

}  // namespace

bool parse_stem_class(std::string_view item, StemClass& stem_class) {
  if (item.size() < 2 || item[0] < '0' || item[0] > '9' || item[1] < '0' || item[1] > '9') return false;
  stem_class.item.assign(item);
  stem_class.type = (item[0] - '0') * 10 + (item[1] - '0');
  stem_class.code_buffer.fill('\0');
  stem_class.code().copy(stem_class.code_buffer.data(), kStemCodeBufferBytes - 1);
  return true;
}

std::string take_field(std::string& rest) {
  size_t comma = rest.find(',');
  if (comma == std::string::npos) return {};
  std::string field = rest.substr(0, comma);
  rest.erase(0, comma + 1);
  return field;
}

void load_ending_table() {
  std::string name = locate_data_file("form-tab.");
  if (state->headword_mode) name = locate_data_file("form-tab.ls");
  if (name.empty()) return;
  std::vector<std::string> lines = read_data_lines(name);

  // Built aside and put in place at the end, so that a failed read leaves
  // the table of the previous load intact.
  EndingTable table;
  int rows = 0;
  for (std::string& line : lines) {
    if (line.empty() || line[0] == ';') continue;
    if (rows >= kEndingTableRows) continue;
    if (line[0] == ',') line = "0" + line;
    formtyyp& row = table[static_cast<size_t>(++rows)];
    row.formatiiv = take_field(line);
    row.vorm = take_field(line);
    row.tingimus = take_field(line);
    row.klassid = std::move(line);
    row.baasvorm = row.vorm;
  }
  log_line("... max " + std::to_string(kEndingTableRows) + ", kasutatud " + std::to_string(rows));
  resolve_references(table);
  for (formtyyp& row : table) row.stem_classes = read_stem_classes(row.klassid);
  EndingIndex index = index_endings(table);
  state->ending_table = std::move(table);
  state->ending_index = std::move(index);
}

void load_apostrophe_endings() {
  ApostropheEndings& rows = state->apostrophe_endings;
  for (yk_line& row : rows) row = yk_line{};
  std::string name = locate_data_file("yla-tab.");
  if (name.empty()) return;
  int count = 0;
  for (const std::string& raw : read_data_lines(name)) {
    if (count >= kApostropheEndingRows) break;
    std::string line = morph::trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line[0] == ',') line = "0" + line;
    yk_line& row = rows[static_cast<size_t>(++count)];
    size_t comma = line.find(',');
    if (comma == std::string::npos) {
      // No comma: an empty ending that never matches, still taking a row.
      row.vormikood = line;
    } else {
      row.formatiiv = line.substr(0, comma);
      row.vormikood = line.substr(comma + 1);
    }
  }
}

std::vector<std::string> find_apostrophe_endings(const std::string& ending) {
  std::vector<std::string> codes;
  for (int r = 1; r <= kApostropheEndingRows; ++r) {
    const yk_line& row = state->apostrophe_endings[static_cast<size_t>(r)];
    // A row without a comma has an empty ending and never matches.
    if (!row.formatiiv.empty() && row.formatiiv == ending) codes.push_back(row.vormikood);
  }
  return codes;
}

const std::vector<int>* rows_with_ending(std::string_view ending) {
  const auto found = state->ending_index.find(ending);
  return found == state->ending_index.end() ? nullptr : &found->second;
}

bool ending_table_has_form_code(const std::string& code) {
  for (int r = 1; r <= kEndingTableRows; ++r)
    if (state->ending_table[static_cast<size_t>(r)].vorm == code) return true;
  return false;
}

bool match_stem_condition(std::string_view stem, std::string_view condition) {
  size_t c = condition.size();
  size_t s = stem.size();
  while (c > 0) {
    bool negated = c >= 2 && condition[c - 2] == '!';
    // The stem used up before the condition: only a negated position fits.
    if (s == 0) return negated;
    unsigned char want = static_cast<unsigned char>(condition[c - 1]);
    unsigned char have = static_cast<unsigned char>(stem[s - 1]);
    bool matches = want == have || (is_class_letter(want) && in_class_set(want, have));
    if (matches == negated) return false;
    --s;
    c -= negated ? 2 : 1;
  }
  return true;
}

bool match_stem_conditions(std::string_view stem, std::string_view conditions) {
  if (conditions.empty()) return true;
  if (stem.empty()) return false;
  size_t pos = 0;
  while (pos < conditions.size()) {
    size_t slash = conditions.find('/', pos);
    std::string_view alternative =
        conditions.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
    if (match_stem_condition(stem, alternative)) return true;
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return false;
}

}  // namespace lexparse
