// The marker's module-wide state: the tables read at load and the results of
// the last marking.
#ifndef STRESSMARK_MARKER_STATE_H
#define STRESSMARK_MARKER_STATE_H

#include <string>
#include <vector>

#include "stressmark/char_classes.h"
#include "stressmark/exception_file.h"
#include "stressmark/treegel.h"

namespace stressmark {

struct MarkerState {
  ClassSets class_sets;
  std::vector<Treegel> rule_list;
  ExceptionList marking_exceptions = make_exception_list();

  // The last marking.
  std::vector<std::string> form_list;
  std::vector<std::string> trace_list;
  std::string result_entries;
  bool marking_exception_found = false;
};

}  // namespace stressmark

#endif
