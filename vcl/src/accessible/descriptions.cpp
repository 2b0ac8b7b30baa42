/*
 * Looks up a picture's words by key in a table that is read from a text resource at the first
 * request and kept from then on. A key that is not in the table gives an empty string, as does any
 * key when the resource can't be opened.
 */
#include "accessible/names.h"

#include <QFile>

#include <map>

namespace vcl::detail {

namespace {

// A line a picture: "<file or form.control> <description>"; a line beginning with '#' is none.
std::map<QString, QString> LoadDescriptions()
{
    std::map<QString, QString> table;
    QFile file(QStringLiteral(":/vcl/descriptions.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The key ends at the first space, so it can't hold one itself: "ball.png A red ball"
        // gives "ball.png" and "A red ball". A line of a single word is skipped, and of two lines
        // with the same key the later one stands.
        const qsizetype gap = line.indexOf(QLatin1Char(' '));
        if (gap > 0)
            table[line.left(gap)] = line.mid(gap + 1).trimmed();
    }
    return table;
}

} // namespace

QString PictureDescription(const QString &file)
{
    static const std::map<QString, QString> table = LoadDescriptions();
    const auto found = table.find(file);
    return found != table.end() ? found->second : QString();
}

} // namespace vcl::detail
