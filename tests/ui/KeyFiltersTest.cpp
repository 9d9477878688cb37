// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactCompare.h"
#include "WindowFixture.h"

#include "runtime/DecimalSeparator.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/TextPanel.h"
#include "ui/SharedState.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

// Sends key, clipboard and input method events to the window's text fields and checks the text
// that is left. Each test runs once per row of its table, with a fresh WindowFixture. Focused
// brings up the window and finds the field, Place or SetText gives it a starting text past the
// filters, then the events go in and the result is compared. Typed and committed characters are
// judged by the field's filter, while pasted text and program writes must come through unfiltered.
// The last test goes on to press the conversion button and checks the number and locator that come
// out.
class KeyFiltersTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by the suffix _data, so the two must be renamed
    // together.
    void typedCharacters_data();
    void typedCharacters();
    void backspaceAtEveryPlace_data();
    void backspaceAtEveryPlace();
    void editingKeys_data();
    void editingKeys();
    void clipboardShortcuts_data();
    void clipboardShortcuts();
    void pasteIsBoundedByLength_data();
    void pasteIsBoundedByLength();
    void programWritesUnfiltered_data();
    void programWritesUnfiltered();
    void inputMethodCommits_data();
    void inputMethodCommits();
    void typedFractionConverts_data();
    void typedFractionConverts();
};

namespace {

// Keys reach the field as in use: its window active, the field focused.
tk::Edit *Focused(WindowFixture &f, const QString &name)
{
    TfrmLoc &w = f.window();
    w.show();
    w.activateWindow();
    // The result is null when the window does not become active in time, and also when no edit has
    // this object name, so each caller checks it before sending events.
    if (!QTest::qWaitForWindowActive(&w))
        return nullptr;
    auto *edit = w.findChild<tk::Edit *>(name);
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
    return edit;
}

// anchor == caret: no selection.
void Place(tk::Edit *edit, const QString &text, int anchor, int caret)
{
    edit->SetText(text);
    // The text has to be in place first, since a caret cannot stand beyond its end. setSelection
    // takes a length: anchor 2 and caret 4 in JO61EH select the two characters "61" and leave the
    // caret at 4.
    if (anchor == caret)
        edit->setCursorPosition(caret);
    else
        edit->setSelection(anchor, caret - anchor);
}

// Delete as the X11 platform sends it, DEL as its text; QTest alone sends none.
void Press(tk::Edit *edit, Qt::Key key)
{
    // A filter that looks at a key's text meets DEL here and must let it through for the deletion
    // to happen.
    const char text = key == Qt::Key_Delete ? '\x7f' : QTest::keyToAscii(key);
    QTest::sendKeyEvent(QTest::Click, edit, key, text, Qt::NoModifier);
}

} // namespace

