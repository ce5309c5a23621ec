/*
 * Converts between the tools' 0x00RRGGBB pixels and PNG files through libpng's simplified
 * interface. Writing counts the distinct colours first, then hands libpng either palette indexes
 * or four bytes a pixel; reading always asks for three bytes a pixel and packs them again. Both
 * report failure by returning false with the path and libpng's message in error.
 */
#include "png_file.h"

#include <png.h>

#include <cstring>
#include <map>

namespace tools {

bool write_png(const std::string& path, const uint32_t* pixels, const uint8_t* alpha, int width, int height,
               std::string& error) {
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    png_image image;
    // libpng expects the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // The colours in RGBA order; a palette of them when there are at most 256.
    std::map<uint32_t, uint8_t> palette;
    std::vector<uint8_t> indexes(count);
    bool few = true;
    for (size_t i = 0; i < count && few; ++i) {
        // Alpha takes the unused top byte: an opaque 0xAA5500 becomes 0xFFAA5500. The same colour
        // with two alphas therefore needs two entries.
        const uint32_t rgba = (pixels[i] & 0xFFFFFF) | (uint32_t{alpha ? alpha[i] : uint8_t{255}} << 24);
        // A new colour's index is the palette's size before it is added, 0 for the first and 255
        // for the 256th. The 257th would wrap to 0, but it ends the loop and the indexes are then
        // not used.
        auto [it, added] = palette.emplace(rgba, static_cast<uint8_t>(palette.size()));
        if (added && palette.size() > 256) few = false;
        indexes[i] = it->second;
    }
    int ok;
    if (few) {
        std::vector<uint8_t> colours(palette.size() * 4);
        for (const auto& [rgba, index] : palette) {
            // The map runs in order of colour, not of index, so each entry is placed by its index:
            // number 2 fills bytes 8 to 11.
            uint8_t* c = &colours[index * 4u];
            c[0] = static_cast<uint8_t>(rgba >> 16);
            c[1] = static_cast<uint8_t>(rgba >> 8);
            c[2] = static_cast<uint8_t>(rgba);
            c[3] = static_cast<uint8_t>(rgba >> 24);
        }
        image.format = PNG_FORMAT_RGBA_COLORMAP;
        image.colormap_entries = static_cast<png_uint_32>(palette.size());
        ok = png_image_write_to_file(&image, path.c_str(), 0, indexes.data(), 0, colours.data());
    } else {
        std::vector<uint8_t> rgba(count * 4);
        for (size_t i = 0; i < count; ++i) {
            rgba[i * 4] = static_cast<uint8_t>(pixels[i] >> 16);
            rgba[i * 4 + 1] = static_cast<uint8_t>(pixels[i] >> 8);
            rgba[i * 4 + 2] = static_cast<uint8_t>(pixels[i]);
            rgba[i * 4 + 3] = alpha ? alpha[i] : 255;
        }
        image.format = PNG_FORMAT_RGBA;
        ok = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr);
    }
    if (!ok) error = path + ": " + image.message;
    png_image_free(&image);
    return ok != 0;
}

bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": " + image.message;
        return false;
    }
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    png_color black{0, 0, 0};
    if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    // The caller's size and pixels are changed only from here on, so a failed read leaves them as
    // they were.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (uint32_t{rgb[i * 3]} << 16) | (uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
    return true;
}

}  // namespace tools
