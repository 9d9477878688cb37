// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Every failure the user can meet carries its German message (UTF-8); the
// one guard around a user's event shows it, nothing else catches.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConversionError : public Error {
public:
    explicit ConversionError(const std::string &text);
};

class InvalidOperation : public Error {
public:
    InvalidOperation();
};

class DivisionByZero : public Error {
public:
    DivisionByZero();
};

class FloatOverflow : public Error {
public:
    FloatOverflow();
};

class FileOpenError : public Error {
public:
    FileOpenError(const std::string &path, const std::string &reason);
};

class StreamReadError : public Error {
public:
    StreamReadError();
};

class InvalidBitmap : public Error {
public:
    InvalidBitmap();
};

} // namespace rt
