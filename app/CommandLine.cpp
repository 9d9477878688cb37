// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "toolkit/Application.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Handles the command line on both sides of creating the window's application object.
// AnswerWithoutWindow runs first and deals with help and version through a short-lived core
// application. RefuseStrayArguments runs after the window's application object has taken out its
// own options, and turns what is left over into status 2. Both rest on Parse, which reports
// through a Parsed. Between them DisplayGuard installs HoldOrEnd, which collects messages in the
// shared list held or ends the process on a fatal one.
struct Parsed {
    bool ok = false;
    bool help = false;
    bool version = false;
    QString error;
    QString usage;
};

// Qt's documented options (QGuiApplication's, QApplication's and those of
// X11), taken by the application object: known to the parser that reads the
// arguments before that object, so that anything else is refused there,
// display or not, and hidden from the usage text, as they are Qt's.
const char *const kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",      "style",
    "stylesheet"};
const char *const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

enum class QtOptions { Taken, Known };

void AddQtOptions(QCommandLineParser &parser)
{
    for (const char *name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The descriptions of both options are Qt's own texts, so Qt's catalogue
// translates them; the rest of the program speaks German. Qt's options are
// either taken out of the arguments already, or known here.
Parsed Parse(const QStringList &arguments, QtOptions qt)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash; read that way they are
    // unknown, not a cluster of short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Rechnet Koordinaten in Maidenhead-Locator um und zurück, mit der Entfernung zum Heimat-QTH.\n"
                       "Die Optionen von Qt (-platform, -style …) gelten auch. Näheres in locator(1)."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("QCommandLineParser", "Displays version information."));
    parser.addOptions({help, version});
    if (qt == QtOptions::Known)
        AddQtOptions(parser);
    Parsed parsed;
    parsed.ok = parser.parse(arguments);
    parsed.error = parser.errorText();
    if (parsed.ok && !parser.positionalArguments().isEmpty()) {
        parsed.ok = false;
        parsed.error = QStringLiteral("Unbekanntes Argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    parsed.help = parser.isSet(help);
    parsed.version = parser.isSet(version);
    parsed.usage = parser.helpText();
    return parsed;
}

QStringList Arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A message as Qt gave it, with its category, whose name (a literal in Qt's
// categories) outlives the call.
struct HeldMessage {
    QtMsgType type;
    const char *category;
    QString message;

    QMessageLogContext Context() const { return {nullptr, 0, nullptr, category}; }
};

std::vector<HeldMessage> held;

// Qt's reason, the messages before its fatal one among them, follows the
// line of our own: without it a log shows no display but not why.
void HoldOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    held.push_back({type, context.category, message});
    if (type != QtFatalMsg)
        return;
    std::fputs("locator: Kein Bildschirm erreichbar: das Fenster braucht eine grafische Sitzung.\n", stderr);
    for (const HeldMessage &said : held)
        Print(stderr, qFormatLogMessage(said.type, said.Context(), said.message) + QLatin1Char('\n'));
    std::_Exit(1); // inside Qt's half-built application object: nothing to tear down
}

} // namespace

void Refuse(const Parsed &parsed)
{
    Print(stderr, QStringLiteral("locator: %1\n%2").arg(parsed.error, parsed.usage));
}

std::optional<int> AnswerWithoutWindow(int argc, char *argv[])
{
    const QStringList arguments = Arguments(argc, argv);
    if (const Parsed first = Parse(arguments, QtOptions::Known); first.ok && !first.help && !first.version)
        return {};
    // Read again for Qt's translations of the texts, which need the core application.
    QCoreApplication core(argc, argv);
    tk::InstallQtTranslation(core);
    const Parsed parsed = Parse(arguments, QtOptions::Known);
    if (!parsed.ok) {
        Refuse(parsed);
        return 2;
    }
    if (parsed.help)
        Print(stdout, parsed.usage);
    else
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
    return 0;
}

std::optional<int> RefuseStrayArguments(const QStringList &arguments)
{
    const Parsed parsed = Parse(arguments, QtOptions::Taken);
    if (parsed.ok)
        return {};
    Refuse(parsed);
    return 2;
}

DisplayGuard::DisplayGuard() : previous_(qInstallMessageHandler(HoldOrEnd)) {}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(previous_);
    for (const HeldMessage &said : std::exchange(held, {}))
        qt_message_output(said.type, said.Context(), said.message);
}
