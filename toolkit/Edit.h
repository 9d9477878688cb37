// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace tk {

// Single-line edit. Every typed character reaches OnKeyPress as its Latin-1
// code before the field sees it; the handler may replace it, or swallow it
// by setting it to 0. Editing keys without a character, clipboard shortcuts,
// pastes and the program's own writes pass unfiltered.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(Edit *sender, char &key)>;

    explicit Edit(QWidget *parent = nullptr);

    KeyPressHandler OnKeyPress;

    // Bounds what the user types and pastes, never what the program writes; 0 is no limit.
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
    int MaxLength() const { return maxLength_; }

    // Where a typed character lands: the start of the selection, else the caret.
    int SelStart() const;

    // The program's write: never cut to the length limit, never filtered.
    void SetText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // QLineEdit's own setter would cut the program's text to the length
    // limit, and its own limit would cut the program's writes too.
    using QLineEdit::maxLength;
    using QLineEdit::setMaxLength;
    using QLineEdit::setText;

    class LengthLimit;
    friend class LengthLimit;

    std::optional<QChar> Filtered(QChar typed);

    int maxLength_ = 0;
    int acceptedLength_ = 0;
    bool programWrite_ = false;
    bool everFocused_ = false;
};

} // namespace tk
