// The reference of the scripted-run benchmarks (bench_scripted_runs.cpp): a plain
// program fed the keys of a program's scripted run that writes the same screens to
// standard output, one write for each, and the same report the same safe way (a
// temporary file beside it, flushed to disk, renamed over the old one), replaying
// the bytes captured once from the program.
// Usage: bench_scripted_reference SCREENS REPORT NAME
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

std::string read_all(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    return text;
}

std::string read_file(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    std::string text = read_all(fd);
    ::close(fd);
    return text;
}

bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string keys = read_all(0);
    const std::string screens = read_file(argv[1]), report = read_file(argv[2]);
    const std::string marker = "=== screen ";
    for (size_t at = 0; at < screens.size();) {
        size_t next = screens.find(marker, at + 1);
        if (next == std::string::npos) next = screens.size();
        if (!write_all(1, screens.data() + at, next - at)) return 1;
        at = next;
    }
    const std::string name = argv[3], temporary = "." + name + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 1;
    bool ok = write_all(fd, report.data(), report.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), name.c_str()) == 0;
    return ok && !keys.empty() ? 0 : 1;
}
