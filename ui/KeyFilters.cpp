// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit_R.h"

#include "runtime/DecimalSeparator.h"
#include "toolkit/Edit.h"

namespace {

constexpr char kBackspace = '\b';

bool IsDigit(char key)
{
    return key >= '0' && key <= '9';
}

bool IsCapital(char key)
{
    return key >= 'A' && key <= 'Z';
}

// Digits, the separator the number reader accepts, minus and backspace; a
// second separator is swallowed whatever is selected.
void DegreeFilter(const tk::Edit *field, char &key)
{
    const char separator = rt::DecimalSeparator();
    const bool allowed = IsDigit(key) || key == separator || key == '-' || key == kBackspace;
    const bool secondSeparator = key == separator && field->text().contains(QLatin1Char(separator));
    if (!allowed || secondSeparator)
        key = 0;
}

} // namespace

// Letter, letter, digit, digit, letter, letter, chosen by where the character lands.
void TfrmLoc::txtLocKeyPress(QObject *, char &Key)
{
    const int position = txtLoc->SelStart();
    if (position == 2 || position == 3) {
        if (!IsDigit(Key) && Key != kBackspace)
            Key = 0;
        return;
    }
    if (Key >= 'a' && Key <= 'z')
        Key = static_cast<char>(Key - 32);
    if (!IsCapital(Key) && Key != kBackspace)
        Key = 0;
}

void TfrmLoc::txtGeoLKeyPress(QObject *, char &Key)
{
    DegreeFilter(txtGeoL, Key);
}

void TfrmLoc::txtGeoBKeyPress(QObject *, char &Key)
{
    DegreeFilter(txtGeoB, Key);
}
