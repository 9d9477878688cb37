// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "ui/SharedState.h"
#include "ui/Unit_R.h"

#include <QDir>
#include <QImageReader>

#include <benchmark/benchmark.h>

namespace {

const QString kWorldMap = QStringLiteral("world.bmp");

// A locator conversion as the user's press runs it, with the world map
// redrawn from its file and both markers drawn on it.
void BM_LocatorConversionWithRedraw(benchmark::State &state)
{
    TfrmLoc window;
    MapMode = 'W';
    for (auto _ : state)
        window.btnLocGeo->Click();
    benchmark::DoNotOptimize(MarkL);
}
BENCHMARK(BM_LocatorConversionWithRedraw);

// The floor of a redraw: the same file read into a picture by Qt alone.
void BM_LocatorConversionWithRedrawFloor(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader reader(kWorldMap);
        QImage picture = reader.read();
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_LocatorConversionWithRedrawFloor);

bool WorldMapReadable()
{
    return !QImageReader(kWorldMap).read().isNull();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::Application application(argc, argv);
    // The build copies the map beside the program; the window reads it from the working directory.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (!WorldMapReadable()) {
        qCritical("world.bmp is missing beside the program");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