void KeyFiltersTest::typedCharacters_data()
{
    // Row values are matched to these columns by position and type, which is why the separator is
    // written as a character and not as a string.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("loc_typed_in_order") << "txtLoc" << "" << 0 << 0 << ',' << "jo61eh" << "JO61EH";
    // Both letters are swallowed at the third place, where a digit belongs, and the caret stays
    // there for the 6.
    QTest::newRow("loc_letters_at_digit_place") << "txtLoc" << "JO" << 2 << 2 << ',' << "Aa6" << "JO6";
    QTest::newRow("loc_digit_at_letter_place") << "txtLoc" << "JO61" << 4 << 4 << ',' << "6e" << "JO61E";
    QTest::newRow("loc_signs_at_letter_place") << "txtLoc" << "" << 0 << 0 << ',' << "1-,. ;" << "";
    QTest::newRow("loc_signs_at_digit_place") << "txtLoc" << "JO6" << 3 << 3 << ',' << "-,. ;" << "JO6";
    // Only the typed character is judged. The k lands at a letter place, and the O it pushes onto
    // a digit place is left alone.
    QTest::newRow("loc_front_shifts_digits") << "txtLoc" << "JO61E" << 0 << 0 << ',' << "k" << "KJO61E";
    // The caret sits at the selection's end, the character lands at its start.
    QTest::newRow("loc_selection_start_decides") << "txtLoc" << "JO61EH" << 2 << 4 << ',' << "e5" << "JO5EH";
    QTest::newRow("loc_full_refuses_at_end") << "txtLoc" << "JO61EH" << 6 << 6 << ',' << "k" << "JO61EH";
    // Six characters are the limit wherever the caret stands; nothing is overwritten or pushed out
    // at the end.
    QTest::newRow("loc_full_refuses_in_front") << "txtLoc" << "JO61EH" << 0 << 0 << ',' << "K" << "JO61EH";
    // The selected text does not count towards the limit, as the new character takes its place.
    QTest::newRow("loc_full_selection_replaced") << "txtLoc" << "JO61EH" << 0 << 6 << ',' << "k" << "K";
    // Backspace arrives as a character too, and a full field must not refuse it as one more
    // letter.
    QTest::newRow("loc_full_backspace_deletes") << "txtLoc" << "JO61EH" << 6 << 6 << ',' << "\b" << "JO61E";

    // The ends of each range, and their neighbours '/', ':', '@', '[', '`', '{'.
    QTest::newRow("loc_first_and_last_capital") << "txtLoc" << "" << 0 << 0 << ',' << "AZ" << "AZ";
    QTest::newRow("loc_first_and_last_small_raised") << "txtLoc" << "" << 0 << 0 << ',' << "az" << "AZ";
    // The filter tells letters from digits and no more: Z passes here, although a locator's last
    // pair ends at X.
    QTest::newRow("loc_last_letters_at_sub_square") << "txtLoc" << "JO61" << 4 << 4 << ',' << "zZ" << "JO61ZZ";
    QTest::newRow("loc_first_and_last_digit") << "txtLoc" << "JO" << 2 << 2 << ',' << "09" << "JO09";
    QTest::newRow("loc_zero_typed_in_order") << "txtLoc" << "" << 0 << 0 << ',' << "jo60aa" << "JO60AA";
    QTest::newRow("loc_letter_neighbours_swallowed") << "txtLoc" << "" << 0 << 0 << ',' << "@[`{" << "";
    QTest::newRow("loc_digit_neighbours_swallowed") << "txtLoc" << "JO" << 2 << 2 << ',' << "/:" << "JO";

    QTest::newRow("geoL_typed_fraction") << "txtGeoL" << "" << 0 << 0 << ',' << "12,5," << "12,5";
    // The whole text is searched for a comma, not just the part before the caret.
    QTest::newRow("geoL_comma_before_comma") << "txtGeoL" << "12,5" << 0 << 0 << ',' << "," << "12,5";
    QTest::newRow("geoL_comma_into_empty") << "txtGeoL" << "" << 0 << 0 << ',' << "," << ",";
    QTest::newRow("geoB_comma_into_empty") << "txtGeoB" << "" << 0 << 0 << ',' << "," << ",";
    // A comma inside the selection still counts, so the new one is swallowed and the selection
    // stays as it was; a digit, as in the next row, replaces it.
    QTest::newRow("geoB_comma_over_selected_comma") << "txtGeoB" << "12,5" << 0 << 4 << ',' << "," << "12,5";
    QTest::newRow("geoB_digit_over_selection") << "txtGeoB" << "12,5" << 0 << 4 << ',' << "3" << "3";
    // A minus passes at any place and any number of times; whether the text makes a number is not
    // judged while typing.
    QTest::newRow("geoL_minus_between_digits") << "txtGeoL" << "" << 0 << 0 << ',' << "1-2" << "1-2";
    QTest::newRow("geoB_minus_repeated_in_front") << "txtGeoB" << "5" << 0 << 0 << ',' << "--" << "--5";
    // Swallowing the point joins the digits, so 12 followed by ".5" reads 125.
    QTest::newRow("geoL_point_swallowed") << "txtGeoL" << "12" << 2 << 2 << ',' << ".5" << "125";
    QTest::newRow("geoB_point_passes_in_point_locale") << "txtGeoB" << "12" << 2 << 2 << '.' << ".5" << "12.5";
    // 'e' and '+' would still read as a number.
    QTest::newRow("geoL_letters_and_signs_swallowed") << "txtGeoL" << "" << 0 << 0 << ',' << "e+a; x" << "";

    QTest::newRow("geoL_first_and_last_digit") << "txtGeoL" << "" << 0 << 0 << ',' << "09" << "09";
    QTest::newRow("geoL_zero_in_numbers") << "txtGeoL" << "" << 0 << 0 << ',' << "10-0,5" << "10-0,5";
    QTest::newRow("geoB_first_and_last_digit") << "txtGeoB" << "" << 0 << 0 << ',' << "90,0" << "90,0";
    QTest::newRow("geoB_digit_neighbours_swallowed") << "txtGeoB" << "" << 0 << 0 << ',' << "/:" << "";

    // The minutes fields take everything, a second comma included, unlike the degree fields.
    QTest::newRow("geoLM_unfiltered") << "txtGeoLM" << "" << 0 << 0 << ',' << "ab.;,," << "ab.;,,";
    QTest::newRow("geoBM_unfiltered") << "txtGeoBM" << "0" << 1 << 1 << ',' << "x-." << "0x-.";

    // The degree fields take the separator of the user's settings, the one the
    // number reader accepts, and swallow the other character.
    QTest::newRow("point_locale_point_passes") << "txtGeoL" << "" << 0 << 0 << '.' << "1.5" << "1.5";
    QTest::newRow("point_locale_comma_swallowed") << "txtGeoL" << "" << 0 << 0 << '.' << "1,5" << "15";
    // The point is swallowed because one is there already, and the 3 then lands at the end.
    QTest::newRow("point_locale_second_point_swallowed") << "txtGeoB" << "12.5" << 4 << 4 << '.' << ".3" << "12.53";
    QTest::newRow("point_locale_point_into_empty") << "txtGeoB" << "" << 0 << 0 << '.' << "." << ".";
    // A comma already there is no separator in these settings.
    QTest::newRow("point_locale_point_beside_pasted_comma") << "txtGeoL" << "1,2" << 3 << 3 << '.' << "." << "1,2.";
    QTest::newRow("comma_locale_comma_passes") << "txtGeoL" << "" << 0 << 0 << ',' << "12,5" << "12,5";
    QTest::newRow("comma_locale_point_swallowed") << "txtGeoB" << "" << 0 << 0 << ',' << "1.5" << "15";
    QTest::newRow("comma_locale_second_comma_swallowed") << "txtGeoL" << "12,5" << 4 << 4 << ',' << ",3" << "12,53";
    // clang-format on
}

