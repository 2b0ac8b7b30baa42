// Every stored picture of the three programs against what its window needs:
// stored format, size and the bottom-left pixel (the transparent colour), and their doubles.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

struct Stored
{
    QString error;  // why the file cannot be read; empty when it can
    QString format; // "bmp4", "bmp24", "GIF87a", "GIF89a", "jpeg"
    int width = 0;
    int height = 0;
    bool transparent = false; // a GIF with a transparent colour
    QRgb transparentColour = 0;
    QString corner; // the bottom-left pixel as #RRGGBB, or "transparent"
};

quint32 U16(const QByteArray &b, qsizetype at)
{
    return quint8(b[at]) | quint32(quint8(b[at + 1])) << 8;
}
quint32 U32(const QByteArray &b, qsizetype at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}
quint32 B16(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) << 8 | quint8(b[at + 1]);
}

void ReadGif(const QByteArray &b, Stored &s)
{
    s.format = QString::fromLatin1(b.left(6));
    s.width = int(U16(b, 6));
    s.height = int(U16(b, 8));
    qsizetype pos = 13;
    const quint8 packed = quint8(b[10]);
    const qsizetype table = (packed & 0x80) ? qsizetype(3) << ((packed & 7) + 1) : 0;
    const qsizetype palette = 13;
    pos += table;
    while (pos + 1 < b.size() && quint8(b[pos]) == 0x21) { // extensions up to the first image
        if (quint8(b[pos + 1]) == 0xF9 && pos + 6 < b.size() && (quint8(b[pos + 3]) & 1)) {
            s.transparent = true;
            const qsizetype entry = palette + 3 * quint8(b[pos + 6]);
            if (entry + 2 < palette + table)
                s.transparentColour =
                    qRgb(quint8(b[entry]), quint8(b[entry + 1]), quint8(b[entry + 2]));
        }
        pos += 2;
        while (pos < b.size() && quint8(b[pos]) != 0)
            pos += quint8(b[pos]) + 1;
        ++pos;
    }
}

void ReadJpeg(const QByteArray &b, Stored &s)
{
    s.format = QStringLiteral("jpeg");
    for (qsizetype pos = 2; pos + 9 < b.size() && quint8(b[pos]) == 0xFF;) {
        const quint8 marker = quint8(b[pos + 1]);
        if (marker >= 0xC0 && marker <= 0xC3) {
            s.height = int(B16(b, pos + 5));
            s.width = int(B16(b, pos + 7));
            return;
        }
        pos += 2 + B16(b, pos + 2);
    }
    s.error = QStringLiteral("no JPEG frame header");
}

Stored Read(const QString &path)
{
    Stored s;
    QFile file(path);
    if (!file.exists()) {
        s.error = QStringLiteral("%1 is missing (not drawn and rendered yet?)").arg(path);
        return s;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        s.error = QStringLiteral("%1 cannot be read").arg(path);
        return s;
    }
    const QByteArray b = file.readAll();
    if (b.size() >= 30 && b.startsWith("BM")) {
        s.format = QStringLiteral("bmp%1").arg(U16(b, 28));
        s.width = int(U32(b, 18));
        s.height = std::abs(int(U32(b, 22)));
    } else if (b.size() >= 13 && b.startsWith("GIF")) {
        ReadGif(b, s);
    } else if (b.size() >= 4 && b.startsWith("\xFF\xD8")) {
        ReadJpeg(b, s);
    } else {
        s.error = QStringLiteral("%1 is no BMP, GIF or JPEG").arg(path);
        return s;
    }
    const QImage image = QImage::fromData(b);
    if (image.isNull()) {
        s.error = QStringLiteral("%1 does not decode").arg(path);
        return s;
    }
    if (image.size() != QSize(s.width, s.height))
        s.error = QStringLiteral("%1: header says %2x%3, decodes as %4x%5")
                      .arg(path)
                      .arg(s.width)
                      .arg(s.height)
                      .arg(image.width())
                      .arg(image.height());
    const QRgb corner = image.pixel(0, image.height() - 1);
    s.corner =
        qAlpha(corner) == 0 ? QStringLiteral("transparent") : QColor(corner).name().toUpper();
    return s;
}

