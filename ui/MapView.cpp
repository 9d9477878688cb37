// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit_R.h"

#include "core/Locator.h"
#include "toolkit/Announcer.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "ui/SharedState.h"
#include "ui/Texts.h"

#include <cstdint>
#include <optional>

namespace {

// A pixel relative to a marker's reference pixel, y downward.
struct Offset {
    int dx, dy;
};

// Drawn by moving the pen to its start and drawing a line to its end.
struct Stroke {
    Offset from, to;
};

// How far each end of a cross lies from its reference pixel, across and down.
constexpr int kArm = 3;

// The cross: two diagonals of equal length through the reference pixel.
constexpr Stroke kFallingDiagonal{{kArm, kArm}, {-kArm, -kArm}};
constexpr Stroke kRisingDiagonal{{kArm, -kArm}, {-kArm, kArm}};

// On the Europe map the cross's first stroke starts 7 pixels right of the
// reference pixel instead of 3: it is longer and flatter than the second.
constexpr int kEuropeFirstStrokeStart = 7;
constexpr Stroke kEuropeFirstStroke{{kEuropeFirstStrokeStart, kArm}, kFallingDiagonal.to};

// Where an axis puts a coordinate: the whole pixels of (degrees - atDegrees)
// * pixelsPerDegree, counted from the pixel of atDegrees, in plain doubles.
// Columns grow eastward, rows southward.
struct Axis {
    double atDegrees;
    double pixelsPerDegree;
    int pixel;
};

struct MapKind {
    char mode;
    const char *file;
    const char *description; // what a screen reader says the map shows
    Axis columns;
    Axis rows;
    Stroke strokes[2];
};

constexpr MapKind kMaps[] = {
    {.mode = 'W',
     .file = "world.bmp",
     .description = "Weltkarte",
     .columns = {.atDegrees = 0, .pixelsPerDegree = 1, .pixel = 180},
     .rows = {.atDegrees = 0, .pixelsPerDegree = 1, .pixel = 90},
     .strokes = {kFallingDiagonal, kRisingDiagonal}},
    {.mode = 'E',
     .file = "europa.bmp",
     .description = "Europakarte",
     .columns = {.atDegrees = 0, .pixelsPerDegree = 6.4, .pixel = 108},
     .rows = {.atDegrees = 51, .pixelsPerDegree = 7.2, .pixel = 98},
     .strokes = {kEuropeFirstStroke, kRisingDiagonal}},
};

const MapKind *MapFor(char mode)
{
    for (const MapKind &kind : kMaps)
        if (kind.mode == mode)
            return &kind;
    return nullptr;
}

// Toward zero; nothing for a value whose pixel would not fit 32 bits.
std::optional<std::int64_t> WholePixels(double value)
{
    if (!(value > -0x1p31 && value < 0x1p31))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> PixelsFrom(const Axis &axis, double degrees)
{
    return WholePixels((degrees - axis.atDegrees) * axis.pixelsPerDegree);
}

struct Pixel {
    std::int64_t x, y;
};

// A stroke ends at most ten pixels from its start along either axis (the
// Europe map's first stroke runs 10 across and 6 down), and the pen is 2
// wide: one that starts far off the picture cannot touch it, and its
// coordinates need not fit the painter's range.
bool CanTouch(const QImage &picture, Pixel start)
{
    constexpr int kMargin = 16;
    return start.x >= -kMargin && start.y >= -kMargin && start.x < picture.width() + kMargin &&
           start.y < picture.height() + kMargin;
}

Pixel At(Pixel reference, Offset offset)
{
    return {reference.x + offset.dx, reference.y + offset.dy};
}

void DrawMarker(tk::Image &image, const MapKind &kind, double longitude, double latitude)
{
    const std::optional<std::int64_t> east = PixelsFrom(kind.columns, longitude);
    const std::optional<std::int64_t> north = PixelsFrom(kind.rows, latitude);
    if (!east || !north)
        return;
    const Pixel reference{kind.columns.pixel + *east, kind.rows.pixel - *north};
    for (const Stroke &stroke : kind.strokes) {
        const Pixel from = At(reference, stroke.from);
        if (!CanTouch(image.Picture(), from))
            continue;
        const Pixel to = At(reference, stroke.to);
        image.MoveTo(static_cast<int>(from.x), static_cast<int>(from.y));
        image.LineTo(static_cast<int>(to.x), static_cast<int>(to.y));
    }
}

} // namespace

void TfrmLoc::BtnWorldClick(QObject *)
{
    MapMode = 'W';
    RedrawMap();
    announcer_->Announce(imgWorld->accessibleDescription());
}

void TfrmLoc::BtnEuropaClick(QObject *)
{
    MapMode = 'E';
    RedrawMap();
    announcer_->Announce(imgWorld->accessibleDescription());
}

void TfrmLoc::RedrawMap()
{
    const MapKind *kind = MapFor(MapMode);
    if (!kind)
        return;
    imgWorld->LoadFromFile(QString::fromLatin1(kind->file));
    imgWorld->setAccessibleDescription(QString::fromLatin1(kind->description));
    imgWorld->SetPen(Qt::black, 2);
    DrawMarker(*imgWorld, *kind, MarkL, MarkB);
    imgWorld->SetPen(Qt::red, 2);
    DrawMarker(*imgWorld, *kind, GeoL, GeoB);
}

void TfrmLoc::imgWorldMouseUp(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    const std::int64_t longitude = std::int64_t{X} - 180;
    const std::int64_t latitude = 90 - std::int64_t{Y};
    if (Button == Qt::LeftButton) {
        txtGeoL->SetText(IntegerText(longitude));
        txtGeoB->SetText(IntegerText(latitude));
        btnGeoLoc->Click();
    } else if (Button == Qt::RightButton) {
        txtLoc->SetText(
            LocatorText(core::GeoToLocator(static_cast<double>(longitude), static_cast<double>(latitude), LocBuf)));
        btnLocGeo->Click();
    }
}
