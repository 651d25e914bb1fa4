// Exceptional forms, exceptional derivations, the lemma dictionary and
// derivation analysis. For now their readers only look their files up, and
// their queries answer as empty tables do.
#ifndef LEXPARSE_LATER_PARTS_H
#define LEXPARSE_LATER_PARTS_H

#include <string>

#include "lexparse/analysis_record.h"
#include "lexparse/form_exceptions.h"
#include "lexparse/lemma_dictionary.h"

namespace lexparse {

void load_der_exceptions();
void load_derivation_table();

bool find_der_exception(anablokk record);
bool der_exception_starred(const anablokk& record);
void analyse_derivation(anablokk record);

}  // namespace lexparse

#endif
