// <malloc.h> for the stand-in host's tests on Windows: MinGW's own header, plus the heap
// statistic the memory checks compare before and after a call (glibc's mallinfo2), taken from
// the C runtime's heap. Every module, libmx.dll and the test program allocate from that one heap
// (msvcrt.dll), so the bytes in use there are the bytes a call has left behind.
#ifndef GEOMEX_STANDIN_WINDOWS_MALLOC_H
#define GEOMEX_STANDIN_WINDOWS_MALLOC_H

#include_next <malloc.h>

#include <stddef.h>

struct mallinfo2 {
    size_t arena;     // not measured
    size_t ordblks;   // blocks in use
    size_t smblks;    // not measured
    size_t hblks;     // not measured
    size_t hblkhd;    // 0: large blocks come from the same heap and are counted in uordblks
    size_t usmblks;   // not measured
    size_t fsmblks;   // not measured
    size_t uordblks;  // bytes in use
    size_t fordblks;  // bytes free
    size_t keepcost;  // not measured
};

// Walks the C runtime's heap once. A heap the walk cannot read yields a different count at every
// call, so a check built on it fails instead of passing blind.
inline struct mallinfo2 mallinfo2(void) {
    struct mallinfo2 info = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    _HEAPINFO entry;
    entry._pentry = NULL;
    int status;
    while ((status = _heapwalk(&entry)) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY) {
            info.ordblks += 1;
            info.uordblks += entry._size;
        } else {
            info.fordblks += entry._size;
        }
    }
    if (status != _HEAPEND && status != _HEAPEMPTY) {
        static size_t unreadable = 0;
        info.uordblks = ++unreadable;  // differs from call to call: a check on it fails
    }
    return info;
}

#endif
