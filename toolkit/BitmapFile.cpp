#include "toolkit/BitmapFile.h"

#include "runtime/Errors.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kMaxPixelBytes = qint64(64) << 20;

// The system's description in the user's language, without trailing blanks,
// line breaks and full stops (the error box adds its own).
std::string Describe(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == u'.'))
        text.chop(1);
    return text.toStdString();
}

class Descriptor {
public:
    explicit Descriptor(const QString &path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// Width times height of the info header, at four bytes a pixel, where the
// header is long enough to declare them.
bool DeclaresTooManyPixels(const QByteArray &headers)
{
    if (headers.size() < kFileHeaderSize + 12)
        return false;
    const auto *info = reinterpret_cast<const uchar *>(headers.constData()) + kFileHeaderSize;
    const quint32 infoSize = qFromLittleEndian<quint32>(info);
    qint64 width = 0;
    qint64 height = 0;
    if (infoSize == 12) {
        width = qFromLittleEndian<quint16>(info + 4);
        height = qFromLittleEndian<quint16>(info + 6);
    } else {
        width = std::abs(qint64(qFromLittleEndian<qint32>(info + 4)));
        height = std::abs(qint64(qFromLittleEndian<qint32>(info + 8)));
    }
    return width * height > kMaxPixelBytes / 4;
}

QImage Decode(int fd)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw rt::StreamReadError();
    QImageReader reader(&file, "bmp");
    reader.setAutoTransform(false);
    QImage image = reader.read();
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
        throw rt::FileOpenError(path.toStdString(), Describe(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw rt::FileOpenError(path.toStdString(), Describe(errno));
    if (!S_ISREG(status.st_mode))
        throw rt::FileOpenError(path.toStdString(), Describe(S_ISDIR(status.st_mode) ? EISDIR : EINVAL));
    if (status.st_size == 0)
        throw rt::InvalidBitmap();
    if (status.st_size < kFileHeaderSize)
        throw rt::StreamReadError();

    QByteArray headers(kFileHeaderSize + 40, '\0');
    const ssize_t got = ::pread(file.get(), headers.data(), static_cast<size_t>(headers.size()), 0);
    if (got < kFileHeaderSize)
        throw rt::StreamReadError();
    headers.truncate(got);
    if (!headers.startsWith("BM") || DeclaresTooManyPixels(headers))
        throw rt::InvalidBitmap();
    return Decode(file.get());
}

} // namespace tk
