// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QWidget;

namespace tk {

// The designed text colours (navy, red, black) were chosen for a light button
// face. On a face where one of them would fade, it gives way to a readable
// colour: black to the palette's own text colour, a coloured text to the same
// hue made lighter or darker. Under a light palette the designed colour stands.

// Gives the control's text the designed colour, kept readable on its parent's
// button face now and whenever the palette changes.
void SetTextColour(QWidget *control, QColor designed);

} // namespace tk