void KeyFiltersTest::typedCharacters()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(char, separator);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    WindowFixture f;
    // Set once the window exists, so rows of both kinds pass only if the filter goes by the
    // separator in force when the key arrives.
    rt::SetDecimalSeparator(separator);
    tk::Edit *edit = Focused(f, field);
    QVERIFY(edit);
    // A comma in the neighbouring degree field must not count for this one.
    for (tk::Edit *degrees : {f.window().txtGeoL, f.window().txtGeoB})
        degrees->SetText(QStringLiteral("1,5"));
    // This must follow the loop, which also writes "1,5" into the tested field when that is a
    // degree field.
    Place(edit, text, anchor, caret);
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), expected);
}

void KeyFiltersTest::backspaceAtEveryPlace_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("loc") << "txtLoc" << "JO61EH";
    QTest::newRow("geoL") << "txtGeoL" << "-12,50";
    QTest::newRow("geoB") << "txtGeoB" << "-51,25";
    // clang-format on
}

void KeyFiltersTest::backspaceAtEveryPlace()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture f;
    tk::Edit *edit = Focused(f, field);
    QVERIFY(edit);
    // Runs to the size inclusive, so JO61EH is tried at seven places, from before the J to behind
    // the H.
    for (int caret = 0; caret <= text.size(); ++caret) {
        Place(edit, text, caret, caret);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // At caret 0 there is nothing to delete. At caret 3 the character at index 2 goes, JO61EH
        // becoming JO1EH, though letters then stand at digit places. The copy keeps the text whole
        // for the next round, as remove works in place.
        QCOMPARE(edit->text(), caret == 0 ? text : QString(text).remove(caret - 1, 1));
    }
}

