// Files of the PC on the host: PC names ("A:\DESIGNS\TEST.IP4") turned into host
// paths inside their drive's folder, names matched without regard to case, the
// directory listing with its free bytes, and the PC's failure numbers for host
// errors. Called by the channels and by the file dialogs of the shared services.
#include "files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "failure.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// NUL, control characters and '/' can never be part of a PC name; they would let
// a name reach outside its folder or confuse the host.
void check_characters(const std::string& name) {
    for (unsigned char c : name)
        if (c < 32 || c == 127 || c == '/') raise_failure(64);
}

struct PcName {
    char drive = 'C';
    std::vector<std::string> parts;  // components between backslashes, empty ones dropped
};

PcName split_pc_name(const std::string& pc_name) {
    check_characters(pc_name);
    PcName n;
    std::string rest = pc_name;
    if (rest.size() >= 2 && rest[1] == ':') {
        char d = upper(rest[0]);
        if (d < 'A' || d > 'Z') raise_failure(64);
        n.drive = d;
        rest = rest.substr(2);
    }
    if (rest.find(':') != std::string::npos) raise_failure(64);
    std::string part;
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == '\\') {
            if (part == "..") raise_failure(64);
            if (!part.empty() && part != ".") n.parts.push_back(part);
            part.clear();
        } else {
            part += rest[i];
        }
    }
    return n;
}

// True when p lies inside (or is) the folder root; both made canonical.
bool inside(const fs::path& p, const fs::path& root) {
    std::error_code ec;
    fs::path cp = fs::weakly_canonical(p, ec);
    if (ec) return false;
    fs::path cr = fs::weakly_canonical(root, ec);
    if (ec) return false;
    auto [r, q] = std::mismatch(cr.begin(), cr.end(), cp.begin(), cp.end());
    return r == cr.end();
}

// The name as stored in folder dir: the exact name when it exists, else the first
// entry (in name order) that differs only in case, else the name as given.
std::string match_component(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::symlink_status(dir / name, ec).type() != fs::file_type::not_found && !ec) return name;
    std::vector<std::string> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string stored = it->path().filename().string();
        if (same_ignoring_case(stored, name)) found.push_back(stored);
    }
    if (found.empty()) return name;
    std::sort(found.begin(), found.end());
    return found.front();
}

fs::path resolve_parts(char drive, const std::vector<std::string>& parts) {
    fs::path root = drive_folder(drive);
    fs::path p = root;
    for (const std::string& part : parts) {
        p /= match_component(p, part);
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(p, ec)) && !inside(p, root)) raise_failure(64);
    }
    return p;
}

std::string pad(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// Glob match of one part (name or extension): '*' any run, '?' one character.
bool glob(const char* p, const char* s) {
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            for (const char* t = s;; ++t) {
                if (glob(p + 1, t)) return true;
                if (!*t) return false;
            }
        }
        if (!*s) return false;
        if (*p != '?' && upper(*p) != upper(*s)) return false;
    }
    return *s == 0;
}

void split_extension(const std::string& name, std::string& base, std::string& ext) {
    size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        base = name;
        ext.clear();
    } else {
        base = name.substr(0, dot);
        ext = name.substr(dot + 1);
    }
}

// The pattern with "*.*" added after ':' or '\' (or when empty).
std::string full_pattern(const std::string& pattern) {
    if (pattern.empty() || pattern.back() == ':' || pattern.back() == '\\') return pattern + "*.*";
    return pattern;
}

// Splits "A:\SUB\*.IP4" into the folder part "A:\SUB\" and the file pattern "*.IP4".
void split_pattern(const std::string& pattern, std::string& folder, std::string& files) {
    size_t cut = pattern.rfind('\\');
    if (cut == std::string::npos)
        cut = (pattern.size() >= 2 && pattern[1] == ':') ? 1 : std::string::npos;
    folder = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
    files = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
}

// The path line of a listing: drive, colon and the folder with backslashes around it.
std::string listing_path_line(const std::string& folder) {
    std::string drive = "C:";
    std::string rest = folder;
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = std::string(1, upper(rest[0])) + ":";
        rest = rest.substr(2);
    }
    if (rest.empty() || rest.front() != '\\') rest = "\\" + rest;
    return drive + rest;
}

}  // namespace

