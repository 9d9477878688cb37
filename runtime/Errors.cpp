// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/Errors.h"

namespace rt {
// Gives each failure of the run time its fixed German message, passed to the base class Error.
inline namespace LOCATOR_ARITHMETIC {

// The text is quoted as it stands: 1,2x gives "'1,2x' ist kein gültiger Gleitkommawert".
ConversionError::ConversionError(const std::string &text) : Error("'" + text + "' ist kein gültiger Gleitkommawert") {}

InvalidOperation::InvalidOperation() : Error("Ungültige Gleitkommaoperation") {}

DivisionByZero::DivisionByZero() : Error("Gleitkommadivision durch Null") {}

FloatOverflow::FloatOverflow() : Error("Gleitkommaüberlauf") {}

// The reason follows a full stop, so it should read as a sentence of its own.
FileOpenError::FileOpenError(const std::string &path, const std::string &reason)
    : Error("Datei " + path + " kann nicht geöffnet werden. " + reason)
{
}

StreamReadError::StreamReadError() : Error("Stream-Lesefehler") {}

InvalidBitmap::InvalidBitmap() : Error("Bitmap ist ungültig") {}

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