void KeyFiltersTest::editingKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    // clang-format off
    QTest::newRow("loc_home_delete") << "txtLoc" << "JO61EH" << QList<Qt::Key>({Qt::Key_Home, Qt::Key_Delete}) << "O61EH" << 0;
    // Home and two steps right put the caret at 2; Delete takes the 6 behind it and the caret does
    // not move.
    QTest::newRow("loc_delete_at_digit_place") << "txtLoc" << "JO61EH" << QList<Qt::Key>({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Delete}) << "JO1EH" << 2;
    QTest::newRow("loc_end_left_delete") << "txtLoc" << "JO61EH" << QList<Qt::Key>({Qt::Key_End, Qt::Key_Left, Qt::Key_Delete}) << "JO61E" << 5;
    QTest::newRow("geoL_home_right_delete") << "txtGeoL" << "12,5" << QList<Qt::Key>({Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}) << "1,5" << 1;
    // From the end at 4, two steps left reach 2, in front of the comma, which a degree field lets
    // go like any digit.
    QTest::newRow("geoL_end_left_delete") << "txtGeoL" << "12,5" << QList<Qt::Key>({Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete}) << "125" << 2;
    // clang-format on
}

void KeyFiltersTest::editingKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    WindowFixture f;
    tk::Edit *edit = Focused(f, field);
    QVERIFY(edit);
    edit->SetText(text);
    for (Qt::Key key : keys)
        Press(edit, key);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), caret);
}

void KeyFiltersTest::clipboardShortcuts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("loc") << "txtLoc" << "JO61EH";
    QTest::newRow("geoL") << "txtGeoL" << "-12,5";
    QTest::newRow("geoB") << "txtGeoB" << "51";
    // clang-format on
}

// Ctrl+letter carries the letter as its text: a filter would swallow or insert it.
void KeyFiltersTest::clipboardShortcuts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture f;
    tk::Edit *edit = Focused(f, field);
    QVERIFY(edit);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Emptied first, so that text found later comes from this row's copy and not from an earlier
    // one.
    clipboard->clear();
    edit->SetText(text);
    // At the locator's digit place a letter would be swallowed.
    edit->setCursorPosition(2);

    // The copy and the cut below both rely on this selection, which copying leaves in place.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), text);
    QCOMPARE(edit->text(), text);

    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(clipboard->text(), text);

    // As typed characters these would be swallowed or raised in each of the three fields;
    // unchanged text shows that a paste goes past the filter.
    clipboard->setText(QStringLiteral("ab;x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("ab;x"));

    // Undo takes back the paste alone, returning to the empty field that the cut left, not to the
    // starting text.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
}

void KeyFiltersTest::pasteIsBoundedByLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("into_empty") << "" << 0 << "ab;x12";
    // Four characters leave room for two, so "ab" goes in at the caret and the "61" behind it
    // stays.
    QTest::newRow("into_middle") << "JO61" << 2 << "JOab61";
    // clang-format on
}

void KeyFiltersTest::pasteIsBoundedByLength()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    WindowFixture f;
    tk::Edit *edit = Focused(f, QStringLiteral("txtLoc"));
    QVERIFY(edit);
    QGuiApplication::clipboard()->setText(QStringLiteral("ab;x1234"));
    Place(edit, text, caret, caret);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), expected);
}

void KeyFiltersTest::programWritesUnfiltered_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("loc_lower_case_beyond_length") << "txtLoc" << "jo61eh;x";
    QTest::newRow("geoL_letters_and_point") << "txtGeoL" << "ab;x.5";
    QTest::newRow("geoB_two_commas") << "txtGeoB" << "1,2,3";
    // clang-format on
}

void KeyFiltersTest::programWritesUnfiltered()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    WindowFixture f;
    tk::Edit *edit = Focused(f, field);
    QVERIFY(edit);
    // A write by the program must be neither raised, filtered nor cut: the first row keeps all
    // eight characters in a field that takes six from the keyboard.
    edit->SetText(text);
    QCOMPARE(edit->text(), text);
}

