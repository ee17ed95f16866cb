// Checked tables: arrays of one to four indices, each index counted from a lower
// bound, where an index out of range is failure 9 ("Subscript out of range")
// rather than a memory fault. Every module keeps its result tables in them.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "failure.h"

namespace platform {

// Converts a table index given as a real (counts and indices are reals in the
// programs) to an integer, rounding to nearest with ties to even.
inline int index_of(double x) {
    if (!(x > -2147483648.0 && x < 2147483647.0)) raise_failure(6);
    return static_cast<int>(std::nearbyint(x));
}

template <class T>
class Table1 {
public:
    Table1(int lo, int hi) : lo_(lo), data_(static_cast<size_t>(hi - lo + 1)) {}
    explicit Table1(int hi = 0) : Table1(0, hi) {}
    T& operator()(int i) { return data_[slot(i)]; }
    const T& operator()(int i) const { return data_[slot(i)]; }
    T& operator()(double i) { return (*this)(index_of(i)); }
    const T& operator()(double i) const { return (*this)(index_of(i)); }
    int lo() const { return lo_; }
    int hi() const { return lo_ + static_cast<int>(data_.size()) - 1; }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

private:
    size_t slot(int i) const {
        if (i < lo_ || i > hi()) raise_failure(9);
        return static_cast<size_t>(i - lo_);
    }
    int lo_;
    std::vector<T> data_;
};

template <class T>
class Table2 {
public:
    // Rows lo_r..hi_r, columns lo_c..hi_c.
    Table2(int hi_r, int hi_c, int lo_r = 0, int lo_c = 0)
        : lo_r_(lo_r), lo_c_(lo_c), rows_(hi_r - lo_r + 1), cols_(hi_c - lo_c + 1),
          data_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_)) {}
    T& operator()(int r, int c) { return data_[slot(r, c)]; }
    const T& operator()(int r, int c) const { return data_[slot(r, c)]; }
    T& operator()(double r, double c) { return (*this)(index_of(r), index_of(c)); }
    const T& operator()(double r, double c) const { return (*this)(index_of(r), index_of(c)); }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    // Cells (r, c), (r, c + 1), ... from the values, or into them: a row's run of
    // cells with one check of its first and last cell, before any cell changes.
    void set_cells(int r, int c, std::span<const T> values) {
        if (values.empty()) return;
        std::copy(values.begin(), values.end(), data_.begin() + run_start(r, c, values.size()));
    }
    void get_cells(int r, int c, std::span<T> values) const {
        if (values.empty()) return;
        const auto first = data_.begin() + run_start(r, c, values.size());
        std::copy(first, first + static_cast<std::ptrdiff_t>(values.size()), values.begin());
    }

private:
    size_t slot(int r, int c) const {
        if (r < lo_r_ || r >= lo_r_ + rows_ || c < lo_c_ || c >= lo_c_ + cols_) raise_failure(9);
        return static_cast<size_t>(r - lo_r_) * static_cast<size_t>(cols_) + static_cast<size_t>(c - lo_c_);
    }
    std::ptrdiff_t run_start(int r, int c, size_t n) const {
        slot(r, c + static_cast<int>(n) - 1);
        return static_cast<std::ptrdiff_t>(slot(r, c));
    }
    int lo_r_, lo_c_, rows_, cols_;
    std::vector<T> data_;
};

namespace detail {

// A table index of any type: whole numbers as they are (one that no int holds
// is out of every range), reals rounded by index_of.
template <class X>
int to_index(X x) {
    if constexpr (std::is_integral_v<X>) {
        if (!std::in_range<int>(x)) raise_failure(9);
        return static_cast<int>(x);
    } else {
        return index_of(static_cast<double>(x));
    }
}

// The index ranges lo..hi of an N-index table, laid out row by row (the last
// index varies fastest).
template <size_t N>
class TableShape {
public:
    TableShape(const std::array<int, N>& hi, const std::array<int, N>& lo) : lo_(lo) {
        for (size_t k = 0; k < N; ++k) extent_[k] = hi[k] >= lo[k] ? hi[k] - lo[k] + 1 : 0;
    }
    size_t size() const {
        size_t n = 1;
        for (int e : extent_) n *= static_cast<size_t>(e);
        return n;
    }
    // The slot of an index set; failure 9 when any index is outside its range.
    size_t slot(const std::array<int, N>& index) const {
        size_t s = 0;
        for (size_t k = 0; k < N; ++k) {
            const int i = index[k] - lo_[k];
            if (i < 0 || i >= extent_[k]) raise_failure(9);
            s = s * static_cast<size_t>(extent_[k]) + static_cast<size_t>(i);
        }
        return s;
    }

private:
    std::array<int, N> lo_;
    std::array<int, N> extent_{};
};

}  // namespace detail

// A table of three indices a = lo_a..hi_a, b = lo_b..hi_b, c = lo_c..hi_c
// (e.g. segment, end, quantity).
template <class T>
class Table3 {
public:
    Table3(int hi_a, int hi_b, int hi_c, int lo_a = 0, int lo_b = 0, int lo_c = 0)
        : shape_({hi_a, hi_b, hi_c}, {lo_a, lo_b, lo_c}), data_(shape_.size()) {}
    // Indices may be whole numbers or reals (rounded by index_of), mixed freely.
    template <class A, class B, class C>
    T& operator()(A a, B b, C c) {
        return data_[slot(a, b, c)];
    }
    template <class A, class B, class C>
    const T& operator()(A a, B b, C c) const {
        return data_[slot(a, b, c)];
    }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

private:
    template <class A, class B, class C>
    size_t slot(A a, B b, C c) const {
        return shape_.slot({detail::to_index(a), detail::to_index(b), detail::to_index(c)});
    }
    detail::TableShape<3> shape_;
    std::vector<T> data_;
};

// A table of four indices a, b, c, d, each from its lower bound to its upper
// bound (e.g. step, bank, axis, harmonic).
template <class T>
class Table4 {
public:
    Table4(int hi_a, int hi_b, int hi_c, int hi_d, int lo_a = 0, int lo_b = 0, int lo_c = 0,
           int lo_d = 0)
        : shape_({hi_a, hi_b, hi_c, hi_d}, {lo_a, lo_b, lo_c, lo_d}), data_(shape_.size()) {}
    // Indices may be whole numbers or reals (rounded by index_of), mixed freely.
    template <class A, class B, class C, class D>
    T& operator()(A a, B b, C c, D d) {
        return data_[slot(a, b, c, d)];
    }
    template <class A, class B, class C, class D>
    const T& operator()(A a, B b, C c, D d) const {
        return data_[slot(a, b, c, d)];
    }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }

private:
    template <class A, class B, class C, class D>
    size_t slot(A a, B b, C c, D d) const {
        return shape_.slot({detail::to_index(a), detail::to_index(b), detail::to_index(c),
                            detail::to_index(d)});
    }
    detail::TableShape<4> shape_;
    std::vector<T> data_;
};

}  // namespace platform
