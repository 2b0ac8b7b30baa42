// A miss with a sound file the player cannot play: the error box, and the story goes on.

#include "kit.h"
#include "program.h"
#include "uGame1.h"
#include "wave.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vcl;

namespace {

// The first stage's zone and a point of the glade outside every zone, as window points.
constexpr TPoint kFirstZone{126, 150};
constexpr TPoint kMiss{500, 100};

void ClickWindowPoint(kit::Kit &kit, TForm &form, TPoint at)
{
    const TPoint client = kit.ClientToScreen(form, 0, 0);
    kit.ClickAt(form, form.Left() + at.x - client.x, form.Top() + at.y - client.y);
}

// The resident memory of this process in MiB.
qint64 ResidentMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(status.readAll());
    return match.hasMatch() ? match.captured(1).toLongLong() / 1024 : -1;
}

constexpr qint64 kTwoGB = qint64(2) << 30;

} // namespace

class BadSoundTest : public QObject
{
    Q_OBJECT
private slots:
    void badFileShowsTheBoxAndKeepsTheStage_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: a pipe of that name
        QTest::addColumn<qint64>("length");      // the file made this long with holes; 0: as it is
        using kit::WaveFormat;
        QTest::newRow("sample rate 0")
            << kit::WaveWith([](WaveFormat &f) { f.rate = 0; }) << qint64(0);
        QTest::newRow("7 bits a sample")
            << kit::WaveWith([](WaveFormat &f) { f.bits = 7; }) << qint64(0);
        QTest::newRow("65 535 channels") << kit::WaveWith([](WaveFormat &f) {
            f.channels = 65535;
            f.dataSize = 65535;
        }) << qint64(0);
        QTest::newRow("float samples") << kit::WaveWith([](WaveFormat &f) {
            f.tag = 3;
            f.bits = 16;
        }) << qint64(0);
        QTest::newRow("extensible header cut short") << kit::WaveWith([](WaveFormat &f) {
            f.tag = 0xFFFE;
            f.fmtSize = 18;
        }) << qint64(0);
        QTest::newRow("data length of 4 GB") << kit::WaveWith([](WaveFormat &f) {
            f.dataSize = 0xFFFFFFFF;
            f.dataPresent = 1600;
        }) << qint64(0);
        QTest::newRow("half the data missing") << kit::WaveWith([](WaveFormat &f) {
            f.dataSize = 1600;
            f.dataPresent = 800;
        }) << qint64(0);
        QByteArray empties;
        for (int i = 0; i < 1000; ++i)
            empties += kit::Chunk("JUNK", {});
        QTest::newRow("a thousand empty chunks")
            << kit::WaveWith([&empties](WaveFormat &f) { f.before = empties; }) << qint64(0);
        // Two gigabytes of silence, costing no disk: only its header is ever read.
        QTest::newRow("2 GB of sound") << kit::WaveWith([](WaveFormat &f) {
            f.dataSize = kTwoGB - 44;
            f.dataPresent = 0;
        }) << kTwoGB;
        QTest::newRow("a pipe") << QByteArray() << qint64(0);
    }
    void badFileShowsTheBoxAndKeepsTheStage()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, length);
        QTemporaryDir data;
        const QString path = data.filePath("NOTIFY.WAV");
        if (content.isNull()) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            if (length > 0)
                QVERIFY(file.resize(length));
        }
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(data.path().toStdString());
        auto &game = app.Form<TfoGame1>();
        kit.Show(game);
        const qint64 before = ResidentMiB();
        ClickWindowPoint(kit, game, kMiss);
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].kind, std::string("Error"));
        QVERIFY(kit.messages[0].text.rfind("Не удалось открыть звук «NOTIFY.WAV»: ", 0) == 0);
        QVERIFY(kit.sounds.empty());
        QCOMPARE(StoryStage, 1);
        QVERIFY(!kit::Kit::Get(game, "Memo2").Visible());
        // The window answers the next clicks at once: another miss, then the first zone.
        ClickWindowPoint(kit, game, kMiss);
        QCOMPARE(kit.messages.size(), std::size_t(2));
        ClickWindowPoint(kit, game, kFirstZone);
        QCOMPARE(StoryStage, 2);
        QVERIFY(kit::Kit::Get(game, "Memo2").Visible());
        // Nothing of the file's data was read in: the clicks cost a few boxes, not the sound.
        const qint64 resident = ResidentMiB();
        QVERIFY2(
            before > 0 && resident - before < 20,
            qPrintable(QStringLiteral("%1 MiB, %2 before the clicks").arg(resident).arg(before)));
#ifndef __SANITIZE_ADDRESS__
        // (The address sanitizer's own bookkeeping is resident too.)
        QVERIFY2(resident < 100, qPrintable(QString::number(resident) + " MiB"));
#endif
    }
};

QTEST_MAIN(BadSoundTest)
#include "badsound_test.moc"
