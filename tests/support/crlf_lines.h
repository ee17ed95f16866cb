// For tests of written files: the lines of a file's bytes, each ended by CR LF,
// and the bytes of such lines.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

inline std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line is not ended by CR LF";
    return lines;
}

// The bytes of a file of these lines, each ended by CR LF.
inline std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

}  // namespace test
