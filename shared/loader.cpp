#include "shared/loader.h"

#include <dlfcn.h>

#include <utility>

namespace morph {

LoadedLibrary::LoadedLibrary(LoadedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

LoadedLibrary& LoadedLibrary::operator=(LoadedLibrary&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

LoadedLibrary::~LoadedLibrary() { close(); }

bool LoadedLibrary::open(const std::string& path, const std::string& name) {
  close();
  error_.clear();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error_ = why ? why : "cannot load " + path;
    return false;
  }
  std::string status_name = name + "_load_status";
  using StatusFn = int (*)();
  auto status = reinterpret_cast<StatusFn>(dlsym(handle, status_name.c_str()));
  if (!status) {
    error_ = path + ": no export " + status_name;
    dlclose(handle);
    return false;
  }
  int code = status();
  if (code != 0) {
    error_ = path + ": loading failed (status " + std::to_string(code) + ")";
    dlclose(handle);
    return false;
  }
  handle_ = handle;
  return true;
}

void LoadedLibrary::close() {
  if (handle_) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

void* LoadedLibrary::symbol(const char* export_name) const {
  return handle_ ? dlsym(handle_, export_name) : nullptr;
}

}  // namespace morph
