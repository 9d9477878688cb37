// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

// The yardstick of the start-up figures: a plain Qt window of the program's
// outer size with a dozen each of edits, labels and buttons and a picture of
// the map's size, built without any of the program's code.

namespace {

constexpr int kControlsPerKind = 12;
constexpr int kRowHeight = 25;

void AddRow(QWidget *window, int row)
{
    const int y = 8 + row * kRowHeight;
    auto *label = new QLabel(QStringLiteral("Beschriftung %1").arg(row), window);
    label->setGeometry(8, y, 100, 21);
    auto *edit = new QLineEdit(QStringLiteral("0"), window);
    edit->setGeometry(112, y, 41, 21);
    auto *button = new QPushButton(QStringLiteral("Knopf %1").arg(row), window);
    button->setGeometry(160, y, 81, 25);
}

void AddPicture(QWidget *window)
{
    QImage picture(360, 180, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    auto *label = new QLabel(window);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setGeometry(192, 226, 360, 180);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(561, 415);
    for (int row = 0; row < kControlsPerKind; ++row)
        AddRow(&window, row);
    AddPicture(&window);
    window.show();
    return QApplication::exec();
}
