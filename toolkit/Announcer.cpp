// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Announcer.h"

#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessible>
#else
#include <QAccessibleWidget>
#include <QLabel>

#include <mutex>
#endif

namespace tk {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget *area) : QObject(area), area_(area) {}

void Announcer::Announce(const QString &message)
{
    if (!area_->isVisible())
        return;
    QAccessibleAnnouncementEvent announcement(area_, message);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// X11 coordinates end at 32767: this lies left of and above every screen,
// wherever the window is. A review of the window reads what is on the
// screen, and there it reads a notice that holds a label even at 0 x 0.
constexpr QPoint kOffScreen(-32000, -32000);

class Notification : public QWidget {
public:
    using QWidget::QWidget;
};

QAccessibleInterface *NoticeAccessible(const QString &, QObject *object)
{
    if (auto *notice = dynamic_cast<Notification *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

// Every control keeps its own accessible interface, once created, so the
// factory must be in place before the first notice exists.
void InstallNoticeFactory()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(NoticeAccessible); });
}

} // namespace

Announcer::Announcer(QWidget *area) : QObject(area)
{
    InstallNoticeFactory();
    notice_ = new Notification(area);
    notice_->setGeometry(QRect(kOffScreen, QSize(0, 0)));
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->hide();
    message_ = new QLabel(notice_);
    message_->setTextFormat(Qt::PlainText);
    message_->setGeometry(0, 0, 0, 0);
}

QWidget *Announcer::Notice() const
{
    return notice_;
}

void Announcer::Announce(const QString &message)
{
    if (!notice_->parentWidget()->isVisible())
        return;
    notice_->hide();
    message_->setText(message);
    notice_->show();
}

#endif

} // namespace tk
