// Writing pictures as PNG files (libpng, loaded when the first picture is
// written): the print-screen key and the headless presenter's screen images use it.
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/png_library.h"

namespace platform {

namespace {

// The rows as 8-bit RGB; libpng's error handling needs plain data here.
std::vector<png_byte> rgb_rows(int width, int height, const std::vector<uint32_t>& rgb) {
    // The fill loop runs over rgb.size(), not over width x height, so the two must agree or it
    // writes past bytes; write_rgb_png checks this before calling.
    std::vector<png_byte> bytes(size_t(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        bytes[3 * i] = png_byte(rgb[i] >> 16);
        bytes[3 * i + 1] = png_byte(rgb[i] >> 8);
        bytes[3 * i + 2] = png_byte(rgb[i]);
    }
    return bytes;
}

// Every way out destroys the libpng structs, but the file stays open and belongs to the caller.
bool encode(const PngLibrary& lib, std::FILE* file, int width, int height,
            std::vector<png_byte>& bytes) {
    png_structp png = lib.create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = lib.create_info_struct(png);
    if (!info) {
        lib.destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before setjmp, since a longjmp must not skip the destructor of a vector made after it.
    // The row pointers point into bytes, which must not be resized until the image is written.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) rows[size_t(y)] = bytes.data() + size_t(y) * width * 3;
    // libpng reports an error in any call below by jumping back here, where setjmp then returns
    // non-zero. The jump buffer is fetched through the table because the usual png_jmpbuf macro
    // would need libpng at link time.
    if (setjmp(*lib.set_longjmp_fn(png, std::longjmp, sizeof(std::jmp_buf)))) {
        lib.destroy_write_struct(&png, &info);
        return false;
    }
    lib.init_io(png, file);
    lib.set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    lib.write_info(png, info);
    lib.write_image(png, rows.data());
    lib.write_end(png, nullptr);
    lib.destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_rgb_png(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height)) return false;
    const PngLibrary* lib = png_library();
    if (!lib) return false;
    auto bytes = rgb_rows(width, height, rgb);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = encode(*lib, file, width, height, bytes);
    // ok stands on the right so that flush and close run even after a failed encode; a full disk
    // may show up only here.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::remove(path.c_str());  // no half-written picture stays behind
    return ok;
}

}  // namespace platform
