// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace tk {

// Output area: sunken single border, a raised bevel of one pixel inside it,
// then a band of background as wide as the border width; the text centred
// on one line. Read-only, never focused.
class TextPanel : public QLabel {
    Q_OBJECT

public:
    explicit TextPanel(int borderWidth, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kBorder = 2;
    static constexpr int kBevel = 1;
};

} // namespace tk
