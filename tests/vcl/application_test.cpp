/*
 * Exercises the application object and global helpers of vcl. The form tests build a TApplication
 * on the stack, create TMain through CreateForm and drive it with kit::Kit, which plays user input
 * and records the message boxes that open. Tests of waiting work use zero timers or queued calls,
 * which stay pending until Run or ProcessMessages handles them. The conversion, rounding and
 * random tests need no form and mostly take their rows from a matching _data slot.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <set>

using namespace vcl;

namespace {

class TMain : public TForm
{
public:
    TMain()
    {
        SetCaption("Главное");
        SetClientSize(200, 100);
        // The tests click by this name string, so it has to stay the same as in their Click calls.
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(10, 10, 100, 30);
        Button1->OnClick = [](TObject *) {
            ShowMessage("Привет");
        };
    }
    TButton *Button1;
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class ApplicationTest : public QObject
{
    Q_OBJECT
private slots:
    // Where a program sets no title, its message boxes carry the program's file name.
    void titleDefaultsToTheProgramsFileName()
    {
        TApplication app;
        app.Initialize();
        auto *form = app.CreateForm<TMain>();
        QCOMPARE(app.Title(), std::string("vcl_application"));
        kit::Kit kit;
        kit.Show(*form);
        kit.Click(*form, "Button1");
        // Changed between two clicks on the same button: the second box must carry the new title,
        // so the title is looked up when a box opens, not when the form is created.
        app.SetTitle("Игры");
        QCOMPARE(app.Title(), std::string("Игры"));
        kit.Click(*form, "Button1");
        QCOMPARE(kit.messages.size(), std::size_t(2));
        QCOMPARE(kit.messages[0].title, std::string("vcl_application"));
        QCOMPARE(kit.messages[1].title, std::string("Игры"));
        QCOMPARE(kit.messages[1].kind, std::string());
    }

    void runShowsTheMainWindow()
    {
        TApplication app;
        auto *form = app.CreateForm<TMain>();
        bool shown = false;
        // The timer fires only once Run is handling events, so it sees the form as Run left it.
        // Closing the form is what lets Run return; without it the test would hang.
        QTimer::singleShot(0, [&] {
            shown = form->Visible();
            form->Close();
        });
        app.Run();
        QVERIFY(shown);
    }

    // The embedded icon reaches the windows and their boxes once the first input is handled,
    // with the sizes a title bar, a task bar and a switcher show, and each size is its own
    // drawing, not one picture scaled.
    void setIconGivesEveryWindowTheProgramsIcon()
    {
        TApplication app;
        auto *form = app.CreateForm<TMain>();
        QVERIFY(!app.SetIcon("org.speechgames.nosuch"));
        QVERIFY(WindowOf(*form).windowIcon().availableSizes().isEmpty());

        QVERIFY(app.SetIcon("org.speechgames.seriesgames"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.speechgames.seriesgames"));
        kit::Kit kit;
        kit.Show(*form);
        // Showing the form is not enough to apply the icon. The mouse move below is the first
        // input, and QTRY_VERIFY keeps handling events until the icon arrives.
        QVERIFY(WindowOf(*form).windowIcon().availableSizes().isEmpty());
        kit.MoveTo(*form, 5, 5);
        QTRY_VERIFY(!WindowOf(*form).windowIcon().availableSizes().isEmpty());
        const QIcon icon = WindowOf(*form).windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
        // 64, 128 and 256 are missing from the list of available sizes above, yet their pixmaps
        // must match their own files too.
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString file = QStringLiteral(":/icons/org.speechgames.seriesgames/%1x%1/apps/"
                                                "org.speechgames.seriesgames.png")
                                     .arg(size);
            QCOMPARE(
                icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        QIcon boxIcon;
        // Runs while the box is open; its icon has to be taken here because the box is gone once
        // Click returns.
        kit.whileMessageShown = [&](const kit::Message &) {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->inherits("QMessageBox") && window->isVisible())
                    boxIcon = window->windowIcon();
        };
        kit.Click(*form, "Button1");
        QCOMPARE(kit.messages.size(), std::size_t(1));
        // Equal cache keys mean the box shares the window's icon, not just a similar picture.
        QCOMPARE(boxIcon.cacheKey(), icon.cacheKey());
    }

    void processMessagesHandlesWhatWaits()
    {
        TApplication app;
        int handled = 0;
        // One timer and one queued call: a single ProcessMessages must handle both kinds of
        // waiting work.
        QTimer::singleShot(0, [&] { ++handled; });
        QMetaObject::invokeMethod(
            qApp, [&] { ++handled; }, Qt::QueuedConnection);
        app.ProcessMessages();
        QCOMPARE(handled, 2);
    }

    void cursorPosInScreenCoordinates()
    {
        TApplication app;
        auto *form = app.CreateForm<TMain>();
        form->SetPosition(40, 30);
        kit::Kit kit;
        kit.Show(*form);
        kit.SetCursorPos(123, 45);
        QCOMPARE(Mouse->CursorPos(), (TPoint{123, 45}));
        kit.MoveTo(*form, 150, 70);
        QCOMPARE(Mouse->CursorPos(), kit.ClientToScreen(*form, 150, 70));
        // With the form at x = 40, client x 150 lies near screen x 190. This catches a
        // ClientToScreen that returns its input unchanged, which the comparison above would let
        // through.
        QVERIFY(Mouse->CursorPos().x > 150);
    }

    // Sleep blocks the GUI thread: nothing waiting is handled until it returns.
    void sleepBlocks()
    {
        TApplication app;
        kit::Kit kit;
        Sleep(500);
        QCOMPARE(kit.sleeps, std::vector<unsigned>{500}); // the kit records instead of waiting
        // From here on Sleep really waits, so the elapsed time can be measured.
        kit.RealSleep();
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        QElapsedTimer clock;
        clock.start();
        Sleep(60);
        QVERIFY(clock.elapsed() >= 60);
        QVERIFY(!handled);
        app.ProcessMessages();
        QVERIFY(handled);
    }

    void intToStr_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "0";
        QTest::newRow("one digit") << 5LL << "5";
        QTest::newRow("mark") << 4LL << "4";
        QTest::newRow("negative") << -7LL << "-7";
        QTest::newRow("no leading zeros") << 1000LL << "1000";
        QTest::newRow("16-bit max") << 65535LL << "65535";
        // 65537 wraps modulo 65536 in the cast, so IntToStr receives 1.
        QTest::newRow("16-bit wrap") << qlonglong(static_cast<unsigned short>(65535 + 2)) << "1";
        QTest::newRow("32-bit max") << 2147483647LL << "2147483647";
        QTest::newRow("32-bit min") << -2147483648LL << "-2147483648";
    }
    void intToStr()
    {
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        QCOMPARE(IntToStr(value), text.toStdString());
    }

    void roundHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("rounded");
        // Halves are exact in binary, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4,
        // while 2.5001 is past the tie and gives 3.
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("3.5") << 3.5 << 4LL;
        QTest::newRow("4.5") << 4.5 << 4LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("2.4999") << 2.4999 << 2LL;
        QTest::newRow("2.5001") << 2.5001 << 3LL;
        QTest::newRow("-2.6") << -2.6 << -3LL;
        QTest::newRow("7 / 2") << 7.0 / 2 << 4LL;
        QTest::newRow("large half") << 1000000.5 << 1000000LL;
        QTest::newRow("whole") << 3.0 << 3LL;
    }
    void roundHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, rounded);
        QCOMPARE(Round(value), rounded);
    }

    void randomStaysInRange_data()
    {
        QTest::addColumn<int>("range");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("9") << 9;
        QTest::newRow("100") << 100;
    }
    void randomStaysInRange()
    {
        QFETCH(int, range);
        std::set<int> seen;
        // 200 draws per possible value, 20000 for a range of 100: with even draws, the chance of
        // missing a given value is about e^-200.
        for (int i = 0; i < 200 * range; ++i) {
            const int value = Random(range);
            QVERIFY(value >= 0 && value < range);
            seen.insert(value);
        }
        QCOMPARE(int(seen.size()), range); // every value comes up
        QCOMPARE(Random(0), 0);
        QCOMPARE(Random(-5), 0);
    }

    void randomizeSeedsFromTheClock()
    {
        const auto draw = [] {
            std::vector<int> values;
            for (int i = 0; i < 12; ++i)
                values.push_back(Random(1000000));
            return values;
        };
        Randomize();
        const auto first = draw();
        // Lets the clock move on; two seeds from the same reading would repeat the sequence and
        // fail the test.
        QTest::qWait(2);
        Randomize();
        QVERIFY(draw() != first);
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
