// The gateway: the one path from a host call to a module's routine and back.
//
// A module contributes a `Module` table (its argument layout and a thunk that calls its
// routine) and defines `geomex::this_module`; gateway.cpp turns that into `MEXFUNCTION`.
#ifndef GEOMEX_GATEWAY_GATEWAY_H
#define GEOMEX_GATEWAY_GATEWAY_H

#include <cstdint>
#include <string>

namespace geomex {

constexpr int kMaxArgs = 16;
constexpr int kMaxResults = 3;

// What the gateway hands a routine thunk: work arrays, scalars and the flag, all by address.
struct RoutineCall {
    const double* in[kMaxArgs];   // the A coordinate work arrays
    double* out[kMaxResults];     // the K result work arrays
    const double* scalar;         // the P - A scalars in argument order (the flag's source last)
    const std::int32_t* flag;     // the integer parameter, or nullptr
    const std::int32_t* n;        // element count
};

struct Module {
    const char* name;             // the function's name, e.g. "geodtocart"
    int P;                        // arguments read
    int A;                        // leading coordinate arguments
    int K;                        // results
    bool has_flag;                // last argument is truncated to the integer parameter
    const char* const* args;      // P argument names, for messages
    void (*routine)(const RoutineCall&);
};

// Defined once per module, beside its routine.
extern const Module this_module;

// The integer parameter: truncation toward zero; NaN or out of the 32-bit range gives INT32_MIN.
std::int32_t truncate_flag(double v);

// "geodtocart: argument 2 (lon)"; used by the gateway and the host bindings alike.
std::string describe_argument(const Module& m, int j);

// "geomex:geodtocart:reason"
std::string error_id(const Module& m, const char* reason);

}  // namespace geomex

#endif
