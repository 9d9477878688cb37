// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit_R.h"

#include "core/Locator.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Image.h"
#include "ui/SharedState.h"
#include "ui/Texts.h"

#include <cmath>
#include <optional>

namespace {

struct Stroke {
    int fromX, fromY, toX, toY; // offsets: x = column + offset, y = offset - row
};

// Column = T(scaleL * longitude), row = T((latitude - originB) * scaleB), in plain doubles.
struct MapKind {
    char mode;
    const char *file;
    double scaleL;
    double originB;
    double scaleB;
    Stroke strokes[2];
};

// The Europe cross's first stroke starts further right, as the maps were drawn.
constexpr MapKind kMaps[] = {
    {'W', "world.bmp", 1, 0, 1, {{183, 93, 177, 87}, {183, 87, 177, 93}}},
    {'E', "europa.bmp", 6.4, 51, 7.2, {{115, 101, 105, 95}, {111, 95, 105, 101}}},
};

const MapKind *MapFor(char mode)
{
    for (const MapKind &kind : kMaps)
        if (kind.mode == mode)
            return &kind;
    return nullptr;
}

// Toward zero; nothing for a value whose pixel would not fit 32 bits.
std::optional<std::int64_t> T(double value)
{
    if (!(value > -0x1p31 && value < 0x1p31))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// A stroke is at most ten pixels long: one that starts far off the picture
// cannot touch it, and its coordinates need not fit the painter's range.
bool Reaches(const QImage &picture, std::int64_t x, std::int64_t y)
{
    constexpr int kMargin = 16;
    return x >= -kMargin && y >= -kMargin && x < picture.width() + kMargin && y < picture.height() + kMargin;
}

void DrawMarker(tk::Image &image, const MapKind &kind, double longitude, double latitude)
{
    const std::optional<std::int64_t> column = T(kind.scaleL * longitude);
    const std::optional<std::int64_t> row = T((latitude - kind.originB) * kind.scaleB);
    if (!column || !row)
        return;
    for (const Stroke &stroke : kind.strokes) {
        const std::int64_t fromX = *column + stroke.fromX;
        const std::int64_t fromY = stroke.fromY - *row;
        if (!Reaches(image.Picture(), fromX, fromY))
            continue;
        image.MoveTo(static_cast<int>(fromX), static_cast<int>(fromY));
        image.LineTo(static_cast<int>(*column + stroke.toX), static_cast<int>(stroke.toY - *row));
    }
}

} // namespace

void TfrmLoc::BtnWorldClick(QObject *)
{
    MapMode = 'W';
    RedrawMap();
}

void TfrmLoc::BtnEuropaClick(QObject *)
{
    MapMode = 'E';
    RedrawMap();
}

void TfrmLoc::RedrawMap()
{
    const MapKind *kind = MapFor(MapMode);
    if (!kind)
        return;
    imgWorld->LoadFromFile(QString::fromLatin1(kind->file));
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
