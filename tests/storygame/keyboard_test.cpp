#include "kit.h"
#include "program.h"
#include "uGame1.h"
#include "uGame2.h"
#include "umain.h"

#include <QTest>

using namespace vcl;

namespace {

const std::string kFinal = "Молодец! Ты помог Мишке добраться до дома.";

std::vector<std::string> VisibleMemos(TForm &game)
{
    std::vector<std::string> visible;
    for (const char *name : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5"})
        if (kit::Kit::Get(game, name).Visible())
            visible.emplace_back(name);
    return visible;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    // The start window's first picture button has the focus; Tab moves to the second.
    void startWindow()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(*app.MainForm());
        QCOMPARE(kit::Kit::FocusedName(*app.MainForm()), std::string("SpeedButton1"));
        kit.Keys("Tab");
        QCOMPARE(kit::Kit::FocusedName(*app.MainForm()), std::string("SpeedButton2"));
        kit.Keys("Tab Enter");
        QCOMPARE(kit.shownCaptions, std::vector<std::string>{"Бурундей"});
    }

    // The capture window has nothing to press: Escape leaves it, also from its memo, and the
    // start window is back with its focus.
    void escapeLeavesTheCaptureWindow()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(*app.MainForm());
        bool left = false;
        kit.WhenShown({[&](TForm &form) {
            QCOMPARE(kit::Kit::FocusedName(form), std::string("Memo1"));
            kit.Press(kit::Key::Escape);
            left = !form.Visible();
        }});
        kit.Keys("Tab Enter");
        QVERIFY(left);
        QCOMPARE(kit.shownCaptions, std::vector<std::string>{"Игра 2"});
        QCOMPARE(kit::Kit::FocusedName(*app.MainForm()), std::string("SpeedButton2"));
    }

    // From the story box Tab goes to the glade and back, typing nothing; on the glade the
    // place the story names is chosen and clicked, and a miss plays the sound.
    void storyByKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("sounds");
        QTest::newRow("the house") << "1 Space" << 2 << 0;
        QTest::newRow("the house by arrows") << "Right Left Space" << 2 << 0;
        QTest::newRow("a miss") << "2 Space" << 1 << 1;
        QTest::newRow("a later stage's place") << "9 Space" << 1 << 1;
        QTest::newRow("the hares") << "1 Space 7 Space" << 3 << 0;
        QTest::newRow("the hares by arrows") << "1 Space Down Down Space" << 3 << 0;
        QTest::newRow("the wolf") << "1 Space 7 Space 5 Space" << 4 << 0;
        QTest::newRow("the squirrels") << "1 Space 7 Space 5 Space 3 Space" << 5 << 0;
        QTest::newRow("the station") << "1 Space 7 Space 5 Space 3 Space 9 Space" << 6 << 0;
    }
    void storyByKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, stage);
        QFETCH(int, sounds);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.SetDataDir(NOTIFY_WAV_DIR);
        auto &game = app.Form<TfoGame1>();
        kit.Show(game);
        QCOMPARE(kit::Kit::FocusedName(game), std::string("Memo1"));
        kit.Keys("Tab");
        QCOMPARE(kit::Kit::FocusedName(game), std::string("image0"));
        kit.Keys("BackTab");
        QCOMPARE(kit::Kit::FocusedName(game), std::string("Memo1"));
        QVERIFY(kit::Kit::ShownText(game, "Memo1").find('\t') == std::string::npos);
        kit.Keys("Tab " + keys.toStdString());
        QCOMPARE(StoryStage, stage);
        QCOMPARE(int(kit.sounds.size()), sounds);
        QCOMPARE(int(VisibleMemos(game).size()), std::min(stage, 5));
        QCOMPARE(kit.messages.empty(), stage < 6);
        if (stage == 6)
            QCOMPARE(kit.messages.back().text, kFinal);
        // Revealed memos join the chain, and Tab still never types into one.
        kit.Keys("Tab Tab Tab Tab Tab Tab");
        for (const std::string &memo : VisibleMemos(game))
            QVERIFY(kit::Kit::ShownText(game, memo).find('\t') == std::string::npos);
    }

    // The capture window lists the place the keys click at, as a click there lists it.
    void captureByKeys()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        auto &capture = app.Form<TfoGame2>();
        kit.Show(capture);
        kit.Keys("Tab 5 Space Tab Tab");
        QCOMPARE(kit::Kit::FocusedName(capture), std::string("Memo1"));
        const TPoint middle = kit.ClientToScreen(capture, 402, 286);
        QCOMPARE(kit::Kit::ShownText(capture, "Memo1"),
                 "Memo1\n" + IntToStr(middle.x - capture.Left()) + "," +
                     IntToStr(middle.y - capture.Top()));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
