// A bench-only Octave MEX file that only returns fresh copies of its first three arguments: the
// host's own floor for a call of the datum modules' shape (three matrices in, three new ones
// out), created and filled the way the modules' results are.
#include <cstring>

#include "mex.h"

extern "C" void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    const int results = nlhs > 1 ? nlhs : 1;
    for (int k = 0; k < 3 && k < nrhs && k < results; ++k) {
        const mwSize dims[2] = {static_cast<mwSize>(mxGetM(prhs[k])),
                                static_cast<mwSize>(mxGetN(prhs[k]))};
        plhs[k] = mxCreateUninitNumericArray(2, dims, mxDOUBLE_CLASS, mxREAL);
        std::memcpy(mxGetPr(plhs[k]), mxGetPr(prhs[k]),
                    sizeof(double) * mxGetNumberOfElements(prhs[k]));
    }
}
