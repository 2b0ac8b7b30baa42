/*
 * Tests the media player from the click that opens and plays a wave down to the sound layer,
 * covering good files, bad files, refused names and sound servers that are absent or stuck. Each
 * test writes NOTIFY.WAV or another file into a temporary folder, points the kit at it, and then
 * reads the sounds and messages the kit has recorded. Most tests go through StoryPlayer, which can
 * also swap in another sound layer. The server tests set the PulseAudio environment before the
 * player first connects, and use SilentServer to hold a connection open without a reply.
 */
#include "vcltest.h"
#include "wave.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vcl;

namespace {

// The story's glade: a click on it is a miss, which plays the sound as the story does.
class TStory : public TForm
{
public:
    TStory()
    {
        SetCaption("Сказка");
        SetClientSize(200, 100);
        // The label covers the whole 200 x 100 client area, so a click anywhere on the form's
        // surface counts as a miss.
        Glade = Make<TLabel>(this, "Glade");
        Glade->SetBounds(0, 0, 200, 100);
        Glade->SetCaption("Поляна");
        Glade->OnClick = Handler(this, &TStory::GladeClick);
        MediaPlayer1 = Make<TMediaPlayer>(this, "MediaPlayer1");
        MediaPlayer1->SetVisible(false);
    }
    // Opens the file afresh on every click and plays only when that worked, so a failed open gives
    // its own error box and no sound.
    void GladeClick(TObject *)
    {
        if (MediaPlayer1->Open())
            MediaPlayer1->Play();
    }
    TLabel *Glade;
    TMediaPlayer *MediaPlayer1;
};

// The story's player on NOTIFY.WAV in `data`, played through the sound layer at `layer` when
// one is given.
struct StoryPlayer
{
    // The data folder and the sound layer are set before the file name, and so before any test can
    // call Open. Without a layer argument the hook is left as it stands.
    explicit StoryPlayer(const QTemporaryDir &data, const char *layer = nullptr)
    {
        kit.SetDataDir(data.path().toStdString());
        if (layer != nullptr)
            detail::TestHooks().soundLayer = layer;
        player.SetFileName("NOTIFY.WAV");
    }
    // Members are built in the order declared: the application first, then the form it creates,
    // then the kit, and last the reference into the form. Destruction runs the other way, so the
    // kit goes before the application. Reordering them would make an initialiser use a member that
    // does not exist yet.
    TApplication app;
    TStory *form = app.CreateForm<TStory>();
    kit::Kit kit;
    TMediaPlayer &player = *form->MediaPlayer1;
};

// A PCM wave: 8 kHz, 8 bits, mono, `seconds` long (silence).
QByteArray Wave(int seconds)
{
    const quint32 samples = 8000u * quint32(seconds);
    QByteArray wav;
    // RIFF numbers are little-endian, so the low byte goes first whatever the host's order: 8000
    // is 0x1F40 and is written as 40 1F 00 00.
    const auto u32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&wav](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size counts what follows it: 4 bytes of WAVE, 8 + 16 for the format chunk and 8 for
    // the data header make 36. One second gives 36 + 8000 = 8036, in a file of 8044 bytes.
    u32(36 + samples);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);    // PCM
    u16(1);    // mono
    u32(8000); // samples a second
    u32(8000); // bytes a second
    u16(1);    // block
    u16(8);    // bits
    wav.append("data");
    u32(samples);
    // Samples of 8 bits are unsigned, so silence is the midpoint 0x80 and not zero.
    wav.append(QByteArray(int(samples), char(0x80)));
    return wav;
}

