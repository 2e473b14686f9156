// The module ABI: the entry every host calls and the host operations a module uses.
//
// Every argument is passed by address: a handle as the address of the slot or variable that
// holds it, a size or count as the address of a 32-bit signed integer. `mxArray` is the host's
// opaque matrix type; a module never looks inside it. Any host that offers these symbols with
// this behaviour can load a geomex module.
#ifndef GEOMEX_GATEWAY_MEXABI_H
#define GEOMEX_GATEWAY_MEXABI_H

#include <stdint.h>

#if defined(GEOMEX_HOST_BINDING)
// A module that carries its own host binding (octave/mexhost.cpp): the binding defines the host
// operations in the module and the host calls the binding's entry, so the gateway imports and
// exports nothing.
#  define GEOMEX_ENTRY
#  define GEOMEX_HOSTOP
#elif defined(_WIN32)
#  if defined(GEOMEX_BUILDING_MODULE)
#    define GEOMEX_ENTRY __declspec(dllexport)
#  else
#    define GEOMEX_ENTRY
#  endif
#  if defined(GEOMEX_BUILDING_HOST)
#    define GEOMEX_HOSTOP __declspec(dllexport)
#  else
#    define GEOMEX_HOSTOP __declspec(dllimport)
#  endif
#else
#  define GEOMEX_ENTRY __attribute__((visibility("default")))
#  define GEOMEX_HOSTOP __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// A host binding that also includes its host's own headers (which declare a type of that name)
// defines GEOMEX_HOST_HEADERS and spells the handle type `struct mxArray_tag`.
struct mxArray_tag;
#if !defined(GEOMEX_HOST_HEADERS)
typedef struct mxArray_tag mxArray;
#endif

// The entry, called once per call of the module's function. The host gives max(1, *nlhs)
// result slots; the module stores a result in at most that many of them, and never in more than
// it has results (nlhs = 0 still gets the first result, for the host's `ans`).
GEOMEX_ENTRY void MEXFUNCTION(const int32_t* nlhs, struct mxArray_tag** plhs, const int32_t* nrhs,
                              struct mxArray_tag* const* prhs);

// The six matrix operations the host lends a module.
GEOMEX_HOSTOP int32_t MXGETM700(struct mxArray_tag* const* pm);
GEOMEX_HOSTOP int32_t MXGETN700(struct mxArray_tag* const* pm);
GEOMEX_HOSTOP struct mxArray_tag* MXCREATEDOUBLEMATRIX700(const int32_t* m, const int32_t* n,
                                               const int32_t* complexity);
GEOMEX_HOSTOP double* MXGETPR(struct mxArray_tag* const* pm);
GEOMEX_HOSTOP void MXCOPYPTRTOREAL8700(double* const* px, double* y, const int32_t* n);
GEOMEX_HOSTOP void MXCOPYREAL8TOPTR700(const double* y, double* const* px, const int32_t* n);

// The host's error call, if it has one:
//     void MXERRMSGIDANDTXT(const char* const* id, const char* const* message);
// It is not one of the operations a module imports: a host that lends only the six above must
// still load every module. The gateway looks it up at run time, under GEOMEX_ERROR_CALL_NAME, in
// the host process (gateway/gateway.cpp), and calls it at most once per entry call, as its very
// last action, after it has released everything it owns; a host may return from it or unwind.
// Where the host has none, a refused call stores no result in any slot, and the host reports the
// missing result in its own way.
#define GEOMEX_ERROR_CALL_NAME "MXERRMSGIDANDTXT"

#ifdef __cplusplus
}
#endif

#endif
