// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Extended.h"

#include <exception>
#include <string>
#include <utility>

namespace rt {
inline namespace LOCATOR_ARITHMETIC {

// Every failure the user can meet carries its German message (UTF-8); the
// one guard around a user's event shows it, nothing else catches.
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}

    // The whole message: a NUL typed into a field stays part of it.
    const std::string &Message() const noexcept { return message_; }

    // Ends at the first NUL; only for code that knows no better.
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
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

} // namespace LOCATOR_ARITHMETIC
} // namespace rt
