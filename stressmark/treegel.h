// One rule of "quantmark.rul" or one marking exception of "quantmark.era".
#ifndef STRESSMARK_TREEGEL_H
#define STRESSMARK_TREEGEL_H

#include <cstdint>
#include <string>

namespace stressmark {

struct Treegel {
  std::string sisend;   // rule: the whole line; exception: the marked word
  std::string tp;       // rule: its type key; exception: its type text
  std::string rg;       // rule: the word-ending pattern (rewritten)
  int32_t ss = 0;       // rule: the syllable count
  bool spluss = false;  // rule: also for more than ss syllables
  std::string mall;     // rule: the mark template
};

}  // namespace stressmark

#endif
