// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;

namespace tk {

// A right click on the label offers "Kopieren", which puts its text on the
// clipboard; the label still never takes the focus.
void OfferCopy(QLabel *label);

} // namespace tk
