/*
 * Polls every 10 ms for the active modal message box and hands each new one to the next handler in
 * order. Boxes beyond the handlers are rejected. If handlers remain after ten seconds, the rest
 * are dropped and any open message boxes are closed.
 */
#include "support/boxwatcher.h"

#include <QApplication>
#include <QMessageBox>

BoxWatcher::BoxWatcher(QList<std::function<void(QMessageBox *)>> handlers)
    : pending(std::move(handlers))
{
    clock.start();
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &BoxWatcher::Poll);
    timer.start();
}

void BoxWatcher::Poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Waiting for focus means the box is shown and can take input, and last keeps the same box
    // from being handled twice.
    if (box && box != last && box->isVisible() && QGuiApplication::focusWindow() == box->windowHandle()) {
        last = box;
        if (pending.isEmpty()) {
            problems << QStringLiteral("unexpected box \"%1\"").arg(box->windowTitle());
            box->reject();
            return;
        }
        ++handled;
        pending.takeFirst()(box);
        return;
    }
    // The ten-second limit counts from construction, not from the previous box.
    if (!pending.isEmpty() && clock.elapsed() > 10000) {
        problems << QStringLiteral("no box %1 came").arg(handled + 1);
        pending.clear();
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets)
            if (auto *stray = qobject_cast<QMessageBox *>(widget))
                stray->reject();
    }
}
