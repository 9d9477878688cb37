// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit_R.h"

#include "toolkit/Announcer.h"
#include "toolkit/BitmapFile.h"
#include "toolkit/Button.h"
#include "toolkit/CopyMenu.h"
#include "toolkit/Edit.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TextColours.h"
#include "toolkit/TextPanel.h"

#include <QImage>

namespace {

// Builds the window's controls at fixed design coordinates and gives them their captions, fonts,
// colours, screen reader names and tab order. Small helpers create a control under its parent and
// pass it to Place, which names and positions it; CreateControls keeps the results in the members
// that the event handlers use. Coordinates count from the parent, so those inside the two groups
// are relative to the group box. CreateControls must run before SetTabOrder, which links the
// pointers it fills in.
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// Character heights of the design: the window font's 11 pixels (8 points at
// 96 dots per inch), and 13 (10 points) for the distance.
constexpr int kWindowFontPixels = 11;
constexpr int kDistanceFontPixels = 13;

// From a group box's left edge to its caption, in the design.
constexpr int kCaptionIndent = 8;

// Returns the control with its own type, so a caller can go on setting it up or store it in a
// member without a cast. The parent given at construction owns it.
template <typename Control>
Control *Place(Control *control, const char *name, QRect geometry, const QString &accessibleName = {})
{
    control->setObjectName(QLatin1String(name));
    // These are design pixels; the constructor scales the controls once they all exist.
    control->setGeometry(geometry);
    // Labels, panels and groups pass no name and keep whatever they have.
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    return control;
}

tk::Label *NewLabel(QWidget *parent, const char *name, QPoint at, const QString &caption)
{
    // Only the corner counts here: a default QSize is not a valid size, so the design fixes none
    // for labels.
    auto *label = Place(new tk::Label(parent), name, QRect(at, QSize()));
    label->SetCaption(caption);
    return label;
}

tk::Edit *NewEdit(QWidget *parent, const char *name, QRect geometry, const QString &accessibleName)
{
    return Place(new tk::Edit(parent), name, geometry, accessibleName);
}

// The accessible name is separate from the caption because two buttons both read Umrechnen, and
// only this name tells a screen reader user which conversion each one runs.
tk::Button *NewButton(QWidget *parent, const char *name, QRect geometry, const QString &caption,
                      const QString &accessibleName)
{
    auto *button = Place(new tk::Button(parent), name, geometry, accessibleName);
    button->setText(caption);
    return button;
}

tk::TextPanel *NewPanel(QWidget *parent, const char *name, QRect geometry, int borderWidth)
{
    return Place(new tk::TextPanel(borderWidth, parent), name, geometry);
}

QGroupBox *NewGroup(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    auto *group = Place(new tk::GroupBox(caption, kCaptionIndent, parent), name, geometry);
    // The box takes no focus by Tab or click, so focus goes only to the controls inside it.
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

// Starts from the control's current font, so the family is kept and only weight and size change.
void SetBold(QWidget *control, int pixelSize)
{
    QFont font = control->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    control->setFont(font);
}

QFont WindowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels, not points, keeps the text in step with the pixel coordinates whatever the
    // screen's dots per inch.
    font.setPixelSize(kWindowFontPixels);
    return font;
}

} // namespace

// Measures the same font that CreateControls gives the client, so the scale matches the text
// actually shown. It is static because it supplies the constructor's default argument, before any
// window exists.
int TfrmLoc::MeasuredZeroHeight()
{
    return tk::ZeroHeight(WindowFont());
}

