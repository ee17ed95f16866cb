// Values compared bit for bit, for the tests that hold a calculation to its
// earlier form: a NaN equals a NaN of the same bits and 0 differs from -0.
#pragma once
#include <cstring>
#include <vector>

namespace test {

template <class T>
bool same_bits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

}  // namespace test
