// Large blocks offered to the kernel for transparent huge pages.
#include "gateway/gateway.h"

#include <cstdint>

#if defined(__linux__)
#  include <sys/mman.h>
#endif

namespace geomex {

void offer_huge_pages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + huge - 1) / huge * huge;
    const std::uintptr_t last = (start + bytes) / huge * huge;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

}  // namespace geomex
