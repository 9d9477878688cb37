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

// A fraction typed with the separator of the user's settings converts; the
// other character, swallowed, leaves a whole number.
class SeparatorKeysTest : public QObject {
    Q_OBJECT

private slots:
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

void SeparatorKeysTest::typedFractionConverts_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<QString>("locator");
    // clang-format off
    // 1.5 degrees east lie in the 19th twelfth of the first two-degree square.
    QTest::newRow("point_locale") << '.' << "1.5" << 1.5 << "JJ00SA";
    QTest::newRow("comma_locale") << ',' << "1,5" << 1.5 << "JJ00SA";
    QTest::newRow("comma_locale_point_swallowed") << ',' << "1.5" << 15.0 << "JJ70MA";
    // clang-format on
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
