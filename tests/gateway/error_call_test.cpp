// A host whose error call is not in its matrix library: this program exports MXERRMSGIDANDTXT
// itself and runs over six/libmx, which lends the six operations alone. The gateway looks the
// error call up at run time beyond the matrix library (the process's global symbols; on Windows
// the host's executable), so the refusal arrives here, once, as the module's last operation.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#  include <dlfcn.h>
#endif

#include "standin/host.h"
#include "support/standin_call.h"

#if defined(_WIN32)
#  define HOST_EXPORT __declspec(dllexport)
#else
#  define HOST_EXPORT __attribute__((visibility("default")))
#endif

namespace {
int calls = 0;
std::size_t operations_before = 0;  // operations the module had performed when it called
std::string seen_id, seen_message;
// A thread of the two-thread test keeps what its own calls were told.
thread_local bool on_own_thread = false;
thread_local std::string thread_message;
}  // namespace

extern "C" HOST_EXPORT void MXERRMSGIDANDTXT(const char* const* id, const char* const* message) {
    if (on_own_thread) {
        thread_message = std::string(*id) + " " + *message;
        return;
    }
    ++calls;
    operations_before = standin::log().size();
    seen_id = *id;
    seen_message = *message;
}

namespace {

TEST(ErrorCallInTheExecutable, RefusalsArriveThroughIt) {
    ASSERT_FALSE(standin::offers_error_call());
    standin::Module module{standin_call::module_path("geodtocart")};
    ASSERT_TRUE(module.loaded()) << module.load_error();
    struct Case {
        std::int32_t nlhs;
        int given;
        const char* id;
        const char* message;
    };
    const std::vector<Case> cases = {
        {1, 2, "geomex:geodtocart:nargin",
         "geodtocart: expected 5 arguments (lat, lon, h, a, e2), got 2"},
        {4, 5, "geomex:geodtocart:nargout",
         "geodtocart: returns at most 3 results, 4 were requested"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        standin_call::Args a;
        for (int j = 0; j < c.given; ++j) a.scalar(0);
        standin::clear_log();
        calls = 0;
        const std::int64_t live = standin::live_matrices();
        standin_call::Results r{module.call(c.nlhs, a.m)};
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen_id, c.id);
        EXPECT_EQ(seen_message, c.message);
        EXPECT_EQ(operations_before, standin::log().size());  // nothing after it
        for (const auto& op : standin::log()) EXPECT_NE(op.name, "CREATE");
        for (mxArray* res : r.call.results) EXPECT_EQ(res, nullptr);
        EXPECT_EQ(standin::live_matrices(), live);
    }
}

#if !defined(_WIN32)
// Two host threads calling one module at once, each with its own refused call: every refusal
// reaches its own thread with its own identifier and message (a refusal kept in storage shared
// by the calls would hand one thread the other's). The refusals are made on the counts, before
// any host operation, so the host needs nothing else to be safe on two threads.
TEST(ErrorCallInTheExecutable, TwoThreadsGetTheirOwnRefusals) {
    void* module = dlopen(standin_call::module_path("geodtocart").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Entry = void (*)(const std::int32_t*, mxArray**, const std::int32_t*, mxArray* const*);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "MEXFUNCTION"));
    ASSERT_NE(entry, nullptr);
    struct Refused {
        std::int32_t nlhs, nrhs;
        std::string expected;
    };
    const Refused kinds[] = {
        {1, 2, "geomex:geodtocart:nargin geodtocart: expected 5 arguments (lat, lon, h, a, e2), got 2"},
        {4, 5, "geomex:geodtocart:nargout geodtocart: returns at most 3 results, 4 were requested"},
    };
    constexpr int kCalls = 50000;
    std::atomic<int> wrong{0};
    std::atomic<int> ready{0};
    const auto run = [&](const Refused& r) {
        on_own_thread = true;
        mxArray* args[8] = {};
        mxArray* slots[4] = {};
        ++ready;
        while (ready < 2) {
        }
        for (int i = 0; i < kCalls; ++i) {
            thread_message.clear();
            entry(&r.nlhs, slots, &r.nrhs, args);
            if (thread_message != r.expected) ++wrong;
        }
    };
    std::thread a(run, kinds[0]), b(run, kinds[1]);
    a.join();
    b.join();
    EXPECT_EQ(wrong, 0) << "of " << 2 * kCalls << " refusals";
    dlclose(module);
}
#endif

}  // namespace
