#include "lexparse/word_lists.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "lexparse/driver.h"
#include "lexparse/state.h"
#include "shared/cp1257.h"
#include "shared/textfile.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr const char* kWholeCompoundsFile = "tervik.ls";
constexpr const char* kIndeclinablesFile = "indekl.ls";
constexpr const char* kComponentsFile = "osad.ls";
constexpr const char* kParticleVerbsFile = "yh_verb.ls";
constexpr const char* kFrontPartsFile = "osised.ls";
constexpr const char* kEndPartsFile = "refdict2.ls";

constexpr const char* kFrontComponentsCount = "...esikomponente tuli ";
constexpr const char* kBackComponentsCount = "...tagakomponente tuli ";
constexpr const char* kFrontPartsCount = "...liits\xF5nade esiotsi tuli ";
constexpr const char* kEndPartsCount = "...liits\xF5nade viimaseid otsi tuli ";

WordLists& lists() { return state->word_lists; }

// The lines of a list file read line by line: trimmed, without empty lines
// and without comment lines ("#" or ";"). A missing file gives no lines.
std::vector<std::string> read_list_lines(const std::string& name) {
  std::vector<std::string> lines;
  std::string path = locate_data_file(name);
  if (path.empty()) return lines;
  for (const std::string& r : read_data_lines(path)) {
    std::string line = morph::trim(r);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    lines.push_back(std::move(line));
  }
  return lines;
}

// The lines of a file read whole (byte-order mark honoured), each unchanged.
std::vector<std::string> read_whole_lines(const std::string& name) {
  std::vector<std::string> lines;
  std::string path = locate_data_file(name);
  if (path.empty()) return lines;
  if (!morph::load_text_file(path, lines)) throw std::runtime_error("cannot read " + name);
  return lines;
}

std::string remove_chars(std::string_view text, std::string_view chars) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (chars.find(c) == std::string_view::npos) out.push_back(c);
  return out;
}

// Splits a line at its first blank: the word before it, the text after it.
// Without a blank the word is empty and the whole line is the text.
void split_at_first_blank(const std::string& line, std::string& word, std::string& text) {
  size_t blank = line.find(' ');
  if (blank == std::string::npos) {
    word.clear();
    text = line;
  } else {
    word = line.substr(0, blank);
    text = line.substr(blank + 1);
  }
}

void load_whole_compounds() {
  for (const std::string& line : read_list_lines(kWholeCompoundsFile)) {
    Tyllesodi entry;
    split_at_first_blank(line, entry.puhastamata, entry.tyypliik);
    std::string key = remove_chars(entry.puhastamata, "'");
    lists().whole_compounds.add(std::move(key), std::move(entry));  // the first line of a key wins
  }
}

void load_indeclinables() {
  for (const std::string& raw : read_list_lines(kIndeclinablesFile)) {
    std::string line = remove_chars(raw, "'");
    Tyllesodi entry;
    std::string text;
    split_at_first_blank(line, entry.puhastamata, text);
    if (text.find(" >") != std::string::npos) {
      entry.jxtka = true;
      entry.tyypliik = text.substr(0, text.find(' '));
    } else {
      entry.tyypliik = text;
    }
    std::string key = remove_chars(entry.puhastamata, "+");
    lists().indeclinables.add(std::move(key), std::move(entry));
  }
}

// The blank-separated fields of a component line: single blanks separate
// fields, two blanks in a row make an empty field, missing fields are empty.
std::string next_field(const std::string& line, size_t& pos) {
  if (pos >= line.size()) return std::string();
  size_t blank = line.find(' ', pos);
  std::string field = line.substr(pos, blank - pos);
  pos = blank + 1;
  return field;
}

// Expands the entry at index i while the field chosen holds a comma: the
// entry keeps the text before the first comma and a copy with the text after
// it is appended under the same key.
void expand_back_entry(size_t i, std::string Tliitsqnapoolepiirang::*field) {
  auto& back = lists().back_components;
  for (;;) {
    std::string& value = back[i].object.*field;
    size_t comma = value.find(',');
    if (comma == std::string::npos) return;
    Tliitsqnapoolepiirang copy = back[i].object;
    copy.*field = value.substr(comma + 1);
    back[i].object.*field = value.substr(0, comma);
    std::string key = back[i].text;
    back.add(std::move(key), std::move(copy));
  }
}

