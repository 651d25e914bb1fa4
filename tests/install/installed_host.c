/* A program built against an install with the pkg-config flags: it analyses
 * a word, synthesises a paradigm and marks a word, on the data files of the
 * current directory. */
#include <inflector.h>
#include <lexparse.h>
#include <stdio.h>
#include <stressmark.h>

int main(void) {
  char analysis[4096] = "maja";
  char marks[STRESSMARK_RESULT_BYTES] = "vissi 41_D";
  InflectorFormRecord records[100];
  int32_t count;
  if (lexparse_load_status() != 0 || inflector_load_status() != 0 || stressmark_load_status() != 0) {
    fputs("loading failed\n", stderr);
    return 1;
  }
  analyys(analysis, sizeof analysis);
  count = SynthesizeForms("jalg", 0, 0, records, 100);
  stress(marks);
  printf("%s%d records\n%s\n", analysis, count, marks);
  return 0;
}
