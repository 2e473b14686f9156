// Calling a module through the stand-in host from a test.
#ifndef GEOMEX_TESTS_SUPPORT_STANDIN_CALL_H
#define GEOMEX_TESTS_SUPPORT_STANDIN_CALL_H

#include <string>
#include <vector>

#include "standin/host.h"

namespace standin_call {

inline std::string module_path(const char* name) {
    return std::string(GEOMEX_MODULE_DIR) + "/" + name + GEOMEX_MODULE_SUFFIX;
}

// Argument matrices owned by a test, destroyed with it.
struct Args {
    std::vector<mxArray*> m;
    Args& add(std::int32_t r, std::int32_t c, std::vector<double> v = {}) {
        m.push_back(standin::make(r, c, v));
        return *this;
    }
    Args& scalar(double v) { return add(1, 1, {v}); }
    Args& scalars(std::initializer_list<double> vs) {
        for (double v : vs) scalar(v);
        return *this;
    }
    ~Args() {
        for (mxArray* a : m) standin::destroy(a);
    }
};

// The results of one call, destroyed with it.
struct Results {
    standin::Call call;
    bool ok() const { return call.error_id.empty(); }
    std::vector<double> operator[](std::size_t k) const { return standin::values(call.results[k]); }
    ~Results() {
        for (mxArray* r : call.results) standin::destroy(r);
    }
};

}  // namespace standin_call

#endif
