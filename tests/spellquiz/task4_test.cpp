#include "kit.h"

#include "Unit4.h"
#include "program.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

namespace {

// As the box shows it: its "\r\n" is a line break.
const std::string kWrong = "Неправильно \nПравильные ответы Ш,З,Л,Щ,Ч";
const std::string kRight = "Все правильно, молодец";
const std::string kInstruction =
    "Исправь ошибки\n (щелкни по неправильной букве, замени ее на правильную)";

// The five sentences in order: the wrong letter, its box and the sentence end.
struct Sentence
{
    const char *letter;
    const char *edit;
    const char *end;
    const char *endCaption;
};
const Sentence kSentences[5] = {
    {"Label2", "Edit2", "Label4", "ила в школу."},
    {"Label9", "Edit1", "Label11", "аржавела."},
    {"Label10", "Edit3", "Label13", "ов ловит рыбу."},
    {"Label17", "Edit4", "Label15", "у я щенка."},
    {"Label8", "Edit5", "Label16", "истильщик чистит сапоги."},
};

// The program started, with Task 4 shown and active.
struct Task4
{
    TApplication app;
    kit::Kit kit;
    TForm4 *form = nullptr;

    Task4()
    {
        StartProgram(app);
        SolvedCount = 0;
        form = &app.Form<TForm4>();
        kit.Show(*form);
    }
    TEdit &Edit(const char *name) { return kit::Kit::Get<TEdit>(*form, name); }
    std::string Caption(const char *name) { return kit::Kit::Get<TLabel>(*form, name).Caption(); }
    std::string Focused() { return kit::Kit::FocusedName(*form); }
    // Clicks the wrong letters of the sentences given and types a letter into each box.
    void Correct(const std::vector<std::string> &letters)
    {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            kit.Click(*form, kSentences[i].letter);
            kit.Type(letters[i]);
        }
    }
    bool Untouched()
    {
        for (const Sentence &s : kSentences)
            if (Edit(s.edit).Visible() || Caption(s.end) != s.endCaption ||
                !kit::Kit::ShownText(*form, s.edit).empty())
                return false;
        return true;
    }
};

} // namespace

