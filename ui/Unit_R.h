// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/TypedPosition.h"
#include "toolkit/Form.h"

#include <QGroupBox>

namespace tk {
class Announcer;
class Button;
class Edit;
class Image;
class Label;
class TextPanel;
} // namespace tk

// The one window: conversions between positions and locators, the distance
// from home, and the map with its two markers. Its members live in:
//   Unit_R.cpp      the constructor, ConnectEvents (which event runs which
//                   handler) and FormCreate
//   Layout.cpp      CreateControls, SetTabOrder and MeasuredZeroHeight: every
//                   control's place, caption, font and colour
//   Commands.cpp    btnGeoLocClick, btnLocGeoClick, Button2Click, Button3Click,
//                   Button4Click and ReadTypedPosition
//   KeyFilters.cpp  txtLocKeyPress, txtGeoLKeyPress, txtGeoBKeyPress
//   MapView.cpp     BtnWorldClick, BtnEuropaClick, RedrawMap, imgWorldMouseUp
// The state the commands share is in SharedState.h, the texts they write in Texts.h.
class TfrmLoc : public tk::Form {
    Q_OBJECT

public:
    // zeroHeight: the measured height of "0" in the window font; 13 keeps
    // the designed sizes, others scale every control.
    explicit TfrmLoc(int zeroHeight = MeasuredZeroHeight());

    static int MeasuredZeroHeight();

    QGroupBox *gpbGeoLoc;
    tk::TextPanel *pnlLoc;
    tk::Button *btnGeoLoc;
    tk::Edit *txtGeoB;
    tk::Edit *txtGeoL;
    tk::Label *Label1;
    tk::Label *Label2;
    tk::Label *Label3;
    QGroupBox *gpbLocGeo;
    tk::TextPanel *pnlGeoB;
    tk::TextPanel *pnlGeoL;
    tk::Label *Label4;
    tk::Label *Label5;
    tk::Button *btnLocGeo;
    tk::Edit *txtLoc;
    tk::Image *imgWorld;
    tk::Label *Label7;
    tk::Edit *txtGeoLM;
    tk::Edit *txtGeoBM;
    tk::Label *Label8;
    tk::Label *Label9;
    tk::Label *Label10;
    tk::Label *Label11;
    tk::Label *Label12;
    tk::Button *BtnWorld;
    tk::Button *BtnEuropa;
    tk::Label *Label6;
    tk::Label *Label13;
    tk::Button *Button2;
    tk::Button *Button3;
    tk::Label *Label14;
    tk::Label *Label15;
    tk::Button *Button4;

    void FormCreate(QObject *Sender);
    void btnGeoLocClick(QObject *Sender);
    void btnLocGeoClick(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);
    void BtnWorldClick(QObject *Sender);
    void BtnEuropaClick(QObject *Sender);
    void imgWorldMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void txtLocKeyPress(QObject *Sender, char &Key);
    void txtGeoLKeyPress(QObject *Sender, char &Key);
    void txtGeoBKeyPress(QObject *Sender, char &Key);

    void RedrawMap();

private:
    void CreateControls();
    void SetTabOrder();
    void ConnectEvents();
    void ReadTypedPosition(core::Reading reading);

    // Speaks each new result to a screen reader, unseen and never focused.
    // A command announces as its last step, so that the error box alone
    // tells of a failure, the map's included.
    tk::Announcer *announcer_;
};
