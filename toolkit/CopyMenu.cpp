// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/CopyMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

namespace tk {

void OfferCopy(QLabel *label)
{
    auto *copy = new QAction(QStringLiteral("Kopieren"), label);
    // The text is read when the entry is chosen, so the copy is what the label holds then; as
    // context object the label ends the connection with itself.
    QObject::connect(copy, &QAction::triggered, label,
                     [label] { QGuiApplication::clipboard()->setText(label->text()); });
    label->addAction(copy);
    label->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace tk
