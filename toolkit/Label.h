// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace tk {

// One line of text on its parent's background, sized to its text.
class Label : public QLabel {
public:
    explicit Label(QWidget *parent = nullptr);

    void SetCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace tk