// The longest run of dark pixels along one edge of a picture, white where it is see-through.
// A shape cut by the edge crosses it in a few pixels; an outline lying along it runs on.
int LongestDarkRun(const QImage &image, bool row, int at)
{
    const int length = row ? image.width() : image.height();
    int longest = 0;
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const QRgb p = row ? image.pixel(i, at) : image.pixel(at, i);
        const bool dark = qAlpha(p) != 0 && qGray(p) < 90;
        run = dark ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// A picture on white: its see-through pixels as the white they stand on.
QImage OnWhite(const QImage &image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) != 0)
                flat.setPixel(x, y, p);
        }
    return flat;
}

// Root mean square of the channel differences of two pictures of one size, 0 to 1.
double Rmse(const QImage &a, const QImage &b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += (d / 255.0) * (d / 255.0);
        }
    return std::sqrt(squares / (3.0 * a.width() * a.height()));
}

} // namespace

class AssetsTest : public QObject
{
    Q_OBJECT
private slots:
    void storedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>(
            "format"); // GIFs: signature, then "white transparent" or "opaque"
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("corner"); // required bottom-left pixel, or "" for any
        const auto row = [](const char *file, const char *format, int w, int h,
                            const char *corner) {
            QTest::newRow(file) << QString::fromLatin1(file) << QString::fromLatin1(format) << w
                                << h << QString::fromLatin1(corner);
        };
        row("seriesgames/series1.bmp", "bmp4", 198, 198, "#FFFFFF");
        row("seriesgames/series2.bmp", "bmp4", 198, 198, "#FFFFFF");
        row("seriesgames/firtree.bmp", "bmp4", 300, 300, "#FFFFFF");
        row("spellquiz/start.bmp", "bmp4", 300, 300, "#FFFFFF");
        row("spellquiz/background.jpg", "jpeg", 16, 600, "");
        const auto squareJpegs = [&row](int size, std::initializer_list<const char *> names) {
            static std::vector<QByteArray> files; // newRow keeps the name pointer
            for (const char *name : names) {
                files.push_back(QByteArray("spellquiz/") + name + ".jpg");
                row(files.back().constData(), "jpeg", size, size, "");
            }
        };
        squareJpegs(75, {"goat", "star", "snake", "flowers", "owl", "mice", "giraffe", "pike",
                         "teapot", "lorry", "cupboard", "sheep", "boat", "pigeon", "factory"});
        squareJpegs(100, {"drum", "beetle", "hedgehogs", "cat", "knives", "aeroplane", "brush"});
        squareJpegs(75, {"soap", "chick", "lily", "squirrel", "woodpecker"});
        row("storygame/glade.gif", "GIF89a white transparent", 575, 601, "");
        row("storygame/cub-home.gif", "GIF87a opaque", 250, 193, "");
        row("storygame/wolf.gif", "GIF87a opaque", 250, 221, "");
        row("storygame/squirrels.gif", "GIF87a opaque", 250, 170, "");
        row("storygame/cub-railway.gif", "GIF87a opaque", 300, 238, "");
        row("storygame/maze.gif", "GIF87a opaque", 805, 571, "");
        row("storygame/ball.gif", "GIF89a white transparent", 16, 15, "");
        row("storygame/button-glade.bmp", "bmp24", 180, 188, "#FFFFFF");
        row("storygame/button-wolf.bmp", "bmp24", 172, 163, "#FFFFFF");
    }
    void storedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, corner);
        const Stored s = Read(QStringLiteral(ASSETS_DIR "/") + file);
        if (!s.error.isEmpty())
            QFAIL(qPrintable(s.error));
        QString got = s.format;
        if (s.format.startsWith(QLatin1String("GIF"))) {
            if (!s.transparent)
                got += QStringLiteral(" opaque");
            else if (s.transparentColour == qRgb(255, 255, 255))
                got += QStringLiteral(" white transparent");
            else
                got +=
                    QStringLiteral(" transparent ") + QColor(s.transparentColour).name().toUpper();
        }
        qInfo("%-28s %-26s %4d x %-4d bottom-left %s", qPrintable(file), qPrintable(got), s.width,
              s.height, qPrintable(s.corner));
        QCOMPARE(got, format);
        QCOMPARE(s.width, width);
        QCOMPARE(s.height, height);
        if (!corner.isEmpty())
            QCOMPARE(s.corner, corner);
        if (format.endsWith(QLatin1String("white transparent")))
            QVERIFY2(s.corner == QLatin1String("transparent") ||
                         s.corner == QLatin1String("#FFFFFF"),
                     "the bottom-left pixel should be the transparent white");
    }

    // Outlines belong round shapes: none lies along a picture's edge, where it would show
    // as a stray dash beside the pictures laid next to it.
    void noOutlineAlongTheEdges()
    {
        QDirIterator it(QStringLiteral(ASSETS_DIR), {"*.bmp", "*.gif", "*.jpg"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int checked = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/testpictures/")))
                continue;
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            const int limit = path.contains(QLatin1String("@2x.")) ? 24 : 12;
            const struct
            {
                const char *edge;
                bool row;
                int at;
            } edges[] = {{"top", true, 0},
                         {"bottom", true, image.height() - 1},
                         {"left", false, 0},
                         {"right", false, image.width() - 1}};
            for (const auto &e : edges) {
                const int run = LongestDarkRun(image, e.row, e.at);
                QVERIFY2(run <= limit,
                         qPrintable(QStringLiteral("%1: a dark line of %2 px along the %3 edge")
                                        .arg(path)
                                        .arg(run)
                                        .arg(QLatin1String(e.edge))));
            }
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // A drawing that stands whole on its white ground keeps a margin: a snout, a tail or a
    // puff of smoke running off the edge reads as cut off. Water, a road or a trunk may run
    // off as scenery; the subject must still keep clear of the edge beside it. Where a frame
    // shows only a part of its picture (spellquiz's Task 3 shows 73 x 65 from the top-left),
    // the drawing keeps the margin inside that part, and nothing is drawn beyond it.
    void drawingsKeepAMargin_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QRect>("scenery"); // where the edge may be drawn on
        QTest::addColumn<QRect>("shown");   // the part its frame shows; empty: all of it
        for (const char *name :
             {"hedgehogs", "mice",    "giraffe", "factory", "aeroplane", "beetle", "cat",
              "cupboard",  "drum",    "goat",    "knives",  "snake",     "star",   "teapot",
              "brush",     "flowers", "owl",     "pigeon",  "pike",      "sheep"})
            QTest::newRow(name) << QStringLiteral("spellquiz/%1.jpg").arg(QLatin1String(name))
                                << QRect() << QRect();
        QTest::newRow("boat on water")
            << QStringLiteral("spellquiz/boat.jpg") << QRect(0, 47, 75, 17) << QRect();
        QTest::newRow("lorry on the road")
            << QStringLiteral("spellquiz/lorry.jpg") << QRect(0, 63, 75, 4) << QRect();
        const QRect task3Frame(0, 0, 73, 65);
        for (const char *name : {"soap", "chick", "lily", "squirrel"})
            QTest::addRow("%s in its Task 3 frame", name)
                << QStringLiteral("spellquiz/%1.jpg").arg(QLatin1String(name)) << QRect()
                << task3Frame;
        QTest::newRow("woodpecker on a trunk, in its Task 3 frame")
            << QStringLiteral("spellquiz/woodpecker.jpg") << QRect(49, 0, 26, 75) << task3Frame;
        for (const char *name : {"cub-home", "wolf", "squirrels"})
            QTest::newRow(name) << QStringLiteral("storygame/%1.gif").arg(QLatin1String(name))
                                << QRect() << QRect();
    }
    void drawingsKeepAMargin()
    {
        QFETCH(QString, file);
        QFETCH(QRect, scenery);
        QFETCH(QRect, shown);
        const QImage image(QStringLiteral(ASSETS_DIR "/") + file);
        QVERIFY(!image.isNull());
        const int margin = 2;
        const QRect inside = (shown.isEmpty() ? image.rect() : shown & image.rect())
                                 .adjusted(margin, margin, -margin, -margin);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (inside.contains(x, y) || scenery.contains(x, y))
                    continue;
                if (qGray(image.pixel(x, y)) < 230) // JPEG leaves the white a little off
                    QFAIL(qPrintable(
                        QStringLiteral("%1: drawn at (%2,%3), within %4 px of the edge of %5 x %6")
                            .arg(file)
                            .arg(x)
                            .arg(y)
                            .arg(margin)
                            .arg(inside.width() + 2 * margin)
                            .arg(inside.height() + 2 * margin)));
            }
    }

    // The rebuses stand on the green gradient with their white made see-through: a letter's
    // edge softened towards that white would leave a pale ring on the green.
    void rebusEdgesWithoutPaleRing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("rebus1") << QStringLiteral("spellquiz/rebus1.bmp");
        QTest::newRow("rebus2") << QStringLiteral("spellquiz/rebus2.bmp");
        QTest::newRow("rebus3") << QStringLiteral("spellquiz/rebus3.bmp");
    }
    void rebusEdgesWithoutPaleRing()
    {
        QFETCH(QString, file);
        const QImage image(QStringLiteral(ASSETS_DIR "/") + file);
        QVERIFY(!image.isNull());
        const QRgb white = qRgb(255, 255, 255);
        const auto seeThrough = [&](int x, int y) {
            return image.rect().contains(x, y) && image.pixel(x, y) == white;
        };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == white || !(seeThrough(x - 1, y) || seeThrough(x + 1, y) ||
                                    seeThrough(x, y - 1) || seeThrough(x, y + 1)))
                    continue;
                // lighter than the gradient behind the letters, so it is a mix with the white
                if (std::min({qRed(p), qGreen(p), qBlue(p)}) >= 170)
                    QFAIL(qPrintable(QStringLiteral("%1: pale edge pixel %2 at (%3,%4)")
                                         .arg(file, QColor(p).name())
                                         .arg(x)
                                         .arg(y)));
            }
    }

    // The story's overlay pictures are opaque rectangles laid on the glade; a tree or a shadow
    // running under one's edge would show cut straight off. So the glade keeps to snow and sky
    // along each rim: the overlay's outermost pixels and the ring just outside them. Only the
    // tall tree's trunk runs on below the squirrels, who are shown in its crown.
    void gladeClearOfOverlayRims_data()
    {
        QTest::addColumn<QRect>("overlay"); // in glade coordinates
        QTest::addColumn<QRect>("passage"); // where a trunk runs on under the rim
        QTest::newRow("cub at home") << QRect(1, 1, 250, 193) << QRect();
        QTest::newRow("wolf") << QRect(177, 161, 250, 221) << QRect();
        QTest::newRow("squirrels") << QRect(317, 1, 250, 170) << QRect(434, 169, 44, 4);
        QTest::newRow("railway") << QRect(273, 361, 300, 238) << QRect();
    }
    void gladeClearOfOverlayRims()
    {
        QFETCH(QRect, overlay);
        QFETCH(QRect, passage);
        const QImage glade(QStringLiteral(ASSETS_DIR "/storygame/glade.gif"));
        QVERIFY(!glade.isNull());
        const auto snowOrSky = [](QRgb p) {
            return qAlpha(p) == 0 || std::min({qRed(p), qGreen(p), qBlue(p)}) >= 200;
        };
        QStringList cut;
        const auto check = [&](int x, int y) {
            if (!glade.rect().contains(x, y) || passage.contains(x, y) ||
                snowOrSky(glade.pixel(x, y)))
                return;
            if (cut.size() < 8)
                cut << QStringLiteral("(%1,%2) %3")
                           .arg(x)
                           .arg(y)
                           .arg(QColor(glade.pixel(x, y)).name());
            else if (cut.size() == 8)
                cut << QStringLiteral("...");
        };
        const QRect inner = overlay;
        const QRect outer = overlay.adjusted(-1, -1, 1, 1);
        for (const QRect &ring : {inner, outer}) {
            for (int x = ring.left(); x <= ring.right(); ++x) {
                check(x, ring.top());
                check(x, ring.bottom());
            }
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                check(ring.left(), y);
                check(ring.right(), y);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("drawn under the rim: ") +
                                           cut.join(QLatin1String(", "))));
    }

    // The story button shows the game's glade reduced, in both renditions, so the two show
    // the same trees, hares and squirrel. The previous glade, a tree moved, is off by 0.1.
    void storyButtonIsTheGladeReduced_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("glade");
        QTest::newRow("1x") << "button-glade.bmp"
                            << "glade.gif";
        QTest::newRow("2x") << "button-glade@2x.bmp"
                            << "glade@2x.gif";
    }
    void storyButtonIsTheGladeReduced()
    {
        QFETCH(QString, button);
        QFETCH(QString, glade);
        const QImage shown(QStringLiteral(ASSETS_DIR "/storygame/") + button);
        const QImage whole(QStringLiteral(ASSETS_DIR "/storygame/") + glade);
        QVERIFY(!shown.isNull() && !whole.isNull());
        const QImage reduced =
            OnWhite(whole.convertToFormat(QImage::Format_ARGB32))
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double rmse = Rmse(OnWhite(shown), reduced);
        QVERIFY2(rmse <= 0.05, qPrintable(QStringLiteral("%1 differs from %2 scaled down by %3")
                                              .arg(button, glade)
                                              .arg(rmse)));
    }

    // Every stored picture has its double beside it: the same stored format, exactly twice
    // the size, the same bottom-left pixel, and halved it shows the same picture.
    void everyPictureHasItsDouble()
    {
        QDirIterator it(QStringLiteral(ASSETS_DIR), {"*.bmp", "*.gif", "*.jpg"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int checked = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("@2x.")))
                continue;
            const qsizetype dot = path.lastIndexOf(u'.');
            const QString doublePath = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
            const Stored single = Read(path);
            const Stored twice = Read(doublePath);
            QVERIFY2(single.error.isEmpty(), qPrintable(single.error));
            QVERIFY2(twice.error.isEmpty(),
                     qPrintable(twice.error + QStringLiteral(" (run tools/render-assets)")));
            QCOMPARE(twice.format, single.format);
            QCOMPARE(twice.transparent, single.transparent);
            QCOMPARE(QSize(twice.width, twice.height), QSize(2 * single.width, 2 * single.height));
            if (single.format != QLatin1String("jpeg"))
                QCOMPARE(twice.corner, single.corner);

            // Halved by averaging each 2 x 2 block, against the single picture.
            const QImage one = QImage(path).convertToFormat(QImage::Format_ARGB32);
            const QImage two = QImage(doublePath).convertToFormat(QImage::Format_ARGB32);
            const auto white = [](QRgb p) {
                return qAlpha(p) == 0 ? qRgb(255, 255, 255) : p;
            };
            double squares = 0;
            for (int y = 0; y < one.height(); ++y)
                for (int x = 0; x < one.width(); ++x) {
                    int sum[3] = {0, 0, 0};
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const QRgb p = white(two.pixel(2 * x + dx, 2 * y + dy));
                            sum[0] += qRed(p);
                            sum[1] += qGreen(p);
                            sum[2] += qBlue(p);
                        }
                    const QRgb q = white(one.pixel(x, y));
                    const int own[3] = {qRed(q), qGreen(q), qBlue(q)};
                    for (int c = 0; c < 3; ++c) {
                        const double d = (sum[c] / 4.0 - own[c]) / 255.0;
                        squares += d * d;
                    }
                }
            const double rmse = std::sqrt(squares / (3.0 * one.width() * one.height()));
            // As the render script allows; a different drawing is off by 0.4 or more.
            QVERIFY2(rmse <= 0.08,
                     qPrintable(QStringLiteral("%1: halved, off by %2").arg(doublePath).arg(rmse)));
            ++checked;
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(AssetsTest)
#include "assets_test.moc"
