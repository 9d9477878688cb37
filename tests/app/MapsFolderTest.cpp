// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MapsFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks how a maps folder is derived from a program folder and which folder the program starts
// in. Qt Test runs each test slot once per row of the slot that has the same name plus _data. The
// installedBesideProgram rows compare path text and create nothing on disk, whereas the choice
// rows build real folders under one temporary root, which the test object owns and which is
// deleted with it.
class MapsFolderTest : public QObject {
    Q_OBJECT

private slots:
    void installedBesideProgram_data();
    void installedBesideProgram();
    void choice_data();
    void choice();

private:
    QTemporaryDir root_;
};

void MapsFolderTest::installedBesideProgram_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("maps");
    // clang-format off
    QTest::newRow("system") << "/usr/libexec/locator" << "/usr/share/locator/maps";
    QTest::newRow("local") << "/usr/local/libexec/locator" << "/usr/local/share/locator/maps";
    // A slash at the end of the program folder must not shift the result, and whatever stands
    // before usr is carried over.
    QTest::newRow("staged") << "/tmp/root/usr/libexec/locator/" << "/tmp/root/usr/share/locator/maps";
    // clang-format on
}

void MapsFolderTest::installedBesideProgram()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, maps);
    QCOMPARE(InstalledMapsFolder(programFolder), maps);
}

// Each row names the pictures in the working folder and whether an installed
// maps folder exists, and the folder the program must run in.
void MapsFolderTest::choice_data()
{
    QTest::addColumn<QStringList>("ownPictures");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing_of_its_own") << QStringList() << true << "installed";
    QTest::newRow("own_world_map") << QStringList{"world.bmp"} << true << "working";
    QTest::newRow("own_europe_map") << QStringList{"europa.bmp"} << true << "working";
    QTest::newRow("both_own_maps") << QStringList{"world.bmp", "europa.bmp"} << true << "working";
    // Names that differ in case or extension do not count as maps of its own.
    QTest::newRow("other_pictures_only") << QStringList{"World.bmp", "world.png"} << true << "installed";
    QTest::newRow("nothing_installed") << QStringList() << false << "working";
}

void MapsFolderTest::choice()
{
    QFETCH(QStringList, ownPictures);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    // The row's tag becomes a subfolder, so rows share root_ without seeing each other's pictures;
    // tags must stay unique and usable as folder names.
    const QString base = root_.path() + u'/' + QTest::currentDataTag();
    const QString working = base + "/working";
    const QString installedMaps = base + "/installed";
    QVERIFY(QDir().mkpath(working));
    if (installed)
        QVERIFY(QDir().mkpath(installedMaps));
    for (const QString &name : ownPictures) {
        QFile picture(working + u'/' + name);
        // Opening for writing creates an empty file, which is enough here.
        QVERIFY(picture.open(QIODevice::WriteOnly));
    }
    QCOMPARE(StartFolder(working, installedMaps), base + u'/' + expected);
}

QTEST_GUILESS_MAIN(MapsFolderTest)
#include "MapsFolderTest.moc"
