// Calling a module through the stand-in host from a test.
#ifndef GEOMEX_TESTS_SUPPORT_STANDIN_CALL_H
#define GEOMEX_TESTS_SUPPORT_STANDIN_CALL_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/host.h"

namespace standin_call {

inline std::string module_path(const char* name) {
    return std::string(GEOMEX_MODULE_DIR) + "/" + name + GEOMEX_MODULE_SUFFIX;
}

// The fixture of a module's tests: the module, loaded (and checked loaded) before each test.
class ModuleTest : public ::testing::Test {
protected:
    explicit ModuleTest(const char* name) : module(module_path(name)) {}
    void SetUp() override { ASSERT_TRUE(module.loaded()) << module.load_error(); }
    standin::Module module;
};

// The fixture of a test that sets two modules side by side: both loaded (and checked loaded)
// before each test.
class ModulePairTest : public ::testing::Test {
protected:
    ModulePairTest(const char* first_name, const char* second_name)
        : first(module_path(first_name)), second(module_path(second_name)) {}
    void SetUp() override {
        ASSERT_TRUE(first.loaded()) << first.load_error();
        ASSERT_TRUE(second.loaded()) << second.load_error();
    }
    standin::Module first, second;
};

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

// Calls a module with a call it must refuse, and checks the refusal as the host sees it. Where
// the host has the error call (libmx), the identifier and message arrive through it, once, as
// the call's last operation; where it has none (six/libmx), nothing is reported. Either way no
// result is created, every slot given stays empty, and no matrix is left behind.
inline void expect_refused(const standin::Module& m, std::int32_t nlhs,
                           const std::vector<mxArray*>& args, const std::string& id,
                           const std::string& message) {
    standin::clear_log();
    const std::int64_t live = standin::live_matrices();
    Results r{m.call(nlhs, args)};
    const auto& log = standin::log();
    int errors = 0;
    for (const auto& op : log) {
        EXPECT_NE(op.name, "CREATE");
        if (op.name == "ERROR") ++errors;
    }
    if (standin::offers_error_call()) {
        EXPECT_EQ(r.call.error_id, id);
        EXPECT_EQ(r.call.error_message, message);
        EXPECT_EQ(errors, 1);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().name, "ERROR");
    } else {
        EXPECT_EQ(r.call.error_id, "") << r.call.error_message;
        EXPECT_EQ(errors, 0);
    }
    const std::size_t given = nlhs > 1 ? static_cast<std::size_t>(nlhs) : 1;
    EXPECT_EQ(r.call.results.size(), given);
    for (mxArray* res : r.call.results) EXPECT_EQ(res, nullptr);
    EXPECT_EQ(standin::live_matrices(), live);
}

// A call with one argument too few (P - 1 zeros) is refused with the full argument list.
inline void expect_argument_list(const standin::Module& m, int P, const std::string& id,
                                 const std::string& message) {
    Args a;
    for (int j = 0; j < P - 1; ++j) a.scalar(0);
    expect_refused(m, 2, a.m, id, message);
}

}  // namespace standin_call

#endif
