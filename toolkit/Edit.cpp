// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Edit.h"

#include <QKeyEvent>
#include <QValidator>

namespace tk {

// Cuts what a user's edit inserted beyond the limit. A validator sees every
// user edit, the keyboard, the clipboard, the mouse's selection and the
// context menu alike.
class Edit::LengthLimit : public QValidator {
public:
    explicit LengthLimit(Edit *edit) : QValidator(edit), edit_(edit) {}

    State validate(QString &input, int &pos) const override
    {
        const int allowed = std::max(edit_->maxLength_, edit_->acceptedLength_);
        if (edit_->programWrite_ || edit_->maxLength_ == 0 || input.size() <= allowed)
            return Acceptable;
        const int excess = static_cast<int>(input.size()) - allowed;
        const int cut = std::min(excess, pos);
        input.remove(pos - cut, cut);
        pos -= cut;
        input.truncate(allowed);
        return Acceptable;
    }

private:
    Edit *edit_;
};

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new LengthLimit(this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString &text) { acceptedLength_ = static_cast<int>(text.size()); });
}

int Edit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void Edit::SetText(const QString &text)
{
    programWrite_ = true;
    setText(text);
    programWrite_ = false;
}

namespace {

bool IsCommand(QKeyEvent *event)
{
    for (auto key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                     QKeySequence::Undo, QKeySequence::Redo})
        if (event->matches(key))
            return true;
    return false;
}

// The Delete key carries DEL as its text on some platforms; it edits, it types nothing.
bool IsTypedCharacter(QKeyEvent *event)
{
    return event->text().size() == 1 && event->key() != Qt::Key_Delete && !IsCommand(event);
}

} // namespace

// A character beyond Latin-1 reaches the handler as '?' and, left alone, is inserted as typed.
std::optional<QChar> Edit::Filtered(QChar typed)
{
    char key = typed.unicode() <= 0xff ? static_cast<char>(typed.unicode()) : '?';
    const char original = key;
    OnKeyPress(this, key);
    if (key == 0)
        return std::nullopt;
    return key == original ? typed : QChar::fromLatin1(key);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    if (!OnKeyPress || !IsTypedCharacter(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<QChar> key = Filtered(event->text().front());
    if (!key) {
        event->accept();
        return;
    }
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(*key), event->isAutoRepeat(),
                       static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

// A committed text goes in one character at a time, so that each is judged
// where it lands and against the text that the ones before it left.
void Edit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!OnKeyPress || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    int replacementStart = event->replacementStart();
    int replacementLength = event->replacementLength();
    for (QChar typed : event->commitString()) {
        const std::optional<QChar> key = Filtered(typed);
        if (!key)
            continue;
        QInputMethodEvent one;
        one.setCommitString(QString(*key), replacementStart, replacementLength);
        QLineEdit::inputMethodEvent(&one);
        replacementStart = 0;
        replacementLength = 0;
    }
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason && !everFocused_)
        selectAll();
    everFocused_ = true;
}

} // namespace tk
