// The small numeric routines of every module: inverse cosine and sine, crank
// motion, rounding, angles and triangles, column statistics, range and divisor
// checks and the Gauss elimination solver (module COMSUB1).
#include "common/numeric.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/prompts.h"
#include "platform/console.h"

namespace mech {

namespace {

// sqrt(1 - x*x) as the inverse functions need it: 0 is a division by zero in
// the caller's formula, a negative square an illegal function call.
double cosine_root(double x) {
    double d = 1.0 - x * x;
    if (std::isnan(d) || d < 0) platform::raise_failure(5);
    if (d == 0) platform::raise_failure(11);
    return std::sqrt(d);
}

float round_to(float x, double scale) {
    return static_cast<float>(std::floor(static_cast<double>(x) * scale + 0.5) / scale);
}

constexpr double pi_double = 3.141592654;

}  // namespace

std::string degree_text(float radians) {
    return platform::format_free_number(round1(static_cast<float>(radians * degrees_per_radian)));
}

float arc_cos(double x) { return static_cast<float>(1.570796327 - std::atan(x / cosine_root(x))); }
float arc_sin(double x) { return static_cast<float>(std::atan(x / cosine_root(x))); }

float line_value(float t, float a, float w0) {
    return static_cast<float>(static_cast<double>(a) * t + w0);
}

float line_integral(float t, float a, float w0, float th0) {
    double td = t;
    return static_cast<float>(a * td * td / 2 + w0 * td + th0);
}

float round0(float x) { return round_to(x, 1); }
float round1(float x) { return round_to(x, 10); }
float round2(float x) { return round_to(x, 100); }
float round3(float x) { return round_to(x, 1000); }
float round4(float x) { return round_to(x, 10000); }

void vector_angle_deg(float x, float y, float& angle) {
    float a = 0;
    if (x != 0) {
        a = static_cast<float>(std::atan(static_cast<double>(y) / x));
        if (x < 0) a = static_cast<float>(a + pi_double);
    } else if (y > 0) {
        a = static_cast<float>(M_PI / 2);
    } else if (y < 0) {
        a = -static_cast<float>(M_PI / 2);
    }
    angle = static_cast<float>(a * degrees_per_radian);
}

void rect_to_polar(float x, float y, float& magnitude, float& angle) {
    magnitude =
        static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    vector_angle_deg(x, y, angle);
}

void cos_deg(float degrees, float& result) {
    result = static_cast<float>(std::cos(degrees * (pi_double / 180)));
}

void sin_deg(float degrees, float& result) {
    result = static_cast<float>(std::sin(degrees * (pi_double / 180)));
}

void law_of_cosines(float a, float b, float angle, float& c) {
    double ad = a, bd = b;
    float c2 =
        static_cast<float>(ad * ad + bd * bd - 2 * ad * bd * std::cos(static_cast<double>(angle)));
    if (c2 >= 0) {
        c = std::sqrt(c2);
        return;
    }
    pc::println("Cannot do Law of cosines - bad data - negative SQR argument");
    press_any_key();
}

void column_mean(float first, float last, const platform::Table2<float>& table, float k,
                 float& mean) {
    float sum = 0;
    for (double i = first; i <= last; i += 1) sum = static_cast<float>(sum + double(table(i, k)));
    float count = last - first + 1;
    mean = count != 0 ? sum / count : sum;
}

void column_rms(float first, float last, const platform::Table2<float>& table, float k,
                float& rms) {
    if (last == 0) {
        rms = table(static_cast<double>(first), static_cast<double>(k));
        return;
    }
    float sum = 0;
    for (double i = first; i <= last; i += 1) {
        double here = table(i, k);
        sum = static_cast<float>(sum + here * here);
    }
    float count = last - first + 1;
    double mean_square = count != 0 ? double(sum) / count : double(sum);
    rms = static_cast<float>(std::sqrt(mean_square));
}

void check_range(float& value, float low, float high, float& flag) {
    if (low <= value && value <= high) {
        flag = 0;
        return;
    }
    flag = 1;
    value = static_cast<float>(std::floor((static_cast<double>(high) - low) / 2 + 0.51));
}

void check_divisor(float value, const std::string& name, float& flag) {
    flag = 0;
    if (value != 0) return;
    pc::println();
    pc::println("Divisor " + name + " is Zero");
    press_any_key();
    flag = 1;
}

namespace {

// Gauss elimination over the entries a(i, j) and b(i), i and j from 1 to n.

// Row pivot of column k: the first row of largest magnitude from k down, or 0
// when every candidate is zero.
template <class A>
int pivot_row(int n, int k, A& a) {
    double big = 0;
    int p = 0;
    for (int i = k; i <= n; ++i) {
        if (std::fabs(a(i, k)) > big) {
            big = std::fabs(a(i, k));
            p = i;
        }
    }
    return p;
}

template <class A, class B>
void exchange_rows(int n, int k, int p, A& a, B& b) {
    if (p == k) return;
    for (int j = k; j <= n; ++j) std::swap(a(k, j), a(p, j));
    std::swap(b(k), b(p));
}

// Eliminates column k below the pivot; each reduced row is the negative of the
// usual one, which leaves the solution unchanged.
template <class A, class B>
void eliminate_below(int n, int k, A& a, B& b) {
    const double pivot = a(k, k);
    for (int i = k + 1; i <= n; ++i) {
        const double factor = a(i, k);  // column k is not written below
        for (int j = k + 1; j <= n; ++j) a(i, j) = a(k, j) * factor / pivot - a(i, j);
        b(i) = b(k) * factor / pivot - b(i);
    }
}

template <class A, class B>
void eliminate_and_substitute(int n, A& a, B& b, float& flag) {
    flag = 1;
    for (int k = 1; k <= n - 1; ++k) {
        int p = pivot_row(n, k, a);
        if (p == 0) {
            flag = static_cast<float>(k);
            return;
        }
        exchange_rows(n, k, p, a, b);
        eliminate_below(n, k, a, b);
    }
    if (a(n, n) == 0) {
        flag = static_cast<float>(n);
        return;
    }
    b(n) = b(n) / a(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double s = b(i);
        for (int j = i + 1; j <= n; ++j) s -= a(i, j) * b(j);
        b(i) = s / a(i, i);
    }
    flag = 0;
}

// The entries 1..n of a system, copied out of its tables (each row's run of
// entries checked once, before anything changes) and worked on in place; the
// small systems of the programs on the stack.
class DenseSystem {
public:
    DenseSystem(int n, const platform::Table2<double>& a, const platform::Table1<double>& b)
        : n_(n), width_(n + 1) {
        if (n > small) {
            heap_a_.resize(static_cast<size_t>(width_) * static_cast<size_t>(width_));
            heap_b_.resize(static_cast<size_t>(width_));
        }
        a_ = n > small ? heap_a_.data() : small_a_.data();
        b_ = n > small ? heap_b_.data() : small_b_.data();
        for (int i = 1; i <= n; ++i) {
            a.get_cells(i, 1, row(i));
            (*this)(i) = b(i);
        }
    }
    double& operator()(int i, int j) {
        return a_[static_cast<size_t>(i) * width_ + static_cast<size_t>(j)];
    }
    double& operator()(int i) { return b_[i]; }
    void copy_back(platform::Table2<double>& a, platform::Table1<double>& b) {
        for (int i = 1; i <= n_; ++i) {
            a.set_cells(i, 1, row(i));
            b(i) = (*this)(i);
        }
    }

private:
    std::span<double> row(int i) {
        return {a_ + static_cast<size_t>(i) * width_ + 1, static_cast<size_t>(n_)};
    }
    static constexpr int small = 20;
    int n_;
    size_t width_;
    std::array<double, (small + 1) * (small + 1)> small_a_;
    std::array<double, small + 1> small_b_;
    std::vector<double> heap_a_, heap_b_;
    double* a_ = nullptr;
    double* b_ = nullptr;
};

}  // namespace

void solve_linear_system(int n, platform::Table2<double>& a, platform::Table1<double>& b,
                         float& flag) {
    if (n < 1) {  // no unknowns: only a(n, n) and b(n) take part
        eliminate_and_substitute(n, a, b, flag);
        return;
    }
    DenseSystem s(n, a, b);
    eliminate_and_substitute(n, s, s, flag);  // the system is its matrix and its right side
    s.copy_back(a, b);
}

}  // namespace mech