bool same_ignoring_case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

fs::path drive_folder(char letter) {
    char d = upper(letter);
    if (d < 'A' || d > 'Z') raise_failure(64);
    if (d != 'C') {
        std::string var = std::string("MECH_DRIVE_") + d;
        const char* folder = std::getenv(var.c_str());
        if (folder && *folder) return fs::path(folder);
    }
    return fs::path(".");
}

fs::path resolve_pc_path(const std::string& pc_name) {
    PcName n = split_pc_name(pc_name);
    if (n.parts.empty() && pc_name.find_first_of(":\\") == std::string::npos) raise_failure(64);
    return resolve_parts(n.drive, n.parts);
}

int failure_for_errno(int err, bool for_directory) {
    switch (err) {
        case ENOENT: return for_directory ? 76 : 53;
        case ENOTDIR: return 76;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return 61;
        case EIO: return 57;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
        case EBUSY: return 70;
        case EMFILE:
        case ENFILE: return 67;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
        case ELOOP: return 64;
        case EISDIR: return 75;
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM: return 71;
        default: return 57;
    }
}

void limit_file_size_as_full_disk() { std::signal(SIGXFSZ, SIG_IGN); }

int write_fully(int fd, const std::string& text) {
    return write_fully(fd, text.data(), text.size());
}

int write_fully(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += size_t(n);
    }
    return 0;
}

bool wildcard_match(const std::string& pattern, const std::string& name) {
    std::string pbase, pext, nbase, next;
    split_extension(pattern, pbase, pext);
    split_extension(name, nbase, next);
    return glob(pbase.c_str(), nbase.c_str()) && glob(pext.c_str(), next.c_str());
}

std::vector<DirEntry> list_directory(const std::string& pattern, uint64_t* free_bytes) {
    std::string folder, files;
    split_pattern(full_pattern(pattern), folder, files);
    check_characters(files);
    if (files.find(':') != std::string::npos) raise_failure(64);
    PcName n = split_pc_name(folder);
    fs::path dir = resolve_parts(n.drive, n.parts);

    std::error_code ec;
    if (!fs::is_directory(dir, ec)) raise_failure(76);
    std::vector<DirEntry> out;
    fs::directory_iterator it(dir, ec);
    if (ec) raise_failure(failure_for_errno(ec.value(), true));
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) raise_failure(failure_for_errno(ec.value(), true));
        std::string name = it->path().filename().string();
        // Hidden host files (and the temporaries of safe writes) are not the PC's.
        if (name.empty() || name[0] == '.') continue;
        if (!wildcard_match(files, name)) continue;
        std::error_code dec;
        out.push_back({name, it->is_directory(dec)});
    }
    if (out.empty()) raise_failure(53);
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
        std::string ua = a.name, ub = b.name;
        std::transform(ua.begin(), ua.end(), ua.begin(), upper);
        std::transform(ub.begin(), ub.end(), ub.begin(), upper);
        return ua != ub ? ua < ub : a.name < b.name;
    });
    if (free_bytes) {
        fs::space_info si = fs::space(dir, ec);
        *free_bytes = ec ? 0 : si.available;
    }
    return out;
}

std::vector<std::string> directory_listing_lines(const std::string& pattern) {
    constexpr size_t slot = 18, width = 80;
    uint64_t free_bytes = 0;
    std::vector<DirEntry> entries = list_directory(pattern, &free_bytes);
    std::string folder, files;
    split_pattern(full_pattern(pattern), folder, files);

    std::vector<std::string> lines{listing_path_line(folder)};
    std::string line;
    for (const DirEntry& e : entries) {
        std::string base, ext;
        split_extension(e.name, base, ext);
        std::string text = pad(base, 8) + pad(ext.empty() ? "" : "." + ext, 4);
        if (e.directory) text += "<DIR> ";
        text = pad(text, (text.size() + slot - 1) / slot * slot);
        if (!line.empty() && line.size() + text.size() > width) {
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            line.clear();
        }
        line += text;
    }
    if (!line.empty()) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    lines.push_back(" " + std::to_string(free_bytes) + " Bytes free");
    return lines;
}

}  // namespace platform
