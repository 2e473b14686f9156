// Octave hands a module arrays in the interleaved complex layout when the module says it was
// built for that API, by defining this symbol (as mkoctfile -R2018a does).
extern "C" const int __mx_has_interleaved_complex__ = 1;
