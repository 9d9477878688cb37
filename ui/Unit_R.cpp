// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit_R.h"

#include "core/HomePosition.h"
#include "toolkit/BitmapFile.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/ErrorBox.h"
#include "toolkit/Image.h"
#include "ui/SharedState.h"

#include <QIcon>
#include <QPixmap>

namespace {

// Assembles the window: the constructor builds the controls, scales them, links the tab order,
// attaches the events and then runs FormCreate under a guard. FormCreate fills the fields and
// clicks both conversion buttons, so panels and markers start from real conversions. Events must
// be attached first, because those clicks reach the handlers through OnClick.
constexpr int kDesignZeroHeight = 13;
const QSize kExtent(545, 373);
const QSize kOuterSize(561, 415);

} // namespace

TfrmLoc::TfrmLoc(int zeroHeight) : tk::Form(kExtent, kOuterSize)
{
    // This has to precede the first read of a path starting with ":/".
    Q_INIT_RESOURCE(ui); // the pictures live in a static library
    setObjectName(QStringLiteral("frmLoc"));
    setWindowTitle(QStringLiteral("Locator"));
    setWindowIcon(QPixmap::fromImage(tk::ReadBuiltInPicture(QStringLiteral(":/globe.png"), "png")));
    CreateControls();
    // Scaling needs the controls in place, so it follows CreateControls.
    ScaleControls(zeroHeight, kDesignZeroHeight);
    FitExtent();
    SetTabOrder();
    ConnectEvents();
    tk::RunGuarded([this] { FormCreate(this); });
}

void TfrmLoc::ConnectEvents()
{
    btnGeoLoc->OnClick = [this](QObject *sender) { btnGeoLocClick(sender); };
    btnLocGeo->OnClick = [this](QObject *sender) { btnLocGeoClick(sender); };
    Button2->OnClick = [this](QObject *sender) { Button2Click(sender); };
    Button3->OnClick = [this](QObject *sender) { Button3Click(sender); };
    Button4->OnClick = [this](QObject *sender) { Button4Click(sender); };
    BtnWorld->OnClick = [this](QObject *sender) { BtnWorldClick(sender); };
    BtnEuropa->OnClick = [this](QObject *sender) { BtnEuropaClick(sender); };
    imgWorld->OnMouseUp = [this](QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        imgWorldMouseUp(sender, button, shift, x, y);
    };
    // The key comes by reference, so a filter can change it or drop it by setting 0. The minute
    // fields have no filter.
    txtLoc->OnKeyPress = [this](QObject *sender, char &key) { txtLocKeyPress(sender, key); };
    txtGeoL->OnKeyPress = [this](QObject *sender, char &key) { txtGeoLKeyPress(sender, key); };
    txtGeoB->OnKeyPress = [this](QObject *sender, char &key) { txtGeoBKeyPress(sender, key); };
}

void TfrmLoc::FormCreate(QObject *)
{
    for (tk::Edit *field : {txtGeoL, txtGeoLM, txtGeoB, txtGeoBM})
        field->SetText(QStringLiteral("0"));
    txtLoc->SetText(QStringLiteral("JO61EH"));
    btnGeoLoc->Click();
    btnLocGeo->Click();
    // Set after the clicks, whose redraws therefore do nothing and leave the start picture
    // showing.
    MapMode = 'W';
    HomeL = core::kDefaultHomeL;
    HomeB = core::kDefaultHomeB;
}
