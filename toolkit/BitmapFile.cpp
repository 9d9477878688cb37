// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/BitmapFile.h"

#include "runtime/Errors.h"
#include "toolkit/BitmapHeaders.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

// The system's description in the user's language, without trailing blanks,
// line breaks and full stops (the error box adds its own).
std::string Describe(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == u'.'))
        text.chop(1);
    return text.toStdString();
}

rt::FileOpenError OpenFailure(const QString &path, int error)
{
    return rt::FileOpenError(path.toStdString(), Describe(error));
}

class Descriptor {
public:
    // O_NONBLOCK lets open() return at once on a FIFO that has no writer, so the check for a
    // regular file gets its chance to refuse it.
    explicit Descriptor(const QString &path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~Descriptor()
    {
        // A failed open leaves -1 here, which must not reach close().
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number has been
    // reused.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

QImage Read(QIODevice *device, const char *format)
{
    QImageReader reader(device, format);
    // With detection off, the reader tries the named format only, whatever the content looks like.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    return reader.read();
}

QImage Decode(int fd)
{
    QFile file;
    // The Descriptor in ReadBitmapFile stays the owner; without DontCloseHandle, both it and the
    // QFile would close fd.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw rt::StreamReadError();
    QImage image = Read(&file, "bmp");
    if (image.isNull())
        throw rt::InvalidBitmap();
    return image;
}

} // namespace

QImage ReadBitmapFile(const QString &name)
{
    const QString path = QDir::currentPath() + u'/' + name;
    const Descriptor file(path);
    if (file.get() < 0)
        throw OpenFailure(path, errno);
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0)
        throw OpenFailure(path, errno);
    // A directory opens for reading without an error, so errno holds nothing useful here and the
    // code is chosen by hand.
    if (!S_ISREG(status.st_mode))
        throw OpenFailure(path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (status.st_size == 0)
        throw rt::InvalidBitmap();
    if (status.st_size < kBitmapFileHeaderSize)
        throw rt::StreamReadError();

    // A 60-byte file gives 60 bytes, a large one 138; IsReadableBitmap takes the array's size as
    // what the file holds.
    QByteArray headers(std::min<qint64>(kBitmapHeadersSize, status.st_size), '\0');
    // pread() leaves the file offset at 0, where Decode starts reading.
    if (::pread(file.get(), headers.data(), static_cast<size_t>(headers.size()), 0) != headers.size())
        throw rt::StreamReadError();
    if (!IsReadableBitmap(headers, status.st_size))
        throw rt::InvalidBitmap();
    // Decoding goes through the descriptor just checked, so a file put under the same path
    // meanwhile is not picked up.
    return Decode(file.get());
}

QImage ReadBuiltInPicture(const QString &resource, const char *format)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    return Read(&file, format);
}

} // namespace tk
