// Build-time tool: reads the system's console fonts (.psf.gz, PSF1 or PSF2 with a
// Unicode table) and writes font_data.cpp, the 8x8, 8x14 and 8x16 bitmap fonts of
// the graphics screen in code page 437 order, with font_glyph(height, ch).
// Run by the platform build: fontgen <fontdir> <out.cpp>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The Unicode code point of each code page 437 character. Code 0 is a blank cell.
constexpr std::array<uint16_t, 256> cp437 = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Font families tried for each height: each glyph is taken from the first font
// that has it. The first has all the letters; the second adds the shade and
// half-block characters that the first lacks in its 8x16 size.
const std::vector<std::string> families = {"Uni2-VGA", "FullGreek-VGA", "Uni1-VGA", "Lat15-VGA"};

// Code points a font may use instead of code page 437's own.
const std::map<uint32_t, uint32_t> alternates = {{0x25BA, 0x25B6}, {0x25C4, 0x25C0}};

struct Font {
    std::string name;
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs;  // row bytes, leftmost pixel in bit 7
    std::map<uint32_t, size_t> by_code;  // Unicode code point -> glyph index
};

std::optional<std::vector<uint8_t>> read_gz(const std::filesystem::path& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> data;
    uint8_t buf[65536];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
    bool ok = n == 0;
    gzclose(f);
    if (!ok) return std::nullopt;
    return data;
}

uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence at d[i]; advances i. Returns 0 for a malformed one.
uint32_t utf8_next(const std::vector<uint8_t>& d, size_t& i, size_t end) {
    uint8_t b = d[i++];
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    for (int k = 0; k < extra; ++k) {
        if (i >= end || (d[i] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (d[i++] & 0x3F);
    }
    return cp;
}

bool parse_psf1(const std::vector<uint8_t>& d, Font& font) {
    if (d.size() < 4) return false;
    size_t count = (d[2] & 1) ? 512 : 256;
    bool has_table = d[2] & 6;
    font.height = d[3];
    size_t pos = 4;
    if (font.height == 0 || d.size() < pos + count * font.height) return false;
    for (size_t g = 0; g < count; ++g, pos += font.height)
        font.glyphs.emplace_back(d.begin() + pos, d.begin() + pos + font.height);
    if (!has_table) return false;
    for (size_t g = 0; g < count && pos + 1 < d.size(); ++g) {
        bool in_sequence = false;
        while (pos + 1 < d.size()) {
            uint16_t u = d[pos] | d[pos + 1] << 8;
            pos += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) in_sequence = true;
            else if (!in_sequence) font.by_code.emplace(u, g);
        }
    }
    return true;
}

bool parse_psf2(const std::vector<uint8_t>& d, Font& font) {
    if (d.size() < 32) return false;
    uint32_t header = le32(d, 8), flags = le32(d, 12), count = le32(d, 16);
    uint32_t size = le32(d, 20), height = le32(d, 24), width = le32(d, 28);
    if (width != 8 || size != height || height == 0 || height > 64 || count > 65536) return false;
    font.height = int(height);
    size_t pos = header;
    if (d.size() < pos + size_t(count) * size) return false;
    for (size_t g = 0; g < count; ++g, pos += size)
        font.glyphs.emplace_back(d.begin() + pos, d.begin() + pos + size);
    if (!(flags & 1)) return false;
    for (size_t g = 0; g < count && pos < d.size(); ++g) {
        bool in_sequence = false;
        while (pos < d.size()) {
            uint8_t b = d[pos];
            if (b == 0xFF) {
                ++pos;
                break;
            }
            if (b == 0xFE) {
                ++pos;
                in_sequence = true;
                continue;
            }
            uint32_t cp = utf8_next(d, pos, d.size());
            if (!in_sequence && cp) font.by_code.emplace(cp, g);
        }
    }
    return true;
}

std::optional<Font> load_font(const std::filesystem::path& path) {
    auto data = read_gz(path);
    if (!data) return std::nullopt;
    Font font;
    font.name = path.filename().string();
    const auto& d = *data;
    bool ok = false;
    if (d.size() >= 2 && d[0] == 0x36 && d[1] == 0x04) ok = parse_psf1(d, font);
    else if (d.size() >= 4 && le32(d, 0) == 0x864AB572) ok = parse_psf2(d, font);
    if (!ok) return std::nullopt;
    return font;
}

// The fonts of this height that are present, in the order of preference.
std::vector<Font> load_fonts(const std::filesystem::path& dir, int height) {
    std::vector<Font> fonts;
    for (const auto& family : families) {
        auto font = load_font(dir / (family + std::to_string(height) + ".psf.gz"));
        if (font && font->height == height) fonts.push_back(std::move(*font));
    }
    return fonts;
}

bool blank_code(uint32_t cp) { return cp == 0x0020 || cp == 0x00A0; }

bool empty_glyph(const std::vector<uint8_t>& rows) {
    for (uint8_t r : rows)
        if (r) return false;
    return true;
}

// Index of the first font with a glyph for cp (or its alternate); -1 for none. An
// empty glyph for a character that is not a blank counts as none (some fonts map
// characters they do not draw to an empty cell).
int find_glyph(const std::vector<Font>& fonts, uint32_t cp, size_t& glyph) {
    auto alt = alternates.find(cp);
    for (size_t f = 0; f < fonts.size(); ++f) {
        auto it = fonts[f].by_code.find(cp);
        if (it == fonts[f].by_code.end() && alt != alternates.end())
            it = fonts[f].by_code.find(alt->second);
        if (it == fonts[f].by_code.end()) continue;
        if (!blank_code(cp) && empty_glyph(fonts[f].glyphs[it->second])) continue;
        glyph = it->second;
        return int(f);
    }
    return -1;
}

using Glyphs = std::vector<std::vector<uint8_t>>;

// A glyph of the 8x16 table made `height` rows high: 8x14 keeps rows 1 to 14 (the
// 16-row cell has a blank row above and below them); 8x8 merges rows 2 to 13 (the
// body and descenders) two or one into each row, so that no stroke is lost.
std::vector<uint8_t> derived_glyph(const std::vector<uint8_t>& tall, int height) {
    std::vector<uint8_t> rows(size_t(height), 0);
    if (height == 14) {
        for (int r = 0; r < 14; ++r) rows[size_t(r)] = tall[size_t(r + 1)];
    } else {
        for (int s = 2; s < 14; ++s) rows[size_t((s - 2) * height / 12)] |= tall[size_t(s)];
    }
    return rows;
}

// The 256 glyphs of code page 437. Each is taken from the first font of the height
// that has it; a glyph the preferred font lacks is made from the 8x16 table (when
// given) before other fonts are tried, so that it keeps the preferred font's style.
// A character that nothing gives is shown as '?'. Prints where they came from.
Glyphs build_glyphs(const std::vector<Font>& fonts, const Glyphs* tall) {
    Glyphs out;
    std::vector<int> taken(fonts.size(), 0);
    int missing = 0, derived = 0;
    for (size_t ch = 0; ch < cp437.size(); ++ch) {
        size_t g = 0;
        int f = find_glyph({fonts[0]}, cp437[ch], g);
        if (f < 0 && tall) {
            out.push_back(derived_glyph((*tall)[ch], fonts[0].height));
            ++derived;
            continue;
        }
        if (f < 0) f = find_glyph(fonts, cp437[ch], g);
        if (f >= 0) {
            ++taken[f];
        } else {
            ++missing;
            f = find_glyph(fonts, '?', g);
        }
        if (f >= 0) out.push_back(fonts[f].glyphs[g]);
        else out.emplace_back(fonts[0].height, 0);
    }
    std::printf("fontgen: 8x%d:", fonts[0].height);
    for (size_t f = 0; f < fonts.size(); ++f)
        if (taken[f]) std::printf(" %d from %s,", taken[f], fonts[f].name.c_str());
    if (derived) std::printf(" %d made from 8x16,", derived);
    std::printf(" %d shown as '?'\n", missing);
    return out;
}

void write_table(std::ofstream& out, int height, const std::vector<std::vector<uint8_t>>& glyphs) {
    out << "const uint8_t font" << height << "[256][" << height << "] = {\n";
    for (const auto& rows : glyphs) {
        out << "    {";
        for (int r = 0; r < height; ++r) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", rows[r]);
            out << hex << (r + 1 < height ? "," : "");
        }
        out << "},\n";
    }
    out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontgen <fontdir> <out.cpp>\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    // The 8x16 table first: the smaller ones fill their gaps from it.
    std::map<int, Glyphs> tables;
    for (int height : {16, 8, 14}) {
        auto fonts = load_fonts(dir, height);
        if (fonts.empty()) {
            std::fprintf(stderr,
                         "fontgen: no usable 8x%d console font (%s%d.psf.gz) in %s; "
                         "install the package console-setup-linux\n",
                         height, families.front().c_str(), height, dir.c_str());
            return 1;
        }
        tables[height] = build_glyphs(fonts, height == 16 ? nullptr : &tables[16]);
    }
    std::ofstream out(argv[2]);
    out << "// Generated by fontgen from the console fonts; do not edit.\n"
           "#include \"platform/graphics.h\"\n\nnamespace platform {\nnamespace {\n\n";
    for (int height : {8, 14, 16}) write_table(out, height, tables[height]);
    out << "}  // namespace\n\n"
           "const uint8_t* font_glyph(int height, unsigned char ch) {\n"
           "    if (height == 8) return font8[ch];\n"
           "    if (height == 14) return font14[ch];\n"
           "    return font16[ch];\n"
           "}\n\n}  // namespace platform\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
