// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

namespace tk {

// The message as the error box shows it: a full stop appended when its last
// character lies above the full stop itself.
QString WithFullStop(const QString &message);

// Shows the modal error box (ErrorDialog) under the application title,
// control characters as their pictures. Tests replace it through the sink.
void ShowErrorBox(const QString &message);

using ErrorSink = std::function<void(const QString &message)>;
ErrorSink SetErrorSink(ErrorSink sink);

// The guard around a user's event: an error ends the handler and is shown.
void RunGuarded(const std::function<void()> &handler);

} // namespace tk