class Task4Test : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheSentencesAndTheFocusInTheInstruction()
    {
        Task4 t;
        QVERIFY(t.Untouched());
        QCOMPARE(t.Focused(), std::string("Memo1"));
        QCOMPARE(kit::Kit::ShownText(*t.form, "Memo1"), kInstruction);
        QCOMPARE(kit::Kit::Get<TMemo>(*t.form, "Memo1").Top(), 24);
        QCOMPARE(kit::Kit::Get<TImage>(*t.form, "Image16").Top(), 73);
        // Fixed pitch: each wrong letter ends where its sentence end begins.
        QCOMPARE(kit::Kit::Get<TLabel>(*t.form, "Label1").Width(), 19 * 8);
    }

    // The click reveals the box over the letter, focused and aqua, and moves the sentence end
    // one character to the right, clear of the box.
    void clickingAWrongLetterOpensItsBox()
    {
        Task4 t;
        t.kit.Click(*t.form, "Label2");
        QCOMPARE(t.Caption("Label4"), std::string(" ила в школу."));
        const TEdit &box = t.Edit("Edit2");
        QVERIFY(box.Visible());
        QCOMPARE(t.Focused(), std::string("Edit2"));
        QCOMPARE(box.Color(), clAqua);
        QCOMPARE(kit::Kit::PixelAt(*t.form, box.Left() + box.Width() - 4, box.Top() + 20), clAqua);
        const auto &end = kit::Kit::Get<TLabel>(*t.form, "Label4");
        QVERIFY(end.Left() + 19 >= box.Left() + box.Width());
        // The box now covers the letter: a second click goes into the box.
        t.kit.Click(*t.form, "Label2");
        QCOMPARE(t.Caption("Label4"), std::string(" ила в школу."));
        QCOMPARE(t.Focused(), std::string("Edit2"));
        // Leaving the box turns it white.
        t.kit.Click(*t.form, "Label8");
        QCOMPARE(box.Color(), clWhite);
        QCOMPARE(t.Edit("Edit5").Color(), clAqua);
    }

    // From the instruction, Tab reads the sentences piece by piece, the open boxes in their
    // places; a letter under its box is passed by.
    void tabLeadsThroughTheOpenBoxesInSentenceOrder()
    {
        Task4 t;
        for (const Sentence &s : kSentences)
            t.kit.Click(*t.form, s.letter);
        t.kit.Click(*t.form, "Memo1");
        std::vector<std::string> names{t.Focused()};
        for (int i = 0; i < 16; ++i) {
            t.kit.Press(kit::Key::Tab);
            names.push_back(t.Focused());
        }
        QCOMPARE(names, (std::vector<std::string>{"Memo1", "Label1", "Edit2", "Label4", "Label5",
                                                  "Edit1", "Label11", "Label6", "Edit3", "Label13",
                                                  "Label7", "Edit4", "Label15", "Edit5", "Label16",
                                                  "Button1", "Button2"}));
    }

    void clickingARightLetterDoesNothing()
    {
        Task4 t;
        for (const char *name : {"Label1", "Label4", "Label5", "Label6", "Label7", "Label11",
                                 "Label13", "Label15", "Label16", "Image16", "Label3"})
            t.kit.Click(*t.form, name);
        QVERIFY(t.Untouched());
        QCOMPARE(t.Focused(), std::string("Memo1"));
        QVERIFY(t.kit.messages.empty());
    }

    void aBoxKeepsOneLetterAndTheFocus()
    {
        Task4 t;
        t.kit.Click(*t.form, "Label10");
        t.kit.Type("лк");
        QCOMPARE(kit::Kit::ShownText(*t.form, "Edit3"), std::string("л"));
        QCOMPARE(t.Focused(), std::string("Edit3"));
        t.kit.Paste("ЛЛЛ");
        QCOMPARE(kit::Kit::ShownText(*t.form, "Edit3"), std::string("л"));
    }

    void rightAnswer_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("small letters") << QStringList{"ш", "з", "л", "щ", "ч"};
        QTest::newRow("capitals") << QStringList{"Ш", "З", "Л", "Щ", "Ч"};
        QTest::newRow("mixed") << QStringList{"Ш", "з", "Л", "щ", "ч"};
    }
    void rightAnswer()
    {
        QFETCH(QStringList, letters);
        Task4 t;
        std::vector<std::string> typed;
        for (const QString &letter : letters)
            typed.push_back(letter.toStdString());
        t.Correct(typed);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].title, std::string("Kavalinki"));
        QCOMPARE(t.kit.messages[0].text, kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    void aWrongLetterEndsTheTask_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("first sentence") << QStringList{"с", "з", "л", "щ", "ч"};
        QTest::newRow("only the fifth") << QStringList{"ш", "з", "л", "щ", "щ"};
        QTest::newRow("a blank for the fifth") << QStringList{"ш", "з", "л", "щ", " "};
    }
    void aWrongLetterEndsTheTask()
    {
        QFETCH(QStringList, letters);
        Task4 t;
        std::vector<std::string> typed;
        for (const QString &letter : letters)
            typed.push_back(letter.toStdString());
        t.Correct(typed);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, kWrong);
        QCOMPARE(SolvedCount, 0);
        QVERIFY(!t.form->Visible());
    }

    // The boxes not yet revealed count as empty.
    void fourFoundAsksForEveryLetter()
    {
        Task4 t;
        t.Correct({"ш", "з", "л", "щ"});
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, std::string("Впиши все буквы"));
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);
        t.kit.Activate(*t.form);
        t.kit.Click(*t.form, "Label8");
        t.kit.Type("Ч");
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.back().text, kRight);
        QCOMPARE(SolvedCount, 1);
    }

    void againReturnsEverySentenceToUntouched()
    {
        Task4 t;
        t.Correct({"ш", "з", "л", "щ", "ч"});
        t.kit.Click(*t.form, "Button2");
        QVERIFY(t.Untouched());
        // Only the edits are emptied: the instruction and the buttons keep their texts.
        QCOMPARE(kit::Kit::ShownText(*t.form, "Memo1"), kInstruction);
        QCOMPARE(kit::Kit::ShownText(*t.form, "Button2"), std::string("Заново"));
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        // The letters can be clicked again, and the end moves by one blank only.
        t.kit.Click(*t.form, "Label9");
        QCOMPARE(t.Caption("Label11"), std::string(" аржавела."));
        QCOMPARE(kit::Kit::ShownText(*t.form, "Edit1"), std::string());
        QCOMPARE(t.Focused(), std::string("Edit1"));
        QCOMPARE(SolvedCount, 0);
    }

    // Shown again in a later row, the window has the boxes revealed and filled as left.
    void windowKeepsItsStateBetweenRows()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        kit.WhenShown({{}, {}, {}, [&](TForm &form) {
                           kit.Activate(form);
                           kit.Click(form, "Label2");
                           kit.Type("ш");
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");

        bool shown = false;
        std::string text, end;
        kit.Activate(main);
        kit.WhenShown({{}, {}, {}, [&](TForm &form) {
                           shown = kit::Kit::Get<TEdit>(form, "Edit2").Visible();
                           text = kit::Kit::ShownText(form, "Edit2");
                           end = kit::Kit::Get<TLabel>(form, "Label4").Caption();
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");
        QVERIFY(shown);
        QCOMPARE(text, std::string("ш"));
        QCOMPARE(end, std::string(" ила в школу."));
    }
};

QTEST_MAIN(Task4Test)
#include "task4_test.moc"
