// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

namespace tk {

// The top-level window: controls are fixed to the client area's top-left
// corner; where the client area is smaller than the controls' extent, scroll
// bars scroll the whole content; beyond it lies empty background.
class Form : public QScrollArea {
    Q_OBJECT

public:
    // outerSize includes the frame a window manager draws.
    Form(QSize extent, QSize outerSize);

    QWidget *Client() const { return client_; }

    // Scales position, size and font of every control, and the caption indent
    // of a GroupBox, by numerator / denominator.
    void ScaleControls(int numerator, int denominator);

    // Grows the extent to what the controls occupy: a substitute font may
    // draw a label wider than the design measured.
    void FitExtent();

protected:
    void moveEvent(QMoveEvent *event) override;

private:
    void FitFrame();

    QWidget *client_;
    QSize outerSize_;
    bool frameFitted_ = false;
};

// a * numerator / denominator, rounded to nearest.
int MulDiv(int a, int numerator, int denominator);

// Height of the text "0" in the font, the measure of the window's scale.
int ZeroHeight(const QFont &font);

} // namespace tk
