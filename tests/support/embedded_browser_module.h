#pragma once
// The embedded browser module of the build, for tests: loaded by its path in
// the build root, as the program loads it from its own directory. Header only:
// ORLENTA_RUNTIME_DIR is the test program's own definition.

#include <dlfcn.h>

#include <string>

#include "modules/embedded_browser.h"

namespace orlenta::test {

inline std::string embeddedBrowserModulePath() {
  return std::string(ORLENTA_RUNTIME_DIR) + "/" + kEmbeddedBrowserModule;
}

// The module's function; nullptr when the module or the function is missing.
inline MakeEmbeddedBrowser embeddedBrowserMaker() {
  static const MakeEmbeddedBrowser make = [] {
    void* module = ::dlopen(embeddedBrowserModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<MakeEmbeddedBrowser>(::dlsym(module, kMakeEmbeddedBrowserSymbol)) : nullptr;
  }();
  return make;
}

}  // namespace orlenta::test