// A failed open is recorded as a test failure and returns from this helper, not from the test that
// called it.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A sound server that takes every connection and never answers, as a stuck one does: the
// client waits some 30 s for its reply.
class SilentServer
{
public:
    // Sets up the listening socket but reports nothing itself; on any failure m_listening stays
    // false, so a test has to check Listening() before relying on the server.
    explicit SilentServer(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must leave room for a closing zero in sun_path. The address is zero-filled, so
        // the copy below needs no terminator of its own.
        if (std::size_t(name.size()) >= sizeof(address.sun_path))
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        // Non-blocking, so that Connections() can empty the queue and return instead of waiting
        // for another client. Close-on-exec keeps the socket out of the child program that one
        // test starts.
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        m_listening =
            m_listener >= 0 &&
            ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
            ::listen(m_listener, 128) == 0;
    }
    ~SilentServer() { Close(); }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    bool Listening() const { return m_listening; }
    // The connections taken so far; none is ever read or answered.
    int Connections()
    {
        for (int fd;
             m_listener >= 0 && (fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            m_connections.push_back(fd);
        return int(m_connections.size());
    }
    // Hangs up: a client still waiting learns that the connection ended.
    void Close()
    {
        for (const int fd : m_connections)
            ::close(fd);
        m_connections.clear();
        // The descriptor is replaced by -1 as it is closed, so the destructor running after an
        // explicit Close() does not close the same number twice.
        if (m_listener >= 0)
            ::close(std::exchange(m_listener, -1));
    }

private:
    int m_listener = -1;
    bool m_listening = false;
    std::vector<int> m_connections;
};

// Linux keeps one directory under /proc/self/task for each thread of the process, so counting the
// directories counts the threads, those started by libraries included.
int Threads()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Tells whether at least one character is Cyrillic, which is how the tests know that a message is
// in Russian without fixing its wording. Empty text gives false.
bool HasCyrillic(const std::string &text)
{
    for (const QChar c : QString::fromStdString(text))
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

} // namespace

class MediaPlayerTest : public QObject
{
    Q_OBJECT
private slots:
    void goodWaveOpensAndPlaysWithoutWaiting()
    {
        QTemporaryDir data;
        Write(data.filePath("NOTIFY.WAV"), Wave(3));
        StoryPlayer story(data);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        QVERIFY(player.Open());
        QVERIFY(player.IsOpen());
        QElapsedTimer clock;
        clock.start();
        player.Play();
        QVERIFY2(clock.elapsed() < 1000, "Play waited for the sound"); // a three-second sound
        // Lets pending events run, so an error reported late by the layer would be among the
        // messages checked below.
        kit::Kit::Process();
        QVERIFY(player.Open()); // closes the device still open, opens again
        player.Play();
        // One entry for each Play on an open player. The Play after Close() further down must
        // leave the count at two.
        QCOMPARE(kit.sounds, (std::vector<std::string>{"NOTIFY.WAV", "NOTIFY.WAV"}));
        QCOMPARE(kit.messages.size(), std::size_t(0));
        player.Close();
        QVERIFY(!player.IsOpen());
        player.Play(); // nothing open: nothing played
        QCOMPARE(kit.sounds.size(), std::size_t(2));
    }

    void unplayableFileGivesOneErrorBox_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text") << QByteArray("Это не звук");
        // Empty but not null: the test writes a file of zero bytes for this row, while the null
        // array of the first row leaves the file out altogether.
        QTest::newRow("empty") << QByteArray("");
        // The length is given because the text holds zero bytes. The literal is split because A is
        // a hex digit and would otherwise be read as part of the \x00 escape before it.
        QTest::newRow("RIFF of another kind") << QByteArray("RIFF\x04\x00\x00\x00"
                                                            "AVI ",
                                                            12);
        QTest::newRow("a wave header and nothing else") << QByteArray("RIFF\x04\x00\x00\x00"
                                                                      "WAVE",
                                                                      12);
        // A full header takes 44 bytes; 30 bytes end in the middle of the format chunk, two bytes
        // into its byte rate.
        QTest::newRow("a wave cut short") << Wave(1).left(30);
        // What the sound layer cannot play passes a look at the tags alone.
        QTest::newRow("no samples a second")
            << kit::WaveWith([](kit::WaveFormat &f) { f.rate = 0; });
        // This row and the next sit just outside the accepted rates: 8000 and 48000 both open in
        // playableFormatsOpen.
        QTest::newRow("too slow") << kit::WaveWith([](kit::WaveFormat &f) { f.rate = 7999; });
        QTest::newRow("too fast") << kit::WaveWith([](kit::WaveFormat &f) { f.rate = 48001; });
        QTest::newRow("7 bits") << kit::WaveWith([](kit::WaveFormat &f) { f.bits = 7; });
        QTest::newRow("24 bits") << kit::WaveWith([](kit::WaveFormat &f) { f.bits = 24; });
        QTest::newRow("no channels") << kit::WaveWith([](kit::WaveFormat &f) { f.channels = 0; });
        // The data size is a multiple of the channel count, 2 * 65535 = 131070 bytes, so the row
        // does not fail merely for ending in part of a frame.
        QTest::newRow("65535 channels") << kit::WaveWith([](kit::WaveFormat &f) {
            f.channels = 65535;
            f.dataSize = 2 * 65535;
        });
        QTest::newRow("float samples") << kit::WaveWith([](kit::WaveFormat &f) {
            f.tag = 3;
            f.bits = 16;
        });
        QTest::newRow("format chunk too short")
            << kit::WaveWith([](kit::WaveFormat &f) { f.fmtSize = 14; });
        QTest::newRow("extensible header cut short") << kit::WaveWith([](kit::WaveFormat &f) {
            f.tag = 0xFFFE;
            f.fmtSize = 18;
        });
        // The header promises almost 4 GB and only 1600 bytes follow. A size this large also wraps
        // round if it is added to an offset in 32 bits: 0xFFFFFFFF + 1 is 0.
        QTest::newRow("4 GB of data") << kit::WaveWith([](kit::WaveFormat &f) {
            f.dataSize = 0xFFFFFFFF;
            f.dataPresent = 1600;
        });
        QTest::newRow("half the data missing") << kit::WaveWith([](kit::WaveFormat &f) {
            f.dataSize = 1600;
            f.dataPresent = 800;
        });
        QTest::newRow("no data") << kit::WaveWith([](kit::WaveFormat &f) { f.dataSize = 0; });
        // One byte is half of a 16-bit sample, so the data chunk is not empty and yet holds
        // nothing to play.
        QTest::newRow("less than one sample") << kit::WaveWith([](kit::WaveFormat &f) {
            f.bits = 16;
            f.dataSize = 1;
        });
        QTest::newRow("sound before the format") << kit::WaveWith(
            [](kit::WaveFormat &f) { f.before = kit::Chunk("data", QByteArray(100, char(0x80))); });
        // Unknown chunks as such are no reason to refuse, as a single LIST chunk in the same place
        // opens in playableFormatsOpen; here it is their number that is tested.
        QByteArray empties;
        for (int i = 0; i < 100; ++i)
            empties += kit::Chunk("JUNK", {});
        QTest::newRow("a hundred empty chunks")
            << kit::WaveWith([&empties](kit::WaveFormat &f) { f.between = empties; });
        // Turned down by the sound layer, or leaving it waiting for ever.
        QTest::newRow("extensible PCM") << kit::WaveWith([](kit::WaveFormat &f) {
            f.tag = 0xFFFE;
            f.bits = 16;
            f.fmtSize = 40;
        });
        QTest::newRow("format chunk of 20 bytes")
            << kit::WaveWith([](kit::WaveFormat &f) { f.fmtSize = 20; });
        // At 2 bytes a sample, 3001 bytes are 1500 whole samples and one byte left over.
        QTest::newRow("a part of a sample at the end") << kit::WaveWith([](kit::WaveFormat &f) {
            f.bits = 16;
            f.dataSize = 3001;
        });
        {
            QByteArray noByteRate = kit::Wave();
            // The byte rate is at offset 28: 12 bytes of RIFF header, 8 of chunk header, then 2
            // for the tag, 2 for the channels and 4 for the rate.
            noByteRate.replace(28, 4, QByteArray(4, '\0'));
            QTest::newRow("no bytes a second") << noByteRate;
        }
        // A notification is short: longer sounds are turned down from the header alone.
        QTest::newRow("a minute and one sample")
            << kit::WaveWith([](kit::WaveFormat &f) { f.dataSize = 8000 * 60 + 1; });
        QTest::newRow("a minute and a frame, 16 bits stereo at 48 000")
            << kit::WaveWith([](kit::WaveFormat &f) {
                   f.channels = 2;
                   f.rate = 48000;
                   f.bits = 16;
                   // A frame is 2 channels of 2 bytes, so a minute is 4 * 2880000 = 11520000 bytes
                   // and this row has 11520004. The limit therefore has to be worked out in time
                   // and not in bytes.
                   f.dataSize = 4 * (48000 * 60 + 1);
               });
    }
    void unplayableFileGivesOneErrorBox()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir data;
        if (!content.isNull())
            Write(data.filePath("NOTIFY.WAV"), content);
        StoryPlayer story(data);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        QVERIFY(!player.Open());
        QVERIFY(!player.IsOpen());
        // Play on a player that failed to open must do nothing: the count below stays at one box,
        // with no sound recorded.
        player.Play();
        kit::Kit::Process();
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].kind, std::string("Error"));
        QVERIFY(kit.messages[0].text.find("NOTIFY.WAV") != std::string::npos);
        QVERIFY(HasCyrillic(kit.messages[0].text));
        QCOMPARE(kit.sounds.size(), std::size_t(0));
    }

    // A wave of a kind the layer does not play is told as such, apart from a file that is
    // no wave at all.
    void unplayedKindOfWaveIsToldAsSuch_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        const QString unplayed = QStringLiteral("формат звука не поддерживается");
        const QString noWave = QStringLiteral("это не звуковой файл WAV");
        QTest::newRow("float samples") << kit::WaveWith([](kit::WaveFormat &f) {
            f.tag = 3;
            f.bits = 32;
        }) << unplayed;
        QTest::newRow("six channels") << kit::WaveWith([](kit::WaveFormat &f) {
            f.channels = 6;
            f.bits = 16;
        }) << unplayed;
        QTest::newRow("24 bits") << kit::WaveWith([](kit::WaveFormat &f) { f.bits = 24; })
                                 << unplayed;
        QTest::newRow("96 000 a second")
            << kit::WaveWith([](kit::WaveFormat &f) { f.rate = 96000; }) << unplayed;
        QTest::newRow("extensible PCM") << kit::WaveWith([](kit::WaveFormat &f) {
            f.tag = 0xFFFE;
            f.bits = 16;
            f.fmtSize = 40;
        }) << unplayed;
        // Compare the row above: with the same tag, a full 40-byte format chunk is an unsupported
        // format, while one of 18 bytes lacks the extension that the tag calls for and counts as
        // no wave file.
        QTest::newRow("extensible header cut short") << kit::WaveWith([](kit::WaveFormat &f) {
            f.tag = 0xFFFE;
            f.fmtSize = 18;
        }) << noWave;
        QTest::newRow("no channels")
            << kit::WaveWith([](kit::WaveFormat &f) { f.channels = 0; }) << noWave;
        QTest::newRow("text") << QByteArray("Это не звук") << noWave;
    }
    void unplayedKindOfWaveIsToldAsSuch()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        QTemporaryDir data;
        Write(data.filePath("NOTIFY.WAV"), content);
        StoryPlayer story(data);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        QVERIFY(!player.Open());
        QCOMPARE(kit.messages.size(), std::size_t(1));
        // The whole text is compared, so the reason in place of %1 has to match to the letter.
        QCOMPARE(QString::fromStdString(kit.messages[0].text),
                 QStringLiteral("Не удалось открыть звук «NOTIFY.WAV»: %1.").arg(why));
    }

    void playableFormatsOpen_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("8 bits mono, 8 000 a second") << kit::Wave();
        QTest::newRow("16 bits stereo, 48 000 a second") << kit::WaveWith([](kit::WaveFormat &f) {
            f.channels = 2;
            f.rate = 48000;
            f.bits = 16;
        });
        QTest::newRow("format with an empty extension")
            << kit::WaveWith([](kit::WaveFormat &f) { f.fmtSize = 18; });
        // The chunk between the two has to be stepped over by its size. Its 14 bytes are given as
        // a length because they include zeros, at which the text would otherwise end.
        QTest::newRow("a list between format and sound") << kit::WaveWith([](kit::WaveFormat &f) {
            f.between = kit::Chunk("LIST", QByteArray("INFOISFT\x03\0\0\0ab", 14));
        });
        QTest::newRow("one sample") << kit::WaveWith([](kit::WaveFormat &f) {
            f.bits = 16;
            f.dataSize = 2;
        });
        QTest::newRow("a whole minute") << kit::Wave({}, 60000);
    }
    void playableFormatsOpen()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir data;
        Write(data.filePath("NOTIFY.WAV"), content);
        StoryPlayer story(data);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        QVERIFY(player.Open());
        player.Play();
        QCOMPARE(kit.sounds, std::vector<std::string>{"NOTIFY.WAV"});
        QVERIFY(kit.messages.empty());
    }

    // A pipe of that name would never give an end: the player opens regular files only.
    void pipeIsRefusedWithoutWaiting()
    {
        QTemporaryDir data;
        const QByteArray pipe = QFile::encodeName(data.filePath("NOTIFY.WAV"));
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here, so a player that simply opened the file would hang this test.
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        StoryPlayer story(data);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        QVERIFY(!player.Open());
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].text,
                 std::string("Не удалось открыть звук «NOTIFY.WAV»: файл не читается."));
    }

    // A file the check lets pass and the sound layer refuses only later: the same box
    // then, and the player is closed until opened again.
    void layerRefusingLaterShowsTheBox()
    {
        QTemporaryDir data;
        Write(data.filePath("NOTIFY.WAV"), kit::Wave());
        StoryPlayer story(data, REFUSING_SOUND_LAYER);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        QVERIFY(player.Open());
        player.Play();
        // The refusal has not arrived yet: Open and Play have both returned, and the box appears
        // only once events are processed.
        QVERIFY(kit.messages.empty());
        kit::Kit::Process();
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].kind, std::string("Error"));
        QCOMPARE(kit.messages[0].text,
                 std::string("Не удалось открыть звук «NOTIFY.WAV»: звук не проигрывается."));
        QVERIFY(!player.IsOpen());
        player.Play();
        // Still one entry: the second Play came after the refusal had closed the player, so it was
        // not recorded.
        QCOMPARE(kit.sounds, std::vector<std::string>{"NOTIFY.WAV"});
        // No Play follows this Open and yet a second box comes, so the refusal answers the opening
        // of the file and not its playing.
        QVERIFY(player.Open());
        kit::Kit::Process();
        QCOMPARE(kit.messages.size(), std::size_t(2));
        // A refusal still on its way when the player closes is dropped with the sound.
        QVERIFY(player.Open());
        player.Close();
        kit::Kit::Process();
        QCOMPARE(kit.messages.size(), std::size_t(2));
    }

    // The real sound layer with no sound device to reach: each sound played says so in the
    // error box, in Russian.
    void noSoundServerIsTold()
    {
        QTemporaryDir data;
        Write(data.filePath("NOTIFY.WAV"), kit::Wave());
        // Keeps the PulseAudio client from starting a server of its own when it finds none, which
        // would defeat the test on a machine that has one installed.
        Write(data.filePath("client.conf"), "autospawn = no\n");
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + data.filePath("no-server")));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(data.filePath("client.conf")));
        StoryPlayer story(data, REAL_SOUND_LAYER);
        kit::Kit &kit = story.kit;
        TMediaPlayer &player = story.player;
        // Two rounds show that the first failure is not remembered: the second miss opens the file
        // again and gets a box of its own.
        for (std::size_t miss = 1; miss <= 2; ++miss) {
            QVERIFY(player.Open());
            player.Play();
            // The answer comes from the sound layer after Play has returned, so the test keeps
            // processing events until the count is reached or the wait runs out.
            QTRY_COMPARE(kit.messages.size(), miss);
            QCOMPARE(kit.messages.back().kind, std::string("Error"));
            QCOMPARE(kit.messages.back().text,
                     std::string(
                         "Не удалось открыть звук «NOTIFY.WAV»: звуковое устройство не найдено."));
            QVERIFY(!player.IsOpen());
        }
        player.Close();
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_CLIENTCONFIG");
    }

    // A sound server that takes the connection and never answers: a child missing 20 times
    // a second for 5 s never finds the window held up, the misses wait on one connection
    // and add no threads, the server's silence is told once, and the next miss asks again.
    void stuckSoundServerHoldsNothingUp()
    {
        QTemporaryDir data;
        Write(data.filePath("NOTIFY.WAV"), kit::Wave());
        Write(data.filePath("client.conf"), "autospawn = no\n");
        SilentServer server(data.filePath("stuck"));
        QVERIFY(server.Listening());
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + data.filePath("stuck")));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(data.filePath("client.conf")));
        // Declared outside the block because the count is needed again after the player has been
        // destroyed.
        int threadsBefore = 0;
        {
            StoryPlayer story(data, REAL_SOUND_LAYER);
            kit::Kit &kit = story.kit;
            kit.Show(*story.form);
            // Taken once the window is shown, so threads started for the display are not blamed on
            // the misses.
            threadsBefore = Threads();

            int misses = 0;
            int mostThreads = 0;
            int mostConnections = 0;
            qint64 worstGap = 0;
            QElapsedTimer sincePing;
            QEventLoop loop;
            QTimer ping;
            // The ping shares the window's event loop, so the longest gap between two pings is the
            // longest time that something held the loop. Gaps should be near 10 ms; the check
            // below allows up to 200 ms. The same tick samples the threads and takes new
            // connections.
            QObject::connect(&ping, &QTimer::timeout, [&] {
                worstGap = std::max(worstGap, sincePing.restart());
                mostThreads = std::max(mostThreads, Threads());
                mostConnections = std::max(mostConnections, server.Connections());
            });
            QTimer miss;
            QObject::connect(&miss, &QTimer::timeout, [&] {
                kit.Click(*story.form, "Glade");
                // 100 misses at 50 ms apart make the 5 s of the test.
                if (++misses == 100)
                    loop.quit();
            });
            sincePing.start();
            ping.start(10);
            miss.start(50);
            loop.exec();
            ping.stop();
            miss.stop();
            qInfo("worst ping gap %lld ms; threads: %d before, at most %d, %d after; %d "
                  "connections",
                  worstGap, threadsBefore, mostThreads, Threads(), mostConnections);
            // Every miss is recorded as played although the server never answered, so Play did not
            // wait for the connection.
            QCOMPARE(int(kit.sounds.size()), 100);
            QVERIFY2(worstGap < 200, "a miss held the window up");
            QCOMPARE(mostConnections, 1);
            QVERIFY2(mostThreads <= threadsBefore + 2, "the misses added threads");
            // The 5 s of misses end well before the client's own limit, so no error is due yet.
            QVERIFY(kit.messages.empty());

            // The client gives up on its own after some 30 s.
            QTRY_COMPARE_WITH_TIMEOUT(kit.messages.size(), std::size_t(1), 120000);
            QCOMPARE(kit.messages[0].kind, std::string("Error"));
            QCOMPARE(kit.messages[0].text,
                     std::string("Не удалось открыть звук «NOTIFY.WAV»: звуковое устройство не "
                                 "отвечает."));
            // The misses made meanwhile are not tried late; the next one asks again.
            QCOMPARE(server.Connections(), 1);
            kit.Click(*story.form, "Glade");
            // The second connection shows that the silence was not taken as final: a miss after
            // the error box starts a new connect.
            QTRY_COMPARE(server.Connections(), 2);
            // The window closes with the connection still waiting.
        }
        // Hanging up ends the wait of the client still connecting, so its threads can finish. It
        // has to come before the thread count, or the wait could last the client's full 30 s.
        server.Close();
        QTRY_VERIFY2(Threads() <= threadsBefore + 1, "a sound thread outlived its connection");
        qunsetenv("PULSE_SERVER");
        qunsetenv("PULSE_CLIENTCONFIG");
    }

    // Closed while its sound still waits on a server that never answers, the program ends
    // at once and cleanly: run again as a program of its own that misses and closes.
    void closingDuringAStuckConnectEndsAtOnce()
    {
        // The child's half of the test: the parent below starts this same program with the
        // variable set, and the child runs this branch only.
        if (qEnvironmentVariableIsSet("MISS_AND_CLOSE")) {
            QTemporaryDir data;
            Write(data.filePath("NOTIFY.WAV"), kit::Wave());
            StoryPlayer story(data, REAL_SOUND_LAYER);
            story.kit.Show(*story.form);
            const int before = Threads();
            story.kit.Click(*story.form, "Glade");
            // The speaker's thread and the client's own: the connect has begun.
            QTRY_VERIFY(Threads() >= before + 2);
            // Leaving here destroys the player while its connect is still pending, which is the
            // moment under test; the parent measures how long the child then takes to end.
            return;
        }
        QTemporaryDir data;
        Write(data.filePath("client.conf"), "autospawn = no\n");
        SilentServer server(data.filePath("stuck"));
        QVERIFY(server.Listening());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variables go into the child's environment alone, so nothing has to be unset in this
        // process afterwards.
        environment.insert("MISS_AND_CLOSE", "1");
        environment.insert("PULSE_SERVER", "unix:" + data.filePath("stuck"));
        environment.insert("PULSE_CLIENTCONFIG", data.filePath("client.conf"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // The test's name as argument makes the child run this one function instead of the whole
        // suite.
        program.start(QCoreApplication::applicationFilePath(),
                      {"closingDuringAStuckConnectEndsAtOnce"});
        // Well before the client's own 30 s.
        QVERIFY2(program.waitForFinished(20000), "the program waited for the connect");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The exit code of a Qt test program is its number of failures, so 0 also says that the
        // child's own check passed.
        QCOMPARE(program.exitCode(), 0);
        // Proves that the child did reach this server. Its connection has been waiting in the
        // listen queue and is accepted only now, after the child has ended.
        QCOMPARE(server.Connections(), 1);
    }

    // Only a bare name in the data folder: a path, even to a good wave, is refused.
    void namesWithAPathAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../x.wav";
        // A marker: the temporary folder does not exist yet when the rows are made, so the test
        // puts the real path in its place.
        QTest::newRow("absolute") << "ABSOLUTE";
        QTest::newRow("sub folder") << "sub/x.wav";
        QTest::newRow("backslash") << "..\\x.wav";
        QTest::newRow("dot only") << ".";
        QTest::newRow("empty") << "";
    }
    void namesWithAPathAreRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("data/sub"));
        // Good waves lie in the parent folder and in the sub folder, so those rows are refused for
        // their names and not because the file is missing.
        Write(root.filePath("x.wav"), Wave(1));
        Write(root.filePath("data/sub/x.wav"), Wave(1));
        if (name == "ABSOLUTE")
            name = root.filePath("x.wav");
        TApplication app;
        auto *form = app.CreateForm<TStory>();
        kit::Kit kit;
        kit.SetDataDir(root.filePath("data").toStdString());
        TMediaPlayer &player = *form->MediaPlayer1;
        player.SetFileName(name.toStdString());
        QVERIFY(!player.Open());
        player.Play();
        QCOMPARE(kit.messages.size(), std::size_t(1));
        QCOMPARE(kit.messages[0].kind, std::string("Error"));
        QCOMPARE(kit.sounds.size(), std::size_t(0));
    }

    // The program's own folders only: a wave in the current directory is not found.
    void currentDirectoryIsNeverRead()
    {
        QTemporaryDir here;
        Write(here.filePath("HERE.WAV"), Wave(1));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(here.path()));
        TApplication app;
        auto *form = app.CreateForm<TStory>();
        kit::Kit kit;
        kit.SetDataDir(""); // the real lookup: installed data, or beside the executable
        form->MediaPlayer1->SetFileName("HERE.WAV");
        // The result is kept and checked only after the old directory is restored. A failing check
        // returns from the test at once, which would leave later tests in a temporary folder that
        // has been removed.
        const bool opened = form->MediaPlayer1->Open();
        QDir::setCurrent(before);
        QVERIFY(!opened);
        QCOMPARE(kit.messages.size(), std::size_t(1));
    }
};

QTEST_MAIN(MediaPlayerTest)
#include "mediaplayer_test.moc"
