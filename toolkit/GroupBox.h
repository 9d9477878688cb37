// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

namespace tk {

// A group box whose etched frame line runs through the middle of its caption,
// the caption standing over the line: the window's controls are placed for
// that frame. Everything else about it is the system's group box.
class GroupBox : public QGroupBox {
public:
    explicit GroupBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect CaptionRect() const;
};

} // namespace tk
