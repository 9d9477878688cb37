// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tk {

// Shows its picture at natural size from its top-left corner, neither scaled
// nor centred, and offers a drawing surface on the picture's own pixels.
// On a screen with more device pixels than logical ones each picture pixel
// is a sharp block, and the pointer reports the pixel whose block it is on.
// A left press keeps the pointer until its release, so the release reaches
// the image wherever it happens.
class Image : public QWidget {
    Q_OBJECT

public:
    using MouseUpHandler =
        std::function<void(Image *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

    explicit Image(QWidget *parent = nullptr);

    MouseUpHandler OnMouseUp;

    const QImage &Picture() const { return picture_; }
    void SetPicture(QImage picture);

    // Replaces the picture only when the file reads (ReadBitmapFile's errors).
    void LoadFromFile(const QString &name);

    // The canvas: a solid pen, copied onto the pixels without blending.
    void SetPen(QColor colour, int width);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &Shown(qreal devicePixelRatio);

    QImage picture_;
    QImage shown_;
    QColor penColour_ = Qt::black;
    int penWidth_ = 1;
    QPoint penPosition_;
};

} // namespace tk
