#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Reads a BMP file named relative to the working directory.
//   cannot be opened, or not a regular file   FileOpenError with the full path
//   1 to 13 bytes                             StreamReadError
//   empty, no "BM", headers refused, or more
//   than 64 MiB of pixels declared            InvalidBitmap
// Never blocks on a FIFO or a device, never allocates a declared giant.
QImage ReadBitmapFile(const QString &name);

} // namespace tk
