// The analysis lines and derivation lines in output formats 1 to 4.
#include "lexparse/analysis_lines.h"

#include <algorithm>

#include "lexparse/ending_table.h"
#include "lexparse/form_codes.h"
#include "lexparse/state.h"
#include "lexparse/word_form.h"
#include "shared/textutil.h"

namespace lexparse {

namespace {

constexpr size_t FORMAT4_ENDING_MAX = 100;  // characters of the ending in a format-4 head
constexpr const char* kCurrencySign = "\xA4";

// The first part-of-speech letter of a type code, or 0 when the code is too
// short to have one.
char part_of_speech(const std::string& type_code) { return type_code.size() >= 4 ? type_code[3] : '\0'; }

// The lemma of a format-4 head: a verb lemma loses its final "ma".
std::string head_lemma(const anablokk& record) {
  std::string lemma = record.x_vormilemma;
  if (part_of_speech(record.x_tyypliik) == 'V' && lemma.size() >= 2 && lemma.compare(lemma.size() - 2, 2, "ma") == 0)
    lemma.resize(lemma.size() - 2);
  return lemma;
}

// "+" becomes "_", then one left-to-right pass turns "__" into "_".
std::string underscore_joints(const std::string& text) {
  return morph::replace_all(morph::replace_all(text, "+", "_"), "__", "_");
}

// While the compound pass runs, its filter decides and gives the separator.
bool passes_compound_filter(anablokk& record, std::string& separator) {
  separator.clear();
  if (!state->compound_pass) return true;
  return compound_parts_allowed(record, separator);
}

// Appends the analysis line of the record, without its line end.
void append_analysis_line(std::string& line, const anablokk& record, const std::string& separator) {
  const LexState& s = *state;
  if (s.guess_pass) line += "?";
  line += s.shown_word;
  line += " =";
  line += record.x_vormityvi;
  line += "  (";
  line += record.x_vormikood;
  if (record.x_giki) line += "^";
  line += "  >";
  line += current_prefix();
  line += separator;
  line += record.x_vormilemma;
  line += " !";
  append_type_code(line, record.x_tyypliik);
}

}  // namespace

void append_type_code(std::string& text, std::string_view type_code) {
  const size_t at = type_code.find("80_S");
  if (at == std::string_view::npos) {
    text += type_code;
    return;
  }
  text.append(type_code.substr(0, at)).append("11_S~09_S").append(type_code.substr(at + 4));
}

void reset_analysis(anablokk& record) {
  record.sqna.clear();
  record.tyvi.clear();
  record.lqpp.assign(1, '0');
  record.tyvekood.clear();
  record.lemma.clear();
  record.x_giki = false;
}

void emit_analysis(anablokk& record) {
  LexState& s = *state;
  std::string separator;
  if (!passes_compound_filter(record, separator)) return;
  if (s.headword_mode && !ending_table_has_form_code(record.x_vormikood)) return;

  // Format 1 shows the line as it is built, so it is built straight into
  // the result text; the other formats change it or put a head before it.
  if (s.output_format == 1) {
    append_analysis_line(s.result_text, record, separator);
    s.result_text += "\r\n";
    s.awaiting_derivation = true;
    return;
  }
  std::string line;
  append_analysis_line(line, record, separator);

  if (s.output_format != 4) {
    append_output_line(line);
  } else {
    std::string head = underscore_joints("    " + current_prefix() + separator + head_lemma(record));
    std::string ending;
    if (s.shown_word.starts_with(record.x_vormityvi))
      ending = s.shown_word.substr(record.x_vormityvi.size(), FORMAT4_ENDING_MAX);
    else
      ending = record.lqpp;
    if (ending.empty()) ending.assign(1, '0');
    // A type code without a part-of-speech letter shows none between the
    // underscores.
    const char pos = part_of_speech(record.x_tyypliik);
    head += "+" + ending + " //_";
    if (pos != '\0') head += pos;
    head += "_";
    const std::string name = map_form_code(record.x_vormikood, 4);
    if (!name.empty()) head += " " + name + ",";
    head += " // ";
    head += kCurrencySign;
    head += " ";
    if (record.x_tyypliik.size() >= 5) {
      append_output_line(head + line);
      const size_t mark = head.find("//_");
      if (mark != std::string::npos && mark + 3 < head.size()) head[mark + 3] = record.x_tyypliik[4];
    }
    append_output_line(head + line);
  }
  s.awaiting_derivation = true;
}

void emit_derivation(anablokk& record) {
  LexState& s = *state;
  std::string separator;
  if (!passes_compound_filter(record, separator)) return;

  if (s.output_format != 4) {
    std::string line = s.guess_pass ? "?\"" : "\"";
    line += current_prefix();
    line += record.x_vormilemma;
    line += " %";
    line += record.x_dertyvi;
    line += "  )";
    line += record.x_derkood;
    if (record.x_giki) line += "^";
    line += "  <";
    line += current_prefix();
    line += separator;
    line += record.x_derlemma;
    line += " ;";
    append_type_code(line, record.x_tyypliik);
    append_output_line(line);
  } else if (s.awaiting_derivation) {
    // Format 4 writes no derivation line: it marks the boundary between the
    // derivation stem and the rest of the lemma in the last analysis line.
    std::string lemma = head_lemma(record);
    const std::string& stem = record.x_dertyvi;
    if (!stem.empty() && lemma.size() > stem.size()) {
      // Occurrences that end with the last character are not considered.
      for (size_t start = lemma.size() - stem.size(); start >= 1; --start) {
        if (lemma.compare(start - 1, stem.size(), stem) == 0) {
          lemma.insert(start - 1 + stem.size(), 1, '=');
          break;
        }
      }
    }
    const std::string head = underscore_joints("    " + current_prefix() + separator + lemma);
    const size_t mark = head.find('=');
    std::string& text = s.result_text;
    if (mark != std::string::npos && !text.empty()) {
      size_t line_end = text.size();
      if (text.ends_with("\r\n")) line_end -= 2;
      const size_t previous = line_end == 0 ? std::string::npos : text.rfind("\r\n", line_end - 1);
      const size_t line_start = previous == std::string::npos ? 0 : previous + 2;
      // Before the line's character at the mark; a shorter line gets it at
      // its end.
      text.insert(std::min(line_start + mark, line_end), 1, '=');
    }
  }
  s.awaiting_derivation = false;
}

void append_output_line(const std::string& line) {
  LexState& s = *state;
  if (s.output_format == 2 || s.output_format == 3)
    s.result_text += translate_form_codes(line);
  else
    s.result_text += line;
  s.result_text += "\r\n";
}

std::string translate_form_codes(const std::string& line) {
  const int column = state->output_format;
  if (column != 2 && column != 3) return line;
  std::string out;
  std::string rest = line;
  for (size_t open; (open = rest.find("  (")) != std::string::npos;) {
    out += rest.substr(0, open + 3);
    rest.erase(0, open + 3);
    const size_t blank = rest.find(' ');
    std::string code = rest.substr(0, blank);
    rest.erase(0, code.size());
    // A final "^" stays in the line after the name.
    if (code.ends_with('^')) {
      code.pop_back();
      rest.insert(0, 1, '^');
    }
    out += map_form_code(code, column);
  }
  return out + rest;
}

std::string map_form_code(const std::string& code, int column) {
  if (column < 1 || column > kFormCodeColumns) return code;
  std::string key = code;
  const bool caret = key.ends_with('^');
  if (caret) key.pop_back();
  const FormCodeTable& table = state->form_code_table;
  for (int row = 1; row <= kFormCodeRows; ++row) {
    if (table[static_cast<size_t>(row)][1] == key) {
      std::string name = table[static_cast<size_t>(row)][static_cast<size_t>(column)];
      if (caret && column != 4) name += "^";
      return name;
    }
  }
  return code;
}

std::string expand_type_code(std::string_view type_code) {
  std::string text;
  append_type_code(text, type_code);
  return text;
}

std::string first_type_code(std::string_view type_code) {
  std::string text = expand_type_code(type_code);
  const size_t cut = text.find_first_of("?~", 1);
  if (cut != std::string::npos) text.resize(cut);
  return text;
}

}  // namespace lexparse
