// The version file that matlab_add_mex compiles into every module of a MATLAB-shaped
// installation, with a warning, as a host's own source may have one: the build must not fail on
// it. Under the interleaved complex API it also tells Octave which layout the module expects.
#include "mex.h"

extern "C" void mexfilerequiredapiversion(unsigned int* built_by_release, unsigned int* target_api) {
    int unused;  // -Wunused-variable
}

#if MX_HAS_INTERLEAVED_COMPLEX
extern "C" const int __mx_has_interleaved_complex__ = 1;
#endif
