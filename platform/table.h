// Checked tables: arrays of one to four indices, each index counted from a lower
// bound, where an index out of range is failure 9 ("Subscript out of range")
// rather than a memory fault. Every module keeps its result tables in them.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <tuple>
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
    using value_type = T;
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
        // one unsigned comparison: below lo_ wraps to a large number
        const size_t s = static_cast<size_t>(static_cast<unsigned>(i) - static_cast<unsigned>(lo_));
        if (s >= data_.size()) raise_failure(9);
        return s;
    }
    int lo_;
    std::vector<T> data_;
};

template <class T>
class Table2 {
public:
    // Rows lo_r..hi_r, columns lo_c..hi_c.
    using value_type = T;
    Table2(int hi_r, int hi_c, int lo_r = 0, int lo_c = 0)
        : lo_r_(lo_r),
          lo_c_(lo_c),
          rows_(hi_r - lo_r + 1),
          cols_(hi_c - lo_c + 1),
          data_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_)) {}
    T& operator()(int r, int c) { return data_[slot(r, c)]; }
    const T& operator()(int r, int c) const { return data_[slot(r, c)]; }
    T& operator()(double r, double c) { return (*this)(index_of(r), index_of(c)); }
    const T& operator()(double r, double c) const { return (*this)(index_of(r), index_of(c)); }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    // Row r whole, its columns in order; failure 9 for a row out of range.
    std::span<T> row(int r) { return {&data_[slot(r, lo_c_)], static_cast<size_t>(cols_)}; }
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
        const unsigned i = static_cast<unsigned>(r) - static_cast<unsigned>(lo_r_);
        const unsigned j = static_cast<unsigned>(c) - static_cast<unsigned>(lo_c_);
        if ((i >= static_cast<unsigned>(rows_)) | (j >= static_cast<unsigned>(cols_)))
            raise_failure(9);
        return static_cast<size_t>(i) * static_cast<size_t>(cols_) + j;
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
        size_t stride = 1;
        for (size_t k = N; k-- > 0;) {
            stride_[k] = stride;
            stride *= static_cast<size_t>(extent_[k]);
        }
    }
    size_t size() const {
        size_t n = 1;
        for (int e : extent_) n *= static_cast<size_t>(e);
        return n;
    }
    int lo(size_t k) const { return lo_[k]; }
    int hi(size_t k) const { return lo_[k] + extent_[k] - 1; }
    // The slots of one value of the first index (all the others varying).
    size_t row_size() const { return stride_[0]; }
    // The slot of an index set; failure 9 when any index is outside its range.
    size_t slot(const std::array<int, N>& index) const {
        return [&]<size_t... k>(std::index_sequence<k...>) {
            // one unsigned comparison each: below the lower bound wraps to a large number
            const std::array<unsigned, N> i{
                (static_cast<unsigned>(index[k]) - static_cast<unsigned>(lo_[k]))...};
            if (((i[k] >= static_cast<unsigned>(extent_[k])) | ...)) raise_failure(9);
            return ((i[k] * stride_[k]) + ...);
        }
        (std::make_index_sequence<N>{});
    }

private:
    std::array<int, N> lo_;
    std::array<int, N> extent_{};
    std::array<size_t, N> stride_{};  // slots from one value of the index to the next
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
    using value_type = T;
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
    // The bounds of index k (0 for a, ... 3 for d).
    int lo(size_t k) const { return shape_.lo(k); }
    int hi(size_t k) const { return shape_.hi(k); }
    // Row a whole (every b, c, d, the last varying fastest); failure 9 for a row
    // out of range.
    std::span<T> row(int a) {
        const size_t n = shape_.row_size();
        return {data_.data() + shape_.slot({a, lo(1), lo(2), lo(3)}), n};
    }

