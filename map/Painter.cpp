// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Painter.h"

#include "geo/Messages.h"
#include "map/UtcTime.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <exception>
#include <memory>
#include <stdexcept>

namespace map {

namespace {

// Draws a scene's items with cairo in their order and sends the picture's bytes to a stream
// buffer. Paint opens a surface for the format, covers it with white and lets std::visit pick the
// Painter overload for each item, which turns km from home into pixels by the scene's centre and
// scale. SVG and PDF bytes go through Append as cairo writes them, PNG bytes in one call after the
// drawing. Cairo's own error states and an exception held in the Sink become exceptions where
// Paint checks.
constexpr const char *kFont = "DejaVu Sans";

// Where cairo writes: an exception of the buffer's is kept, not thrown
// through cairo's C frames, and thrown again once cairo has returned.
struct Sink {
    std::streambuf &out;
    std::exception_ptr failure;
};

// Cairo's write callback, with the Sink as its closure. A short write and an exception both end as
// a write error, which cairo keeps as its status until Paint looks.
cairo_status_t Append(void *closure, const unsigned char *data, unsigned int length)
{
    auto &sink = *static_cast<Sink *>(closure);
    const auto size = static_cast<std::streamsize>(length);
    try {
        if (sink.out.sputn(reinterpret_cast<const char *>(data), size) == size)
            return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        sink.failure = std::current_exception();
    }
    return CAIRO_STATUS_WRITE_ERROR;
}

void Check(cairo_status_t status)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(geo::Message::Translated("cannot draw the map: %s", {cairo_status_to_string(status)}));
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface Open(const Scene &scene, Format format, Sink &bytes)
{
    const double size = scene.sizePx;
    switch (format) {
    case Format::Svg: {
        Surface surface(cairo_svg_surface_create_for_stream(Append, &bytes, size, size), cairo_surface_destroy);
        // Makes the document's width and height count in pixels, as the scene does.
        cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
        return surface;
    }
    case Format::Pdf: {
        // PDF sizes are in points, so one scene pixel becomes one point: 1000 px give a page of
        // 1000 by 1000 points.
        Surface surface(cairo_pdf_surface_create_for_stream(Append, &bytes, size, size), cairo_surface_destroy);
        const std::string date = IsoText(scene.time);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, scene.title.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
        return surface;
    }
    case Format::Png:
        break;
    }
    // An image in memory, with no use of the sink: Paint writes it out itself once all is drawn.
    return {cairo_image_surface_create(CAIRO_FORMAT_RGB24, scene.sizePx, scene.sizePx), cairo_surface_destroy};
}

class Painter {
public:
    Painter(cairo_t *cr, const Scene &scene) : cr_(cr), scene_(scene) {}

    void operator()(const Area &area) const
    {
        Curves(area.curves, true);
        // Even-odd leaves holes: of two nested circles, just the ring between them is filled.
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        Colour(area.colour);
        cairo_fill(cr_);
    }

    void operator()(const Lines &lines) const
    {
        if (lines.lines.empty())
            return;
        Curves(lines.lines, lines.closed);
        Colour(lines.colour);
        cairo_set_line_width(cr_, lines.widthPx);
        cairo_stroke(cr_);
    }

    void operator()(const Dot &dot) const
    {
        // A label leaves a current point behind, and cairo_arc would draw a line from it to the
        // circle's start.
        cairo_new_path(cr_);
        cairo_arc(cr_, X(dot.at), Y(dot.at), dot.radiusPx, 0, 2 * 3.14159265358979323846);
        Colour(dot.colour);
        cairo_fill(cr_);
    }

    void operator()(const Label &label) const
    {
        cairo_select_font_face(cr_, kFont, CAIRO_FONT_SLANT_NORMAL,
                               label.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, label.sizePx);
        cairo_text_extents_t extents;
        cairo_text_extents(cr_, label.text.c_str(), &extents);
        // Cairo places text by its origin on the baseline, so the bearings are taken off to place
        // the inked box instead. With xPx 100, width 40, x_bearing 2 and anchorX 0.5 the origin is
        // at 78 and the ink runs from 80 to 120.
        cairo_move_to(cr_, label.xPx - extents.width * label.anchorX - extents.x_bearing,
                      label.yPx - extents.height * label.anchorY - extents.y_bearing);
        Colour(label.colour);
        cairo_show_text(cr_, label.text.c_str());
    }

    void operator()(const Clip &) const
    {
        // The saved state is what Unclip restores, as a cairo clip can otherwise only shrink. The
        // items must therefore come in pairs, Clip first; a restore without its save puts the
        // context in error.
        cairo_save(cr_);
        cairo_new_path(cr_);
        cairo_arc(cr_, scene_.centrePx, scene_.centrePx, scene_.radiusKm * scene_.pxPerKm, 0,
                  2 * 3.14159265358979323846);
        cairo_clip(cr_);
    }

    void operator()(const Unclip &) const { cairo_restore(cr_); }

private:
    double X(Xy p) const { return scene_.centrePx + p.x * scene_.pxPerKm; }
    // Cairo's y grows downwards while the scene's grows north, hence the minus. With the centre at
    // 500 and 0.0225 px per km, a point 10000 km north lies at 275.
    double Y(Xy p) const { return scene_.centrePx - p.y * scene_.pxPerKm; }

    void Colour(const map::Colour &colour) const
    {
        cairo_set_source_rgba(cr_, colour.red, colour.green, colour.blue, colour.alpha);
    }

    void Curves(const std::vector<Polyline> &curves, bool closed) const
    {
        // Starts afresh, then gathers all curves into one path, so that a fill weighs them
        // together and holes work.
        cairo_new_path(cr_);
        for (const Polyline &curve : curves) {
            if (curve.empty())
                continue;
            cairo_move_to(cr_, X(curve.front()), Y(curve.front()));
            for (std::size_t i = 1; i < curve.size(); ++i)
                cairo_line_to(cr_, X(curve[i]), Y(curve[i]));
            if (closed)
                cairo_close_path(cr_);
        }
    }

    cairo_t *cr_;
    const Scene &scene_;
};

} // namespace

void Paint(const Scene &scene, Format format, std::streambuf &out)
{
    // Declared before the surface so that it outlives it: destroying a surface, even while an
    // exception unwinds, may still call Append.
    Sink bytes{out, nullptr};
    const auto check = [&bytes](cairo_status_t status) {
        // The buffer's own exception goes first, since cairo's status would tell no more than a
        // write error.
        if (bytes.failure)
            std::rethrow_exception(bytes.failure);
        Check(status);
    };
    {
        Surface surface = Open(scene, format, bytes);
        check(cairo_surface_status(surface.get()));
        Context cr(cairo_create(surface.get()), cairo_destroy);
        // A new RGB24 image is black, and SVG and PDF pages have no background of their own.
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
        const Painter painter(cr.get(), scene);
        for (const Item &item : scene.items)
            std::visit(painter, item);
        // A context keeps its first error and ignores later drawing, so one check after the loop
        // covers every item.
        check(cairo_status(cr.get()));
        if (format == Format::Png)
            check(cairo_surface_write_to_png_stream(surface.get(), Append, &bytes));
        // Finishing makes cairo write what is left of an SVG or PDF, so the last check must follow
        // it to catch a failed write.
        cairo_surface_finish(surface.get());
        check(cairo_surface_status(surface.get()));
    }
}

void GiveBackFonts()
{
    // Cairo goes first, as its cached fonts hold on to fontconfig data that FcFini frees.
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace map
