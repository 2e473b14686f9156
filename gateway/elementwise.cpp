// Choosing the instruction set at run time, so that one binary runs on any x86 processor.
#include "gateway/elementwise.h"

#include <initializer_list>

namespace geomex {

namespace {

bool available(Isa isa) {
    switch (isa) {
        case Isa::scalar: return true;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#  if defined(GEOMEX_WITH_SSE2)
        case Isa::sse2: return __builtin_cpu_supports("sse2");
#  endif
#  if defined(GEOMEX_WITH_AVX2)
        case Isa::avx2: return __builtin_cpu_supports("avx2");
#  endif
#  if defined(GEOMEX_WITH_AVX512)
        case Isa::avx512: return __builtin_cpu_supports("avx512f");
#  endif
#endif
        default: return false;
    }
}

// Set only by tests and benchmarks; a module in a host never changes it.
bool forced = false;
Isa forced_isa = Isa::scalar;

}  // namespace

Isa best_isa() {
    for (Isa isa : {Isa::avx512, Isa::avx2, Isa::sse2})
        if (available(isa)) return isa;
    return Isa::scalar;
}

Isa active_isa() {
    return forced ? forced_isa : best_isa();
}

void force_isa(Isa isa) {
    forced = true;
    forced_isa = available(isa) ? isa : best_isa();
}

void unforce_isa() {
    forced = false;
}

const char* isa_name(Isa isa) {
    switch (isa) {
        case Isa::sse2: return "sse2";
        case Isa::avx2: return "avx2";
        case Isa::avx512: return "avx512";
        default: return "scalar";
    }
}

}  // namespace geomex
