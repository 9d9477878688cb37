// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

namespace tk {

// A group box whose etched frame line runs through the middle of its caption,
// the caption standing over the line: the window's controls are placed for
// that frame. Everything else about it is the system's group box.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    // captionIndent: from the frame's left edge to the caption, in pixels;
    // Form::ScaleControls scales it with the geometry.
    GroupBox(const QString &caption, int captionIndent, QWidget *parent = nullptr);

    int CaptionIndent() const { return captionIndent_; }
    void SetCaptionIndent(int captionIndent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect CaptionRect() const;

    int captionIndent_;
};

} // namespace tk
