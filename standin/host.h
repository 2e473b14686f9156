// The stand-in host: a small matrix library that offers a module the six matrix operations of
// gateway/mexabi.h over its own matrix type, and a loader that opens a module, finds MEXFUNCTION
// and calls it. Every operation a module performs is recorded, so that tests can check the order
// of operations in an entry call.
//
// The library is built twice: `libmx` also exports the error call MXERRMSGIDANDTXT (which a
// module finds at run time, never by import); `six/libmx` (STANDIN_WITHOUT_ERROR_CALL) lends the
// six operations alone, as a host without that call does. A module must load and run in both.
#ifndef GEOMEX_STANDIN_HOST_H
#define GEOMEX_STANDIN_HOST_H

#include <cstdint>
#include <string>
#include <vector>

#include "gateway/mexabi.h"

#if defined(_WIN32) && defined(GEOMEX_BUILDING_HOST)
#  define STANDIN_API __declspec(dllexport)
#elif defined(_WIN32)
#  define STANDIN_API __declspec(dllimport)
#else
#  define STANDIN_API __attribute__((visibility("default")))
#endif

namespace standin {

// One recorded operation: its name and the matrix handle (or data address) it was given.
struct Op {
    std::string name;      // "GETM", "GETN", "CREATE", "GETPR", "COPYIN", "COPYOUT", "ERROR"
    const void* target;    // handle for GETM/GETN/CREATE/GETPR, data address for the copies
    std::int64_t count;    // count for the copies, rows*cols for CREATE, else 0
};

// Matrices of the stand-in host. A matrix holds real (and optionally imaginary) doubles,
// column by column.
STANDIN_API mxArray* make(std::int32_t rows, std::int32_t cols, const std::vector<double>& re = {});
STANDIN_API mxArray* make_complex(std::int32_t rows, std::int32_t cols, const std::vector<double>& re,
                                  const std::vector<double>& im);
// A matrix that reports its shape but has no storage, for calls that must be refused before
// any data is touched.
STANDIN_API mxArray* make_shape_only(std::int32_t rows, std::int32_t cols);
STANDIN_API void destroy(mxArray* m);
STANDIN_API std::int32_t rows(const mxArray* m);
STANDIN_API std::int32_t cols(const mxArray* m);
STANDIN_API std::vector<double> values(const mxArray* m);
STANDIN_API const double* data(const mxArray* m);
STANDIN_API std::int64_t live_matrices();

STANDIN_API const std::vector<Op>& log();
STANDIN_API void clear_log();

// Whether this build of the library exports the error call.
STANDIN_API bool offers_error_call();

// The outcome of one entry call.
struct Call {
    std::vector<mxArray*> results;  // the max(1, nlhs) result slots given (nullptr if unfilled)
    std::string error_id;           // empty when no error was reported
    std::string error_message;
};

// A module opened with the platform's loader.
class Module {
public:
    STANDIN_API explicit Module(const std::string& path);
    STANDIN_API ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool loaded() const { return entry_ != nullptr; }
    const std::string& load_error() const { return error_; }

    // Calls MEXFUNCTION with `nlhs` and the argument handles. The host gives exactly
    // max(1, nlhs) result slots, as a real host does, and checks their end: the slot array is
    // followed by guard slots that must come back untouched (under AddressSanitizer the guard
    // is poisoned, so the first write to it is reported where it happens). A module that
    // writes past its slots gets error_id "standin:slots". The caller owns the results.
    STANDIN_API Call call(std::int32_t nlhs, const std::vector<mxArray*>& args) const;

private:
    void* handle_ = nullptr;
    void (*entry_)(const int32_t*, mxArray**, const int32_t*, mxArray* const*) = nullptr;
    std::string error_;
};

}  // namespace standin

#if !defined(STANDIN_WITHOUT_ERROR_CALL)
// The error call a module looks up at run time (GEOMEX_ERROR_CALL_NAME in gateway/mexabi.h). It
// records the identifier and message for the Call; it returns to the module.
extern "C" STANDIN_API void MXERRMSGIDANDTXT(const char* const* id, const char* const* message);
#endif

#endif
