// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/Errors.h"
#include "toolkit/ErrorBox.h"
#include "ui/Unit_R.h"

#include <QColor>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tk {
class Edit;
}

// A fresh window as the program starts it: shared state zeroed, the comma
// as decimal separator, errors collected instead of shown, and a private
// working directory for the map pictures.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    TfrmLoc &window() { return *window_; }
    QStringList &errors() { return errors_; }
    QString directory() const { return directory_.path(); }

    // The window on the screen and active, as a user meets it; false when
    // it does not become active.
    bool show();

    // Errors go to the real modal box again.
    void useRealErrorBox() { tk::SetErrorSink(previousSink_); }

    // The four geo fields at once, as typed.
    void type(const QString &l, const QString &lm, const QString &b, const QString &bm);

    // 13° 30', 52° 15' with one field (0 to 3) left empty, and GeoL, GeoB
    // at 7, 8 to show what a failing read leaves.
    void typeLeavingEmpty(int field);

    // Runs a handler as a press from code would, collecting its error.
    template <typename Handler> QString failureOf(Handler &&handler)
    {
        try {
            handler();
        } catch (const rt::Error &error) {
            return QString::fromStdString(error.Message());
        }
        return {};
    }

private:
    QTemporaryDir directory_;
    QString previousDirectory_;
    QStringList errors_;
    tk::ErrorSink previousSink_;
    std::unique_ptr<TfrmLoc> window_;
};

void ZeroSharedState();

// A plain 24-bit BMP in the working directory.
void WritePicture(const QString &name, QColor colour, QSize size = {360, 180});
