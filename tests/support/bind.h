// Any routine with its double parameters bound, for the tests and the benchmarks alike. A
// routine's signature says its layout: A coordinate inputs (const double*), K results (double*),
// S double parameters (const double*), the direction flag where it has one, and n (both
// const std::int32_t*). Its parameters are one list of S doubles in argument order:
//
//     const auto tm = params::bind(geomex::CYLPROJ, {6377563.396, 299.3249646, ...});
//     tm(xin, yin, xout, yout, &dir, &n);   // the routine's call, less its parameters
//
// A list of another length is refused when it is bound (std::invalid_argument).
#ifndef GEOMEX_TESTS_SUPPORT_BIND_H
#define GEOMEX_TESTS_SUPPORT_BIND_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace params {

// The layout of a routine's arguments, read from its type.
template <class F>
struct Layout;
template <class... Args>
struct Layout<void (*)(Args...)> {
private:
    enum Kind { in, out, flag, other };
    template <class T>
    static constexpr Kind kind_of() {
        if constexpr (std::is_same_v<T, const double*>) return in;
        else if constexpr (std::is_same_v<T, double*>) return out;
        else if constexpr (std::is_same_v<T, const std::int32_t*>) return flag;
        else return other;
    }
    static constexpr std::array<Kind, sizeof...(Args)> kinds{kind_of<Args>()...};
    // The length of the run of `k` from argument `from`.
    static constexpr int run(int from, Kind k) {
        int j = from;
        while (j < static_cast<int>(kinds.size()) && kinds[static_cast<std::size_t>(j)] == k) ++j;
        return j - from;
    }

public:
    static constexpr int inputs = run(0, in);
    static constexpr int results = run(inputs, out);
    static constexpr int scalars = run(inputs + results, in);
    static constexpr int integers = run(inputs + results + scalars, flag);  // [dir,] n
    static constexpr bool has_flag = integers == 2;
    static_assert(inputs > 0 && results > 0 && (integers == 1 || integers == 2) &&
                      inputs + results + scalars + integers == static_cast<int>(sizeof...(Args)),
                  "not a routine: (const double* in..., double* out..., const double* "
                  "parameter..., [const std::int32_t* dir,] const std::int32_t* n)");
};

// A routine with its S parameters held, called with the routine's other arguments in order.
template <class F>
class Bound {
public:
    using layout = Layout<F>;

    Bound(F routine, std::span<const double> values) : routine_(routine) {
        if (values.size() != values_.size())
            throw std::invalid_argument("a list of " + std::to_string(values.size()) +
                                        " parameters for a routine that takes " +
                                        std::to_string(values_.size()));
        for (std::size_t j = 0; j < values_.size(); ++j) values_[j] = values[j];
    }

    // The parameters as they are passed, in argument order.
    std::span<const double> values() const { return values_; }

    template <class... Rest>
        requires(sizeof...(Rest) == layout::inputs + layout::results + layout::integers)
    void operator()(Rest... rest) const {
        constexpr int head = layout::inputs + layout::results;
        call(std::tuple<Rest...>{rest...}, std::make_index_sequence<head>{},
             std::make_index_sequence<layout::scalars>{},
             std::make_index_sequence<layout::integers>{});
    }

private:
    template <class Tuple, std::size_t... I, std::size_t... J, std::size_t... K>
    void call(const Tuple& rest, std::index_sequence<I...>, std::index_sequence<J...>,
              std::index_sequence<K...>) const {
        constexpr std::size_t head = sizeof...(I);
        routine_(std::get<I>(rest)..., (values_.data() + J)..., std::get<head + K>(rest)...);
    }

    F routine_;
    std::array<double, static_cast<std::size_t>(layout::scalars)> values_{};
};

template <class... Args>
Bound<void (*)(Args...)> bind(void (*routine)(Args...), std::span<const double> values) {
    return {routine, values};
}
template <class... Args>
Bound<void (*)(Args...)> bind(void (*routine)(Args...), std::initializer_list<double> values) {
    return {routine, std::span<const double>(values.begin(), values.size())};
}

}  // namespace params

#endif
