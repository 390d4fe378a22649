/*
 * Test doubles for the window's services. The random source replays queued draws and counts its
 * calls. The message service records each box and replies with queued answers. The shell records
 * every call and reports success.
 */
#include "support/scripted.h"

void ScriptedRandom::Reseed()
{
    ++reseeds;
}

double ScriptedRandom::Draw()
{
    ++draws;
    // An empty queue never fails a roll; it falls back to the draw for face one.
    if (pending.empty())
        return DrawShowing(1);
    const double draw = pending.front();
    pending.pop_front();
    return draw;
}

void ScriptedRandom::QueueDraws(std::initializer_list<double> draws)
{
    pending.insert(pending.end(), draws);
}

void ScriptedRandom::QueueFaces(std::initializer_list<int> faces)
{
    for (int face : faces)
        pending.push_back(DrawShowing(face));
}

double ScriptedRandom::DrawShowing(int face)
{
    // Draws well inside each face's band.
    static const double middle[7] = {0.0, 1.0 / 6, 2.0 / 6, 3.0 / 6, 4.0 / 6, 5.0 / 6, 0.96};
    // face indexes the seven-entry table directly, so it must lie in 0 to 6.
    return middle[face];
}

int ScriptedMessages::MsgBox(QWidget *owner, const QString &text, const QString &title, int style)
{
    Q_UNUSED(owner);
    shown.append({text, title, style});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no queued answer, a style with the YesNo bit set gets No and any other style gets Ok.
    return (style & MessageStyle::YesNo) ? MessageResult::No : MessageResult::Ok;
}

bool RecordingShell::ShellExecute(WId owner, const QString &verb, const QString &file, const QString &parameters,
                                  const QString &directory, int showCmd)
{
    calls.append({owner, verb, file, parameters, directory, showCmd});
    return true;
}