private:
    template <class A, class B, class C, class D>
    size_t slot(A a, B b, C c, D d) const {
        return shape_.slot(
            {detail::to_index(a), detail::to_index(b), detail::to_index(c), detail::to_index(d)});
    }
    detail::TableShape<4> shape_;
    std::vector<T> data_;
};

namespace detail {

// One table's kept row: where it is and a copy of its values.
template <class Table, class = void>
struct KeptRow {
    using T = typename Table::value_type;
    std::span<T> row;
    std::vector<T> values;
    void keep(Table& table, int r) {
        row = table.row(r);
        if (values.size() != row.size()) values.resize(row.size());
        std::copy(row.begin(), row.end(), values.begin());
    }
    void put_back() const { std::copy(values.begin(), values.end(), row.begin()); }
};

// A row of a one-index table is one element.
template <class T>
struct KeptRow<Table1<T>, void> {
    T* slot = nullptr;
    T value{};
    void keep(Table1<T>& table, int r) {
        slot = &table(r);
        value = *slot;
    }
    void put_back() const { *slot = value; }
};

// A number that a step writes, whichever its row, is kept whole.
template <class T>
struct KeptRow<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    T* slot = nullptr;
    T value{};
    void keep(T& x, int) {
        slot = &x;
        value = x;
    }
    void put_back() const { *slot = value; }
};

}  // namespace detail

// One row of each of some tables (a row: the slots whose first index is its
// number; a plain number is kept whole) kept aside and put back whole. A guarded
// step that writes only its own row of its result tables keeps that row, rather
// than copies of the whole tables; the copies' storage is reused from row to row.
template <class... Tables>
class KeptRows {
public:
    explicit KeptRows(Tables&... tables) : tables_(tables...) {}

    // Copies row r of every table (failure 9 for a row outside one).
    void keep(int r) {
        [&]<size_t... k>(std::index_sequence<k...>) {
            (std::get<k>(kept_).keep(std::get<k>(tables_), r), ...);
        }
        (std::index_sequence_for<Tables...>{});
    }

    // Puts the kept rows back.
    void put_back() const {
        std::apply([](const auto&... kept) { (kept.put_back(), ...); }, kept_);
    }

    // The body of a guarded step that writes only row r of the tables: keeps the
    // row, runs the step and tests the arithmetic flags; after a failure of either
    // the row is put back before the failure goes on to the trap, as though the
    // step had stored nothing.
    template <class F>
    void run(int r, F&& step) {
        keep(r);
        try {
            step();
            check_arithmetic();
        } catch (const Failure&) {
            put_back();
            throw;
        }
    }

    // The steps first..last in turn, step(r) writing only row r: each step a guarded
    // statement of the trap, as trap.run([&] { run(r, [&] { step(r); }); }) for each
    // r does. A step that succeeds, as nearly all do, costs no trap entry of its own:
    // the flags are tested once after it. One that fails has its row put back and is
    // run again as the trap's statement, which fails the same way and goes on to the
    // handler; so a step must compute the same each time it runs from the same rows.
    template <class F>
    void run_each(Trap& trap, int first, int last, F&& step) {
        bool clear = true;
        for (int r = first; r <= last; ++r) {
            if (clear) clear_arithmetic_flags();  // at the start and after a handler ran
            clear = false;
            bool kept = false;
            if (attempt([&] {
                    keep(r);
                    kept = true;
                    step(r);
                    check_arithmetic();
                }))
                continue;
            if (kept) put_back();
            trap.run([&] { run(r, [&] { step(r); }); });
            clear = true;
        }
    }

private:
    std::tuple<Tables&...> tables_;
    std::tuple<detail::KeptRow<Tables>...> kept_;
};

// The steps first..last in turn as KeptRows::run_each runs them, for steps that
// keep no rows: each stores what it computed only once it has computed it whole.
template <class F>
void run_each(Trap& trap, int first, int last, F&& step) {
    KeptRows<>().run_each(trap, first, last, step);
}

}  // namespace platform
