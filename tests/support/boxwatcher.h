#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QMessageBox;

// Waits, from inside the box's own event loop, for each modal box in turn and hands it to
// the next handler. A box that never comes, or one too many, is reported and not waited on:
// it keeps watching for as long as it lives, so a late box is closed too.
class BoxWatcher : public QObject
{
public:
    explicit BoxWatcher(QList<std::function<void(QMessageBox *)>> handlers);

    QStringList problems;
    int handled = 0;

private:
    void Poll();

    QList<std::function<void(QMessageBox *)>> pending;
    QPointer<QMessageBox> last;
    QTimer timer;
    QElapsedTimer clock;
};
