// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/ErrorDialog.h"

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QtMath>

namespace tk {

namespace {

constexpr int kLongestLine = 500;

// An alert whose value is its message, as screen readers expect of a message box.
class AccessibleErrorDialog : public QAccessibleWidget {
public:
    explicit AccessibleErrorDialog(ErrorDialog *dialog) : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only the value is replaced; the name and the rest come from the base class.
        if (kind == QAccessible::Value)
            return static_cast<const ErrorDialog *>(widget())->Message();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    // Qt asks with the class name of the object and then of its bases; null leaves the other names
    // to its other factories.
    if (className == QLatin1String(ErrorDialog::staticMetaObject.className()))
        return new AccessibleErrorDialog(static_cast<ErrorDialog *>(object));
    return nullptr;
}

QLabel *NewIcon(QWidget *dialog)
{
    auto *icon = new QLabel(dialog);
    const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
    icon->setPixmap(dialog->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, dialog).pixmap(size));
    return icon;
}

QLabel *NewLabel(const QString &message, int lineWidth, QWidget *dialog)
{
    auto *label = new QLabel(message, dialog);
    // Markup in a message shows as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // A short message takes only the width that its wrapped lines fill, so the box stays narrow.
    const int width = std::min(
        lineWidth, dialog->fontMetrics().boundingRect(QRect(0, 0, lineWidth, 0), Qt::TextWordWrap, message).width());
    label->setFixedSize(width, label->heightForWidth(width));
    return label;
}

// As tall as the wrapped message, up to the room.
QPlainTextEdit *NewScrollingText(const QString &message, int lineWidth, int room, bool wordTooWide, QWidget *dialog)
{
    auto *area = new QPlainTextEdit(message, dialog);
    area->setReadOnly(true);
    // Breaking only the words too wide for a line costs seconds for a long one.
    area->setWordWrapMode(wordTooWide ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    area->setFrameShape(QFrame::NoFrame);
    // Set once: the bars would keep what they showed before the text wrapped.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always on, so that its width can be taken off the line before the height is measured.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->viewport()->setBackgroundRole(QPalette::Window);
    const int margin = qCeil(area->document()->documentMargin());
    // A line of 500 with a bar of 16 and margins of 4 leaves 500 - 16 - 8 = 476 for the text;
    // measuring at 500 could find too few lines.
    const int textWidth = lineWidth - area->verticalScrollBar()->sizeHint().width() - 2 * margin;
    const int flags = Qt::TextWordWrap | (wordTooWide ? Qt::TextWrapAnywhere : 0);
    const int needed = dialog->fontMetrics().boundingRect(QRect(0, 0, textWidth, 0), flags, message).height();
    area->setFixedSize(lineWidth, std::min(needed + 2 * margin, room));
    area->setAccessibleName(message);
    return area;
}

} // namespace

ErrorDialog::ErrorDialog(const QString &title, const QString &message, const QRect &screen) : message_(message)
{
    // The comma expression yields true for the static, so the factory is installed once, by the
    // first dialog, however many follow.
    [[maybe_unused]] static const bool accessibleInstalled = (QAccessible::installFactory(AccessibleFor), true);
    setWindowTitle(title);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QGridLayout(this);
    // The dialog keeps to the size of its content, whose message NewMessageView bounds, and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(NewIcon(this), 0, 0, Qt::AlignTop);
    layout->addWidget(NewMessageView(screen), 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    // Otherwise the read-only text area could take the focus and with it the keys.
    ok->setFocus();
}

// A label while the wrapped message fits half the screen's height, else the scrolling area.
QWidget *ErrorDialog::NewMessageView(const QRect &screen)
{
    // A screen of 1920 by 1080 gives lines of min(960, 500) = 500 and a room of 540; one 800 wide
    // gives lines of 400.
    const int lineWidth = std::min(screen.width() / 2, kLongestLine);
    const int room = screen.height() / 2;
    // The rectangle sets only the width to wrap at; its zero height does not limit the result.
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, lineWidth, 0), Qt::TextWordWrap, message_);
    // Word wrapping leaves each word whole, so one wider than the line pushes the measured width
    // past it.
    const bool wordTooWide = wrapped.width() > lineWidth;
    if (!wordTooWide && wrapped.height() <= room)
        return NewLabel(message_, lineWidth, this);
    return NewScrollingText(message_, lineWidth, room, wordTooWide, this);
}

} // namespace tk