void TfrmLoc::CreateControls()
{
    QWidget *client = Client();
    // This must come before the SetBold calls, which copy the font a control has at that moment.
    client->setFont(WindowFont());

    // 8 + 537 = 545, so the box reaches the right edge of the designed extent.
    gpbGeoLoc =
        NewGroup(client, "gpbGeoLoc", {8, 8, 537, 73}, QStringLiteral("Umrechnung geog. Koordinaten in Locator"));
    Label1 = NewLabel(gpbGeoLoc, "Label1", {8, 24}, QStringLiteral("Länge in Grad | Min."));
    Label2 = NewLabel(gpbGeoLoc, "Label2", {168, 24}, QStringLiteral("Breite in Grad | Min."));
    Label3 = NewLabel(gpbGeoLoc, "Label3", {328, 24}, QStringLiteral("Ausgabe: Locator"));
    txtGeoL = NewEdit(gpbGeoLoc, "txtGeoL", {8, 40, 41, 21}, QStringLiteral("Länge, Grad"));
    txtGeoLM = NewEdit(gpbGeoLoc, "txtGeoLM", {56, 40, 41, 21}, QStringLiteral("Länge, Minuten"));
    txtGeoB = NewEdit(gpbGeoLoc, "txtGeoB", {168, 40, 41, 21}, QStringLiteral("Breite, Grad"));
    txtGeoBM = NewEdit(gpbGeoLoc, "txtGeoBM", {216, 40, 41, 21}, QStringLiteral("Breite, Minuten"));
    pnlLoc = NewPanel(gpbGeoLoc, "pnlLoc", {320, 40, 97, 25}, 1);
    btnGeoLoc = NewButton(gpbGeoLoc, "btnGeoLoc", {440, 40, 81, 25}, QStringLiteral("Umrechnen"),
                          QStringLiteral("Umrechnen in Locator"));
    Button3 = NewButton(gpbGeoLoc, "Button3", {440, 8, 81, 25}, QStringLiteral("Entfernung"),
                        QStringLiteral("Entfernung zum Heimat-QTH"));

    gpbLocGeo =
        NewGroup(client, "gpbLocGeo", {8, 80, 537, 89}, QStringLiteral("Umrechnung von Locator in geog.Koordinaten"));
    Label13 = NewLabel(gpbLocGeo, "Label13", {88, 32}, QStringLiteral("Locator"));
    txtLoc = NewEdit(gpbLocGeo, "txtLoc", {56, 48, 97, 21}, QStringLiteral("Locator"));
    // Six characters are what txtLocKeyPress filters for: two letters, two digits, two letters.
    txtLoc->SetMaxLength(6);
    Label6 = NewLabel(gpbLocGeo, "Label6", {248, 16}, QStringLiteral("Ausgabe: geog. Koordinaten"));
    Label4 = NewLabel(gpbLocGeo, "Label4", {240, 32}, QStringLiteral("Länge in ° : ' "));
    Label5 = NewLabel(gpbLocGeo, "Label5", {344, 32}, QStringLiteral("Breite in ° : '"));
    pnlGeoL = NewPanel(gpbLocGeo, "pnlGeoL", {224, 48, 89, 25}, 0);
    pnlGeoB = NewPanel(gpbLocGeo, "pnlGeoB", {328, 48, 89, 25}, 0);
    btnLocGeo = NewButton(gpbLocGeo, "btnLocGeo", {440, 48, 81, 25}, QStringLiteral("Umrechnen"),
                          QStringLiteral("Umrechnen in Koordinaten"));
    Button2 = NewButton(gpbLocGeo, "Button2", {440, 16, 81, 25}, QStringLiteral("Übernehmen"),
                        QStringLiteral("Koordinaten übernehmen"));

    // At 360 by 180 the design has one pixel per degree, as the world map's axes and
    // imgWorldMouseUp assume: pixel 180, 90 is longitude 0, latitude 0.
    imgWorld = Place(new tk::Image(client), "imgWorld", {8, 176, 360, 180}, QStringLiteral("Karte"));
    // This picture stays until RedrawMap loads a map, which it does not do while MapMode is 0.
    imgWorld->SetPicture(tk::ReadBuiltInPicture(QStringLiteral(":/startmap.bmp"), "bmp"));
    // RedrawMap replaces the description with that of the loaded map; the name Karte stays.
    imgWorld->setAccessibleDescription(QStringLiteral("Weltkarte (Startbild)"));
    BtnWorld =
        NewButton(client, "BtnWorld", {376, 176, 73, 25}, QStringLiteral("Weltkarte"), QStringLiteral("Weltkarte"));
    BtnEuropa = NewButton(client, "BtnEuropa", {464, 176, 73, 25}, QStringLiteral("Europakarte"),
                          QStringLiteral("Europakarte"));
    Button4 = NewButton(client, "Button4", {376, 208, 161, 25}, QStringLiteral("QTH-Standort-Übernahme"),
                        QStringLiteral("QTH-Standort-Übernahme"));
    Label8 = NewLabel(client, "Label8", {392, 240}, QStringLiteral("Genauigkeiten  beim Locator"));
    Label9 = NewLabel(client, "Label9", {392, 256}, QStringLiteral("Länge auf 1/12 °"));
    Label10 = NewLabel(client, "Label10", {392, 272}, QStringLiteral("Breite auf 1/24 °"));
    Label11 = NewLabel(client, "Label11", {392, 288}, QStringLiteral("östliche Länge und  "));
    Label12 = NewLabel(client, "Label12", {392, 304}, QStringLiteral("nördliche Breite sind positiv"));
    Label15 = NewLabel(client, "Label15", {392, 328}, QStringLiteral("Entfernung zum Heimat -QTH"));
    Label14 = NewLabel(client, "Label14", {392, 344}, QStringLiteral("Distanz"));
    Label7 = NewLabel(client, "Label7", {8, 360}, QStringLiteral("Linksklick: Position, Rechtsklick: Locator"));

    for (QWidget *navy : std::initializer_list<QWidget *>{Label3, Label4, Label5, Label6, pnlLoc, pnlGeoL, pnlGeoB})
        tk::SetTextColour(navy, kNavy);
    // The panels become bold at the window font's own 11 pixels; Label14 below grows to 13.
    for (QWidget *panel : std::initializer_list<QWidget *>{pnlLoc, pnlGeoL, pnlGeoB})
        SetBold(panel, kWindowFontPixels);
    tk::SetTextColour(Label15, kRed);
    tk::SetTextColour(Label14, kRed);
    SetBold(Label14, kDistanceFontPixels);
    tk::SetTextColour(btnGeoLoc, kBlack);

    // An output's accessible name is its value; its caption reaches it as its
    // label. A screen reader speaks a field's label instead of its name, so
    // the captions shared by degrees and minutes label neither.
    Label13->setBuddy(txtLoc);
    Label3->setBuddy(pnlLoc);
    Label4->setBuddy(pnlGeoL);
    Label5->setBuddy(pnlGeoB);
    Label15->setBuddy(Label14);
    for (QLabel *output : std::initializer_list<QLabel *>{pnlLoc, pnlGeoL, pnlGeoB, Label14})
        tk::OfferCopy(output);
    // The two map buttons announce the new map's description through this object, so it must exist
    // before either is clicked.
    announcer_ = new tk::Announcer(client);
}

void TfrmLoc::SetTabOrder()
{
    // Button3 and Button2 stand above btnGeoLoc and btnLocGeo on screen but follow them here, so
    // Tab leads from the fields to the conversion first.
    const QList<QWidget *> order{txtGeoL, txtGeoLM,  txtGeoB, txtGeoBM, btnGeoLoc, Button3,
                                 txtLoc,  btnLocGeo, Button2, BtnWorld, BtnEuropa, Button4};
    // Each call puts one control right after its predecessor, so twelve controls need eleven
    // calls, made from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
