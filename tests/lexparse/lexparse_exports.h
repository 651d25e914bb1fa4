// The exports of a loaded liblexparse.so, found by name: what the tests and
// the fuzz targets call. Needs nothing beyond the loader.
#ifndef TESTS_LEXPARSE_EXPORTS_H
#define TESTS_LEXPARSE_EXPORTS_H

#include <cstdint>

#include "shared/loader.h"

namespace morph {

struct LexparseExports {
  void (*analyys)(char*, uint16_t) = nullptr;
  void (*analyys_w)(uint16_t*, uint16_t) = nullptr;
  void (*tyybituvastus)(char*, uint16_t) = nullptr;
  void (*sea_vxljundvorm)(uint16_t) = nullptr;
  void (*sea_sqnastikuga)(uint8_t) = nullptr;
  void (*sea_tuletusega)(uint8_t) = nullptr;
  void (*sea_liitsqna)(uint8_t) = nullptr;
  void (*sea_marksqna)(uint8_t) = nullptr;

  // Looks up every export in lib; false when one is missing.
  bool bind(const LoadedLibrary& lib) {
    analyys = lib.function<decltype(analyys)>("analyys");
    analyys_w = lib.function<decltype(analyys_w)>("analyys_w");
    tyybituvastus = lib.function<decltype(tyybituvastus)>("tyybituvastus");
    sea_vxljundvorm = lib.function<decltype(sea_vxljundvorm)>("sea_vxljundvorm");
    sea_sqnastikuga = lib.function<decltype(sea_sqnastikuga)>("sea_sqnastikuga");
    sea_tuletusega = lib.function<decltype(sea_tuletusega)>("sea_tuletusega");
    sea_liitsqna = lib.function<decltype(sea_liitsqna)>("sea_liitsqna");
    sea_marksqna = lib.function<decltype(sea_marksqna)>("sea_marksqna");
    return analyys && analyys_w && tyybituvastus && sea_vxljundvorm && sea_sqnastikuga && sea_tuletusega &&
           sea_liitsqna && sea_marksqna;
  }
};

}  // namespace morph

#endif
