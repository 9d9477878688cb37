// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStyle>

// The parts of the error box as a person sees them, found by what they show.

inline QDialog *ShownErrorDialog()
{
    return qobject_cast<QDialog *>(QApplication::activeModalWidget());
}

// The label that shows the message, if a label shows it.
inline QLabel *MessageLabel(const QDialog &box)
{
    for (QLabel *label : box.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            return label;
    return nullptr;
}

// Whether the box shows the style's critical icon, at the size of a message box's icon.
inline bool ShowsCriticalIcon(const QDialog &box)
{
    QStyle *style = box.style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QImage critical = style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(size).toImage();
    for (const QLabel *label : box.findChildren<QLabel *>())
        if (!label->pixmap().isNull() && label->isVisible() && label->pixmap().toImage() == critical)
            return true;
    return false;
}

// The box's buttons; it should have one, "OK".
inline QList<QAbstractButton *> Buttons(const QDialog &box)
{
    return box.findChildren<QAbstractButton *>();
}
