// Exceptional forms, exceptional derivations, the lemma dictionary and
// derivation analysis, in one include for the steps that use them.
#ifndef LEXPARSE_LATER_PARTS_H
#define LEXPARSE_LATER_PARTS_H

#include <string>

#include "lexparse/analysis_record.h"
#include "lexparse/form_exceptions.h"
#include "lexparse/lemma_dictionary.h"
#include "lexparse/der_exceptions.h"
#include "lexparse/derivations.h"

#endif
