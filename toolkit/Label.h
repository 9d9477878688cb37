// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace tk {

// One line of text on its parent's background, sized to its text.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    // Sizes the label to its new text.
    void SetCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;

private:
    // QLabel's own setters would leave the label at its old size.
    using QLabel::setNum;
    using QLabel::setText;
};

} // namespace tk
