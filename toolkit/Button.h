// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include <functional>

namespace tk {

// Push button. A user's press (mouse, Space or Enter while focused) runs
// OnClick inside the guard that shows the error box; Click() from code runs
// it at once and lets its error through to the caller.
class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget *parent = nullptr);

    std::function<void(Button *sender)> OnClick;

    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // QAbstractButton's click() would show the error box and let its caller
    // carry on, where a press from code passes the error on.
    using QPushButton::click;
};

} // namespace tk
