// The Octave (and MATLAB) binding: the host's C entry mexFunction forwards to the gateway's
// entry, and the six matrix operations are implemented over the host's C matrix API. A refusal
// comes back from the gateway's entry (geomex::run) in the call's own Refusal and is raised with
// the host's error call from mexFunction itself.
//
// Here the host's C API is at hand, so the checks the six operations cannot express are made
// before the call is forwarded: every argument read must be a full double matrix with at most
// 2^31 - 1 elements. A complex one contributes its real part, under either C API: the separate
// complex one (mxGetPr is the real part) and the interleaved one (MX_HAS_INTERLEAVED_COMPLEX:
// the real parts are every second double, and mxGetPr refuses a complex matrix).
// The gateway creates only the results the host has slots for (max(1, nargout)); it fills a
// local set of slots, which the host gets, or which are destroyed when the call is refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#define GEOMEX_HOST_HEADERS
#include "gateway/checks.h"
#include "gateway/gateway.h"
#include "gateway/mexabi.h"
#include "mex.h"

namespace {

#if MX_HAS_INTERLEAVED_COMPLEX
// The data addresses handed out for this call's complex arguments, whose real parts the copy in
// reads with a stride of two.
const double* interleaved[geomex::kMaxArgs];
int interleaved_count = 0;
#endif

mxArray* host(mxArray_tag* m) { return reinterpret_cast<mxArray*>(m); }
mxArray_tag* ours(mxArray* m) { return reinterpret_cast<mxArray_tag*>(m); }

const char* class_of(const mxArray* a) {
    if (mxIsSparse(a)) return "a sparse matrix";
    if (mxIsCell(a)) return "a cell array";
    if (mxIsStruct(a)) return "a struct";
    if (mxIsChar(a)) return "a char array";
    if (mxIsLogical(a)) return "a logical array";
    if (mxGetClassID(a) == mxFUNCTION_CLASS) return "a function handle";
    return mxGetClassName(a);
}

// The host's error call. The host prefixes the function's name itself, so the gateway's
// "name: " prefix is left out.
[[noreturn]] void raise(const char* id, const char* message) {
    const std::size_t len = std::strlen(geomex::this_module.name);
    if (std::strncmp(message, geomex::this_module.name, len) == 0 && message[len] == ':' &&
        message[len + 1] == ' ')
        message += len + 2;
    mexErrMsgIdAndTxt(id, "%s", message);
    std::abort();  // not reached: the host's error call does not return
}

bool refuse(const geomex::Failure& f, geomex::Refusal& r) {
    std::snprintf(r.id, sizeof r.id, "%s", f.id.c_str());
    std::snprintf(r.message, sizeof r.message, "%s", f.message.c_str());
    return false;
}

// The checks that need the host's own API (gateway/checks.h, shared with the Octave binding). On
// a refusal the message is left in the call's `r`, so that no object of ours is alive when the
// host's error call unwinds.
bool check_arguments(const geomex::Module& m, int nrhs, const mxArray* prhs[], geomex::Refusal& r) {
#if MX_HAS_INTERLEAVED_COMPLEX
    interleaved_count = 0;
#endif
    for (int j = 1; j <= nrhs && j <= m.P; ++j) {
        const mxArray* a = prhs[j - 1];
        const geomex::HostArgument described{mxIsDouble(a) && !mxIsSparse(a), class_of(a),
                                             mxGetM(a), mxGetN(a), mxGetNumberOfElements(a),
                                             static_cast<int>(mxGetNumberOfDimensions(a))};
        geomex::Failure f;
        if (!geomex::check_host_argument(m, j, described, f)) return refuse(f, r);
    }
    return true;
}

}  // namespace

extern "C" {

int32_t MXGETM700(mxArray_tag* const* pm) { return static_cast<int32_t>(mxGetM(host(*pm))); }
int32_t MXGETN700(mxArray_tag* const* pm) { return static_cast<int32_t>(mxGetN(host(*pm))); }

// A result is filled completely by the copy out of the same call, so it is created without
// first being zeroed.
mxArray_tag* MXCREATEDOUBLEMATRIX700(const int32_t* m, const int32_t* n, const int32_t* complexity) {
    const mwSize dims[2] = {static_cast<mwSize>(*m), static_cast<mwSize>(*n)};
    if (*complexity) return ours(mxCreateDoubleMatrix(*m, *n, mxCOMPLEX));
    return ours(mxCreateUninitNumericArray(2, dims, mxDOUBLE_CLASS, mxREAL));
}

double* MXGETPR(mxArray_tag* const* pm) {
#if MX_HAS_INTERLEAVED_COMPLEX
    const mxArray* a = host(*pm);
    if (mxIsComplex(a)) {
        double* real = reinterpret_cast<double*>(mxGetComplexDoubles(a));
        if (interleaved_count < geomex::kMaxArgs) interleaved[interleaved_count++] = real;
        return real;
    }
#endif
    return mxGetPr(host(*pm));
}

void MXCOPYPTRTOREAL8700(double* const* px, double* y, const int32_t* n) {
    if (*n <= 0) return;
#if MX_HAS_INTERLEAVED_COMPLEX
    for (int k = 0; k < interleaved_count; ++k)
        if (interleaved[k] == *px) {
            for (int32_t i = 0; i < *n; ++i) y[i] = (*px)[2 * static_cast<std::size_t>(i)];
            return;
        }
#endif
    std::memcpy(y, *px, sizeof(double) * static_cast<std::size_t>(*n));
}

void MXCOPYREAL8TOPTR700(const double* y, double* const* px, const int32_t* n) {
    if (*n > 0) std::memcpy(*px, y, sizeof(double) * static_cast<std::size_t>(*n));
}

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    const geomex::Module& m = geomex::this_module;
    // This call's refusal, raised from here once nothing of ours is left to release.
    geomex::Refusal r;
    bool ok = false;
    try {
        ok = check_arguments(m, nrhs, prhs, r);
    } catch (...) {
        // A message's text could not be allocated: refused as nomemory, as on every path.
        geomex::no_memory(m, nrhs > 0 ? static_cast<std::int64_t>(mxGetNumberOfElements(prhs[0])) : -1, r);
    }
    if (!ok) raise(r.id, r.message);

    mxArray_tag* slots[geomex::kMaxResults] = {};
    const int32_t nl = nlhs;
    const int32_t nr = nrhs;
    // The inputs are only ever read: the module copies from them and never writes.
    const bool ran = geomex::run(&nl, slots, &nr,
                                 reinterpret_cast<mxArray_tag* const*>(const_cast<mxArray**>(prhs)), r);

    const int stored = geomex::stored_results(m, nl);
    for (int k = 0; k < geomex::kMaxResults; ++k) {
        if (ran && k < stored) plhs[k] = host(slots[k]);
        else if (slots[k]) mxDestroyArray(host(slots[k]));
    }
    if (!ran) raise(r.id, r.message);
}

}  // extern "C"
