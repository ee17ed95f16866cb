// Checked tables: arrays indexed from a lower bound, where an index out of range
// is failure 9 ("Subscript out of range") rather than a memory fault.
#pragma once
#include <cmath>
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

private:
    size_t slot(int r, int c) const {
        if (r < lo_r_ || r >= lo_r_ + rows_ || c < lo_c_ || c >= lo_c_ + cols_) raise_failure(9);
        return static_cast<size_t>(r - lo_r_) * static_cast<size_t>(cols_) + static_cast<size_t>(c - lo_c_);
    }
    int lo_r_, lo_c_, rows_, cols_;
    std::vector<T> data_;
};

}  // namespace platform
