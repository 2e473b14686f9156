// Naming arguments in messages, and the integer parameter.
#include <cmath>
#include <limits>
#include <string>

#include "gateway/gateway.h"

namespace geomex {

std::int32_t truncate_flag(double v) {
    const double t = std::trunc(v);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

std::string describe_argument(const Module& m, int j) {
    return std::string(m.name) + ": argument " + std::to_string(j) + " (" + m.args[j - 1] + ")";
}

std::string error_id(const Module& m, const char* reason) {
    return std::string("geomex:") + m.name + ":" + reason;
}

}  // namespace geomex
