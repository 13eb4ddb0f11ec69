#include "pictures/Render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace sonavo::tools {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr int channels = 4;
constexpr int alphaChannel = 3;
constexpr int bleedPixels = 4;
constexpr int sheetWidth = 1600;
constexpr int sheetGap = 6;
constexpr int labelHeight = 14;

Surface NewSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// Premultiplied ARGB words. Rows of this format need no padding.
std::span<uint32_t> Pixels(const Surface& surface) {
    cairo_surface_flush(surface.get());
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get())),
            size_t(cairo_image_surface_get_width(surface.get()) * cairo_image_surface_get_height(surface.get()))};
}

[[noreturn]] void Fail(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

std::vector<uint8_t> ToStraightRgba(std::span<const uint32_t> pixels) {
    std::vector<uint8_t> rgba(pixels.size() * channels);
    uint8_t* out = rgba.data();
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            *out++ = alpha == 0 ? 0 : uint8_t(((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
        }
        *out++ = uint8_t(alpha);
    }
    return rgba;
}

Surface ToSurface(const BitmapRec& picture) {
    Surface surface = NewSurface(picture.Width, picture.Height);
    const uint8_t* in = picture.Rgba.data();
    for (uint32_t& pixel : Pixels(surface)) {
        const uint32_t alpha = in[alphaChannel];
        pixel = alpha << 24 | in[0] * alpha / 255 << 16 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255;
        in += channels;
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// Spreads colour, but no alpha, outwards from the shapes, a ring of pixels at a time.
void BleedColours(BitmapRec& picture) {
    const int width = picture.Width;
    std::vector<bool> coloured(picture.Rgba.size() / channels);
    std::vector<int> ring;
    for (int at = 0; at < std::ssize(coloured); ++at) {
        coloured[at] = picture.Rgba[at * channels + alphaChannel] != 0;
        if (coloured[at]) ring.push_back(at);
    }
    for (int distance = 0; distance < bleedPixels; ++distance) {
        std::vector<int> nextRing;
        for (const int from : ring) {
            const int x = from % width;
            for (const int to : {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
                if (to < 0 || to >= std::ssize(coloured) || coloured[to]) continue;
                std::copy_n(&picture.Rgba[from * channels], alphaChannel, &picture.Rgba[to * channels]);
                coloured[to] = true;
                nextRing.push_back(to);
            }
        }
        ring = std::move(nextRing);
    }
}

struct PlaceRec {
    int X = sheetGap;
    int Y = labelHeight;
};

/// Left to right in rows, and one more place at the sheet's bottom.
std::vector<PlaceRec> LayOut(std::span<const BitmapRec> pictures) {
    std::vector<PlaceRec> places;
    PlaceRec place;
    int bottom = place.Y;
    for (const BitmapRec& picture : pictures) {
        if (place.X + picture.Width > sheetWidth) place = {sheetGap, bottom + sheetGap + labelHeight};
        places.push_back(place);
        place.X += picture.Width + sheetGap;
        bottom = std::max(bottom, place.Y + picture.Height);
    }
    places.push_back({0, bottom + sheetGap});
    return places;
}

}  // namespace

BitmapRec RenderSvg(const std::string& elements, int width, int height) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
                            R"(" height=")" + std::to_string(height) + R"(">)" + elements + "</svg>";
    GError* error = nullptr;
    const Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                            g_object_unref);
    if (!document) Fail(error);

    const Surface surface = NewSurface(width, height);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle canvas{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(document.get(), context.get(), &canvas, &error)) Fail(error);

    BitmapRec picture{width, height, ToStraightRgba(Pixels(surface))};
    BleedColours(picture);
    return picture;
}

void WriteContactSheet(std::span<const BitmapRec> pictures, const std::string& path) {
    const std::vector<PlaceRec> places = LayOut(pictures);
    const Surface sheet = NewSurface(sheetWidth, places.back().Y);
    const Context context(cairo_create(sheet.get()), cairo_destroy);
    cairo_t* pen = context.get();
    cairo_set_source_rgb(pen, 0.85, 0.85, 0.85);
    cairo_paint(pen);
    for (size_t index = 0; index < pictures.size(); ++index) {
        const auto [x, y] = places[index];
        cairo_set_source_rgb(pen, 0, 0, 0);
        cairo_move_to(pen, x, y - 3);
        cairo_show_text(pen, std::to_string(index).c_str());
        cairo_set_source_rgb(pen, 0.965, 0.933, 0.867);
        cairo_rectangle(pen, x, y, pictures[index].Width, pictures[index].Height);
        cairo_fill(pen);
        cairo_set_source_surface(pen, ToSurface(pictures[index]).get(), x, y);
        cairo_paint(pen);
    }
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace sonavo::tools
