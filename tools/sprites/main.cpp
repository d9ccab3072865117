// Rasterises one SVG source into a pack: for each sprite a line of numbers, then a PNG with premultiplied colours.

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "platform/base/assets.h"
#include "platform/base/math.h"

namespace zorvers {
namespace {

namespace fs = std::filesystem;

/// Small sprites get up to twice their size in pixels, for dense screens and for being shown enlarged.
constexpr float kSharpUpTo = 256;

/// One sprite as a document of its own, with the rest of its file at hand for `<use>`.
std::string Isolate(pugi::xml_node root, pugi::xml_node sprite) {
    pugi::xml_document document;
    pugi::xml_node top = document.append_copy(sprite);
    if (sprite != root) {
        // Attributes set on the root, such as a fill, would be inherited in the full file, so they
        // are copied unless the sprite has its own. The root's viewBox is left behind because it
        // frames the whole sheet.
        for (const pugi::xml_attribute attribute : root.attributes()) {
            if (!top.attribute(attribute.name()) && std::string_view{attribute.name()} != "viewBox")
                top.append_copy(attribute);
        }
        // Children of `defs` are not drawn by themselves but can still be referred to, so the
        // sprite finds its gradients and shapes without its neighbours showing up.
        pugi::xml_node shared = top.prepend_child("defs");
        for (const pugi::xml_node other : root.children()) {
            if (other != sprite) shared.append_copy(other);
        }
    }
    if (!top.attribute("xmlns")) top.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The viewBox lets the drawing stretch to the size it is rendered at: a sprite of 100 by 40
    // gets "0 0 100 40" and fills 200 by 80 pixels when doubled.
    if (!top.attribute("viewBox")) {
        top.append_attribute("viewBox") =
            fmt::format("0 0 {} {}", top.attribute("width").as_float(), top.attribute("height").as_float()).c_str();
    }
    std::ostringstream text;
    // Raw output adds no indentation that could end up inside text elements.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::string Rasterise(const std::string& svg, glm::ivec2 size) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref};
    if (!handle) throw AssetError{error->message};

    // Cairo draws straight into this buffer, so it is declared before the surface and outlives it.
    // It starts as zeros, which is fully transparent.
    std::vector<unsigned char> pixels(4u * size.x * size.y);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, size.x, size.y, 4 * size.x),
        cairo_surface_destroy};
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas{cairo_create(surface.get()), cairo_destroy};
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) throw AssetError{error->message};
    // Cairo may hold back drawing until it is flushed, which has to happen before the bytes are
    // touched directly.
    cairo_surface_flush(surface.get());
    // On a little-endian machine Cairo stores blue, green, red, alpha, while PNG wants red first.
    // Only the order changes; the colours stay multiplied by alpha as Cairo left them.
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);

    std::string png;
    // The PNG writer takes a plain function pointer, so the lambda captures nothing and receives
    // the string through the `out` pointer.
    const auto append = [](void* out, void* data, int length) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), length);
    };
    stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), 0);
    return png;
}

std::string PackEntry(const std::string& path, pugi::xml_node root, pugi::xml_node sprite) {
    // The line of numbers is separated by spaces, so a space in the name would shift every field
    // after it.
    if (path.find(' ') != std::string::npos) throw AssetError{fmt::format("'{}' has a space in its name", path)};
    const Vec2 size{sprite.attribute("width").as_float(), sprite.attribute("height").as_float()};
    if (size.x < 1 || size.y < 1) throw AssetError{path + " needs 'width' and 'height'"};
    Insets border;
    // A sprite without the attribute gets a border of zeros; one with fewer than four numbers is
    // refused.
    std::istringstream numbers{sprite.attribute("data-border").as_string("0 0 0 0")};
    if (!(numbers >> border.left >> border.right >> border.top >> border.bottom))
        throw AssetError{path + ": 'data-border' needs left, right, top and bottom"};

    // The longer side decides: 100 by 40 is doubled to 200 by 80, 200 by 150 grows by 1.28 to 256
    // by 192, and a side of 256 or more keeps its size.
    const float scale = Clamp(kSharpUpTo / std::max(size.x, size.y), 1, 2);
    const glm::ivec2 pixels = glm::round(size * scale);
    const std::string png = Rasterise(Isolate(root, sprite), pixels);
    // The PNG's byte count goes ahead of it, since its data can contain line breaks and its end
    // cannot be found by looking for one.
    return fmt::format("{} {} {} {} {} {} {} {} {} {}\n{}", path, size.x, size.y, border.left, border.right, border.top,
                       border.bottom, pixels.x, pixels.y, png.size(), png);
}

void MakePack(const fs::path& folder, const fs::path& source, const fs::path& output) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file((folder / source).c_str()); !parsed)
        throw AssetError{fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    const pugi::xml_node root = document.document_element();

    std::string pack;
    for (const pugi::xml_node sprite : root.children("svg")) {
        // A nested sprite is named by its id in the source's folder: "star" in ui/icons.svg
        // becomes ui/star. One without an id gets no entry, though Isolate still shares it with
        // the others.
        if (const auto id = sprite.attribute("id")) pack += PackEntry(source.parent_path() / id.value(), root, sprite);
    }
    // With no named sprites inside, the whole file is one sprite called by its path without the
    // extension, so ui/logo.svg becomes ui/logo.
    if (pack.empty()) pack = PackEntry(fs::path{source}.replace_extension(), root, root);

    fs::create_directories(output.parent_path());
    // The flush makes a full disk show up as an error here.
    if (!(std::ofstream{output, std::ios::binary} << pack).flush()) throw AssetError{"cannot write " + output.string()};
}

}  // namespace
}  // namespace zorvers

int main(int count, char** arguments) {
    // Wrong usage exits with 2, a failed conversion with 1, so a build script can tell them apart.
    if (count != 4) {
        fmt::print(stderr, "Usage: zorvers-sprites FOLDER SOURCE.svg OUTPUT\n");
        return 2;
    }
    try {
        zorvers::MakePack(arguments[1], arguments[2], arguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sprites/{}: error: {}\n", arguments[2], error.what());
        return 1;
    }
}
