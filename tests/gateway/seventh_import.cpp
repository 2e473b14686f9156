// A module that takes a seventh symbol, the error call, from the host's library by import: what
// every module did before the error call was looked up at run time. The binary checks of
// tests/CMakeLists.txt must refuse it; it is never loaded.
#include "standin/host.h"

extern "C" GEOMEX_ENTRY void MEXFUNCTION(const int32_t* nlhs, mxArray** plhs, const int32_t* nrhs,
                                         mxArray* const* prhs) {
    if (*nrhs < 1 || *nlhs < 0) {
        const char* id = "seventh:nargin";
        const char* message = "one argument";
        MXERRMSGIDANDTXT(&id, &message);
        return;
    }
    const int32_t rows = MXGETM700(&prhs[0]);
    const int32_t cols = MXGETN700(&prhs[0]);
    const int32_t real = 0, one = 1;
    plhs[0] = MXCREATEDOUBLEMATRIX700(&rows, &cols, &real);
    double* in = MXGETPR(&prhs[0]);
    double* out = MXGETPR(&plhs[0]);
    double x = 0;
    MXCOPYPTRTOREAL8700(&in, &x, &one);
    MXCOPYREAL8TOPTR700(&x, &out, &one);
}
