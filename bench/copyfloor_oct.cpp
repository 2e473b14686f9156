// A bench-only oct-file that only returns fresh copies of its first three arguments: the
// host's own floor for a call of the datum functions' shape through Octave's C++ interface
// (three matrices read in place, three new ones created uninitialised, each element written
// once), the results created and returned the way octave/octfile.cpp creates and returns them.
#include <cstring>
#include <memory>

#include <octave/oct.h>

DEFUN_DLD(copyfloor, args, nargout, "copies of the first three arguments (bench only)") {
    const int results = nargout > 1 ? nargout : 1;
    octave_value_list out;
    for (int k = 0; k < 3 && k < args.length() && k < results; ++k) {
        const NDArray in = args(k).array_value();
        double* data = std::allocator<double>().allocate(static_cast<std::size_t>(in.numel()));
        NDArray copy(Array<double>(data, in.dims()));
        std::memcpy(copy.fortran_vec(), in.data(), sizeof(double) * static_cast<std::size_t>(in.numel()));
        out(k) = copy;
    }
    return out;
}
