// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit_R.h"

#include "core/Locator.h"
#include "runtime/CheckedMath.h"
#include "runtime/NumberReader.h"
#include "runtime/NumberWriter.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/TextPanel.h"
#include "ui/SharedState.h"
#include "ui/Texts.h"

using rt::Extended;

namespace {

// Runs the button commands. They take text from the edit fields, pass it through the core
// conversions and keep the results in the shared variables, from which panels, fields and the map
// are filled. Button2Click reads no field: it copies what btnLocGeoClick last decoded.
Extended NumberIn(const tk::Edit *field)
{
    return rt::StrToFloat(field->text().toStdString());
}

// Both parts are cut toward zero, so 12.9 and 20 give 12:20.
QString DegreesAndMinutes(double degrees, double minutes)
{
    return IntegerText(rt::Trunc(degrees)) + u':' + IntegerText(rt::Trunc(minutes));
}

} // namespace

// Each field is stored before the next is read, so a failing field leaves
// the earlier ones in GeoL and GeoB; a value too large for a double leaves
// its variable as it was.
void TfrmLoc::ReadTypedPosition(core::Reading reading)
{
    GeoL = rt::StoreDouble(NumberIn(txtGeoL));
    // The degrees must already be in GeoL, because the minutes are combined with the value stored
    // there.
    GeoL = core::WithMinutes(NumberIn(txtGeoLM), GeoL, reading);
    GeoB = rt::StoreDouble(NumberIn(txtGeoB));
    GeoB = core::WithMinutes(NumberIn(txtGeoBM), GeoB, reading);
}

void TfrmLoc::btnGeoLocClick(QObject *)
{
    ReadTypedPosition(core::Reading::AsTyped);
    pnlLoc->setText(LocatorText(core::GeoToLocator(GeoL, GeoB, LocBuf)));
    RedrawMap();
}

void TfrmLoc::btnLocGeoClick(QObject *)
{
    LocBuf.Assign(txtLoc->text().toLatin1().toStdString());
    LocL = core::LocatorToLongitude(LocBuf.View());
    LocLMin = core::WholeMinutesOf(LocL);
    MarkL = LocL;
    LocB = core::LocatorToLatitude(LocBuf.View());
    LocBMin = core::WholeMinutesOf(LocB);
    MarkB = LocB;
    pnlGeoL->setText(DegreesAndMinutes(LocL, LocLMin));
    pnlGeoB->setText(DegreesAndMinutes(LocB, LocBMin));
    RedrawMap();
}

void TfrmLoc::Button2Click(QObject *)
{
    txtGeoL->SetText(IntegerText(rt::Trunc(LocL)));
    txtGeoLM->SetText(IntegerText(rt::Trunc(LocLMin)));
    txtGeoB->SetText(IntegerText(rt::Trunc(LocB)));
    txtGeoBM->SetText(IntegerText(rt::Trunc(LocBMin)));
}

void TfrmLoc::Button3Click(QObject *)
{
    // This overwrites GeoL and GeoB without a redraw, so switching maps afterwards places the red
    // marker from this reading.
    ReadTypedPosition(core::Reading::ShiftedForDistance);
    Dist = core::WholeKmFromHome(HomeL, HomeB, GeoL, GeoB);
    Label14->SetCaption(QString::fromStdString(rt::FloatToStr(Dist)) + QStringLiteral(" km"));
}

void TfrmLoc::Button4Click(QObject *)
{
    ReadTypedPosition(core::Reading::AsTyped);
    // Label14 keeps the distance from the former home until Button3Click runs again.
    HomeL = GeoL;
    HomeB = GeoB;
}
