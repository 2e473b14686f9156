// The stand-in host's matrix library and loader.
#include <algorithm>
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

#if defined(__SANITIZE_ADDRESS__)
#  include <sanitizer/asan_interface.h>
#  define STANDIN_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#  define STANDIN_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#  define STANDIN_POISON(p, n) ((void)(p), (void)(n))
#  define STANDIN_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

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

bool offers_error_call() {
#if defined(STANDIN_WITHOUT_ERROR_CALL)
    return false;
#else
    return true;
#endif
}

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

Call Module::call(std::int32_t nlhs, const std::vector<mxArray*>& args) const {
    Call c;
    if (!entry_) {
        c.error_id = "standin:load";
        c.error_message = error_;
        return c;
    }
    // Exactly max(1, nlhs) slots, then guard slots holding a value no module stores.
    const std::size_t given = nlhs > 1 ? static_cast<std::size_t>(nlhs) : 1;
    constexpr std::size_t guard = 4;
    mxArray* const untouched = reinterpret_cast<mxArray*>(static_cast<std::uintptr_t>(0x5107));
    std::vector<mxArray*> slots(given + guard, untouched);
    std::fill_n(slots.begin(), given, nullptr);
    STANDIN_POISON(slots.data() + given, guard * sizeof(mxArray*));

    pending_id.clear();
    pending_message.clear();
    const std::int32_t nrhs = static_cast<std::int32_t>(args.size());
    std::vector<mxArray*> prhs(args);
    prhs.push_back(nullptr);  // a valid address even for a call with no arguments
    entry_(&nlhs, slots.data(), &nrhs, prhs.data());

    STANDIN_UNPOISON(slots.data() + given, guard * sizeof(mxArray*));
    c.results.assign(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(given));
    c.error_id = pending_id;
    c.error_message = pending_message;
    for (std::size_t k = given; k < slots.size(); ++k) {
        if (slots[k] == untouched) continue;
        c.error_id = "standin:slots";
        c.error_message = "the module stored a result in slot " + std::to_string(k + 1) +
                          ", beyond the " + std::to_string(given) + " given";
    }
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

#if !defined(STANDIN_WITHOUT_ERROR_CALL)
void MXERRMSGIDANDTXT(const char* const* id, const char* const* message) {
    record("ERROR", nullptr);
    pending_id = *id;
    pending_message = *message;
}
#endif

}  // extern "C"
