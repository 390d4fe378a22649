#pragma once

#include "services/messagebox.h"
#include "services/randomsource.h"
#include "services/shell.h"

#include <QList>
#include <QString>

#include <deque>
#include <initializer_list>

// Hands out the draws it is given, in order; once they run out, every draw shows face one.
class ScriptedRandom final : public RandomSource
{
public:
    void Reseed() override;
    double Draw() override;

    void QueueDraws(std::initializer_list<double> draws);
    // Queues draws that make the next roll show these faces, slot 0 first.
    void QueueFaces(std::initializer_list<int> faces);
    static double DrawShowing(int face);

    int reseeds = 0;
    int draws = 0;

private:
    std::deque<double> pending;
};

struct ShownBox
{
    QString text;
    QString title;
    int style;
};

// Records every box and answers with the queued buttons; unscripted boxes answer OK (or No).
class ScriptedMessages final : public MessageBoxes
{
public:
    int MsgBox(QWidget *owner, const QString &text, const QString &title, int style) override;

    QList<ShownBox> shown;
    std::deque<int> answers;
};

struct ShellCall
{
    WId owner;
    QString verb;
    QString file;
    QString parameters;
    QString directory;
    int showCmd;
};

class RecordingShell final : public Shell
{
public:
    bool ShellExecute(WId owner, const QString &verb, const QString &file, const QString &parameters,
                      const QString &directory, int showCmd) override;

    QList<ShellCall> calls;
};