void load_components() {
  WordLists& l = lists();
  for (const std::string& raw : read_list_lines(kComponentsFile)) {
    bool back_line = raw[0] == '+';
    std::string line = remove_chars(raw, "'+/") + " ";
    size_t pos = 0;
    std::string word = next_field(line, pos);
    Tliitsqnapoolepiirang entry;
    if (back_line) {
      entry.tyypliik = next_field(line, pos);
      entry.sliik = next_field(line, pos);
      entry.vormikood = next_field(line, pos);
      l.back_components.add(word, entry);
    } else {
      entry.sliik = next_field(line, pos);
      for (size_t comma; (comma = entry.sliik.find(',')) != std::string::npos;) {
        Tliitsqnapoolepiirang item;
        item.sliik = entry.sliik.substr(0, comma);
        l.front_components.add(word, std::move(item));
        entry.sliik.erase(0, comma + 1);
      }
      l.front_components.add(word, std::move(entry));
    }
  }
  // Cross product of the class list and the form-code list of every back
  // line; each pass also visits the entries it appends.
  for (size_t i = 0; i < l.back_components.size(); ++i) expand_back_entry(i, &Tliitsqnapoolepiirang::sliik);
  for (size_t i = 0; i < l.back_components.size(); ++i) expand_back_entry(i, &Tliitsqnapoolepiirang::vormikood);
  l.back_components.sort();
  log_line(kFrontComponentsCount + std::to_string(l.front_components.size()));
  log_line(kBackComponentsCount + std::to_string(l.back_components.size()));
}

void load_particle_verbs() {
  for (const std::string& line : read_list_lines(kParticleVerbsFile))
    lists().particle_verbs.add(morph::replace_all(line, "_", "+"));
}

size_t longest_key(const morph::StringList<>& list) {
  size_t longest = 0;
  for (const auto& entry : list) longest = std::max(longest, entry.text.size());
  return longest;
}

void load_front_parts() {
  WordLists& l = lists();
  for (std::string& line : read_whole_lines(kFrontPartsFile)) l.front_parts.add(std::move(line));
  l.longest_front_part = longest_key(l.front_parts);
  l.front_part_keys.clear();
  for (const auto& entry : l.front_parts) l.front_part_keys.insert(morph::lower_text(entry.text));
  log_line(kFrontPartsCount + std::to_string(l.front_parts.size()));
}

void load_end_parts() {
  WordLists& l = lists();
  for (std::string& line : read_whole_lines(kEndPartsFile)) l.end_parts.add(std::move(line));
  l.longest_end_part = longest_key(l.end_parts);
  log_line(kEndPartsCount + std::to_string(l.end_parts.size()));
}

template <class T>
const T* find_object(const morph::StringList<T>& list, std::string_view key) {
  size_t i;
  return list.find(key, i) ? &list[i].object : nullptr;
}

}  // namespace

void load_compound_lists() {
  lists() = WordLists();
  load_whole_compounds();
  load_indeclinables();
  load_components();
  load_particle_verbs();
  load_front_parts();
  load_end_parts();
}

const Tyllesodi* find_whole_compound(std::string_view key) { return find_object(lists().whole_compounds, key); }

const Tyllesodi* find_indeclinable(std::string_view key) { return find_object(lists().indeclinables, key); }

bool is_back_component(std::string_view key) { return lists().back_components.index_of(key) >= 0; }

bool is_particle_verb(std::string_view key) { return lists().particle_verbs.index_of(key) >= 0; }

bool is_front_part(std::string_view key) {
  return key.size() <= lists().longest_front_part && lists().front_part_keys.contains(morph::lower_text(key));
}

bool is_end_part(std::string_view key) {
  return key.size() <= lists().longest_end_part && lists().end_parts.index_of(key) >= 0;
}

}  // namespace lexparse
