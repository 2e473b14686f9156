// The stand-in host's matrix library and loader.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

#include "standin/host.h"

struct mxArray_tag {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    std::vector<double> re;
    std::vector<double> im;
};

namespace {

std::vector<standin::Op> ops;
std::int64_t live = 0;
std::string pending_id;
std::string pending_message;

void record(const char* name, const void* target, std::int64_t count = 0) {
    ops.push_back({name, target, count});
}

}  // namespace

namespace standin {

mxArray* make(std::int32_t r, std::int32_t c, const std::vector<double>& re) {
    auto* m = new mxArray_tag;
    m->rows = r;
    m->cols = c;
    m->re.assign(static_cast<std::size_t>(std::int64_t{r} * c), 0.0);
    for (std::size_t i = 0; i < re.size() && i < m->re.size(); ++i) m->re[i] = re[i];
    ++live;
    return m;
}

mxArray* make_complex(std::int32_t r, std::int32_t c, const std::vector<double>& re,
                      const std::vector<double>& im) {
    mxArray* m = make(r, c, re);
    m->im.assign(m->re.size(), 0.0);
    for (std::size_t i = 0; i < im.size() && i < m->im.size(); ++i) m->im[i] = im[i];
    return m;
}

mxArray* make_shape_only(std::int32_t r, std::int32_t c) {
    auto* m = new mxArray_tag;
    m->rows = r;
    m->cols = c;
    ++live;
    return m;
}

void destroy(mxArray* m) {
    if (!m) return;
    --live;
    delete m;
}

std::int32_t rows(const mxArray* m) { return m->rows; }
std::int32_t cols(const mxArray* m) { return m->cols; }
std::vector<double> values(const mxArray* m) { return m->re; }
const double* data(const mxArray* m) { return m->re.data(); }
std::int64_t live_matrices() { return live; }

const std::vector<Op>& log() { return ops; }
void clear_log() { ops.clear(); }

Module::Module(const std::string& path) {
#if defined(_WIN32)
    HMODULE h = LoadLibraryA(path.c_str());
    if (!h) {
        error_ = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
        return;
    }
    handle_ = h;
    // FARPROC is a generic function address; void (*)() is the type that converts to any other.
    entry_ = reinterpret_cast<decltype(entry_)>(
        reinterpret_cast<void (*)()>(GetProcAddress(h, "MEXFUNCTION")));
#else
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = dlerror();
        return;
    }
    entry_ = reinterpret_cast<decltype(entry_)>(dlsym(handle_, "MEXFUNCTION"));
#endif
    if (!entry_) error_ = path + " has no entry MEXFUNCTION";
}

Module::~Module() {
#if defined(_WIN32)
    if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
#else
    if (handle_) dlclose(handle_);
#endif
}

Call Module::call(std::int32_t nlhs, const std::vector<mxArray*>& args, int slots) const {
    Call c;
    c.results.assign(static_cast<std::size_t>(slots), nullptr);
    if (!entry_) {
        c.error_id = "standin:load";
        c.error_message = error_;
        return c;
    }
    pending_id.clear();
    pending_message.clear();
    const std::int32_t nrhs = static_cast<std::int32_t>(args.size());
    std::vector<mxArray*> prhs(args);
    prhs.push_back(nullptr);  // a valid address even for a call with no arguments
    entry_(&nlhs, c.results.data(), &nrhs, prhs.data());
    c.error_id = pending_id;
    c.error_message = pending_message;
    return c;
}

}  // namespace standin

extern "C" {

int32_t MXGETM700(mxArray* const* pm) {
    record("GETM", *pm);
    return (*pm)->rows;
}

int32_t MXGETN700(mxArray* const* pm) {
    record("GETN", *pm);
    return (*pm)->cols;
}

mxArray* MXCREATEDOUBLEMATRIX700(const int32_t* m, const int32_t* n, const int32_t* complexity) {
    mxArray* a = *complexity ? standin::make_complex(*m, *n, {}, {}) : standin::make(*m, *n);
    record("CREATE", a, std::int64_t{*m} * *n);
    return a;
}

double* MXGETPR(mxArray* const* pm) {
    record("GETPR", *pm);
    return (*pm)->re.empty() ? nullptr : (*pm)->re.data();
}

void MXCOPYPTRTOREAL8700(double* const* px, double* y, const int32_t* n) {
    record("COPYIN", *px, *n);
    if (*n > 0) std::memcpy(y, *px, sizeof(double) * static_cast<std::size_t>(*n));
}

void MXCOPYREAL8TOPTR700(const double* y, double* const* px, const int32_t* n) {
    record("COPYOUT", *px, *n);
    if (*n > 0) std::memcpy(*px, y, sizeof(double) * static_cast<std::size_t>(*n));
}

void MXERRMSGIDANDTXT(const char* const* id, const char* const* message) {
    record("ERROR", nullptr);
    pending_id = *id;
    pending_message = *message;
}

}  // extern "C"
