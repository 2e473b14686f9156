// A function's parameters as the C++ tests describe them, whatever their number: the double
// scalars after the coordinates in argument order (the direction flag is none of them), named as
// the function's own argument table names them (the registry of functions, support/registry.h).
// A published example's parameters come from the table of examples (tests/data/examples.txt);
// any other set is a list written where the test defines it:
//
//     const params::Params bng = params::published("cylgrid");
//     const params::Params south("apexgrid", {6378137, 298.257223563, -35 * deg, ...});
//     params::Params flat = bng;
//     flat["invf"] = 0;
//     const auto tm = params::bind(geomex::CYLPROJ, flat);   // support/bind.h
//
// A list of the wrong length, or a name the function does not have, is refused
// (std::invalid_argument).
#ifndef GEOMEX_TESTS_SUPPORT_PARAMS_H
#define GEOMEX_TESTS_SUPPORT_PARAMS_H

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/bind.h"
#include "support/registry.h"
#include "support/test_data.h"

namespace params {

class Params {
public:
    // The parameters of the registered `function`, as many as it takes.
    Params(std::string_view function, std::vector<double> values)
        : module_(&module_of(function)), values_(std::move(values)) {
        const auto count = static_cast<std::size_t>(geomex::scalar_count(*module_));
        if (values_.size() != count)
            throw std::invalid_argument(std::string(function) + " takes " +
                                        std::to_string(count) + " parameters, not " +
                                        std::to_string(values_.size()));
    }

    const char* function() const { return module_->name; }
    const std::vector<double>& values() const { return values_; }
    std::size_t size() const { return values_.size(); }
    operator std::span<const double>() const { return values_; }

    // By the name of the argument in the function's table, e.g. p["lat0"].
    double operator[](std::string_view name) const { return values_[index(name)]; }
    double& operator[](std::string_view name) { return values_[index(name)]; }
    bool has(std::string_view name) const { return find(name) < values_.size(); }

    // The name of parameter j (0 is the first after the coordinates).
    const char* name(std::size_t j) const {
        return module_->args[static_cast<std::size_t>(module_->A) + j];
    }

private:
    static const geomex::Module& module_of(std::string_view function) {
        const geomex::registry::Function* f = geomex::registry::find(function);
        if (f == nullptr)
            throw std::invalid_argument("no registered function " + std::string(function));
        return f->module;
    }
    std::size_t find(std::string_view name) const {
        std::size_t j = 0;
        while (j < values_.size() && name != this->name(j)) ++j;
        return j;
    }
    std::size_t index(std::string_view name) const {
        const std::size_t j = find(name);
        if (j == values_.size())
            throw std::invalid_argument(std::string(function()) + " has no parameter " +
                                        std::string(name));
        return j;
    }

    const geomex::Module* module_;
    std::vector<double> values_;
};

// The parameters of a published example.
inline Params of(const test_data::Example& e) { return {e.function, e.params}; }

// The parameters of `function`'s published example (its examples in either direction share them).
inline Params published(std::string_view function) {
    for (const test_data::Example& e : test_data::examples())
        if (e.function == function) return of(e);
    return of(test_data::example(function));  // stops with the function's name: it has none
}

}  // namespace params

#endif
