// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Require.h"
#include "runtime/Errors.h"
#include "toolkit/BitmapFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QString kName = QStringLiteral("fuzz.bmp");
constexpr qint64 kMaxPixels = qint64(16) << 20;

// Removed at exit; a private folder keeps parallel runs apart.
const QTemporaryDir &Folder()
{
    static const QTemporaryDir folder;
    Require(folder.isValid(), "temporary folder");
    return folder;
}

// The window names its pictures relative to the working directory, while
// the fuzzer's own paths (corpus, findings) are relative to its start.
class WorkingIn {
public:
    explicit WorkingIn(const QString &folder) : previous_(QDir::currentPath())
    {
        Require(QDir::setCurrent(folder), "working directory changed");
    }
    ~WorkingIn() { QDir::setCurrent(previous_); }
    WorkingIn(const WorkingIn &) = delete;
    WorkingIn &operator=(const WorkingIn &) = delete;

private:
    QString previous_;
};

void WriteInput(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "input file opens");
    Require(file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) == static_cast<qint64>(size),
            "input file written");
}

// Qt's decoder allocates at four bytes a pixel and refuses, with a warning,
// what passes its limit: set to the checks' own, the warning shows an
// allocation that they should have prevented, even when nothing is shown.
QtMessageHandler previousHandler = nullptr;

void WatchAllocations(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Require(!message.contains(QStringLiteral("allocation limit")), "no allocation beyond 64 MiB of pixels");
    previousHandler(type, context, message);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
    QImageReader::setAllocationLimit(int(kMaxPixels * 4 >> 20));
    previousHandler = qInstallMessageHandler(WatchAllocations);
    return 0;
}

// A regular file may only be refused as unreadable or as no bitmap; a
// FileOpenError or anything else escapes as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    WriteInput(Folder().filePath(kName), data, size);
    const WorkingIn folder(Folder().path());
    try {
        const QImage picture = tk::ReadBitmapFile(kName);
        Require(!picture.isNull(), "a picture read has pixels");
        Require(qint64(picture.width()) * picture.height() <= kMaxPixels, "no picture beyond 64 MiB of pixels");
    } catch (const rt::InvalidBitmap &) {
    } catch (const rt::StreamReadError &) {
    }
    return 0;
}
