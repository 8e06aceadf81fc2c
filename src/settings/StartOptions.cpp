#include "settings/StartOptions.h"

std::optional<StartOptions> ParseStartOptions(const QStringList& arguments, QString* error)
{
    StartOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--home")) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("--home needs a folder");
                return std::nullopt;
            }
            options.home = arguments.at(++i);
        } else if (argument.startsWith(QLatin1String("--home="))) {
            options.home = argument.mid(7);
            if (options.home.isEmpty()) {
                *error = QStringLiteral("--home needs a folder");
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--database")) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("--database needs an address");
                return std::nullopt;
            }
            options.database = arguments.at(++i);
        } else if (argument == QLatin1String("--no-splash")) {
            options.noSplash = true;
        } else if (argument == QLatin1String("--quit-after-start")) {
            options.quitAfterStart = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            options.showVersion = true;
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            *error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else {
            const bool isPage = argument.endsWith(QLatin1String(".wrn"), Qt::CaseInsensitive);
            QString& named = isPage ? options.page : options.folder;
            if (!named.isEmpty()) {
                *error = isPage ? QStringLiteral("only one page can be opened")
                                : QStringLiteral("only one folder can be opened");
                return std::nullopt;
            }
            named = argument;
        }
    }
    return options;
}

QString StartOptionsHelp()
{
    return QStringLiteral(
        "Usage: tendrel [options] [FOLDER] [PAGE.wrn]\n"
        "\n"
        "Tendrel: photos, newsletters, enrollment, tuition and staff records for a\n"
        "child care center.\n"
        "\n"
        "  FOLDER              open FOLDER as the photo library once the window is up\n"
        "  PAGE.wrn            open the page in the Edit Center\n"
        "  --home DIR          keep the database, photos and exports in DIR\n"
        "                      (also TENDREL_HOME)\n"
        "  --database postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE\n"
        "                      keep the child, tuition and staff records of this run on\n"
        "                      that server instead of DIR's WRN.mdb\n"
        "  --no-splash         start without the splash picture\n"
        "  --quit-after-start  exit once the main window has been shown and painted\n"
        "  --help              show this help and exit\n"
        "  --version           show the version and exit\n");
}

QString VersionText(const QString& programName)
{
    return QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(TENDREL_VERSION));
}
