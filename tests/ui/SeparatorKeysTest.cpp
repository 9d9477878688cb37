// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactCompare.h"
#include "WindowFixture.h"

#include "runtime/DecimalSeparator.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/TextPanel.h"
#include "ui/SharedState.h"

#include <QTest>

// The degree fields take the decimal separator of the user's settings, the
// one the number reader accepts, and swallow the other character.
class SeparatorKeysTest : public QObject {
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
    void typedFractionConverts_data();
    void typedFractionConverts();
};

namespace {

tk::Edit *Focused(TfrmLoc &w, tk::Edit *field)
{
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return nullptr;
    field->setFocus(Qt::OtherFocusReason);
    return field;
}

} // namespace

void SeparatorKeysTest::typed_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point_locale_point_passes") << '.' << "txtGeoL"
                                               << ""
                                               << "1.5"
                                               << "1.5";
    QTest::newRow("point_locale_comma_swallowed") << '.' << "txtGeoL"
                                                  << ""
                                                  << "1,5"
                                                  << "15";
    QTest::newRow("point_locale_second_point_swallowed") << '.' << "txtGeoB"
                                                         << "12.5"
                                                         << ".3"
                                                         << "12.53";
    QTest::newRow("point_locale_point_into_empty") << '.' << "txtGeoB"
                                                   << ""
                                                   << "."
                                                   << ".";
    // A comma already there is no separator in these settings.
    QTest::newRow("point_locale_point_beside_pasted_comma") << '.' << "txtGeoL"
                                                            << "1,2"
                                                            << "."
                                                            << "1,2.";
    QTest::newRow("comma_locale_comma_passes") << ',' << "txtGeoL"
                                               << ""
                                               << "12,5"
                                               << "12,5";
    QTest::newRow("comma_locale_point_swallowed") << ',' << "txtGeoB"
                                                  << ""
                                                  << "1.5"
                                                  << "15";
    QTest::newRow("comma_locale_second_comma_swallowed") << ',' << "txtGeoL"
                                                         << "12,5"
                                                         << ",3"
                                                         << "12,53";
}

void SeparatorKeysTest::typed()
{
    QFETCH(char, separator);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    WindowFixture f;
    rt::SetDecimalSeparator(separator);
    tk::Edit *edit = Focused(f.window(), f.window().findChild<tk::Edit *>(field));
    QVERIFY(edit);
    edit->SetText(text);
    edit->end(false);
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), expected);
}

void SeparatorKeysTest::typedFractionConverts_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<QString>("locator");
    // 1.5 degrees east lie in the 19th twelfth of the first two-degree square.
    QTest::newRow("point_locale") << '.' << "1.5" << 1.5 << "JJ00SA";
    QTest::newRow("comma_locale") << ',' << "1,5" << 1.5 << "JJ00SA";
    QTest::newRow("comma_locale_point_swallowed") << ',' << "1.5" << 15.0 << "JJ70MA";
}

void SeparatorKeysTest::typedFractionConverts()
{
    QFETCH(char, separator);
    QFETCH(QString, keys);
    QFETCH(double, geoL);
    QFETCH(QString, locator);
    WindowFixture f;
    rt::SetDecimalSeparator(separator);
    TfrmLoc &w = f.window();
    tk::Edit *edit = Focused(w, w.txtGeoL);
    QVERIFY(edit);
    edit->SetText(QString());
    QTest::keyClicks(edit, keys);
    QTest::mouseClick(w.btnGeoLoc, Qt::LeftButton);
    QCOMPARE(f.errors(), QStringList());
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE(w.pnlLoc->text(), locator);
}

QTEST_MAIN(SeparatorKeysTest)
#include "SeparatorKeysTest.moc"
