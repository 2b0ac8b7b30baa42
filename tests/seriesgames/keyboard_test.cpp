#include "play.h"

#include "Unit1.h"
#include "Unit9.h"
#include "menu.h"
#include "program.h"

#include <QTest>

using namespace vcl;
using play::Caption;

namespace {

// The names Tab visits from the window's first focus, round to it again.
QStringList Walk(kit::Kit &kit, TForm &form)
{
    QStringList names{play::Q(kit::Kit::FocusedName(form))};
    for (int i = 0; i < 40; ++i) {
        kit.Press(kit::Key::Tab);
        names << play::Q(kit::Kit::FocusedName(form));
        if (names.back() == names.front())
            break;
    }
    return names;
}

QStringList Words(TForm &form)
{
    QStringList words;
    for (int n = 1; n <= 4; ++n)
        words << Caption(form, "Label3" + std::to_string(n));
    return words;
}

// Task 1 built by keys alone: РО+ЗА with the arrows, the rest along the Tab chain.
const char *const kTask1Right = "Tab Tab Space Right Down Space "
                                "Tab Tab Tab Tab Space Tab Tab Tab Space "
                                "BackTab BackTab Space Tab Tab Tab Space "
                                "BackTab BackTab Space Tab Space "
                                "Tab Enter";

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private slots:
    // Tab reaches every syllable, letter and word a child clicks, beside the buttons; the
    // first focus stays where it was.
    void tabWalks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("menu") << 0
                              << QStringList{"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                             "SpeedButton4", "SpeedButton1"};
        QTest::newRow("task 1") << 2 << QStringList{"BitBtn1", "BitBtn2", "Label11", "Label12",
                                                    "Label13", "Label14", "Label21", "Label22",
                                                    "Label23", "Label24", "BitBtn1"};
        QTest::newRow("task 3") << 4
                                << QStringList{"BitBtn1", "BitBtn2", "Label3", "Label4", "Label5",
                                               "Label6",  "Label7",  "Label8", "Label9", "Label10",
                                               "Label11", "Label12", "BitBtn1"};
        QTest::newRow("score") << 6 << QStringList{"BitBtn1", "Memo1", "BitBtn1"};
        QTest::newRow("task 8") << 10 << QStringList{"BitBtn1", "BitBtn2", "Label3", "Label4",
                                                     "Label5",  "Label6",  "Label7", "BitBtn1"};
    }
    void tabWalks()
    {
        QFETCH(int, index);
        QFETCH(QStringList, walk);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = *app.Forms(index);
        QStringList walked;
        play::Modal(kit, form, [&](TForm &) { walked = Walk(kit, form); });
        QCOMPARE(walked, walk);
    }

    // From the menu, with the keyboard alone: Enter starts the first series, Task 1 is built
    // and checked, and the score screen closes on Enter; back in the menu, its button still
    // has the focus.
    void seriesFromTheMenuByKeys()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &menu = app.Form<TFormMenu>();
        kit.Show(menu);
        QCOMPARE(kit::Kit::FocusedName(menu), std::string("SpeedButton1"));
        QStringList words;
        QString score;
        const auto close = [&kit](TForm &form) {
            kit.CloseBox(form);
        };
        kit.WhenShown({[&](TForm &task1) {
                           kit.Keys(kTask1Right);
                           words = Words(task1);
                       },
                       close, close, close,
                       [&](TForm &form) {
                           score = play::Q(kit::Kit::ShownText(form, "Memo1"));
                           kit.Keys("Enter");
                       }});
        kit.Keys("Enter");
        QCOMPARE(words, (QStringList{"РОЗА", "РЫБА", "ЗАРЯ", "КАТОК"}));
        QCOMPARE(play::Messages(kit), QStringList{"Information: Без ошибок. Молодец!!! "});
        QCOMPARE(kit.shownCaptions.size(), std::size_t(5));
        QVERIFY(score.startsWith("Ты допустил 0 ошибок"));
        QVERIFY(!app.Form<TForm9>().Visible());
        QVERIFY(menu.Visible());
        kit.Activate(menu);
        QCOMPARE(kit::Kit::FocusedName(menu), std::string("SpeedButton1"));
    }

    // Space on a syllable does what a press on it does: marks it red, and the pair builds the
    // word; the syllables used hide, and the focus goes on to the next one.
    void syllablesByKeys()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        play::Modal(kit, form, [&](TForm &) {
            kit.Keys("Tab Tab Space");
            QCOMPARE(play::Color(form, "Label11"), clRed);
            QCOMPARE(kit::Kit::FocusedName(form), std::string("Label11"));
            kit.Keys("Right Space");
            QCOMPARE(Caption(form, "Label31"), QString("РОБА"));
            QVERIFY(!play::Shown(form, "Label11") && !play::Shown(form, "Label21"));
            QCOMPARE(kit::Kit::FocusedName(form), std::string("Label22"));
            // The hover colour stays the mouse's: no key lit a syllable yellow.
            for (const char *name : {"Label12", "Label22", "Label23"})
                QCOMPARE(play::Color(form, name), clBtnFace);
        });
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
