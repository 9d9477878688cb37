// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowFixture.h"

#include "../BmpWriter.h"
#include "core/Locator.h"
#include "runtime/DecimalSeparator.h"
#include "toolkit/Edit.h"
#include "ui/SharedState.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Surrounds one window under test with known process-wide state: working directory, decimal
// separator, error sink and shared globals. The constructor sets all of these before it creates
// the window. The destructor puts back the directory and the sink, while the separator and the
// globals stay until the next fixture sets them.
void WritePicture(const QString &name, QColor colour, QSize size)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(SolidBmp(size, colour));
}

void ZeroSharedState()
{
    GeoL = GeoB = HomeL = HomeB = MarkL = MarkB = LocL = LocB = LocLMin = LocBMin = Dist = 0;
    MapMode = 0;
    LocBuf = core::LocatorBuffer{};
}

WindowFixture::WindowFixture() : previousDirectory_(QDir::currentPath())
{
    QDir::setCurrent(directory_.path());
    // The names are relative, so the pictures land in the temporary directory entered just above.
    WritePicture("world.bmp", Qt::white);
    WritePicture("europa.bmp", Qt::lightGray);
    rt::SetDecimalSeparator(',');
    previousSink_ = tk::SetErrorSink([this](const QString &message) { errors_ << message; });
    ZeroSharedState();
    window_ = std::make_unique<TfrmLoc>(13);
}

WindowFixture::~WindowFixture()
{
    // The window goes first, while the sink, which captures this fixture, is still in place; the
    // process leaves the directory before QTemporaryDir removes it.
    window_.reset();
    tk::SetErrorSink(previousSink_);
    QDir::setCurrent(previousDirectory_);
}

bool WindowFixture::show()
{
    window_->show();
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.get());
}

void WindowFixture::type(const QString &l, const QString &lm, const QString &b, const QString &bm)
{
    window_->txtGeoL->SetText(l);
    window_->txtGeoLM->SetText(lm);
    window_->txtGeoB->SetText(b);
    window_->txtGeoBM->SetText(bm);
}

void WindowFixture::typeLeavingEmpty(int field)
{
    QStringList fields{"13", "30", "52", "15"};
    // Field 2, for instance, types 13, 30, nothing, 15.
    fields[field] = QString();
    type(fields[0], fields[1], fields[2], fields[3]);
    GeoL = 7;
    GeoB = 8;
}
