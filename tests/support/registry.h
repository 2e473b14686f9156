// The registry of functions: every function the build defines, as its module table declares it
// (cmake/GeomexRegistry.cmake compiles each table once more into the library geomex_registry).
// A test that runs every function enumerates this and checks that it ran each one, so that a
// function left out of it fails instead of passing silently.
#ifndef GEOMEX_TESTS_SUPPORT_REGISTRY_H
#define GEOMEX_TESTS_SUPPORT_REGISTRY_H

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gateway/gateway.h"

namespace geomex::registry {

struct Function {
    const Module& module;   // name, P arguments with their names, A, K, the flag, the thunk
    const char* routine;    // the routine's library, e.g. "cylproj"
    const char* subsystem;  // the function's folder, e.g. "cylazim"
};

// In the order the build defines them.
std::span<const Function> functions();

// The registered function of that name, or nullptr.
inline const Function* find(std::string_view name) {
    for (const Function& f : functions())
        if (name == f.module.name) return &f;
    return nullptr;
}

inline std::vector<std::string> names() {
    std::vector<std::string> v;
    for (const Function& f : functions()) v.emplace_back(f.module.name);
    return v;
}

}  // namespace geomex::registry

#endif
