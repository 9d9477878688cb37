// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Form.h"

#include "toolkit/GroupBox.h"
#include "toolkit/Label.h"

#include <QFontMetrics>
#include <QGroupBox>

#include <cmath>

namespace tk {

Form::Form(QSize extent, QSize outerSize) : client_(new QWidget), outerSize_(outerSize)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);
    client_->setFixedSize(extent);
    setWidget(client_);
    setBackgroundRole(QPalette::Button);
    client_->setBackgroundRole(QPalette::Button);
    client_->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Button);
    resize(outerSize);
}

int MulDiv(int a, int numerator, int denominator)
{
    // The product is taken in double, so it cannot overflow int. Halves go away from zero: 5 * 3 /
    // 2 = 7.5 gives 8. The denominator must not be 0.
    return static_cast<int>(std::lround(static_cast<double>(a) * numerator / denominator));
}

int ZeroHeight(const QFont &font)
{
    return QFontMetrics(font).boundingRect(QStringLiteral("0")).height();
}

namespace {

void ScaleFont(QWidget *widget, int numerator, int denominator)
{
    QFont font = widget->font();
    // A font set in points reports a pixel size of -1, so the fonts scaled here must be set in
    // pixels.
    font.setPixelSize(MulDiv(font.pixelSize(), numerator, denominator));
    widget->setFont(font);
}

// Edges rather than sizes are scaled, so that neighbours stay flush.
QRect Scaled(QRect r, int numerator, int denominator)
{
    // Controls 3 wide at 3 and 6, scaled by 5 / 4, get the edges 4, 8 and 11, hence the widths 4
    // and 3.
    const int left = MulDiv(r.left(), numerator, denominator);
    const int top = MulDiv(r.top(), numerator, denominator);
    return {left, top, MulDiv(r.left() + r.width(), numerator, denominator) - left,
            MulDiv(r.top() + r.height(), numerator, denominator) - top};
}

// The controls of the window and of its group boxes, not the parts that a widget builds inside itself.
QList<QWidget *> Controls(QWidget *client)
{
    QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The list grows as it is walked, so boxes inside boxes are opened too; an index survives the
    // appending, where an iterator might not.
    for (qsizetype i = 0; i < controls.size(); ++i)
        if (qobject_cast<QGroupBox *>(controls[i]))
            controls += controls[i]->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return controls;
}

} // namespace

void Form::ScaleControls(int numerator, int denominator)
{
    if (numerator == denominator)
        return;
    // Every geometry is taken before the client's font changes, since that change reaches the
    // labels and makes them resize themselves.
    const QList<QWidget *> controls = Controls(client_);
    QList<QRect> geometries;
    for (QWidget *control : controls)
        geometries += Scaled(control->geometry(), numerator, denominator);
    ScaleFont(client_, numerator, denominator);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // The other controls have already inherited the client's scaled font.
        if (controls[i]->testAttribute(Qt::WA_SetFont))
            ScaleFont(controls[i], numerator, denominator);
        controls[i]->setGeometry(geometries[i]);
        if (auto *label = dynamic_cast<Label *>(controls[i]))
            label->adjustSize();
        if (auto *group = dynamic_cast<GroupBox *>(controls[i]))
            group->SetCaptionIndent(MulDiv(group->CaptionIndent(), numerator, denominator));
    }
    client_->setFixedSize(Scaled(QRect(QPoint(), client_->size()), numerator, denominator).size());
}

void Form::FitExtent()
{
    const QRect occupied = client_->childrenRect();
    // right() is the last pixel inside, so a label at 90 and 20 wide gives 109 and needs 110. The
    // extent never shrinks here.
    client_->setFixedSize(client_->size().expandedTo(QSize(occupied.right() + 1, occupied.bottom() + 1)));
}

// The frame is known only once a window manager has placed the window.
void Form::moveEvent(QMoveEvent *event)
{
    QScrollArea::moveEvent(event);
    FitFrame();
}

void Form::FitFrame()
{
    const QSize frame = frameGeometry().size() - size();
    if (frameFitted_ || frame.isEmpty())
        return;
    // The fit happens once, so a later move leaves the user's own resizing alone. An outer 800 by
    // 600 less a frame of 2 by 30 gives 798 by 570.
    frameFitted_ = true;
    resize(outerSize_ - frame);
}

} // namespace tk
