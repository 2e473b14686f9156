// mxrun: calls a module through the stand-in host from the command line.
//
//   mxrun MODULE NLHS ARG...
//
// Each ARG is a matrix: "v1,v2,..." (a row), "RxC:v1,v2,..." (column by column) or "RxC:"
// (zeros, e.g. "0x3:" for an empty one); values may be nan, inf and -inf. Prints each result
// as "result K RxC: v1 v2 ..." with 17 significant digits, or "error ID: MESSAGE" and exits 1;
// a call that stored no result and reported nothing (a host without the error call) prints
// "no result" and exits 1.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "standin/host.h"

namespace {

bool parse(const std::string& text, mxArray*& out) {
    std::int32_t r = 1, c = -1;
    std::string list = text;
    const auto colon = text.find(':');
    if (colon != std::string::npos) {
        if (std::sscanf(text.substr(0, colon).c_str(), "%dx%d", &r, &c) != 2) return false;
        list = text.substr(colon + 1);
    }
    std::vector<double> v;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(',', pos);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(pos, end - pos);
        char* rest = nullptr;
        v.push_back(std::strtod(item.c_str(), &rest));
        if (rest == item.c_str()) return false;
        pos = end + 1;
    }
    if (c < 0) c = static_cast<std::int32_t>(v.size());
    out = standin::make(r, c, v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mxrun MODULE NLHS ARG...\n");
        return 2;
    }
    standin::Module module(argv[1]);
    if (!module.loaded()) {
        std::fprintf(stderr, "mxrun: %s\n", module.load_error().c_str());
        return 2;
    }
    std::vector<mxArray*> args;
    for (int i = 3; i < argc; ++i) {
        mxArray* m = nullptr;
        if (!parse(argv[i], m)) {
            std::fprintf(stderr, "mxrun: cannot read argument %d: %s\n", i - 2, argv[i]);
            return 2;
        }
        args.push_back(m);
    }
    const standin::Call call = module.call(std::atoi(argv[2]), args);
    int status = 0;
    if (!call.error_id.empty()) {
        std::printf("error %s: %s\n", call.error_id.c_str(), call.error_message.c_str());
        status = 1;
    }
    bool any = false;
    for (std::size_t k = 0; k < call.results.size(); ++k) {
        mxArray* m = call.results[k];
        if (!m) continue;
        any = true;
        std::printf("result %zu %dx%d:", k + 1, standin::rows(m), standin::cols(m));
        for (double x : standin::values(m)) std::printf(" %.17g", x);
        std::printf("\n");
        standin::destroy(m);
    }
    if (!any && status == 0) {
        std::printf("no result\n");
        status = 1;
    }
    for (mxArray* m : args) standin::destroy(m);
    return status;
}
