// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace tk {

// Reads a BMP file named relative to the working directory.
//   cannot be opened, or not a regular file   FileOpenError with the full path
//   1 to 13 bytes                             StreamReadError
//   empty, or refused by IsReadableBitmap
//   (BitmapHeaders.h) or by Qt's decoder      InvalidBitmap
// Never blocks on a FIFO or a device, never allocates a declared giant.
QImage ReadBitmapFile(const QString &name);

// A picture built into the program, in the given format. Qt's own guessing
// would load every image plugin first, which the start-up need not pay for.
QImage ReadBuiltInPicture(const QString &resource, const char *format);

} // namespace tk
