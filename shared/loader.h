// Loading one of the libraries: open it, ask its load status, and unload it
// again when loading failed, as a failed library load does.
#ifndef MORPH_SHARED_LOADER_H
#define MORPH_SHARED_LOADER_H

#include <string>

namespace morph {

class LoadedLibrary {
 public:
  LoadedLibrary() = default;
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  LoadedLibrary(LoadedLibrary&& other) noexcept;
  LoadedLibrary& operator=(LoadedLibrary&& other) noexcept;
  ~LoadedLibrary();

  // Opens the library at path (a bare file name is looked up as dlopen looks
  // it up) and calls its "<name>_load_status" export, where name is the
  // library's base name ("lexparse" for liblexparse.so). False on any
  // failure, with the reason in error(); the library is then not loaded.
  bool open(const std::string& path, const std::string& name);
  // Unloads the library (nothing when none is loaded).
  void close();

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  // The address of an export, or null.
  void* symbol(const char* export_name) const;
  template <class F>
  F function(const char* export_name) const {
    return reinterpret_cast<F>(symbol(export_name));
  }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace morph

#endif
