// The reference of the start-up benchmarks: a C++ program that does nothing.
#include <iostream>

int main() {
    std::cout << std::flush;
    return 0;
}
