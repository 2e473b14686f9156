// A host whose error call is not in its matrix library: this program exports MXERRMSGIDANDTXT
// itself and runs over six/libmx, which lends the six operations alone. The gateway looks the
// error call up at run time beyond the matrix library (the process's global symbols; on Windows
// the host's executable), so the refusal arrives here, once, as the module's last operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
}  // namespace

extern "C" HOST_EXPORT void MXERRMSGIDANDTXT(const char* const* id, const char* const* message) {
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

}  // namespace