void KeyFiltersTest::inputMethodCommits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // Each entry is sent as one event, so a single entry may hold a whole word.
    QTest::addColumn<QStringList>("commits");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("loc_one_at_a_time") << "txtLoc" << "" << 0 << QStringList{"j", "o", "6", "1", "e", "h"} << "JO61EH";
    // Each character is judged where it lands, as if typed one by one.
    QTest::newRow("loc_word_at_once") << "txtLoc" << "" << 0 << QStringList{"jo61eh"} << "JO61EH";
    QTest::newRow("loc_letters_at_digit_place") << "txtLoc" << "JO" << 2 << QStringList{"a", "A6"} << "JO6";
    QTest::newRow("loc_full_refuses") << "txtLoc" << "JO61EH" << 6 << QStringList{"k"} << "JO61EH";
    // The last comma is judged against the text the first one has already entered. This test sets
    // no separator, so the degree rows rely on the comma being in force.
    QTest::newRow("geoL_second_comma_at_once") << "txtGeoL" << "" << 0 << QStringList{"1,5,"} << "1,5";
    QTest::newRow("geoB_point_and_letters_swallowed") << "txtGeoB" << "" << 0 << QStringList{".5x", "0"} << "50";
    QTest::newRow("geoLM_unfiltered") << "txtGeoLM" << "" << 0 << QStringList{"ab.;"} << "ab.;";
    // clang-format on
}

// Text that an input method commits reaches the filters as typed characters do.
void KeyFiltersTest::inputMethodCommits()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QStringList, commits);
    QFETCH(QString, expected);
    WindowFixture f;
    tk::Edit *edit = Focused(f, field);
    QVERIFY(edit);
    Place(edit, text, caret, caret);
    for (const QString &commit : commits) {
        QInputMethodEvent event;
        event.setCommitString(commit);
        // sendEvent returns once the field has handled the event, so the next commit meets the
        // finished text.
        QCoreApplication::sendEvent(edit, &event);
    }
    QCOMPARE(edit->text(), expected);
}

// A fraction typed with the separator of the user's settings converts; the
// other character, swallowed, leaves a whole number.
void KeyFiltersTest::typedFractionConverts_data()
{
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("geoL");
    QTest::addColumn<QString>("locator");
    // clang-format off
    // 1.5 degrees east lie in the 19th twelfth of the first two-degree square.
    QTest::newRow("point_locale") << '.' << "1.5" << 1.5 << "JJ00SA";
    QTest::newRow("comma_locale") << ',' << "1,5" << 1.5 << "JJ00SA";
    // Without its point the text reads 15: seven whole two-degree squares from the field's edge at
    // 0, and one degree over, which is twelve twelfths and gives M.
    QTest::newRow("comma_locale_point_swallowed") << ',' << "1.5" << 15.0 << "JJ70MA";
    // clang-format on
}

void KeyFiltersTest::typedFractionConverts()
{
    QFETCH(char, separator);
    QFETCH(QString, keys);
    QFETCH(double, geoL);
    QFETCH(QString, locator);
    WindowFixture f;
    rt::SetDecimalSeparator(separator);
    tk::Edit *edit = Focused(f, "txtGeoL");
    QVERIFY(edit);
    // Cleared first, as the keys would otherwise join the text the field already holds. The other
    // position fields stay as the fixture leaves them, and the expected J, 0 and A stand for
    // latitude 0.
    edit->SetText(QString());
    QTest::keyClicks(edit, keys);
    TfrmLoc &w = f.window();
    QTest::mouseClick(w.btnGeoLoc, Qt::LeftButton);
    // Checked before the values, so that a failed conversion is reported by its message and not as
    // a wrong number.
    QCOMPARE(f.errors(), QStringList());
    // 1.5 and 15 are exact in binary, so equality to the last bit can be asked.
    QCOMPARE_BITS(GeoL, geoL);
    QCOMPARE(w.pnlLoc->text(), locator);
}

// Supplies main with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(KeyFiltersTest)
#include "KeyFiltersTest.moc"
